// The picture window: one picture opened from a file (or from a picture field of an address
// window), turned, mirrored, inverted, resized and cropped in steps that undo takes back four
// deep, zoomed, copied and pasted, printed on a page or as a poster, and saved. Saved from a
// picture field, the field and every field linked to it show the new picture and the record
// keeps its path.
#pragma once

#include "foundation/picture/LPicture.h"
#include "shell/Document.h"
#include "shell/commands/CommandTable.h"

#include <QPointer>
#include <QWidget>

class BildView;
class FensterDoc;
class QLabel;
class QScrollArea;

class BildDoc : public QWidget, public Document
{
    Q_OBJECT

public:
    // Brings the window of the path to the front or opens a new one; with an address document
    // the picture belongs to that picture element. Null (after a message) when the file holds
    // no picture.
    static BildDoc* Open(const QString& path, FensterDoc* address = nullptr, int element = -1);
    // An empty window that takes its picture from the open dialog or the clipboard.
    static BildDoc* OpenEmpty();

    ~BildDoc() override;

    DocumentKind Kind() const override { return DocumentKind::Picture; }
    QString Path() const override { return m_path; }
    CommandTable& Commands() override { return m_commands; }
    QWidget* Window() override { return this; }
    bool CloseFile(bool ask) override;

    LPicture& Picture() { return m_picture; }
    BildView& View() const { return *m_view; }
    int Zoom() const;
    // Shows the picture at this zoom (per cent) until the window is told to fit it again.
    void ZoomTo(int percent);

    // One step of the picture that undo takes back.
    void Change(const QImage& changed);
    void Rotate(int quarterTurns);
    void Mirror(bool horizontal);
    void Invert();
    void Resize(const QSize& size);
    void Crop();
    // Saves to the path in the format its extension names; false after a message.
    bool SaveTo(const QString& path, int formatCode);
    bool OnSave();
    bool OnSaveAs();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    BildDoc();
    bool Load(const QString& path);
    void InstallCommands();
    void ShowPicture();
    void UpdateTitle();
    void OnOpen();
    void OnPaste();
    void OnResizeDialog();
    void OnPrint(int posterSize, bool preview);
    void OnPoster();
    bool HasImage() const { return m_picture.IsValid(); }

    CommandTable m_commands;
    LPicture m_picture;
    QString m_path;
    QPointer<FensterDoc> m_address;
    int m_element = -1;
    QScrollArea* m_scroll;
    BildView* m_view;
    QLabel* m_status;
    bool m_fit = true;
};
