// Packs the address window's file at once: the deleted records leave both tables and the memo
// file is compressed, with the file held alone meanwhile and the window showing the same address
// afterwards. The Reorganise command runs it after its checks and its question; a move runs it
// when the user agrees to pack the source, which asks nothing further.
#pragma once

class FensterDoc;

enum class ReorganiseReport
{
    Everything,   // failures and the closing "reorganised"
    FailuresOnly, // and what the file lost or had rebuilt
};

// Whether the file can be reorganised now: false after a message naming the file when another
// user has it open, and when the window could not open its file again after the look.
bool MayReorganiseNow(FensterDoc& doc);

// False when the window could not open its file again and has closed.
bool ReorganiseNow(FensterDoc& doc, ReorganiseReport report);
