// The kind of work a progress window shows; it chooses the window's picture.
#pragma once

enum class ProgressKind
{
    Copy,
    Search,
    Sort,
    Save,
    Delete,
    Mail,
    Print,
    Import,
};
