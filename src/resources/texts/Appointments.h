// Texts of the appointments: the table, the bar, the planner, the entry dialog and the reminder.
#pragma once

#include "resources/Text.h"

namespace text {

inline constexpr Text ReminderTitle{0, u"Erinnerung - "};
inline constexpr Text ReminderGoTo{0, u"&Gehe zu"};
inline constexpr Text ColumnWith{0, u"Termin mit"};
inline constexpr Text ColumnSubject{0, u"Betreff"};
inline constexpr Text ColumnStart{0, u"Beginn"};
inline constexpr Text ColumnEnd{0, u"Ende"};
inline constexpr Text ColumnPlace{0, u"Ort"};
inline constexpr Text ColumnOwner{0, u"Benutzer"};
inline constexpr Text AllDayMark{0, u"ganztägig"};

inline constexpr Text AppointmentTitle{0, u"Termin"};
inline constexpr Text AppointmentWith{0, u"Termin &mit:"};
inline constexpr Text AppointmentSubject{0, u"&Betreff:"};
inline constexpr Text AppointmentPlace{0, u"Or&t:"};
inline constexpr Text AppointmentStart{0, u"Beg&inn:"};
inline constexpr Text AppointmentEnd{0, u"&Ende:"};
inline constexpr Text AppointmentAllDay{0, u"&Ganztägig"};
inline constexpr Text AppointmentRemind{0, u"E&rinnern"};
inline constexpr Text AppointmentPhone{0, u"Tele&fon:"};
inline constexpr Text AppointmentEmail{0, u"E-Mai&l:"};
inline constexpr Text AppointmentNote{0, u"&Notiz:"};
inline constexpr Text AppointmentEndBeforeStart{
    0, u"Das Ende des Termins liegt vor seinem Beginn! Bitte korrigieren Sie die Eingabe."};
inline constexpr Text AppointmentDeleteQuestion{0,
                                                u"Sollen die markierten Termine gelöscht werden?"};
inline constexpr Text AppointmentNotAllowed{
    0, u"Benutzer ist nicht berechtigt Termine zu bearbeiten! Die Aktion wird abgebrochen."};
inline constexpr Text AppointmentOfOthers{
    0, u"Benutzer ist nicht berechtigt Termine anderer Benutzer zu bearbeiten! Die Aktion wird "
       u"abgebrochen."};
inline constexpr Text AppointmentNoAddress{0, u"Der Termin gehört zu keiner Adresse."};
inline constexpr Text PlannerTitle{0, u"Terminplaner"};
inline constexpr Text PlannerAllUsers{0, u"Termine &aller Benutzer"};
inline constexpr Text PlannerNoteOf{0, u"Notiz zum Termin"};
inline constexpr Text PlannerToday{0, u"&Heute"};
// The note of an appointment that cannot be read, said once when the planner first shows such an
// appointment; the memo file's path and AppointmentNoteUnreadableAdvice follow.
inline constexpr Text AppointmentNoteUnreadable{
    0, u"Die Notiz eines Termins konnte nicht gelesen werden. Die Datei ist beschädigt oder "
       u"unvollständig:\n"};
inline constexpr Text AppointmentNoteUnreadableAdvice{
    0, u"Solche Termine zeigen ihre Notiz leer und können nicht geändert werden, damit beim "
       u"Speichern nichts davon verloren geht. Bitte stellen Sie die Datei aus einer "
       u"Datensicherung wieder her; damit kommt die Notiz zurück."};
// Changing such an appointment would write the empty note over it; the memo file's path follows
// the first sentence (RefusalWithPathText).
// After the reason of a note typed in the planner that found no room, and after the advice.
inline constexpr Text AppointmentNoteKept{
    0, u"Ihre Notiz bleibt im Feld „Notiz zum Termin“, ist aber noch nicht gespeichert."};
inline constexpr Text AppointmentNoteSaveAgain{
    0, u"Wählen Sie dann einen anderen Termin oder Tag, um sie zu speichern."};
// The same where the planner was closed.
inline constexpr Text AppointmentNoteCloseAgain{
    0, u"Schließen Sie den Terminplaner dann erneut, um sie zu speichern."};
// The same where the program was to end: it goes on.
inline constexpr Text ProgramNotEnded{0, u"Das Programm wurde nicht beendet."};
inline constexpr Text AppointmentNoteEndAgain{
    0, u"Beenden Sie das Programm dann erneut, um sie zu speichern."};
inline constexpr Text AppointmentNoteUnreadableNoChange{
    0, u"Der Termin kann nicht geändert werden: Seine Notiz konnte nicht gelesen werden, und beim "
       u"Speichern ginge sie verloren. Bitte stellen Sie die Datei aus einer Datensicherung "
       u"wieder her; damit kommt sie zurück."};
// A copy of such an appointment would be pasted with an empty note; the memo file's path follows
// the first sentence (RefusalWithPathText).
inline constexpr Text AppointmentNoteUnreadableNoCopy{
    0, u"Der Termin kann nicht kopiert werden: Seine Notiz konnte nicht gelesen werden, und die "
       u"Kopie hätte eine leere Notiz. Bitte stellen Sie die Datei aus einer Datensicherung "
       u"wieder her; damit kommt sie zurück."};

// After a damaged header's damage and the appointments file's path, before the backup advice.
inline constexpr Text AppointmentsDamagedNotShown{
    0, u"Die Termine können nicht gezeigt werden; die Adressen selbst sind davon nicht "
       u"betroffen."};

} // namespace text
