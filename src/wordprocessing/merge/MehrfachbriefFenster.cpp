#include "wordprocessing/merge/MehrfachbriefFenster.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "communication/EMailUebertragungDialog.h"
#include "communication/SendEMail.h"
#include "communication/SerienEMailEinstellung.h"
#include "communication/SmtpVerbindung.h"
#include "foundation/CommandAction.h"
#include "foundation/Messages.h"
#include "foundation/filedialogs/LFileDialog.h"
#include "foundation/filedialogs/LTextFileDialog.h"
#include "foundation/progress/BusyState.h"
#include "platform/TempFolder.h"
#include "resources/commands/Application.h"
#include "resources/commands/Merge.h"
#include "resources/commands/Records.h"
#include "resources/commands/WordProcessor.h"
#include "resources/texts/Communication.h"
#include "resources/texts/Letters.h"
#include "resources/texts/Merge.h"
#include "resources/texts/WordProcessor.h"
#include "shell/Right.h"
#include "shell/Session.h"
#include "sidewindows/MarkedRecords.h"
#include "wordprocessing/editor/TextEditor.h"
#include "wordprocessing/formats/FileFormat.h"
#include "wordprocessing/frame/TextverarbeitungDoc.h"
#include "wordprocessing/merge/BriefeZusammenfassen.h"
#include "wordprocessing/merge/Einzelbrief.h"
#include "wordprocessing/merge/MehrfachbriefDialog.h"
#include "wordprocessing/merge/MehrfachbriefDruck.h"
#include "wordprocessing/merge/SerienEMail.h"

#include <QAction>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QSplitter>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The list index of the letter a row shows; rows keep it when the list is sorted.
constexpr int IndexRole = Qt::UserRole + 1;
} // namespace

MehrfachbriefFenster* MehrfachbriefFenster::Open(FensterDoc& doc, Mehrfachbrief::Art art)
{
    if (!doc.Table() || !doc.QuerySaveRecord())
        return nullptr;
    const bool serial = art == Mehrfachbrief::Art::SerienEMail;
    MehrfachbriefDialog dialog(doc, serial, briefvorlage::Gemerkt(doc.Path()));
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        const auto range = RangeOf(doc, dialog.Choice());
        if (!range)
            continue;
        auto* window = new MehrfachbriefFenster(doc, art);
        QString fehler;
        if (!window->m_merge.SetVorlage(dialog.Vorlage(), fehler)) {
            delete window;
            ShowMessageText(fehler, Buttons::Ok, Icon::Error);
            continue;
        }
        window->m_bereich = dialog.Choice();
        window->m_merge.SetBereich(*range);
        if (window->m_merge.Count() == 0) {
            delete window;
            ShowMessageById(serial ? text::MergeNoAddresses : text::MergeNoLetters);
            continue;
        }
        if (window->m_merge.Pruefen() == platzhalter::Ergebnis::Leer &&
            ShowMessageById(text::NoMergeFields, Buttons::YesNo, Icon::Question) != Answer::Yes) {
            delete window;
            return nullptr;
        }
        briefvorlage::Merken(doc.Path(), dialog.Vorlage());
        TextverarbeitungDoc::AddRecentFile(dialog.Vorlage());
        window->FillList();
        window->GoTo(window->m_merge.Aktuell());
        window->show();
        return window;
    }
}

MehrfachbriefFenster::MehrfachbriefFenster(FensterDoc& doc, Mehrfachbrief::Art art)
    : QMainWindow(&doc.Frame(), Qt::Window)
    , m_doc(&doc)
    , m_merge(doc, art)
    , m_editor(new TextEditor(m_brief))
    , m_liste(new QTreeWidget)
{
    setAttribute(Qt::WA_DeleteOnClose);
    const bool serial = art == Mehrfachbrief::Art::SerienEMail;
    m_liste->setRootIsDecorated(false);
    m_liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_liste->setHeaderLabels({text::MergeColumnNumber, text::MergeColumnName,
                              serial ? text::MergeColumnAddress.Str() : QString()});
    m_liste->setColumnHidden(2, !serial);
    m_liste->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_liste->setSortingEnabled(true);
    connect(m_liste, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { GoTo(item->data(0, IndexRole).toInt()); });
    connect(m_liste, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { GoTo(item->data(0, IndexRole).toInt()); });

    auto* right = new QWidget;
    auto* layout = new QVBoxLayout(right);
    layout->setContentsMargins(0, 0, 0, 0);
    if (serial) {
        auto* form = new QFormLayout;
        form->setContentsMargins(6, 6, 6, 0);
        m_betreff = new QLineEdit;
        connect(m_betreff, &QLineEdit::textChanged, this, [this] { DropCombined(); });
        m_anlagen = new QListWidget;
        m_anlagen->setMaximumHeight(m_anlagen->fontMetrics().height() * 4);
        form->addRow(text::MergeSubjectLabel, m_betreff);
        form->addRow(text::MergeAttachmentsLabel, m_anlagen);
        layout->addLayout(form);
    }
    layout->addWidget(m_editor, 1);
    auto* splitter = new QSplitter;
    splitter->addWidget(m_liste);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({280, 720});
    setCentralWidget(splitter);
    BuildActions();
    m_editor->SetModus(TextEditor::ZoomModus::Breite);
    resize(1100, 720);
}

MehrfachbriefFenster::~MehrfachbriefFenster()
{
    if (m_doc && !m_merge.Vorlage().isEmpty())
        briefvorlage::Merken(m_doc->Path(), m_merge.Vorlage());
}

void MehrfachbriefFenster::BuildActions()
{
    namespace c = command;
    const bool serial = m_merge.Modus() == Mehrfachbrief::Art::SerienEMail;
    auto* bar = addToolBar(QString());
    bar->setMovable(false);
    const auto add = [&](const Command& command, auto run) {
        QAction* action = MakeAction(command, this);
        connect(action, &QAction::triggered, this, run);
        bar->addAction(action);
        return action;
    };
    add(c::OpenLetterTemplate, [this] {
        LTextFileDialog dialog(this, true, static_cast<int>(FileFormat::Brief), false, true);
        if (dialog.DoModal() && !dialog.SelectedPath().isEmpty())
            SwitchTemplate(dialog.SelectedPath());
    });
    add(c::Refresh, [this] { Refresh(); });
    bar->addSeparator();
    add(c::FirstLetter, [this] { GoTo(0); });
    add(c::PreviousLetter, [this] { GoTo(m_merge.Aktuell() - 1); });
    add(c::NextLetter, [this] { GoTo(m_merge.Aktuell() + 1); });
    add(c::LastLetter, [this] { GoTo(m_merge.Count() - 1); });
    add(c::DeleteLetter, [this] { DeleteSelected(); });
    bar->addSeparator();
    add(c::PrintAllLetters, [this] { PrintAll(); });
    add(c::SaveLetterAs, [this] {
        LTextFileDialog dialog(this, false, static_cast<int>(FileFormat::Word));
        if (dialog.DoModal() && !dialog.SelectedPath().isEmpty())
            SaveLetter(dialog.SelectedPath(), dialog.DocumentType());
    });
    add(c::SaveAllLetters, [this] {
        LTextFileDialog dialog(this, false, static_cast<int>(FileFormat::Word));
        if (dialog.DoModal() && !dialog.SelectedPath().isEmpty())
            SaveAll(dialog.SelectedPath(), dialog.DocumentType());
    });
    bar->addSeparator();
    if (serial) {
        add(c::SendSerialEMail, [this] { SendSerial(); });
        add(c::SendSerialAndAssign, [this] {
            if (!Session::Current().Has(Right::Change)) {
                ErrorFeedback(Refusal::NotAllowed);
                return;
            }
            LTextFileDialog dialog(this, false, static_cast<int>(FileFormat::Html));
            if (dialog.DoModal() && !dialog.SelectedPath().isEmpty())
                SendSerial(dialog.SelectedPath());
        });
        add(c::NewAttachment, [this] {
            LFileDialog dialog(true, PreviewKind::None, {}, {}, {}, {}, this);
            dialog.setFileMode(QFileDialog::ExistingFiles);
            if (dialog.exec() == QDialog::Accepted)
                for (const QString& path : dialog.selectedFiles())
                    AddAttachment(path);
        });
        QAction* zip = add(c::AttachmentsAsZip, [this](bool on) { m_zip = on; });
        zip->setCheckable(true);
        add(c::OutboxSettings, [this] { EMailUebertragungDialog(this).exec(); });
    } else {
        add(c::SendText, [this] { SendLetter(false, false); });
        add(c::SendAllLetters, [this] { SendLetter(true, false); });
        add(c::SendAllLettersZip, [this] { SendLetter(true, true); });
    }
    bar->addSeparator();
    add(c::Close, [this] { close(); });
}

void MehrfachbriefFenster::UpdateTitle()
{
    const bool serial = m_merge.Modus() == Mehrfachbrief::Art::SerienEMail;
    setWindowTitle((serial ? text::MergeSerialTitle.Str() : text::MergeLettersTitle.Str()) +
                   QDir::toNativeSeparators(m_merge.Vorlage()) +
                   QStringLiteral(" (%1)").arg(m_merge.Count()));
}

void MehrfachbriefFenster::FillList()
{
    m_liste->setSortingEnabled(false);
    m_liste->clear();
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < m_merge.Count(); ++i) {
        auto* row = new QTreeWidgetItem;
        row->setData(0, Qt::DisplayRole, i + 1);
        row->setData(0, IndexRole, i);
        row->setText(1, m_merge.Name(i));
        row->setText(2, m_merge.Liste()[static_cast<std::size_t>(i)].adresse);
        rows << row;
    }
    m_liste->addTopLevelItems(rows);
    m_liste->setSortingEnabled(true);
    m_liste->sortByColumn(0, Qt::AscendingOrder);
    m_merge.ZurueckZumAktuellen();
    UpdateTitle();
}

int MehrfachbriefFenster::RowOfLetter(int index) const
{
    for (int row = 0; row < m_liste->topLevelItemCount(); ++row) {
        if (m_liste->topLevelItem(row)->data(0, IndexRole).toInt() == index)
            return row;
    }
    return -1;
}

void MehrfachbriefFenster::GoTo(int i)
{
    if (m_merge.Count() == 0 || BusyState::Instance().IsBusy())
        return;
    m_merge.SetAktuell(i);
    QString fehler;
    if (!m_merge.MacheBrief(m_merge.Aktuell(), m_brief, fehler) && !fehler.isEmpty())
        ShowMessageText(fehler, Buttons::Ok, Icon::Error);
    m_merge.ZurueckZumAktuellen();
    if (const int row = RowOfLetter(m_merge.Aktuell()); row >= 0) {
        QTreeWidgetItem* item = m_liste->topLevelItem(row);
        if (!item->isSelected() || m_liste->selectedItems().size() == 1)
            m_liste->setCurrentItem(item);
    }
}

void MehrfachbriefFenster::DropCombined()
{
    // A combined file would send letters of records no longer listed, or an older template.
    if (!m_kombiniert.isEmpty())
        QFile::remove(m_kombiniert);
    m_kombiniert.clear();
}

void MehrfachbriefFenster::DeleteSelected()
{
    std::vector<int> weg;
    for (QTreeWidgetItem* item : m_liste->selectedItems())
        weg.push_back(item->data(0, IndexRole).toInt());
    if (weg.empty() || static_cast<int>(weg.size()) >= m_merge.Count()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    m_merge.Entfernen(weg);
    DropCombined();
    FillList();
    GoTo(m_merge.Aktuell());
}

void MehrfachbriefFenster::Refresh()
{
    if (!m_doc || BusyState::Instance().IsBusy())
        return;
    const auto range = RangeOf(*m_doc, m_bereich);
    if (!range)
        return;
    m_merge.SetBereich(*range);
    DropCombined();
    FillList();
    GoTo(m_merge.Aktuell());
}

bool MehrfachbriefFenster::SwitchTemplate(const QString& path)
{
    if (CheckFileFormat(path).format != FileFormat::Brief) {
        ShowMessageById(text::MergeNotTemplate);
        return false;
    }
    const QString old = m_merge.Vorlage();
    QString fehler;
    if (!m_merge.SetVorlage(path, fehler)) {
        ShowMessageText(fehler, Buttons::Ok, Icon::Error);
        return false;
    }
    if (m_merge.Pruefen() == platzhalter::Ergebnis::Leer &&
        ShowMessageById(text::NoMergeFields, Buttons::YesNo, Icon::Question) != Answer::Yes) {
        m_merge.SetVorlage(old, fehler);
        return false;
    }
    TextverarbeitungDoc::AddRecentFile(path);
    DropCombined();
    UpdateTitle();
    GoTo(m_merge.Aktuell());
    return true;
}

void MehrfachbriefFenster::PrintAll()
{
    MehrfachbriefDruck druck(m_merge);
    QPrinter printer(QPrinter::HighResolution);
    druck.PrintOn(printer, this);
    if (!druck.Fehler().isEmpty())
        ShowMessageText(druck.Fehler(), Buttons::Ok, Icon::Error);
    GoTo(m_merge.Aktuell());
}

bool MehrfachbriefFenster::SaveLetter(const QString& path, int format)
{
    if (QFileInfo(path) == QFileInfo(m_merge.Vorlage())) {
        ShowMessageById(text::LetterNameSameAsTemplate);
        return false;
    }
    QString fehler;
    if (!m_brief.Save(path, format > 0 ? format : static_cast<int>(FileFormat::Word), fehler)) {
        ShowMessageText(fehler, Buttons::Ok, Icon::Error);
        return false;
    }
    return true;
}

bool MehrfachbriefFenster::SaveAll(const QString& path, int format)
{
    if (QFileInfo(path) == QFileInfo(m_merge.Vorlage())) {
        ShowMessageById(text::LetterNameSameAsTemplate);
        return false;
    }
    QString fehler;
    const bool gut = BriefeZusammenfassen(
        m_merge, path, format > 0 ? format : static_cast<int>(FileFormat::Word), fehler);
    if (!gut && !fehler.isEmpty())
        ShowMessageText(fehler, Buttons::Ok, Icon::Error);
    GoTo(m_merge.Aktuell());
    return gut;
}

QString MehrfachbriefFenster::TempFile(const QString& name, int format, bool all)
{
    QTemporaryDir folder(TempFolder::Path() + QStringLiteral("/merge-XXXXXX"));
    if (!folder.isValid())
        return {};
    const QString path = folder.filePath(name);
    QString fehler;
    const bool gut = all ? BriefeZusammenfassen(m_merge, path, format, fehler)
                         : m_brief.Save(path, format, fehler);
    if (!gut) {
        if (!fehler.isEmpty())
            ShowMessageText(fehler, Buttons::Ok, Icon::Error);
        return {};
    }
    // The mail program reads the file after the send has returned.
    folder.setAutoRemove(false);
    return path;
}

void MehrfachbriefFenster::SendLetter(bool all, bool zip)
{
    const QString name = QFileInfo(m_merge.Vorlage()).completeBaseName() + QStringLiteral(".doc");
    QString path;
    if (all && m_merge.Count() > 1) {
        if (m_kombiniert.isEmpty() || !QFileInfo::exists(m_kombiniert))
            m_kombiniert = TempFile(name, static_cast<int>(FileFormat::Word), true);
        path = m_kombiniert;
        GoTo(m_merge.Aktuell());
    } else {
        path = TempFile(name, static_cast<int>(FileFormat::Word), false);
    }
    if (!path.isEmpty())
        SendEMail({}, {}, {}, path, zip);
}

void MehrfachbriefFenster::SetSubject(const QString& subject)
{
    if (m_betreff)
        m_betreff->setText(subject);
}

void MehrfachbriefFenster::AddAttachment(const QString& path)
{
    if (!m_anlagen || !QFileInfo(path).isFile())
        return;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!m_anlagen->findItems(absolute, Qt::MatchExactly).isEmpty())
        return;
    m_anlagen->addItem(absolute);
}

void MehrfachbriefFenster::SendSerial(const QString& kopien)
{
    if (m_merge.Count() == 0 || BusyState::Instance().IsBusy())
        return;
    if (m_brief.Text().isEmpty() &&
        ShowMessageById(text::MergeEmptyText, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    SerienEMailEinstellung einstellung = SerienEMailEinstellung::Lesen();
    if (einstellung.server.isEmpty() || einstellung.antwortAdresse.trimmed().isEmpty()) {
        if (einstellung.server.isEmpty())
            ShowMessageById(text::NoSmtpServer);
        if (EMailUebertragungDialog(this).exec() != QDialog::Accepted)
            return;
        einstellung = SerienEMailEinstellung::Lesen();
    }
    SmtpVerbindung smtp(einstellung.server);
    if (!smtp.Connect()) {
        ShowMessageText(smtp.LastError(), Buttons::Ok, Icon::Error);
        return;
    }
    SerienEMailAuftrag auftrag{.absender = einstellung.antwortAdresse.trimmed(),
                               .betreff = m_betreff ? m_betreff->text() : QString(),
                               .zip = m_zip,
                               .kopien = kopien};
    for (int row = 0; m_anlagen && row < m_anlagen->count(); ++row)
        auftrag.anlagen << m_anlagen->item(row)->text();
    const SerienEMailErgebnis ergebnis = SendeSerienEMail(m_merge, auftrag, smtp);
    smtp.Disconnect();
    const int offen = m_merge.Count() - ergebnis.gesendet;
    if (ergebnis.gesendet == 0) {
        ShowMessageText(text::MergeNothingSent.Str() +
                            (ergebnis.fehler.isEmpty()
                                 ? QString()
                                 : QStringLiteral("\n\n") + ergebnis.fehler.join(u'\n')),
                        Buttons::Ok, Icon::Warning);
    } else if (offen == 0) {
        ShowMessageText(text::MergeAllSent.Str().arg(ergebnis.gesendet), Buttons::Ok,
                        Icon::Information);
    } else {
        ShowMessageText(text::MergePartlySent.Str().arg(ergebnis.gesendet).arg(offen) +
                            QStringLiteral("\n\n") + ergebnis.fehler.join(u'\n'),
                        Buttons::Ok, Icon::Warning);
        // Only the letters not sent stay, so that sending again reaches just those.
        m_merge.Entfernen(ergebnis.gesendeteBriefe);
        DropCombined();
        FillList();
    }
    GoTo(m_merge.Aktuell());
    // The address window shows the new copies among the record's documents.
    if (ergebnis.kopien > 0 && m_doc && m_doc->EditState() == FensterDoc::State::Browse)
        m_doc->ShowRecord(false);
}
