// The program's open and save dialog: Qt's file dialog with a places bar of its own, an optional
// preview pane beside the file list, and German texts. In a save dialog a type change gives the
// typed name the type's extension; in an open dialog a type or folder change empties the name.
#pragma once

#include "foundation/filedialogs/FileTypeFilters.h"
#include "foundation/filedialogs/LPicturePreview.h"
#include "foundation/filedialogs/LTextPreview.h"

#include <QFileDialog>

#include <functional>
#include <optional>
#include <vector>

class QButtonGroup;
class QScrollArea;
class QLineEdit;
class QToolButton;

enum class PreviewKind
{
    None = 0,
    Picture = 1,
    Text = 2,
    PictureAndText = 9,
};

enum class Place
{
    Recent,
    Documents,
    Desktop,
    Favourites,
    StartFolder,
};

class LFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    LFileDialog(bool openMode, PreviewKind preview, const QString& startFolder,
                const QString& defaultExtension = {}, const QString& fileName = {},
                const QStringList& nameFilters = {}, QWidget* parent = nullptr);
    ~LFileDialog() override;

    // The folder of "Mein Ordner": the given one when it is an existing local folder longer
    // than two characters, else the program folder.
    static QString CheckStartFolder(const QString& folder);
    const QString& StartFolder() const { return m_startFolder; }
    bool IsOpenMode() const { return m_openMode; }

    // Appends or inserts a preview pane; the dialog does not own it. -1 or false when the
    // dialog has no preview or the pane is null.
    int AddPreview(LFilePreview* pane);
    bool InsertPreview(LFilePreview* pane, int index);

    void ShowPreview(bool on);
    bool IsPreviewShown() const { return m_previewShown; }
    // Hands the current file to the panes when it or the shown state changed.
    void UpdatePreview();
    // Paints the preview: the first pane that draws ends it, else the not-available text.
    virtual void DrawPreview(QPainter& painter, const QRect& rect);
    virtual void DrawNoPreview(QPainter& painter, const QRect& rect);

    // Goes to the place, as its button does.
    void GoToPlace(Place place);
    void SelectPlace(Place place);

    // The selected existing file, or empty.
    const QString& CurrentFile() const { return m_currentFile; }
    QToolButton* PlaceButton(Place place) const;
    QToolButton* PreviewButton() const { return m_previewButton; }
    QWidget* PreviewWindow() const { return m_previewWindow; }
    QLineEdit* FileNameEdit() const;

    // The first chosen path, or empty.
    QString SelectedPath() const { return selectedFiles().value(0); }

    // A check of the chosen path before the dialog takes it, in a save dialog before it asks
    // whether an existing file is to be replaced: a refusal (which says why) keeps the dialog
    // open, so that the user is never asked for what he may not do.
    void SetChoiceCheck(std::function<bool(const QString& path)> check)
    {
        m_choiceCheck = std::move(check);
    }
    // In a save dialog: true for a chosen file whose replacing the caller asks about itself,
    // in words that say more than the dialog's, so that one save asks one question.
    void SetOwnReplaceQuestion(std::function<bool(const QString& path)> asksItself)
    {
        m_asksItself = std::move(asksItself);
    }

    // A name with "*" or "?" is a pattern: the list shows the files it matches (in the folder
    // it names, if any) and nothing is chosen. Any other name is checked, then taken as Qt
    // takes it; in a save dialog an existing file is replaced only after "Die Datei besteht
    // bereits: … Soll sie ersetzt werden?" is answered Ja, with the question icon.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    // Enter on a pattern in the name field filters the list, though Qt greys "Öffnen" for a
    // name that no file has.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Starts in a remembered folder: a vanished one gives the program folder, an empty one the
    // current folder.
    void StartIn(const QString& rememberedFolder);
    // Offers the types with the one of the type preselected (the last of that type when
    // several are) and its extension proposed.
    void OfferTypes(const TypeList& types, int type);
    // The type of the chosen filter, or none for a filter not in the list.
    std::optional<int> ChosenType(const TypeList& types) const;

    virtual void OnTypeChanged(const QString& filter);
    virtual void OnFolderChanged(const QString& folder);
    virtual void OnSelectionChanged(const QString& path);

private:
    void BuildPlacesBar();
    void BuildPreview();
    // Opens wide enough for the places bar and every column of the file list.
    void FitToColumns();
    void GoTo(const QString& folder);
    void ShowMatching(const QString& patterns);
    // Back to the chosen type's files once the folder changes under a typed pattern.
    void CloseCompletionList();
    void DropTypedPattern();
    // A save dialog's name field holds no folder path once the folder has changed.
    void ForgetTypedFolder(const QString& folder);
    // The name field's text when it is a pattern, else empty.
    QString TypedPattern() const;
    // The folder of the name typed when it does not exist, made whole with the folder shown.
    QString MissingTypedFolder() const;
    void ShowFolderMenu(QToolButton* button, const QStringList& folders);
    QStringList RecentFolders() const;
    QStringList FavouriteFolders() const;

    bool m_openMode;
    PreviewKind m_kind;
    QString m_startFolder;
    bool m_previewShown = false;
    bool m_typedPattern = false; // the list shows what a typed "*" or "?" matches
    bool m_lastShown = false;
    bool m_previewCreated = false;
    QString m_currentFile;
    QString m_folder;       // the folder shown, before a folder change
    QString m_proposedName; // the name a save dialog offers, or the file picked last
    QString m_lastPreviewed;
    std::function<bool(const QString&)> m_choiceCheck;
    std::function<bool(const QString&)> m_asksItself;
    std::vector<LFilePreview*> m_panes;
    LPicturePreview m_picturePane;
    LTextPreview m_textPane;
    QButtonGroup* m_places = nullptr;
    // The places bar scrolls in a dialog shortened to fit below its parent's menu.
    QScrollArea* m_placesScroller = nullptr;
    // The height the dialog has room for below its parent's menu; 0 for no limit.
    int m_roomHeight = 0;
    QToolButton* m_previewButton = nullptr;
    QWidget* m_previewWindow = nullptr;
};
