// What the commands of the whole-file work share around their runs: the window brought up to date
// after records were added, deleted or restored, the closing message with the true counts, and
// the progress of a run as a step callback.
#pragma once

#include "filework/RecordPaste.h"
#include "foundation/progress/LongRun.h"
#include "resources/Text.h"
#include "resources/texts/Common.h"
#include "shell/Right.h"

#include <QString>

#include <functional>
#include <initializer_list>

class FensterDoc;

// A right that a command of the whole-file work needs, and what it says without it.
struct NeededRight
{
    Right right;
    const Text& refusal;
};

// The checks a command of the whole-file work begins with: the window restored, the typed search
// ended, the rights (else the first missing one's refusal), no editing on a network while access
// is optimised, at least leastFree bytes on the file's drive (when the drive tells), and the
// edited record saved. False after a message or when the user cancelled.
bool BeginFileWork(FensterDoc& doc, std::initializer_list<NeededRight> rights, qint64 leastFree);

// Asks for an address file in the program's file dialog, starting in the folder of the user's
// setting (else the program folder); the chosen file's folder becomes the setting, unless it lies
// on a network or removable drive. The OK button says okCaption when one is given. Empty when
// cancelled. A check given is asked of the chosen path before the dialog takes it (and before
// it asks whether an existing file is to be replaced); a refusal keeps the dialog open.
QString ChooseAddressFile(FensterDoc& doc, bool open, const Text& title, const QString& setting,
                          const QString& okCaption = {},
                          std::function<bool(const QString&)> check = {});

// False after 20005, with the room needed and free, what stays (`kept`: the check comes before
// anything is written) and the advice with what to do then, when the drive of the path has fewer
// than bytes free; a drive that cannot tell passes.
bool RoomOnDrive(const QString& path, qint64 bytes, const Text& kept = text::FileNotChanged);
bool RoomOnDrive(const QString& path, qint64 bytes, const QString& kept, const QString& then);

// What a paste or merge says it did: the records inserted (or that none were) and, when given,
// where they stay, then on a line of their own the duplicates skipped.
QString InsertedText(int inserted, int duplicates, const Text* kept = nullptr);

// Shows the records anew: in table mode or with the search filter on the rows are read again;
// otherwise the record shown is found again, or its neighbour when it went.
void ShowChangedRecords(FensterDoc& doc);

// The count text: the one for a single record, the one for none when given, else the one with
// "%d".
QString CountText(int count, const Text& many, const Text& one, const Text* none = nullptr);

// The closing message of a run that did not complete: "Aktion abgebrochen. " and what was done,
// with the warning icon.
void ReportStopped(const QString& counted);

// A step callback over a long run: the counter line shows the records done.
RunStep StepsOf(LongRun& run);
