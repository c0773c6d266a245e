// Texts of the dialogs the mask, table and print-format designers share: entry lists, background,
// passwords, frames, letter case, grid, rulers and the border-style pickers.
#pragma once

#include "resources/Text.h"

namespace text {

// Entry list of a list box
inline constexpr Text EntryListTitle{0, u"Liste..."};
// Title for editing a single entry, while the constant above names the whole list. It carries no
// access key because it is a title.
inline constexpr Text EntryTitle{0, u"Listeneintrag..."};
// The trailing space is part of the text: whatever is appended stands apart from the word without
// adding its own space.
inline constexpr Text EntryColumn{12402, u"Eintrag "};
// An ampersand marks the letter after it as access key. Within one dialog the letters have to
// differ: here P, N, D and L.
inline constexpr Text EntryPosition{0, u"&Position:"};
inline constexpr Text EntryNew{18005, u"&Neu"};
// Umlauts stand here as raw characters, so the compiler has to read the file in the encoding it is
// saved in. UTF-8 read as Windows-1252 would turn ü into two characters.
inline constexpr Text EntryChange{18006, u"Än&dern"};
inline constexpr Text EntryDelete{18007, u"&Löschen"};
inline constexpr Text ReallyDelete{20148, u"Soll gelöscht werden?"};
inline constexpr Text EntryMissing{20308, u"Listen-Eintrag nicht vorhanden! Bitte korrigieren."};
// The limit is written out, not filled in, so it has to change together with the length check. By
// this wording 250 characters still fit and 251 bring up the question whether to shorten.
inline constexpr Text EntryTooLong{
    20486, u"Listeneintrag zu lang (maximal 250 Zeichen). Soll die Bezeichnung gekürzt werden?"};

// Background
inline constexpr Text BackgroundTitle{0, u"Hintergrund..."};
inline constexpr Text NoPicture{0, u"&Kein Bild"};
inline constexpr Text TilePicture{0, u"Bild ka&cheln"};
inline constexpr Text CentrePicture{0, u"Bild in &Mitte"};
// K already belongs to NoPicture, so the access key moves to the second letter, E.
inline constexpr Text NoFillColour{0, u"K&eine Füllfarbe"};
inline constexpr Text ColourLabel{0, u"&Farbe:"};
inline constexpr Text PictureFileButton{0, u"&Bilddatei"};
inline constexpr Text TileGallery{0, u"Kachel-Vorlagen"};
inline constexpr Text PreviewGroup{0, u"Vorschau"};
inline constexpr Text PictureGroup{0, u"Bild"};
inline constexpr Text FillGroup{0, u"Füllung"};
// Ends in a space for text that is appended to it.
inline constexpr Text ChangeBackgroundStep{10150, u"Maskenhintergrund ändern "};

// Owner and password
inline constexpr Text PasswordsTitle{0, u"Passwörter..."};
inline constexpr Text OwnerLabel{12103, u"&Eigentümer:"};
inline constexpr Text MaskPasswordLabel{5179, u"&Passwort:"};
// The line breaks are fixed by hand, and each line begins with a space that serves as left margin.
// After rewording, the breaks have to be set again, or the lines become uneven.
inline constexpr Text PasswordNote{
    5180, u" HINWEIS:  Der Eigentümer hat Zugriff auf alle Felder\n und den Maskendesigner. Das "
          u"Passwort erlaubt, die\n Datei zu öffnen und ungeschützte/sichtbare Felder zu\n "
          u"bearbeiten..."};
// Covers a password without an owner. The reverse case, an owner without a password, is not what
// this text describes.
inline constexpr Text PasswordWithoutOwner{
    20259, u"Es wurde ein Passwort, aber kein Eigentümer definiert! Bitte korrigieren."};

// Frames
inline constexpr Text FrameTitle{0, u"Rahmen..."};
inline constexpr Text FrameTypeGroup{0, u"Rahmentyp"};
// H is the access key because O would be less distinct from the sides below; the frame types use
// H, K, S, V and E, the sides N, U, L and R, and the width B, so none repeats.
inline constexpr Text FrameNone{0, u"O&hne"};
inline constexpr Text FrameBox{0, u"&Kasten"};
inline constexpr Text FrameShaded{0, u"&Schattiert"};
inline constexpr Text FrameSunken{0, u"3-D &vertieft"};
inline constexpr Text FrameRaised{0, u"3-D &erhöht"};
inline constexpr Text LinesGroup{0, u"Linien"};
inline constexpr Text SideTop{0, u"Obe&n"};
inline constexpr Text SideBottom{0, u"&Unten"};
inline constexpr Text SideLeft{0, u"&Links"};
inline constexpr Text SideRight{0, u"&Rechts"};
inline constexpr Text FrameWidth{0, u"&Breite:"};
// A yes/no question: agreeing puts the standard alignment in place of the sides that were set.
inline constexpr Text ShadowSidesWrong{
    20338, u"Die Ränder müssen korrigiert werden. Soll die Standard-Ausrichtung vorbelegt "
           u"werden?"};
// S is also the access key of FrameShaded, so the two would compete for it if they stood in one
// dialog. The same three names return without ampersands in the Style texts.
inline constexpr Text FieldFrameStatic{0, u"&Statische Kante"};
inline constexpr Text FieldFrameClient{0, u"&Client-Kante"};
inline constexpr Text FieldFrameModal{0, u"&Modaler Rahmen"};
inline constexpr Text CaseTitle{0, u"Groß-/Kleinschreibung"};
inline constexpr Text CaseGroup{0, u"Text formatieren"};
inline constexpr Text CaseNone{0, u"Keine &Formatierung"};
// The wording shows its own effect: capitals here, small letters in CaseLower. Keep that when
// changing the text.
inline constexpr Text CaseUpper{0, u"&GROSSBUCHSTABEN"};
inline constexpr Text CaseLower{0, u"&kleinbuchstaben"};

// Grid and rulers
inline constexpr Text GridTitle{0, u"Raster..."};
inline constexpr Text GridResolution{0, u"Auflösung"};
inline constexpr Text GridSnap{0, u"Fang"};
// Grid and snap both have a horizontal and a vertical value. The snap pair therefore uses R and E,
// as H and V are taken by the grid pair.
inline constexpr Text GridHorizontal{0, u"&Horizontal:"};
inline constexpr Text GridVertical{0, u"&Vertikal:"};
inline constexpr Text SnapHorizontal{0, u"Ho&rizontal:"};
inline constexpr Text SnapVertical{0, u"V&ertikal:"};
inline constexpr Text GridVisible{0, u"&Sichtbar"};
inline constexpr Text GridSnapOn{0, u"&Fangen"};
inline constexpr Text RulersTitle{0, u"Lineale..."};
inline constexpr Text HorizontalRuler{0, u"&Horizontales Lineal anzeigen"};
inline constexpr Text VerticalRuler{0, u"&Vertikales Lineal anzeigen"};
inline constexpr Text RulerUnit{0, u"Maß&einheit:"};
// The units in the order of their stored index.
inline constexpr Text RulerInches{0, u"Zoll"};
// Second of the three units. A unit inserted before it would move centimetres and millimetres one
// place on, and settings already stored would then mean another unit; new units belong at the end.
inline constexpr Text RulerCentimetres{0, u"Zentimeter"};
inline constexpr Text RulerMillimetres{0, u"Millimeter"};

// Border styles of the pickers, by style number
inline constexpr Text StyleNone{0, u"Keine Rahmen"};
// These are list entries, so they have no access keys, unlike FrameBox and its neighbours with the
// same wording. Their sequence follows the style number, so a pick list has to keep it.
inline constexpr Text StyleBox{0, u"Kasten"};
inline constexpr Text StyleHorizontal{0, u"Horizontal"};
inline constexpr Text StyleVertical{0, u"Vertikal"};
inline constexpr Text StyleTop{0, u"Nur oben"};
inline constexpr Text StyleBottom{0, u"Nur unten"};
inline constexpr Text StyleLeft{0, u"Nur links"};
inline constexpr Text StyleRight{0, u"Nur rechts"};
inline constexpr Text StyleSunken{0, u"3-D vertieft"};
inline constexpr Text StyleRaised{0, u"3-D erhöht"};
inline constexpr Text StyleStaticEdge{0, u"Statische Kante"};
inline constexpr Text StyleClientEdge{0, u"Client-Kante"};
inline constexpr Text StyleModalFrame{0, u"Modaler Rahmen"};
// The four shaded styles cover each pairing of left or right with top or bottom; the name tells
// which two sides carry the shadow.
inline constexpr Text StyleShadedRightBottom{0, u"Schattiert rechts/unten"};
inline constexpr Text StyleShadedLeftTop{0, u"Schattiert links/oben"};
inline constexpr Text StyleShadedLeftBottom{0, u"Schattiert links/unten"};
inline constexpr Text StyleShadedRightTop{0, u"Schattiert rechts/oben"};

} // namespace text
