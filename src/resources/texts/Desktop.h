// What the program says when it hands a link, a file or a folder to the desktop and nothing
// there opens it.
#pragma once

#include "resources/Text.h"

namespace text {

inline constexpr Text DesktopNoMailProgram{
    0, u"Auf diesem Rechner ist kein E-Mail-Programm eingerichtet, das eine E-Mail an diese "
       u"Adresse anlegen k\u00f6nnte:\n%1\nRichten Sie in der Arbeitsumgebung ein "
       u"E-Mail-Programm als Standard ein und wiederholen Sie."};
// Counterpart without %1, for a mail that has no recipient yet. With the text above, the line for
// the address would stay empty.
inline constexpr Text DesktopNoMailProgramForNewMail{
    0, u"Auf diesem Rechner ist kein E-Mail-Programm eingerichtet, das eine neue E-Mail anlegen "
       u"k\u00f6nnte. Richten Sie in der Arbeitsumgebung ein E-Mail-Programm als Standard ein und "
       u"wiederholen Sie."};
// The DesktopNo texts mean that no program is set up and advise setting one up. The Failed texts
// further down mean that a program exists but did not do the job.
inline constexpr Text DesktopNoBrowser{
    0, u"Auf diesem Rechner ist kein Web-Browser eingerichtet, der diese Seite \u00f6ffnen "
       u"k\u00f6nnte:\n%1\nRichten Sie in der Arbeitsumgebung einen Web-Browser als Standard "
       u"ein und wiederholen Sie."};
// Has no %1, as an empty page has no address to show.
inline constexpr Text DesktopNoBrowserForEmptyPage{
    0, u"Auf diesem Rechner ist kein Web-Browser eingerichtet, der eine leere Seite \u00f6ffnen "
       u"k\u00f6nnte. Richten Sie in der Arbeitsumgebung einen Web-Browser als Standard ein und "
       u"wiederholen Sie."};
// What stands for the link where it would be only a scheme.
inline constexpr Text DesktopNewMail{0, u"eine neue E-Mail"};
// Begins in lower case and has no full stop, so it can take the place of an address inside another
// message.
inline constexpr Text DesktopEmptyPage{0, u"eine leere Seite"};
inline constexpr Text DesktopNoTelephone{
    0, u"Auf diesem Rechner ist kein Programm eingerichtet, das diese Nummer w\u00e4hlen "
       u"k\u00f6nnte:\n%1\nTragen Sie unter \u201eExtras\u00A0>\u00A0Einstellungen...\u201c auf "
       u"der Seite "
       u"\u201eTelekommunikation\u201c das Telefonger\u00e4t ein oder richten Sie in der "
       u"Arbeitsumgebung ein Programm f\u00fcr Telefonnummern (tel:) ein und wiederholen Sie."};
inline constexpr Text DesktopNoFileManager{
    0, u"Auf diesem Rechner ist kein Dateimanager eingerichtet, der diesen Ordner zeigen "
       u"k\u00f6nnte:\n%1\nRichten Sie in der Arbeitsumgebung einen Dateimanager als Standard "
       u"ein und wiederholen Sie."};
// The remedy here is tied to the file type, so this suits a file but not a link; DesktopNoProgram
// is worded for either.
inline constexpr Text DesktopNoProgramForFile{
    0, u"F\u00fcr diese Datei ist auf diesem Rechner kein Programm eingerichtet:\n%1\nOrdnen "
       u"Sie dem Dateityp in der Arbeitsumgebung ein Programm zu und wiederholen Sie."};
// General fallback: "dies" avoids naming the kind of target.
inline constexpr Text DesktopNoProgram{
    0, u"Auf diesem Rechner ist kein Programm eingerichtet, das dies \u00f6ffnen k\u00f6nnte:\n%1"
       u"\nRichten Sie in der Arbeitsumgebung ein Programm daf\u00fcr ein und wiederholen Sie."};
// A file or folder that is gone or may not be read.
inline constexpr Text DesktopOpenFailed{
    0, u"Das Programm der Arbeitsumgebung konnte dies nicht \u00f6ffnen:\n%1\nPr\u00fcfen Sie, "
       u"ob es da ist und ob Sie es \u00f6ffnen d\u00fcrfen, und wiederholen Sie."};
// A link whose program failed: the mail program, the browser, the telephone program or another.
inline constexpr Text DesktopMailProgramFailed{
    0, u"Das E-Mail-Programm der Arbeitsumgebung konnte diese E-Mail nicht anlegen:\n%1\n"
       u"Pr\u00fcfen Sie, ob es als Standard eingerichtet ist und startet, und wiederholen Sie."};
// Has no %1, just as DesktopNoMailProgramForNewMail has none; a caller has nothing to fill in.
inline constexpr Text DesktopMailProgramFailedForNewMail{
    0, u"Das E-Mail-Programm der Arbeitsumgebung konnte keine neue E-Mail anlegen. Pr\u00fcfen "
       u"Sie, ob es als Standard eingerichtet ist und startet, und wiederholen Sie."};
// Asks the user to check that the browser is the default and starts, since one was found but could
// not show the page.
inline constexpr Text DesktopPageFailed{
    0,
    u"Der Web-Browser der Arbeitsumgebung konnte diese Seite nicht \u00f6ffnen:\n%1\nPr\u00fcfen "
    u"Sie, ob er als Standard eingerichtet ist und startet, und wiederholen Sie."};
inline constexpr Text DesktopEmptyPageFailed{
    0,
    u"Der Web-Browser der Arbeitsumgebung konnte keine leere Seite \u00f6ffnen. Pr\u00fcfen Sie, "
    u"ob er als Standard eingerichtet ist und startet, und wiederholen Sie."};
// Unlike DesktopNoTelephone, this speaks of the desktop's telephone program alone and does not
// mention the program's own settings.
inline constexpr Text DesktopNumberFailed{
    0, u"Das Programm der Arbeitsumgebung f\u00fcr Telefonnummern konnte diese Nummer nicht "
       u"w\u00e4hlen:\n%1\nPr\u00fcfen Sie, ob es als Standard eingerichtet ist und startet, und "
       u"wiederholen Sie."};
// Opens with the same sentence as DesktopOpenFailed but gives other advice: there the target is to
// be checked, here the program that handles the link.
inline constexpr Text DesktopLinkFailed{
    0, u"Das Programm der Arbeitsumgebung konnte dies nicht \u00f6ffnen:\n%1\nPr\u00fcfen Sie, "
       u"ob das Programm, das die Arbeitsumgebung daf\u00fcr als Standard nutzt, eingerichtet ist "
       u"und startet, und wiederholen Sie."};
// A web-page shortcut of the help menu whose file the installation did not write, or whose file
// names no web page.
inline constexpr Text ShortcutFileMissing{
    0, u"\u201e%1\u201c ist nicht eingerichtet: Im Programmordner fehlt die "
       u"Internetverkn\u00fcpfung\n%2\nLegen Sie dort eine Internetverkn\u00fcpfung (*.url) mit "
       u"der Adresse der Seite an und wiederholen Sie."};
inline constexpr Text ShortcutFileWithoutAddress{
    0, u"\u201e%1\u201c ist nicht eingerichtet: Die Internetverkn\u00fcpfung im Programmordner "
       u"nennt keine Web-Adresse (http:// oder https://):\n%2\nTragen Sie darin unter "
       u"[InternetShortcut] die Adresse der Seite als \u201eURL=\u201c ein und wiederholen Sie."};
// %1 ends the text on its own line and names what was looked for.
inline constexpr Text ManualMissing{0, u"Das Handbuch ist nicht installiert:\n%1"};
inline constexpr Text ManualTitle{0, u"Handbuch"};
inline constexpr Text HelpFindTitle{0, u"Hilfe suchen"};
// Uses S as access key and HelpFindPages uses H, so both fields can be reached in one dialog.
inline constexpr Text HelpFindWords{0, u"&Suchbegriff:"};
inline constexpr Text HelpFindPages{0, u"Seiten des &Handbuchs:"};
// Shown in the list when no page holds the words; the words follow, each in quotes.
inline constexpr Text HelpFindNone{0, u"Keine Seite des Handbuchs enthält %1."};
// Joins the quoted words that fill %1 of HelpFindNone, hence the space on both sides. For the
// words Maske and Feld the sentence ends in: enthält "Maske" und "Feld".
inline constexpr Text HelpFindAnd{0, u" und "};

} // namespace text
