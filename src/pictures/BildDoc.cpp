/*
 * Shows one picture in a window with its editing, saving, printing and sending commands. The
 * editing methods build a new image from m_picture and pass it to Change, which records it for
 * undo, drops the selection and refreshes the window through ShowPicture and UpdateTitle. m_fit
 * decides whether the zoom follows the window's size or stays as chosen. A window opened from an
 * address window also remembers the picture field it came from, and SaveTo reports a saved picture
 * back to it. CloseFile asks about unsaved changes before it takes the window out of the frame.
 */
#include "pictures/BildDoc.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "communication/SendEMail.h"
#include "communication/fax/Telefax.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/filedialogs/LPictureFileDialog.h"
#include "foundation/picture/PictureFormats.h"
#include "foundation/picture/ScannerQuelle.h"
#include "foundation/progress/BusyState.h"
#include "pictures/BildDruck.h"
#include "pictures/BildEigenschaftenDialog.h"
#include "pictures/BildGroesseDialog.h"
#include "pictures/BildView.h"
#include "pictures/BildZoomBox.h"
#include "pictures/PosterDialog.h"
#include "pictures/ZoomVorschauDialog.h"
#include "platform/Scanner.h"
#include "resources/commands/Application.h"
#include "resources/commands/Pictures.h"
#include "resources/texts/Pictures.h"
#include "resources/texts/SideWindows.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/Session.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Must stay in ascending order: zooming in takes the first step above the current zoom and zooming
// out the last one below it. From 60 % that gives 67 and 50.
const int kZoomSteps[] = {10, 25, 33, 50, 67, 75, 100, 150, 200, 300, 400, 800};

} // namespace

BildDoc* BildDoc::Open(const QString& path, FensterDoc* address, int element)
{
    // A picture already open keeps the address window and field it was opened with; the ones
    // passed now are not taken over.
    if (Document* open = Documents::FindByPath(DocumentKind::Picture, path)) {
        CMainFrame::Instance()->Activate(*open);
        return static_cast<BildDoc*>(open);
    }
    auto* doc = new BildDoc;
    // Loaded before it is registered, so a file that can't be read never appears as a document or
    // a window.
    if (!doc->Load(path)) {
        delete doc;
        return nullptr;
    }
    doc->m_address = address;
    doc->m_element = element;
    Documents::Add(doc);
    CMainFrame::Instance()->AddWindow(*doc);
    // Comes after AddWindow because fitting reads the size of the scroll area.
    doc->ShowPicture();
    return doc;
}

// The window has no picture and no path until one is pasted; OnOpen shows its file in a window of
// its own and does not fill this one.
BildDoc* BildDoc::OpenEmpty()
{
    auto* doc = new BildDoc;
    Documents::Add(doc);
    CMainFrame::Instance()->AddWindow(*doc);
    doc->UpdateTitle();
    return doc;
}

BildDoc::BildDoc()
    : m_scroll(new QScrollArea(this))
    , m_view(new BildView(this))
    , m_status(new QLabel(this))
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("image-x-generic")));
    // The scroll area becomes the view's parent and owner here.
    m_scroll->setWidget(m_view);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    // The picture takes the keys that the window's area scrolls by and those that lead to the
    // zoom box of the bar.
    m_view->setFocusPolicy(Qt::StrongFocus);
    // Focus given to the scroll area goes on to the view.
    m_scroll->setFocusProxy(m_view);
    m_status->setContentsMargins(6, 2, 6, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(m_status);
    resize(720, 540);
    InstallCommands();
}

BildDoc::~BildDoc()
{
    // Also reached after a failed load, when the document was never added, and after CloseFile,
    // which has removed it already.
    Documents::Remove(this);
}

bool BildDoc::Load(const QString& path)
{
    const LWaitCursor wait;
    if (m_picture.LoadFile(path, false) != 0) {
        ShowMessageText(text::PictureLoadFailed.Str() + path);
        return false;
    }
    // Set only after success, so a failed load leaves the former path.
    m_path = path;
    return true;
}

// Has to run after each change of path, picture, modified state or zoom, since title, status line
// and the bar's zoom box are all brought up to date from here.
void BildDoc::UpdateTitle()
{
    QString name = m_path.isEmpty() ? text::PictureUntitled.Str() : QFileInfo(m_path).fileName();
    if (m_picture.IsModified())
        name += QStringLiteral(" *");
    setWindowTitle(name);
    int w = 0, h = 0, bits = 0;
    if (HasImage() && m_picture.GetDimensions(&w, &h, &bits) == 0)
        m_status->setText(QStringLiteral("%1 × %2 Pixel, %3 Bit   %4 %")
                              .arg(w)
                              .arg(h)
                              .arg(bits)
                              .arg(m_view->Zoom()));
    else
        m_status->clear();
    // Without a picture the line has nothing to tell and leaves its room to the picture's area.
    m_status->setVisible(!m_status->text().isEmpty());
    BildZoomBox::ShowZoomOf(*this);
}

void BildDoc::ShowPicture()
{
    m_view->SetImage(m_picture.Image());
    // Fitting only shrinks: a picture smaller than the area stays at 100 %. The area counts as 4
    // pixels less each way, so 700 by 500 is fitted as 696 by 496.
    if (m_fit)
        m_view->SetZoom(std::min(100, m_view->FitZoom(m_scroll->viewport()->size() - QSize(4, 4))));
    UpdateTitle();
}

void BildDoc::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // With a zoom chosen by the user, resizing the window leaves it alone.
    if (m_fit && HasImage())
        ShowPicture();
}

int BildDoc::Zoom() const
{
    return m_view->Zoom();
}

void BildDoc::ZoomTo(int percent)
{
    // Without this the next resize or change would replace the chosen zoom by the fitted one.
    // PictureZoomFit switches fitting on again.
    m_fit = false;
    m_view->SetZoom(percent);
    UpdateTitle();
}

// The common end of the editing methods. A null image, which Qt returns when it can't create a
// scaled or turned one, leaves the picture and its undo steps as they are.
void BildDoc::Change(const QImage& changed)
{
    if (changed.isNull())
        return;
    m_picture.ChangeImage(changed);
    // The selection is a rectangle in the old picture's pixels and may not fit the new one.
    m_view->ClearSelection();
    ShowPicture();
}

void BildDoc::Rotate(int quarterTurns)
{
    QTransform turn;
    // Positive angles turn clockwise, as y grows downwards; one quarter turn makes 600 by 800 out
    // of 800 by 600.
    turn.rotate(90.0 * quarterTurns);
    Change(m_picture.Image().transformed(turn));
}

void BildDoc::Mirror(bool horizontal)
{
    // Exactly one axis is mirrored: true swaps left and right, false swaps top and bottom.
    Change(m_picture.Image().mirrored(horizontal, !horizontal));
}

void BildDoc::Invert()
{
    // Works on a QImage of its own, which detaches at the first write, so m_picture still has the
    // old pixels when Change records the new ones.
    QImage inverted = m_picture.Image();
    const QRect part = m_view->Selection();
    if (part.isEmpty()) {
        inverted.invertPixels();
    } else {
        QImage piece = inverted.copy(part);
        piece.invertPixels();
        QPainter painter(&inverted);
        // Source mode replaces the pixels together with their alpha; the default mode would blend
        // translucent ones with what lies beneath.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(part.topLeft(), piece);
    }
    Change(inverted);
}

void BildDoc::Resize(const QSize& size)
{
    if (size.isEmpty())
        return;
    // Takes the size exactly as given; keeping the proportions is up to the caller.
    Change(m_picture.Image().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void BildDoc::Crop()
{
    // QImage::copy would add blank pixels for a part beyond the edge. A selection 40 wide starting
    // at x = 90 in a picture 100 wide is cut to 10 columns.
    const QRect part = m_view->Selection().intersected(m_picture.Image().rect());
    if (!part.isEmpty())
        Change(m_picture.Image().copy(part));
}

// Writes the file first; path, title and address window change only when that succeeded. The
// result tells CloseFile and the mail commands whether they may go on.
bool BildDoc::SaveTo(const QString& path, int formatCode)
{
    {
        const LWaitCursor wait;
        if (m_picture.SaveFile(path, formatCode) != 0) {
            ShowMessageText(text::PictureSaveFailed.Str() + path, Buttons::Ok, Icon::Error);
            return false;
        }
    }
    m_path = path;
    // The index is checked against the address window's present elements, since that window's mask
    // is not under this window's control.
    UpdateTitle();
    // The picture field it came from shows the new picture, and so do the fields linked to it.
    if (m_address && m_element >= 0 && m_element < int(m_address->View().Elements().size())) {
        MaskenElement& element = m_address->View().Elements()[std::size_t(m_element)];
        // Compared before LoadPicture, which gives the element the new path.
        const bool moved = element.PicturePath() != path;
        element.LoadPicture(path);
        // StoreNewPicturePath takes no element number, so the current element has to be set before
        // it.
        m_address->SetCurrentPictureElement(m_element);
        if (moved) {
            // Saved under another name: the record takes the new path, as a load would give it.
            m_address->StoreNewPicturePath();
        } else {
            m_address->CopyPicturePath(m_element);
            m_address->RefreshLinkedPictures(m_element, false);
            m_address->RepaintLinkedPictures(m_element, true);
        }
    }
    return true;
}

bool BildDoc::OnSave()
{
    // A picture without a path, or in a format that can be read but not written, goes to the
    // dialog for another name.
    const int code = pictureformat::CodeForPath(m_path);
    if (m_path.isEmpty() || !pictureformat::CanWrite(code))
        return OnSaveAs();
    return SaveTo(m_path, code);
}

bool BildDoc::OnSaveAs()
{
    LPictureFileDialog dialog(this, false, pictureformat::CodeForPath(m_path));
    if (!m_path.isEmpty())
        dialog.selectFile(m_path);
    // Cancelling counts as not saved, so a close or a mail that asked for the save stops as well.
    if (!dialog.DoModal())
        return false;
    return SaveTo(dialog.SelectedPath(), dialog.PictureType());
}

void BildDoc::OnOpen()
{
    LPictureFileDialog dialog(this, true);
    if (!dialog.DoModal())
        return;
    BildDoc::Open(dialog.SelectedPath());
}

void BildDoc::OnPaste()
{
    const QImage pasted = QApplication::clipboard()->image();
    if (pasted.isNull()) {
        ShowMessageById(text::PictureNoClipboardPicture);
        return;
    }
    // In an empty window the pasted picture becomes the starting state. The path stays empty, so
    // saving asks for a name.
    if (!HasImage()) {
        m_picture.AssignImage(pasted);
        m_picture.ChangeImage(pasted); // unsaved: the window asks before it closes
        ShowPicture();
        return;
    }
    // Replaces the whole picture, not just a selection, and can be undone like the other changes.
    Change(pasted);
}

void BildDoc::OnResizeDialog()
{
    BildGroesseDialog dialog(m_picture.Image().size(), this);
    if (dialog.exec() == QDialog::Accepted)
        Resize(dialog.Size());
}

void BildDoc::OnPrint(int posterSize, bool preview)
{
    // Checked here too, so that each way to the printer, the poster dialog included, passes the
    // test.
    if (!Session::Current().Has(Right::Print)) {
        ShowMessageById(text::NotAllowedToPrint);
        return;
    }
    // Shared, because the preview's callback keeps the printable alive after this method has
    // returned.
    auto printable = std::make_shared<BildDruck>(m_picture.Image(), posterSize);
    if (preview) {
        printable->ShowPrintPreview(this, [this, printable] {
            QPrinter printer(QPrinter::HighResolution);
            return printable->PrintOn(printer, this);
        });
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printable->PrintOn(printer, this);
}

void BildDoc::OnPoster()
{
    PosterDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        OnPrint(dialog.PosterSize(), false);
}

bool BildDoc::CloseFile(bool ask)
{
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    // No closes without saving. Yes closes only if OnSave succeeds, so a cancelled file dialog
    // keeps the window open.
    if (ask && HasImage() && m_picture.IsModified()) {
        const Answer answer =
            ShowMessageById(text::PictureSaveChanges, Buttons::YesNoCancel, Icon::Question);
        if (answer == Answer::Cancel || (answer == Answer::Yes && !OnSave()))
            return false;
    }
    CMainFrame::Instance()->RemoveWindow(*this);
    // Removed at once and not only in the destructor, so that Open can't find the window while its
    // deletion is pending.
    Documents::Remove(this);
    // Deleted later because the Close command's handler, which belongs to this window, may still
    // be running.
    deleteLater();
    return true;
}

void BildDoc::InstallCommands()
{
    namespace c = command;
    const auto image = [this] { return HasImage(); };
    // Wraps an action into a handler that is enabled only while there is a picture.
    const auto step = [this](auto change) {
        return CommandHandler{.run = change, .enabled = [this] { return HasImage(); }};
    };
    m_commands.Add(c::PictureOpen, {.run = [this] { OnOpen(); }});
    m_commands.Add(c::PictureSave, {.run = [this] { OnSave(); }, .enabled = image});
    m_commands.Add(c::PictureSaveAs, {.run = [this] { OnSaveAs(); }, .enabled = image});
    m_commands.Add(c::Close, {.run = [this] { CloseFile(true); }});
    m_commands.Add(
        c::ChooseScannerSource,
        {.run = [this] { scannerquelle::Choose(m_view); },
         .enabled = [] { return scanner::MayBeAvailable() && !BusyState::Instance().IsBusy(); }});
    m_commands.Add(c::PictureUndo, {.run =
                                        [this] {
                                            // Undo and redo go straight to ShowPicture; Change
                                            // would record the restored picture as a new step.
                                            m_picture.Undo();
                                            ShowPicture();
                                        },
                                    .enabled = [this] { return m_picture.CanUndo(); }});
    m_commands.Add(c::PictureRedo, {.run =
                                        [this] {
                                            m_picture.Redo();
                                            ShowPicture();
                                        },
                                    .enabled = [this] { return m_picture.CanRedo(); }});
    m_commands.Add(c::PictureCopy,
                   {.run =
                        [this] {
                            // Copies the selected part, or the whole picture when nothing is
                            // selected.
                            const QRect part = m_view->Selection();
                            QApplication::clipboard()->setImage(
                                part.isEmpty() ? m_picture.Image() : m_picture.Image().copy(part));
                        },
                    .enabled = image,
                    .needs = Right::Export});
    m_commands.Add(c::PicturePaste, {.run = [this] { OnPaste(); },
                                     .enabled =
                                         [] {
                                             // The clipboard may have no data object at all, hence
                                             // the null check.
                                             const QMimeData* data =
                                                 QApplication::clipboard()->mimeData();
                                             return data && data->hasImage();
                                         }});
    m_commands.Add(c::PictureRotateLeft, step([this] { Rotate(-1); }));
    m_commands.Add(c::PictureRotateRight, step([this] { Rotate(1); }));
    m_commands.Add(c::PictureRotate180, step([this] { Rotate(2); }));
    m_commands.Add(c::PictureMirror, step([this] { Mirror(true); }));
    m_commands.Add(c::PictureFlip, step([this] { Mirror(false); }));
    m_commands.Add(c::PictureInvert, step([this] { Invert(); }));
    m_commands.Add(c::PictureResize, step([this] { OnResizeDialog(); }));
    m_commands.Add(c::PictureCrop,
                   {.run = [this] { Crop(); },
                    .enabled = [this] { return HasImage() && !m_view->Selection().isEmpty(); }});
    m_commands.Add(c::PictureZoomIn, step([this] {
                       // At 800 % or more no step is left and the zoom stays as it is.
                       for (int z : kZoomSteps) {
                           if (z > m_view->Zoom())
                               return ZoomTo(z);
                       }
                   }));
    m_commands.Add(c::PictureZoomOut, step([this] {
                       for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it) {
                           if (*it < m_view->Zoom())
                               return ZoomTo(*it);
                       }
                   }));
    m_commands.Add(c::PictureZoomFit, step([this] {
                       m_fit = true;
                       ShowPicture();
                   }));
    m_commands.Add(c::PictureZoomActual, step([this] { ZoomTo(100); }));
    // A picture goes by mail as its file, so a changed one is saved first.
    const auto send = [this](bool zip) {
        // If the save fails or is cancelled, nothing is sent. After a save under another name,
        // m_path is already the new file.
        if (m_picture.IsModified() && !OnSave())
            return;
        SendEMail({}, text::PictureSubject, {}, m_path, zip);
    };
    const auto stored = [this] { return HasImage() && !m_path.isEmpty(); };
    // Captured by value: send and stored are locals of this method, while the handlers run long
    // after it has returned.
    m_commands.Add(c::SendPicture,
                   {.run = [=] { send(false); }, .enabled = stored, .needs = Right::Export});
    m_commands.Add(c::SendPictureZip,
                   {.run = [=] { send(true); }, .enabled = stored, .needs = Right::Export});
    // Takes the image from memory, as printing does, so unsaved changes are included and no file
    // is needed.
    m_commands.Add(c::FaxPicture,
                   {.run = [this] { telefax::FaxPicture(m_picture.Image(), Window()); },
                    .enabled = [=] { return image() && telefax::FaxLineOpen(); },
                    .needs = Right::Export});
    m_commands.Add(c::PicturePrint,
                   {.run = [this] { OnPrint(1, false); }, .enabled = image, .needs = Right::Print});
    m_commands.Add(c::PicturePoster,
                   {.run = [this] { OnPoster(); }, .enabled = image, .needs = Right::Print});
    m_commands.Add(c::PicturePreview,
                   {.run = [this] { OnPrint(1, true); }, .enabled = image, .needs = Right::Print});
    m_commands.Add(c::PicturePropertiesWindow, step([this] {
                       BildEigenschaftenDialog dialog(this, m_path, m_picture.Image());
                       dialog.exec();
                   }));
    m_commands.Add(c::ZoomPreviewSettings, {.run = [this] {
                       ZoomVorschauDialog dialog(this);
                       if (dialog.exec() == QDialog::Accepted)
                           m_view->ReloadMagnifierSettings();
                   }});
}
