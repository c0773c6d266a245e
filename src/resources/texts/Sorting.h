// Texts of the sort criteria, the sort menu and the duplicate definition.
#pragma once

#include "resources/Text.h"

namespace text {

inline constexpr Text IndexAssignmentFailed{20147, u"Fehler bei der Indexzuweisung!"};
inline constexpr Text FoundRecordsResorted{
    20149, u"Gefundene Datensätze werden sortiert. Danach wird der erste Datensatz angezeigt."};
inline constexpr Text CriteriaNeedRebuild{
    20204, u"Sortierkriterien wurden temporär geändert. Um die Änderungen zu behalten, muss die "
           u"Indexdatei umgebaut werden! Wollen Sie das tun?"};
inline constexpr Text TooManyCriteria{20205,
                                      u"Es dürfen maximal 10 Sortierausdrücke angelegt werden!"};
inline constexpr Text CriterionWithoutName{
    20206, u"Sortierkriterium hat keine Bezeichnung! Bitte korrigieren."};
inline constexpr Text CriterionWithoutFields{20207,
                                             u"Keine Sortierfelder vorhanden! Bitte korrigieren."};
inline constexpr Text CriterionExists{
    20208, u"Sortierkriterium ist bereits vorhanden! Bitte korrigieren."};
inline constexpr Text DuplicatesDefined{20325, u"Dubletten-Kriterien wurden angelegt."};
inline constexpr Text CreateCriterionOnClose{20422,
                                             u"Soll das neue Sortierkriterium angelegt werden?"};
inline constexpr Text ChangeCriterionOnClose{20423, u"Soll das Sortierkriterium geändert werden?"};
// After 20117 and the reason, when another user keeps the index from being rebuilt.
inline constexpr Text CriteriaWaitForTheFile{
    0, u"Die Sortierkriterien bleiben im Dialog erhalten und sind noch nicht gespeichert. Sobald "
       u"kein anderer Benutzer die Adressdatei mehr geöffnet hat, schließen Sie den Dialog "
       u"erneut und antworten Sie mit „OK“: Dann wird die Indexdatei umgebaut."};
// After the figures of 20005 when the duplicate index finds too little room, and after its advice.
inline constexpr Text DuplicatesKeptInDialog{
    0, u"Die Dubletten-Kriterien bleiben im Dialog erhalten und sind noch nicht gespeichert."};
inline constexpr Text DuplicatesApplyAgain{0, u"Wählen Sie dann erneut „Übernehmen“."};
inline constexpr Text DuplicatesWaitForTheFile{
    0, u"Die Dubletten-Kriterien bleiben im Dialog erhalten und sind noch nicht gespeichert. "
       u"Sobald kein anderer Benutzer die Adressdatei mehr geöffnet hat, wählen Sie erneut "
       u"„Übernehmen“: Dann wird die Indexdatei umgebaut."};
// Sort criteria or a duplicate definition not stored because the mask file is cut short (the
// message of a table cut short, then its path, comes first).
inline constexpr Text DefinitionsMaskIncomplete{
    0, u"Die Sortier- und Dubletten-Kriterien stehen in dieser Maskendatei; gespeichert würde sie "
       u"ohne die verlorenen Felder und Objekte geschrieben. Damit diese nicht auf Dauer fehlen, "
       u"wurde nichts gespeichert. Die Adressen selbst sind davon nicht betroffen. Bitte stellen "
       u"Sie die Maskendatei aus einer Datensicherung wieder her."};
inline constexpr Text CriteriaCreated{20474, u"Sortierkriterien wurden erfolgreich angelegt."};
inline constexpr Text CriteriaDeleted{20475, u"Sortierkriterien wurden gelöscht."};
inline constexpr Text SortCriteriaTitle{0, u"Sortierkriterien..."};
inline constexpr Text DuplicatesTitle{0, u"Dubletten definieren..."};
inline constexpr Text SortCriterionHint{
    0, u"Die Bezeichnungen der Sortierkriterien werden automatisch in die Menüs aufgenommen."};
inline constexpr Text DuplicatesHint{
    0, u"HINWEIS: Datensätze, bei denen Feldinhalte innerhalb der angegebenen Länge "
       u"übereinstimmen, werden als Dubletten interpretiert."};
inline constexpr Text IgnoreEmptyDuplicates{0,
                                            u"Bei Dublettenkontrolle &leere Datensätze ignorieren"};

} // namespace text
