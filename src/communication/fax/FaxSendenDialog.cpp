#include "communication/fax/FaxSendenDialog.h"

#include "addressfile/AdressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "communication/fax/Telefax.h"
#include "foundation/CommandAction.h"
#include "foundation/Messages.h"
#include "foundation/picture/PictureFormats.h"
#include "foundation/progress/BusyState.h"
#include "foundation/progress/LProgressDialog.h"
#include "platform/FaxDatei.h"
#include "platform/TelefonLeitung.h"
#include "platform/TempFolder.h"
#include "resources/commands/Fax.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Common.h"
#include "resources/texts/DesignerDialogs.h"
#include "resources/texts/FileWork.h"
#include "resources/texts/Telephony.h"
#include "shell/ProgramSettings.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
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
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QTransform>
#include <QTreeWidget>

namespace {

constexpr int kDialogId = 710;

QString CauseText(int cause)
{
    switch (cause) {
    case TelefonLeitung::Besetzt:
        return text::StatusBusy;
    case TelefonLeitung::KeineLeitung:
        return text::StatusNoLine;
    case TelefonLeitung::KeineAntwort:
        return text::StatusNoAnswer;
    case TelefonLeitung::Abgelehnt:
        return text::StatusRejected;
    default:
        return text::StatusCallEnded;
    }
}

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
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picture->setStyleSheet(QStringLiteral("background: white;"));
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(m_picture);
    scroll->setWidgetResizable(true);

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
            connect(key, &QPushButton::clicked, this,
                    [this, d = keys.mid(i, 1)] { m_number->setEditText(m_number->currentText() + d); });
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
    m_ownNumber =
        new QLineEdit(settings.location.areaCode + u' ' + settings.location.fax, m_single);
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

    m_list = new QTreeWidget(this);
    m_list->setRootIsDecorated(false);
    m_list->setAlternatingRowColors(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setHeaderLabels({text::RunningNumber, text::ColumnFaxNumber, text::ColumnCompanyName});
    m_list->setColumnWidth(0, 50);
    m_list->setColumnWidth(1, 210);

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
    Body()->addWidget(m_status);

    BuildMenus();
    connect(m_number, &QComboBox::editTextChanged, this, [this] { ScheduleUpdate(); });
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, [this] { ScheduleUpdate(); });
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
    add(fax, c::FaxClose, [this] { reject(); }, [this] { return !m_sending; });
    add(fax, c::FaxSend, [this] { OnSend(); }, [this] {
        return !m_sending && !m_template.isNull() &&
               (m_listMode ? m_list->topLevelItemCount() > 0
                           : !m_number->currentText().trimmed().isEmpty());
    });
    add(fax, c::FaxOpenTemplate, [this] { OnOpenTemplate(); }, [this] { return !m_sending; });
    QMenu* edit = MenuBar()->addMenu(text::FaxEditMenu);
    add(edit, c::FaxSelectAll, [this] { m_list->selectAll(); }, [this] {
           return !m_sending && m_view == 1 && m_listMode && m_list->topLevelItemCount() > 0;
       });
    add(edit, c::FaxDelete, [this] { OnDelete(); }, [this] {
           return !m_sending && ((m_view == 1 && m_listMode && !m_list->selectedItems().isEmpty()) ||
                                 (m_view == 0 && !m_template.isNull()));
       });
    edit->addSeparator();
    const auto view0 = [this, valid] { return m_view == 0 && valid(); };
    add(edit, c::FaxNegative, [this] {
        Transform([](const QImage& image) {
            QImage copy = image.convertToFormat(QImage::Format_RGB32);
            copy.invertPixels();
            return copy;
        });
    }, view0);
    add(edit, c::FaxMirrorHorizontal,
        [this] { Transform([](const QImage& i) { return i.mirrored(true, false); }); }, view0);
    add(edit, c::FaxMirrorVertical,
        [this] { Transform([](const QImage& i) { return i.mirrored(false, true); }); }, view0);
    for (const auto& [command, angle] : {std::pair{&c::FaxRotate90, 90},
                                         {&c::FaxRotate180, 180},
                                         {&c::FaxRotate270, 270}}) {
        add(edit, *command, [this, a = angle] {
            Transform([a](const QImage& i) { return i.transformed(QTransform().rotate(a)); });
        }, view0);
    }
    QMenu* go = MenuBar()->addMenu(text::FaxGoToMenu);
    QAction* toTemplate = go->addAction(c::FaxGoToTemplate.MenuText(), this, [this] { SetView(0); });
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
    m_list->clear();
    if (!m_doc || !m_doc->Table())
        return;
    AdressTabelle& table = *m_doc->Table();
    for (std::size_t i = 0; i < m_recipients.size(); ++i) {
        dbase::Error error;
        if (!table.GoToNumber(m_recipients[i], &error)) {
            ShowMessageById(text::RecordDeletedMeanwhile);
            break;
        }
        auto* item = new QTreeWidgetItem(m_list, {QString::number(i + 1),
                                                  telefax::RecordFaxNumber(*m_doc),
                                                  telefax::RecordName(*m_doc)});
        item->setData(0, Qt::UserRole, int(i));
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
        caption += QStringLiteral(" (%1)").arg(m_recipients.size());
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
    const int width = std::max(200, m_pages->width() - 30);
    m_picture->setPixmap(QPixmap::fromImage(
        m_template.width() > width ? m_template.scaledToWidth(width, Qt::SmoothTransformation)
                                   : m_template));
    ScheduleUpdate();
}

bool FaxSendenDialog::LoadTemplate(const QString& path)
{
    QImage picture(path);
    if (picture.isNull())
        return false;
    SetTemplate(picture);
    SetView(0);
    return true;
}

void FaxSendenDialog::OnOpenTemplate()
{
    const QString path =
        QFileDialog::getOpenFileName(this, command::FaxOpenTemplate.MenuText().remove(u'&'), {},
                                     text::FaxTemplateFiles);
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
    std::vector<int> kept;
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = m_list->topLevelItem(row);
        if (!item->isSelected())
            kept.push_back(m_recipients[std::size_t(item->data(0, Qt::UserRole).toInt())]);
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
    if (page.isNull() ||
        !FaxDatei::Write({page}, ProgramSettings::Current().faxResolution == 1, m_faxFile)) {
        ShowMessageById(text::FaxPictureFailed);
        return;
    }
    m_sending = true;
    m_next = 0;
    m_sent = 0;
    m_sentRows.assign(m_listMode ? std::size_t(m_list->topLevelItemCount()) : 1, false);
    BusyState::Instance().SetBusy(true);
    setEnabled(false);
    m_progress = std::make_unique<LProgressDialog>(this, ProgressKind::Mail, text::FaxSendingCaption,
                                                   text::FaxSentSoFar);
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

void FaxSendenDialog::SendNext()
{
    TelefonLeitung& line = TelefonLeitung::Instance();
    const std::size_t count = m_sentRows.size();
    while (m_next < count) {
        if (m_progress && m_progress->WasCancelled())
            break;
        QString number;
        if (m_listMode) {
            QTreeWidgetItem* item = m_list->topLevelItem(int(m_next));
            const int index = item->data(0, Qt::UserRole).toInt();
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
            const TelefonLeitung::Absender sender{m_ownNumber->text(),
                                                  m_resolution->currentIndex() == 1};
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
            m_progress->SetText(QString::number(m_sent));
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
    const int count = int(m_sentRows.size());
    if (m_sent == 0) {
        ShowMessageById(text::NoFaxSent);
    } else if (!m_listMode) {
        ShowMessageById(text::FaxSent);
    } else if (m_sent == count) {
        ShowMessageText(text::FaxesSentAll.Str() + QString::number(m_sent) +
                        text::FaxesSentTail.Str());
    } else {
        ShowMessageText(text::FaxesSentPartly.Str().arg(m_sent).arg(count - m_sent));
        std::vector<int> kept;
        for (int row = 0; row < count; ++row) {
            if (!m_sentRows[std::size_t(row)]) {
                const int index = m_list->topLevelItem(row)->data(0, Qt::UserRole).toInt();
                kept.push_back(m_recipients[std::size_t(index)]);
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
