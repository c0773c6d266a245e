// Commands of the picture fields on the form and of the picture window.
#pragma once

#include "resources/Command.h"

namespace command {

// The picture field on the form
inline constexpr Command EditPicture{18479, u"&Bearbeiten", nullptr, "document-edit"};
// Cut, copy and paste declare no key on the form. The picture window's PictureCopy and
// PicturePaste do, with Ctrl+C and Ctrl+V, and have other ids, so the two sets cannot replace each
// other.
inline constexpr Command CutPicture{18729, u"&Ausschneiden", nullptr, "edit-cut"};
inline constexpr Command CopyPicture{18730, u"&Kopieren", nullptr, "edit-copy"};
inline constexpr Command PastePicture{18731, u"&Einfügen", nullptr, "edit-paste"};
inline constexpr Command DeletePicture{18480, u"Lö&schen", nullptr, "edit-delete"};
inline constexpr Command LoadPicture{18456, u"&Laden...", nullptr, "document-open"};
inline constexpr Command ScanPicture{18493, u"S&cannen oder von Kamera...", nullptr, "scanner"};
// The scanner or camera that every scan of the program uses. Without an icon: it is no button
// of the fax window's tool bar, which takes every command that has one.
inline constexpr Command ChooseScannerSource{18765, u"Scanner-&Quelle wählen..."};
inline constexpr Command ExplorePictureFolder{18703, u"Ordner im Datei&manager", nullptr,
                                              "folder-open"};
inline constexpr Command SavePictureAs{18481, u"S&peichern/exportieren als...", nullptr,
                                       "document-save-as"};
inline constexpr Command PreviewPicture{18458, u"&Vorschau", nullptr, "document-print-preview"};
inline constexpr Command PrintPicture{18855, u"&Drucken", nullptr, "document-print"};
// Shares its icon with PrintPicture, so as buttons the two would look alike; text and id tell them
// apart.
inline constexpr Command PrintPicturePoster{18856, u"Drucken in Poste&rgröße...", nullptr,
                                            "document-print"};
inline constexpr Command PictureProperties{18486, u"E&igenschaften...", nullptr,
                                           "document-properties"};
// Sending and faxing a picture belong to the mail and fax features, which handle these.
inline constexpr Command SendPicture{18741, u"Se&nden", nullptr, "mail-send"};
inline constexpr Command SendPictureZip{18742, u"Senden als &ZIP-Datei", nullptr, "mail-send"};
inline constexpr Command FaxPicture{18743, u"&Faxen...", nullptr, "document-send"};
inline constexpr Command ZoomPreviewSettings{18528, u"&Zoom-Vorschau einstellen...", nullptr,
                                             "zoom-in"};

// The picture window
inline constexpr Command PictureOpen{18500, u"&Öffnen...\nBild öffnen", "Ctrl+O", "document-open"};
// From PictureOpen at 18500 to PicturePropertiesWindow at 18522 the ids rise by one in the order
// of declaration, with PictureZoomBox and its 18828 as the one exception. No number inside the run
// is free, so a further command needs an id from elsewhere.
inline constexpr Command PictureSave{18501, u"S&peichern\nBild speichern", "Ctrl+S",
                                     "document-save"};
inline constexpr Command PictureSaveAs{18502, u"Speichern &als...\nBild speichern als", nullptr,
                                       "document-save-as"};
inline constexpr Command PictureUndo{18503, u"&Rückgängig\nRückgängig", "Ctrl+Z", "edit-undo"};
// "Wiederherstellen" means redo here, as Ctrl+Y and the icon show. CatalogueRestore and
// FavouriteRestore carry the same label with the revert icon, so the text alone is no guide to the
// action.
inline constexpr Command PictureRedo{18504, u"&Wiederherstellen\nWiederherstellen", "Ctrl+Y",
                                     "edit-redo"};
inline constexpr Command PictureCopy{18505, u"&Kopieren\nBild kopieren", "Ctrl+C", "edit-copy"};
inline constexpr Command PicturePaste{18506, u"&Einfügen\nBild einfügen", "Ctrl+V", "edit-paste"};
// The three rotations are separate commands, 18507 to 18509, and no angle travels with them; a
// handler has to derive 90° left, 90° right or 180° from the id.
inline constexpr Command PictureRotateLeft{18507, u"Nach &links drehen\nUm 90° nach links drehen",
                                           nullptr, "object-rotate-left"};
inline constexpr Command PictureRotateRight{
    18508, u"Nach &rechts drehen\nUm 90° nach rechts drehen", nullptr, "object-rotate-right"};
inline constexpr Command PictureRotate180{18509, u"Um &180° drehen", nullptr, "transform-rotate"};
inline constexpr Command PictureMirror{18510, u"&Horizontal spiegeln\nHorizontal spiegeln", nullptr,
                                       "object-flip-horizontal"};
// Mirror is the horizontal command and Flip the vertical one. The names do not say which is which;
// labels and icons do.
inline constexpr Command PictureFlip{18511, u"&Vertikal spiegeln\nVertikal spiegeln", nullptr,
                                     "object-flip-vertical"};
inline constexpr Command PictureInvert{18512, u"&Invertieren\nFarben invertieren", nullptr,
                                       "color-management"};
inline constexpr Command PictureResize{18513, u"&Größe ändern...\nBildgröße ändern", nullptr,
                                       "transform-scale"};
// Cuts down to the selection, so it presupposes one; the label does not mention this, only the
// longer wording after the newline does.
inline constexpr Command PictureCrop{18514, u"&Zuschneiden\nAuf die Auswahl zuschneiden", nullptr,
                                     "transform-crop"};
// In "Ctrl++" the first plus joins the keys and the second is the key itself; "Ctrl+-" of
// PictureZoomOut is built the same way.
inline constexpr Command PictureZoomIn{18515, u"Ver&größern\nVergrößern", "Ctrl++", "zoom-in"};
inline constexpr Command PictureZoomOut{18516, u"Ver&kleinern\nVerkleinern", "Ctrl+-", "zoom-out"};
inline constexpr Command PictureZoomFit{18517, u"Ganzes &Bild\nGanzes Bild zeigen", nullptr,
                                        "zoom-fit-best"};
// The zoom box of the picture window's tool bar.
inline constexpr Command PictureZoomBox{18828, u"Zoom\nZoom"};
// A fixed factor of 100 %, whereas PictureZoomFit depends on the sizes of picture and window, so
// the two agree only by chance.
inline constexpr Command PictureZoomActual{18518, u"O&riginalgröße\nOriginalgröße (100 %)", nullptr,
                                           "zoom-original"};
// Ctrl+P goes to plain printing. PicturePoster prints too but declares no key, since one key on
// two commands of a window would be ambiguous.
inline constexpr Command PicturePrint{18519, u"&Drucken...\nBild drucken", "Ctrl+P",
                                      "document-print"};
inline constexpr Command PicturePoster{18520, u"Drucken in Poste&rgröße...", nullptr,
                                       "document-print"};
inline constexpr Command PicturePreview{18521, u"&Vorschau\nSeitenansicht", nullptr,
                                        "document-print-preview"};
// The form's PictureProperties has the same label and icon but id 18486, not 18522. Mixing them up
// would show no difference in the menu and still raise the wrong command.
inline constexpr Command PicturePropertiesWindow{18522, u"E&igenschaften...\nBildeigenschaften",
                                                 nullptr, "document-properties"};

} // namespace command
