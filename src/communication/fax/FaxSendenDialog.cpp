#include "communication/fax/FaxSendenDialog.h"

#include "addressfile/AdressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "communication/fax/Telefax.h"
#include "communication/telephony/TarifDialog.h"
#include "communication/telephony/Ursachentext.h"
#include "foundation/CommandAction.h"
#include "foundation/LLocale.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "foundation/filedialogs/FileDialogLook.h"
#include "foundation/picture/PictureFormats.h"
#include "foundation/picture/ScannerQuelle.h"
#include "foundation/printing/LPrintable.h"
#include "foundation/progress/BusyState.h"
#include "foundation/progress/LProgressDialog.h"
#include "platform/FaxDatei.h"
#include "platform/Scanner.h"
#include "platform/Settings.h"
#include "platform/TelefonLeitung.h"
#include "platform/TempFolder.h"
#include "resources/commands/Application.h"
#include "resources/commands/Fax.h"
#include "resources/commands/Pictures.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/DesignerDialogs.h"
#include "resources/texts/FileWork.h"
#include "resources/texts/Telephony.h"
#include "shell/ApplicationPrinter.h"
#include "shell/ProgramSettings.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTransform>

namespace {

constexpr int kDialogId = 710;
const QString kListSection = QStringLiteral("Dialogs\\2c6");
const QString kRecentSection = QStringLiteral("LastFaxFiles\\");

// The template on one page, as large as the printable area allows.
class VorlageDruck : public LPrintable
{
public:
    explicit VorlageDruck(QImage image)
        : m_image(std::move(image))
    {}
    void BeginPrinting(QPainter&, PrintInfo& info) override { info.firstPage = info.lastPage = 1; }
    void PrintPage(QPainter& painter, PrintInfo& info) override
    {
        const QSize size = m_image.size().scaled(info.pageRect.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRect(info.pageRect.topLeft(), size), m_image);
    }

private:
    QImage m_image;
};

} // namespace

FaxSendenDialog::FaxSendenDialog(FensterDoc* doc, const rufnummer::Auswahl& numbers,
                                 const QImage& picture, QWidget* parent)
    : LMenuDialog(kDialogId, parent)
    , m_doc(doc)
{
    setWindowTitle(text::FaxTitle);
    m_bar = new QListWidget(this);
    m_bar->setViewMode(QListView::IconMode);
    m_bar->setFlow(QListView::TopToBottom);
    m_bar->setMovement(QListView::Static);
    m_bar->setIconSize(QSize(32, 32));
    m_bar->setSpacing(6);
    m_bar->setGridSize(QSize(84, 64));
    m_bar->setFixedWidth(96);
    new QListWidgetItem(QIcon::fromTheme(QStringLiteral("image-x-generic")), text::FaxViewTemplate,
                        m_bar);
    new QListWidgetItem(QIcon::fromTheme(QStringLiteral("call-start")), text::FaxViewNumbers,
                        m_bar);
    connect(m_bar, &QListWidget::currentRowChanged, this, [this](int row) { SetView(row); });

    m_caption = new QLabel(this);
    m_caption->setAutoFillBackground(true);
    m_caption->setStyleSheet(QStringLiteral(
        "QLabel { color: white; font-weight: bold; padding: 4px 8px;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1d4f91, stop:1 #7ea6d8); }"));

    m_picture = new QLabel(this);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setStyleSheet(QStringLiteral("background: white;"));
    // The template is fitted into the area whole, so there is nothing to scroll to.
    auto* scroll = m_scroll = new QScrollArea(this);
    scroll->setWidget(m_picture);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->installEventFilter(this);

    m_single = new QWidget(this);
    auto* frame = new QGroupBox(text::FaxNumberFrame, m_single);
    m_number = new QComboBox(frame);
    m_number->setEditable(true);
    m_number->addItems(numbers.entries);
    m_number->setEditText(numbers.current);
    m_number->setMinimumContentsLength(24);
    auto* pad = new QGridLayout;
    const QString keys = QStringLiteral("123456789*0#");
    for (int i = 0; i < keys.size(); ++i) {
        auto* key = new QPushButton(keys.mid(i, 1), frame);
        key->setFixedSize(44, 30);
        key->setAutoDefault(false);
        if (keys[i].isDigit())
            connect(key, &QPushButton::clicked, this, [this, d = keys.mid(i, 1)] {
                m_number->setEditText(m_number->currentText() + d);
            });
        else
            key->setEnabled(false);
        pad->addWidget(key, i / 3, i % 3);
    }
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(m_number);
    auto* padRow = new QHBoxLayout;
    padRow->addLayout(pad);
    padRow->addStretch(1);
    frameLayout->addLayout(padRow);
    const ProgramSettings& settings = ProgramSettings::Current();
    m_ownNumber = new QLineEdit(
        (settings.location.areaCode + u' ' + settings.location.fax).trimmed(), m_single);
    m_header = new QLineEdit(settings.location.name, m_single);
    m_resolution = new QComboBox(m_single);
    m_resolution->addItems({text::FaxStandardResolution, text::FaxFineResolution});
    m_resolution->setCurrentIndex(settings.faxResolution == 1 ? 1 : 0);
    auto* form = new QFormLayout;
    form->addRow(text::FaxOwnNumber.Str(), m_ownNumber);
    form->addRow(text::FaxHeader.Str(), m_header);
    form->addRow(text::FaxResolution.Str(), m_resolution);
    auto* singleLayout = new QVBoxLayout(m_single);
    singleLayout->addWidget(frame);
    singleLayout->addLayout(form);
    singleLayout->addStretch(1);

    m_list = new LListCtrl(this);
    m_list->InsertColumn(0, text::RunningNumber, Qt::AlignRight, 45);
    m_list->InsertColumn(1, text::ColumnFaxNumber, Qt::AlignLeft, 210);
    m_list->InsertColumn(2, text::ColumnCompanyName, Qt::AlignLeft, 330);
    m_list->AddNumericColumn(0);
    m_list->SetZebraRows(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->RestoreColumnWidths(Settings(), kListSection);

    m_pages = new QStackedWidget(this);
    m_pages->addWidget(scroll);
    m_pages->addWidget(m_single);
    m_pages->addWidget(m_list);
    auto* right = new QVBoxLayout;
    right->addWidget(m_caption);
    right->addWidget(m_pages, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(m_bar);
    row->addLayout(right, 1);
    Body()->addLayout(row, 1);
    m_status = new QStatusBar(this);
    // The window's own grip is in its corner; a second one above it would only look odd.
    m_status->setSizeGripEnabled(false);
    Body()->addWidget(m_status);

    BuildMenus();
    BuildRecentMenu();
    connect(m_number, &QComboBox::editTextChanged, this, [this] { ScheduleUpdate(); });
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { ScheduleUpdate(); });
    connect(&TelefonLeitung::Instance(), &TelefonLeitung::FaxEnded, this,
            &FaxSendenDialog::OnFaxEnded);
    connect(&TelefonLeitung::Instance(), &TelefonLeitung::StateChanged, this,
            [this](TelefonLeitung::Zustand state) {
                if (!m_sending)
                    return;
                if (state == TelefonLeitung::Zustand::Uebertraegt)
                    SetStatus(text::StatusTransferring);
            });
    SetTemplate(picture);
    resize(760, 520);
    SetView(0);
}

FaxSendenDialog::~FaxSendenDialog()
{
    if (m_sending)
        TelefonLeitung::Instance().CancelFax();
    if (!m_faxFile.isEmpty())
        QFile::remove(m_faxFile);
    Settings settings;
    m_list->SaveColumnWidths(settings, kListSection);
    BusyState::Instance().SetBusy(false);
}

void FaxSendenDialog::BuildMenus()
{
    namespace c = command;
    const auto valid = [this] { return !m_template.isNull() && !m_sending; };
    const auto add = [this](QMenu* menu, const Command& command, std::function<void()> run,
                            std::function<bool()> enabled) {
        QAction* action = AddCommand(menu, command, std::move(run));
        m_rules.emplace_back(action, std::move(enabled));
        return action;
    };
    QMenu* fax = MenuBar()->addMenu(text::FaxMenu);
    m_faxMenu = fax;
    const auto printable = [this] {
        return !m_sending && ((m_view == 1 && m_listMode && m_list->GetItemCount() > 0) ||
                              (m_view == 0 && !m_template.isNull()));
    };
    add(
        fax, c::FaxClose, [this] { reject(); }, [this] { return !m_sending; });
    add(
        fax, c::FaxSend, [this] { OnSend(); },
        [this] {
            return !m_sending && !m_template.isNull() &&
                   (m_listMode ? m_list->GetItemCount() > 0
                               : !m_number->currentText().trimmed().isEmpty());
        });
    add(
        fax, c::FaxOpenTemplate, [this] { OnOpenTemplate(); }, [this] { return !m_sending; });
    const auto scanning = [this] { return !m_sending && scanner::MayBeAvailable(); };
    add(
        fax, c::FaxScan, [this] { OnScan(); }, scanning);
    add(
        fax, c::ChooseScannerSource, [this] { scannerquelle::Choose(this); }, scanning);
    fax->addSeparator();
    // The tool bar's print button prints at once, on the printer set up last.
    add(
        nullptr, c::FaxPrintDirect, [this] { OnPrint(false, true); }, printable);
    add(
        fax, c::FaxPreview, [this] { OnPrint(true); }, printable);
    add(
        fax, c::FaxPrint, [this] { OnPrint(false); }, printable);
    add(
        fax, c::FaxPageSetup, [this] { ApplicationPrinter::OnFilePageSetup(this); }, printable);
    add(
        fax, c::FaxPrintSetup, [this] { ApplicationPrinter::OnFilePrintSetup(this); },
        [this] { return !m_sending; });
    QMenu* edit = MenuBar()->addMenu(text::FaxEditMenu);
    add(
        edit, c::FaxSelectAll, [this] { m_list->selectAll(); },
        [this] { return !m_sending && m_view == 1 && m_listMode && m_list->GetItemCount() > 0; });
    add(
        edit, c::FaxDelete, [this] { OnDelete(); },
        [this] {
            return !m_sending && ((m_view == 1 && m_listMode && !m_list->SelectedRows().empty()) ||
                                  (m_view == 0 && !m_template.isNull()));
        });
    edit->addSeparator();
    const auto view0 = [this, valid] { return m_view == 0 && valid(); };
    add(
        edit, c::FaxNegative,
        [this] {
            Transform([](const QImage& image) {
                QImage copy = image.convertToFormat(QImage::Format_RGB32);
                copy.invertPixels();
                return copy;
            });
        },
        view0);
    add(
        edit, c::FaxMirrorHorizontal,
        [this] { Transform([](const QImage& i) { return i.mirrored(true, false); }); }, view0);
    add(
        edit, c::FaxMirrorVertical,
        [this] { Transform([](const QImage& i) { return i.mirrored(false, true); }); }, view0);
    for (const auto& [command, angle] :
         {std::pair{&c::FaxRotate90, 90}, {&c::FaxRotate180, 180}, {&c::FaxRotate270, 270}}) {
        add(
            edit, *command,
            [this, a = angle] {
                Transform([a](const QImage& i) { return i.transformed(QTransform().rotate(a)); });
            },
            view0);
    }
    QMenu* go = MenuBar()->addMenu(text::FaxGoToMenu);
    QAction* toTemplate =
        go->addAction(c::FaxGoToTemplate.MenuText(), this, [this] { SetView(0); });
    QAction* toNumbers = go->addAction(c::FaxGoToNumbers.MenuText(), this, [this] { SetView(1); });
    toTemplate->setCheckable(true);
    toNumbers->setCheckable(true);
    m_rules.emplace_back(toTemplate, [this, toTemplate] {
        toTemplate->setChecked(m_view == 0);
        return true;
    });
    m_rules.emplace_back(toNumbers, [this, toNumbers] {
        toNumbers->setChecked(m_view == 1);
        return true;
    });
    // The options sheet on its first page, opened as the tariff comparison opens it.
    QMenu* extras = MenuBar()->addMenu(text::FaxExtrasMenu);
    // A menu item only: the tool bar holds the fax's own buttons.
    ToolBar()->removeAction(
        AddCommand(extras, c::Options, [this] { TarifDialog::AskLocation(this); }));
}

void FaxSendenDialog::UpdateControls()
{
    for (auto& [action, enabled] : m_rules)
        action->setEnabled(enabled());
}

void FaxSendenDialog::SetStatus(const QString& text)
{
    m_status->showMessage(text);
}

QString FaxSendenDialog::StatusText() const
{
    return m_status->currentMessage();
}

void FaxSendenDialog::SetRecipients(std::vector<int> recipients)
{
    m_listMode = true;
    m_recipients = std::move(recipients);
    FillRecipientList();
    SetView(m_view);
}

void FaxSendenDialog::FillRecipientList()
{
    m_list->DeleteAllItems();
    if (!m_doc || !m_doc->Table())
        return;
    AdressTabelle& table = *m_doc->Table();
    for (std::size_t i = 0; i < m_recipients.size(); ++i) {
        dbase::Error error;
        if (!table.GoToNumber(m_recipients[i], &error)) {
            ShowMessageById(text::RecordDeletedMeanwhile);
            break;
        }
        const int row =
            m_list->AddItem({GroupedNumber(qint64(i + 1)), telefax::RecordFaxNumber(*m_doc),
                             telefax::RecordName(*m_doc)});
        m_list->SetItemData(row, qint64(i));
    }
    m_doc->RefindCurrentRecord(false);
}

void FaxSendenDialog::SetView(int view)
{
    view = view == 1 ? 1 : 0;
    m_view = view;
    m_pages->setCurrentIndex(view == 0 ? 0 : (m_listMode ? 2 : 1));
    QString caption = m_bar->item(view)->text();
    if (view == 1 && m_listMode && !m_recipients.empty())
        caption += QStringLiteral(" (%1)").arg(GroupedNumber(m_recipients.size()));
    m_caption->setText(caption);
    if (m_bar->currentRow() != view) {
        const QSignalBlocker block(m_bar);
        m_bar->setCurrentRow(view);
    }
    ScheduleUpdate();
}

void FaxSendenDialog::SetTemplate(const QImage& picture)
{
    m_template = picture;
    ShowTemplate();
}

void FaxSendenDialog::ShowTemplate()
{
    if (m_template.isNull()) {
        m_picture->clear();
        return;
    }
    // A template larger than the area is shown whole, as large as the area allows; a smaller
    // one in its own size.
    const QSize area = m_scroll->viewport()->size().expandedTo(QSize(1, 1));
    const bool larger = m_template.width() > area.width() || m_template.height() > area.height();
    m_picture->setPixmap(QPixmap::fromImage(
        larger ? m_template.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation)
               : m_template));
    ScheduleUpdate();
}

bool FaxSendenDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The area has its new size only once the window's layout has placed it.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        ShowTemplate();
    return LMenuDialog::eventFilter(watched, event);
}

bool FaxSendenDialog::LoadTemplate(const QString& path)
{
    QImage picture(path);
    if (picture.isNull())
        return false;
    SetTemplate(picture);
    SetView(0);
    AddRecentTemplate(path);
    return true;
}

QStringList FaxSendenDialog::RecentTemplates()
{
    const Settings settings;
    QStringList paths;
    for (int n = 1; n <= 4; ++n) {
        QString path = settings.String(kRecentSection, QStringLiteral("Datei_%1").arg(n));
        while (path.endsWith(u' '))
            path.chop(1);
        if (!path.isEmpty())
            paths << path;
    }
    return paths;
}

void FaxSendenDialog::AddRecentTemplate(const QString& path)
{
    // Whole paths are compared, blind to case: "a.tif" is not "a.tiff".
    QStringList paths{path};
    for (const QString& old : RecentTemplates()) {
        if (paths.size() < 4 && old.toUpper() != path.toUpper())
            paths << old;
    }
    Settings settings;
    for (int n = 1; n <= 4; ++n)
        settings.SetValue(kRecentSection, QStringLiteral("Datei_%1").arg(n), paths.value(n - 1));
    BuildRecentMenu();
}

void FaxSendenDialog::OnRecentTemplate(const QString& path)
{
    if (m_sending)
        return;
    if (QFileInfo::exists(path)) {
        if (!LoadTemplate(path))
            ShowMessageById(text::FaxPictureFailed);
        return;
    }
    ShowMessageText(text::FileDoesNotExistColon.Str() + path, Buttons::Ok, Icon::Error);
    Settings settings;
    for (int n = 1; n <= 4; ++n) {
        const QString name = QStringLiteral("Datei_%1").arg(n);
        if (settings.String(kRecentSection, name).trimmed().toUpper() == path.toUpper()) {
            settings.SetValue(kRecentSection, name, QString());
            break;
        }
    }
    BuildRecentMenu();
}

void FaxSendenDialog::BuildRecentMenu()
{
    for (QAction* action : m_recent)
        delete action;
    m_recent.clear();
    const QStringList paths = RecentTemplates();
    if (paths.isEmpty())
        return;
    m_recent.push_back(m_faxMenu->addSeparator());
    for (int n = 0; n < paths.size(); ++n) {
        const QString path = paths[n];
        m_recent.push_back(m_faxMenu->addAction(QStringLiteral("&%1 %2").arg(n + 1).arg(path), this,
                                                [this, path] { OnRecentTemplate(path); }));
    }
}

void FaxSendenDialog::OnScan()
{
    if (m_sending)
        return;
    SetView(0);
    const QImage scanned = scannerquelle::Acquire(this);
    if (!scanned.isNull())
        SetTemplate(scanned);
}

void FaxSendenDialog::OnPrint(bool preview, bool withoutDialog)
{
    if (m_sending)
        return;
    if (m_view == 1) {
        if (!m_listMode)
            return;
        if (preview)
            m_list->PrintPreview(text::FaxViewNumbers);
        else
            m_list->Print(text::FaxViewNumbers, withoutDialog);
        return;
    }
    if (m_template.isNull()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    auto printable = std::make_shared<VorlageDruck>(m_template);
    if (!preview) {
        printable->PrintOn(ApplicationPrinter::Printer(), this, withoutDialog);
        return;
    }
    printable->ShowPrintPreview(
        this, [this, printable] { return printable->PrintOn(ApplicationPrinter::Printer(), this); },
        [](QPrinter& printer) {
            printer.setPageLayout(ApplicationPrinter::Printer().pageLayout());
        });
}

void FaxSendenDialog::OnOpenTemplate()
{
    QFileDialog dialog(this, command::FaxOpenTemplate.MenuText().remove(u'&'), {},
                       text::FaxTemplateFiles);
    ApplyProgramLook(dialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QString path =
        dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    if (!path.isEmpty() && !LoadTemplate(path))
        ShowMessageText(text::FaxPictureFailed.Str());
}

void FaxSendenDialog::Transform(const std::function<QImage(const QImage&)>& change)
{
    if (m_template.isNull())
        return;
    SetTemplate(change(m_template));
}

void FaxSendenDialog::OnDelete()
{
    if (ShowMessageById(text::ReallyDelete, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    if (m_view == 0) {
        SetTemplate({});
        return;
    }
    const std::vector<int> marked = m_list->SelectedRows();
    std::vector<int> kept;
    for (int row = 0; row < m_list->GetItemCount(); ++row) {
        if (std::find(marked.begin(), marked.end(), row) == marked.end())
            kept.push_back(m_recipients[std::size_t(m_list->GetItemData(row))]);
    }
    SetRecipients(kept);
}

void FaxSendenDialog::reject()
{
    if (m_sending) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    LMenuDialog::reject();
}

void FaxSendenDialog::OnSend()
{
    if (m_sending)
        return;
    if (m_listMode && m_recipients.empty()) {
        ShowMessageById(text::NoAddresses);
        SetView(1);
        return;
    }
    if (!m_listMode && rufnummer::DialDigits(m_number->currentText()).isEmpty()) {
        ShowMessageById(text::NoFaxNumber);
        m_number->setFocus();
        return;
    }
    TelefonLeitung& line = TelefonLeitung::Instance();
    if (m_template.isNull() || !line.IsOpen()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    const QImage page = telefax::FitPictureToFaxWidth(m_template);
    m_faxFile = TempFolder::Path() + QStringLiteral("/TVN_Fax.tif");
    QFile::remove(m_faxFile);
    // The pages are written in the resolution that the call announces (SendNext).
    const FaxDatei::Kopfzeile header = PageHeader();
    if (page.isNull() || !FaxDatei::Write({page}, FineResolution(), m_faxFile, &header)) {
        ShowMessageById(text::FaxPictureFailed);
        return;
    }
    m_sending = true;
    m_next = 0;
    m_sent = 0;
    m_sentRows.assign(m_listMode ? std::size_t(m_list->GetItemCount()) : 1, false);
    BusyState::Instance().SetBusy(true);
    setEnabled(false);
    m_progress = std::make_unique<LProgressDialog>(this, ProgressKind::Mail,
                                                   text::FaxSendingCaption, text::FaxSentSoFar);
    m_progress->setEnabled(true);
    m_progress->show();
    m_cancelWatch = new QTimer(this);
    connect(m_cancelWatch, &QTimer::timeout, this, [this] {
        if (m_progress && m_progress->WasCancelled())
            TelefonLeitung::Instance().CancelFax();
    });
    m_cancelWatch->start(100);
    SendNext();
}

FaxDatei::Kopfzeile FaxSendenDialog::PageHeader() const
{
    QStringList parts{LLocale::German().toString(QDateTime::currentDateTime(),
                                                 QStringLiteral("dd.MM.yyyy HH:mm"))};
    if (const QString name = m_header->text().trimmed(); !name.isEmpty())
        parts << name;
    if (const QString own = m_ownNumber->text().trimmed(); !own.isEmpty())
        parts << text::FaxPageHeaderNumber.Str().arg(own);
    return {parts.join(QStringLiteral("   ")), text::FaxPageHeaderPage};
}

bool FaxSendenDialog::FineResolution() const
{
    return m_resolution->currentIndex() == 1;
}

void FaxSendenDialog::SendNext()
{
    TelefonLeitung& line = TelefonLeitung::Instance();
    const std::size_t count = m_sentRows.size();
    while (m_next < count) {
        if (m_progress && m_progress->WasCancelled())
            break;
        QString number;
        if (m_listMode) {
            const auto index = m_list->GetItemData(int(m_next));
            dbase::Error error;
            if (m_doc && m_doc->Table()->GoToNumber(m_recipients[std::size_t(index)], &error))
                number = telefax::RecordFaxNumber(*m_doc);
            else
                ShowMessageById(text::RecordDeletedMeanwhile);
        } else {
            number = m_number->currentText();
        }
        const QString digits = rufnummer::DialDigits(number);
        if (!digits.isEmpty()) {
            SetStatus(text::StatusWaiting);
            const TelefonLeitung::Absender sender{m_ownNumber->text(), FineResolution()};
            if (line.SendFax(digits, m_faxFile, sender))
                return; // OnFaxEnded goes on
        }
        ++m_next;
        m_progress->SetPercent(int(m_next * 100 / count));
    }
    FinishSending();
}

void FaxSendenDialog::OnFaxEnded(bool complete, int cause)
{
    if (!m_sending)
        return;
    const bool cancelled = m_progress && m_progress->WasCancelled();
    if (!cancelled) {
        if (complete) {
            ++m_sent;
            m_sentRows[m_next] = true;
            SetStatus(text::StatusCallEnded);
            m_progress->SetText(GroupedNumber(m_sent));
        } else {
            SetStatus(CauseText(cause));
        }
    }
    ++m_next;
    m_progress->SetPercent(int(m_next * 100 / m_sentRows.size()));
    // The next call starts once this one has returned to its caller.
    QTimer::singleShot(0, this, &FaxSendenDialog::SendNext);
}

void FaxSendenDialog::FinishSending()
{
    m_cancelWatch->deleteLater();
    m_cancelWatch = nullptr;
    m_progress.reset();
    m_sending = false;
    setEnabled(true);
    BusyState::Instance().SetBusy(false);
    QFile::remove(m_faxFile);
    // The walk over the recipients moved the table; the address window gets its record back.
    if (m_listMode && m_doc)
        m_doc->RefindCurrentRecord(false);
    const int count = int(m_sentRows.size());
    if (m_sent == 0) {
        ShowMessageById(text::NoFaxSent);
    } else if (!m_listMode) {
        ShowMessageById(text::FaxSent, Buttons::Ok, Icon::Information);
    } else if (m_sent == count) {
        ShowMessageText(text::FaxesSentAll.Str() + GroupedNumber(m_sent) +
                            text::FaxesSentTail.Str(),
                        Buttons::Ok, Icon::Information);
    } else {
        ShowMessageText(text::FaxesSentPartly.Str()
                            .arg(GroupedNumber(m_sent))
                            .arg(GroupedNumber(count - m_sent)),
                        Buttons::Ok, Icon::Warning);
        std::vector<int> kept;
        for (int row = 0; row < count; ++row) {
            if (!m_sentRows[std::size_t(row)]) {
                kept.push_back(m_recipients[std::size_t(m_list->GetItemData(row))]);
            }
        }
        SetRecipients(kept);
        SetView(1);
    }
    TelefonLeitung::Instance().HangUp();
    if (m_listMode && m_sent == count)
        LMenuDialog::reject();
    ScheduleUpdate();
}
