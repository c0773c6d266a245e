// The commands on the picture field of the form that is current: edit it in the picture window,
// cut, copy, paste, delete, load, save or export, show the file's folder, print, print as a
// poster, preview, its properties and the magnifier's settings. The form's context menu of a
// picture field and the pop-up "Bilder" of the edit menu offer them.
#pragma once

class FensterDoc;
class MaskenElement;
class QImage;

class BildfeldBefehle
{
public:
    static void Install(FensterDoc& doc);

    explicit BildfeldBefehle(FensterDoc& doc);

    void OnEditPicture();
    void OnCutPicture();
    void OnCopyPicture();
    void OnPastePicture();
    void OnDeletePicture();
    void OnLoadPicture();
    void OnScanPicture();
    void OnExplorePictureFolder();
    void OnSavePictureAs();
    void OnPreviewPicture();
    void OnPrintPicture();
    void OnPrintPicturePoster();
    void OnPictureProperties();
    void OnZoomPreviewSettings();

    // The picture-field test of the menus: a current field (the first one picked when there is
    // none), and with validPicture one that shows a picture.
    bool Enabled(bool validPicture) const;

private:
    // The common start of every command: the typed search ends, the right is checked, and there
    // must be a current field (with a picture where one is needed). Null when the command ends.
    MaskenElement* Begin(bool validPicture, bool showCard);
    // A picture not yet in a file (pasted): asks where to save it; the field shows its former
    // picture again when that is cancelled or fails.
    void SaveNewPicture(MaskenElement& element, const QImage& image);
    void ShowMenu(int element, const QPoint& global);

    FensterDoc& m_doc;
};
