// Texts that the foundation shows on behalf of every area: file errors, disk space, long runs.
#pragma once

#include "resources/Text.h"

namespace text {

inline constexpr Text UnexpectedError{11054, u"Ein unerwarteter Fehler ist unterlaufen."};
inline constexpr Text FileNotFound{11056, u"Die angegebene Datei konnte nicht gefunden werden."};
inline constexpr Text DiskFullWhileSaving{11057,
                                          u"Fehler beim Speichern der Datei: Die Platte ist voll."};
inline constexpr Text FileSharingViolation{11058, u"Dateizugriffsfehler (Doppelzugriffsversuch)."};
inline constexpr Text FileAccessDenied{11059, u"Kein Zugang zu dieser Datei."};
inline constexpr Text FileOtherError{11060, u"Ein unerwarteter Fehler ist unterlaufen."};
inline constexpr Text OutOfMemory{0, u"Zu wenig Speicher!"};
// Why a file could not be written, after the message that names it.
inline constexpr Text NoRoomLeft{0, u"Auf dem Datenträger ist kein Platz mehr."};
inline constexpr Text FolderMissing{0, u"Das Verzeichnis existiert nicht."};
// Why no file can be made or written where a folder stands under its name.
inline constexpr Text NameTakenByFolder{0, u"Ein Verzeichnis trägt bereits diesen Namen."};
inline constexpr Text FolderNoRight{0,
                                    u"Sie haben kein Recht, in dieses Verzeichnis zu schreiben."};
inline constexpr Text ReadOnlyMedium{
    0, u"Der Datenträger ist schreibgeschützt: Auf ihm kann nichts gespeichert werden."};

inline constexpr Text NotEnoughSpace{20005,
                                     u"Zu wenig Platz auf dem Datenträger! Bitte löschen Sie "
                                     u"die unnötigen Dateien und wiederholen Sie."};
// After the path of 20005 where the check knows its figures (each in KB or MB), and what a
// refusal before anything was written leaves.
inline constexpr Text RoomNeededAndFree{0, u"Nötig sind mindestens %1, frei sind %2."};
inline constexpr Text FileNotChanged{0, u"Die Datei wurde nicht verändert."};
// 20005's advice where the message says what to do once room is free (%1, that sentence with a
// small first letter): one sentence, not a "wiederholen Sie" before it.
inline constexpr Text FreeRoomAndThen{0, u"Bitte löschen Sie die unnötigen Dateien und %1"};
inline constexpr Text CancelAction{20002, u"Soll die Aktion abgebrochen werden?"};
inline constexpr Text IdleStatus{57345, u"Drücken Sie F1, um Hilfe zu erhalten."};

inline constexpr Text SpeechNotPossible{0, u"Nicht möglich"};
inline constexpr Text SpeechNotAllowed{0, u"Nicht erlaubt"};
inline constexpr Text SpeechRefused{0, u"Verweigert"};

inline constexpr Text PageOfPages{12317, u"Seite %d von %d"};

} // namespace text

namespace text {

inline constexpr Text FieldTypeLogical{12324, u"Ja/Nein"};
inline constexpr Text FieldTypeNumber{12323, u"Zahl"};
inline constexpr Text FieldTypeDate{12288, u"Datum"};
inline constexpr Text FieldTypeText{12315, u"Text"};
inline constexpr Text FieldLength{12326, u"Länge"};
inline constexpr Text FieldDecimals{12327, u"Nachkomma"};
inline constexpr Text FileDoesNotExist{12329, u"Existiert nicht"};
inline constexpr Text Bytes{12328, u"Bytes"};

} // namespace text

namespace text {

inline constexpr Text ProgressWait{0, u"Verarbeitung läuft. Bitte warten..."};
inline constexpr Text ProgressCancel{0, u"&Abbrechen"};

} // namespace text

namespace text {

inline constexpr Text PreviewTitle{12318, u"Vorschau..."};
inline constexpr Text PreviewPrint{0, u"Drucken"};
inline constexpr Text PreviewNext{0, u"Nächste"};
inline constexpr Text PreviewPrevious{0, u"Vorherige"};
inline constexpr Text PreviewOnePage{0, u"Eine Seite"};
inline constexpr Text PreviewTwoPages{0, u"Zwei Seiten"};
inline constexpr Text PreviewZoomIn{0, u"Vergrößern"};
inline constexpr Text PreviewZoomOut{0, u"Verkleinern"};
inline constexpr Text PreviewClose{0, u"Schließen"};
inline constexpr Text PreviewPage{0, u"Seite %d von %d"};
inline constexpr Text PreviewPageSpan{0, u"Seiten %d–%d von %d"};
inline constexpr Text PreviewCancelled{
    0,
    u"Die Vorschau wurde abgebrochen. Es ist nichts verloren: gedruckt und geändert wurde nichts."};
inline constexpr Text PrintAsPdf{0, u"In PDF-Datei drucken"};
inline constexpr Text PdfFiles{0, u"PDF-Dateien (*.pdf)"};
inline constexpr Text PrintFileBrowse{0, u"D&urchsuchen..."};
inline constexpr Text PrintFailed{0, u"Der Druck ist fehlgeschlagen."};
// The printer setup's refusal of an output file: the file, why, then what to do.
inline constexpr Text PrintFileRefused{0, u"In diese Datei kann nicht gedruckt werden:\n"};
inline constexpr Text PrintFileChooseOther{0, u"Bitte wählen Sie eine andere Datei."};
inline constexpr Text PrintFileMakeRoom{
    0, u"Bitte löschen Sie die unnötigen Dateien und drucken Sie dann erneut."};
inline constexpr Text PrintFileFailed{
    0, u"Der Druck ist fehlgeschlagen. Die Datei konnte nicht geschrieben werden:\n"};
inline constexpr Text PrintCancelledOf{
    0, u"Der Druck wurde abgebrochen: nur %s von %s Seiten sind gedruckt."};
inline constexpr Text PrintCancelledBeforeAPage{
    0, u"Der Druck wurde abgebrochen, bevor eine Seite gedruckt war."};
inline constexpr Text PrintCancelledCount{0, u"Der Druck wurde abgebrochen. Gedruckte Seiten: %s."};

} // namespace text

namespace text {

inline constexpr Text ButtonClose{12221, u"&Schließen"};
inline constexpr Text ButtonCancel{12220, u"&Abbrechen"};
inline constexpr Text ButtonOk{0, u"&OK"};
inline constexpr Text ButtonApply{0, u"Ü&bernehmen"};
// The buttons every wizard of the program shares.
inline constexpr Text WizardBack{0, u"< &Zurück"};
inline constexpr Text WizardNext{0, u"&Weiter >"};
inline constexpr Text WizardFinish{0, u"&Fertigstellen"};
// The heading of a running number, in lists and in the designers' field lists.
inline constexpr Text RunningNumber{12202, u"Lfd."};

// A template chosen in a designer or the word processor that is the very file open there.
inline constexpr Text TemplateAlreadyOpen{20515, u"Die Vorlage-Datei ist bereits geöffnet!"};

} // namespace text
