// Texts of opening, locking and writing tables.
#pragma once

#include "resources/Text.h"

namespace text {

// Pairs numbers with the German wording for a table that cannot be opened, indexed, locked or
// written, or whose file name is refused. This text and TableLockFailed end in a newline, so
// whatever is appended to them, such as a path, starts on a line of its own.
inline constexpr Text CannotOpenFile{20114, u"Die Datei konnte nicht geöffnet werden:\n"};
inline constexpr Text IndexingFailed{
    20116, u"Fehler beim Indizieren der Datei! Die Datei kann nicht bearbeitet werden."};
inline constexpr Text IndexingPleaseWait{20122, u"Die Datei wird indiziert. Biite warten."};
inline constexpr Text StatusIndexing{10010, u" Indizieren"};
inline constexpr Text RecordLockedForWrite{
    20123, u"Der Datensatz ist bereits gesperrt! Das Zurückschreiben der Daten ist zur Zeit "
           u"nicht möglich. Bitte wiederholen."};
inline constexpr Text RecordExists{
    20124, u"Der Datensatz existiert bereits! Die Daten können nicht doppelt angelegt werden."};
inline constexpr Text RecordWriteError{20125, u"Fehler beim Schreiben des Datensatzes!"};
// Opens with the same sentence as RecordWriteError and adds the cause, so it fits only where the
// full disk is known to be the reason.
inline constexpr Text RecordWriteDiskFull{
    20126, u"Fehler beim Schreiben des Datensatzes! Auf dem Datenträger ist kein Platz mehr."};
inline constexpr Text ReservedExtension{
    20150, u"Diese Dateiendung ist reserviert! Bitte andere Endung (Suffix) verwenden."};
inline constexpr Text FileNameTaken{
    20151, u"Eine Datei mit diesem Namen ist schon vorhanden! Bitte ändern."};
inline constexpr Text TableLockFailed{
    20367,
    u"Die Datei ist bereits gesperrt! Ein erforderlicher Sperrversuch ist fehlgeschlagen!\n"};

} // namespace text
