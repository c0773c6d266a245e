// Texts of the picture fields, the picture window and its dialogs.
#pragma once

#include "resources/Text.h"

namespace text {

// Supplies the wording for handling pictures: the window and its messages, the choice of a
// scanner, and the dialogs for properties, zoom preview, size and poster printing. Strings with %1
// and %2 are patterns whose placeholders are replaced by values before display; a translation may
// move a placeholder but must keep each one.
inline constexpr Text MenuPictures{0, u"Bi&lder"};
inline constexpr Text PictureSubject{12230, u"Bild"};
inline constexpr Text PictureWindowTitle{0, u"Bildverarbeitung"};
inline constexpr Text PictureUntitled{0, u"Unbenannt"};
// The line break at the end puts whatever is appended, here and in PictureLoadFailed, on a line of
// its own.
inline constexpr Text PictureSaveFailed{0, u"Das Bild konnte nicht gespeichert werden:\n"};
inline constexpr Text PictureLoadFailed{0, u"Die Datei enthält kein lesbares Bild:\n"};
inline constexpr Text PictureSaveChanges{0, u"Sollen die Änderungen am Bild gespeichert werden?"};
inline constexpr Text PictureNoClipboardPicture{0, u"Die Zwischenablage enthält kein Bild."};

// The choice of the scanner or camera that scans.
inline constexpr Text ScannerSourceTitle{0, u"Scanner-Quelle wählen"};
inline constexpr Text ScannerSourceVendor{0, u"Hersteller"};
inline constexpr Text ScannerSourceModel{0, u"Modell"};
inline constexpr Text ScannerSourceDevice{0, u"Gerät"};
// Here the chosen device has disappeared, so the user is asked for another source; ScanFailed is
// for a device that was addressed but gave no picture. In both, %1 is the name of the device.
inline constexpr Text ScannerSourceGone{
    0, u"Der gewählte Scanner „%1“ ist nicht mehr vorhanden. Bitte wählen Sie eine andere "
       u"Quelle."};
// In the status bar while the devices are looked for.
inline constexpr Text ScannerLooking{0, u"Scanner und Kameras werden gesucht …"};
// Begins like ScanNoDevice but ends differently: the user is to choose the source again here, and
// to repeat the scan there.
inline constexpr Text ScannerSourceNone{
    0, u"Es wurde kein Scanner und keine Kamera gefunden. Bitte schließen Sie das Gerät an, "
       u"schalten Sie es ein und wählen Sie die Quelle dann erneut."};
// A scan that finds no device or gets no picture says so: no beep alone.
inline constexpr Text ScanNoDevice{
    0, u"Es wurde kein Scanner und keine Kamera gefunden. Bitte schließen Sie das Gerät an, "
       u"schalten Sie es ein und wiederholen Sie das Scannen."};
inline constexpr Text ScanFailed{
    0, u"Das Gerät „%1“ hat kein Bild geliefert. Prüfen Sie, ob es eingeschaltet und bereit ist, "
       u"und wiederholen Sie das Scannen."};

// The unit of a size in pixels, after the number.
inline constexpr Text UnitPixels{0, u"Pixel"};

inline constexpr Text PropertiesTitle{0, u"Bildeigenschaften"};
inline constexpr Text PropertiesFile{0, u"Datei:"};
inline constexpr Text PropertiesFolder{0, u"Ordner:"};
inline constexpr Text PropertiesFormat{0, u"Format:"};
inline constexpr Text PropertiesDimensions{0, u"Abmessungen:"};
inline constexpr Text PropertiesDepth{0, u"Farbtiefe:"};
inline constexpr Text PropertiesResolution{0, u"Auflösung:"};
inline constexpr Text PropertiesSize{0, u"Dateigröße:"};
inline constexpr Text PropertiesChanged{0, u"Geändert am:"};
// With 640 and 480 this reads "640 × 480 Pixel".
inline constexpr Text PropertiesPixels{0, u"%1 × %2 Pixel"};
inline constexpr Text PropertiesBits{0, u"%1 Bit pro Pixel"};
// Takes two values because the resolution across and down can differ, as in a fax page of 204 × 98
// dpi.
inline constexpr Text PropertiesDpi{0, u"%1 × %2 dpi"};
// Expects the plain count of bytes: a file of 2 KB is 2048 here, not 2.
inline constexpr Text PropertiesBytes{0, u"%1 Bytes"};
inline constexpr Text PropertiesNotSaved{0, u"(nicht gespeichert)"};

inline constexpr Text ZoomPreviewTitle{0, u"Einstellen Zoom-Vorschau..."};
inline constexpr Text ZoomPreviewHeight{0, u"&Höhe:"};
inline constexpr Text ZoomPreviewZoom{0, u"&Zoom:"};
inline constexpr Text ZoomPreviewCircle{0, u"Als &Kreis"};

inline constexpr Text ResizeTitle{0, u"Bildgröße ändern"};
inline constexpr Text ResizeWidth{0, u"&Breite:"};
inline constexpr Text ResizeHeight{0, u"&Höhe:"};
inline constexpr Text ResizeKeepRatio{0, u"&Seitenverhältnis beibehalten"};

inline constexpr Text PosterTitle{0, u"Drucken in Postergröße"};
inline constexpr Text PosterSize{0, u"&Seiten je Seite des Posters:"};
inline constexpr Text PosterPages{0, u"Das Poster wird auf %1 Seiten gedruckt."};
// A separate sentence for the count 1, since PosterPages has the plural "Seiten" fixed in its
// wording.
inline constexpr Text PosterOnePage{0, u"Das Poster wird auf einer Seite gedruckt."};

} // namespace text
