/*
 * Leads the user through an export, either of an address window's records or of the hits of the
 * telephone lookup, and starts it. The pages share one Zustand by reference: the profile page
 * loads the settings, the following pages change format, path, records, fields and text options in
 * it, and Finish reads the result. Finish turns the chosen indexes into columns, makes the
 * format's writer and calls RunExport. Ended then decides whether the wizard closes or stays open
 * for another try. Without a document there is no page for the records.
 */
#include "exchange/ExportAssistent.h"

#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/MarkedRecords.h"
#include "communication/addressbook/WindowsAdressbuch.h"
#include "exchange/Auskunftstreffer.h"
#include "exchange/AustauschZiel.h"
#include "exchange/Austauscheinstellung.h"
#include "exchange/Austauschformat.h"
#include "exchange/ExportLauf.h"
#include "exchange/ProfilSeite.h"
#include "exchange/WizardSeiten.h"
#include "foundation/FieldDescription.h"
#include "foundation/FileHelpers.h"
#include "foundation/GermanText.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/controls/FocusWithin.h"
#include "foundation/controls/lists/FieldListOwner.h"
#include "foundation/filedialogs/LActionFileDialog.h"
#include "platform/Settings.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/FileDialogs.h"
#include "resources/texts/NewFile.h"
#include "shell/CMainFrame.h"
#include "shell/Session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The one state behind all pages. The entries of chosen are indexes into fields, and
// settings.formatPosition is an index into formats, so neither list may be reordered or shortened
// once the pages exist. Either doc is set or the records come from hits.
struct ExportAssistent::Zustand
{
    FensterDoc* doc = nullptr; // none for the hits of the lookup
    std::vector<Auskunftstreffer::Hit> hits;
    bool mergeOnly = false;
    std::vector<const Austauschformat*> formats;
    std::vector<ExportSpalte> fields;
    QString section;
    Austauscheinstellung settings;
    Datenbereich scope = Datenbereich::Alle;
    int marked = 0;
    bool secondaryOffered = false; // the secondary addresses share a display name with a field
    bool secondary = false;
    std::vector<int> chosen; // indexes into fields, in output order
    bool refill = true;      // the fields page shows chosen anew when it opens next
    QString confirmed;       // the path whose replacement the save dialog confirmed

    // Translates the position in this run's format list into the format's code. The lists for
    // export and mail merge are built separately, so a position means nothing without its list. A
    // position outside the list gives -1, which counts neither as a table format nor as the
    // address book.
    int Code() const
    {
        const int p = settings.formatPosition;
        return p >= 0 && p < int(formats.size()) ? formats[std::size_t(p)]->code : -1;
    }
    // The database and spreadsheet formats, whose target is a table (sheet) inside the file: the
    // name is asked for all of them alike, though a file of a single sheet (Excel 3 and 4, Lotus)
    // keeps it nowhere.
    static bool NamesTable(int code)
    {
        return (code >= 0 && code <= 4) || (code >= 16 && code <= 18);
    }
    bool Hits() const { return doc == nullptr; }
    // What the fields page offers and keeps: the address book takes neither the profession nor
    // the kind of number of a hit, nor the notes, nor a field without a role of its own.
    bool Offered(const ExportSpalte& field) const
    {
        if (Code() != kAddressBook)
            return true;
        // A hit's column is judged by its number alone; the role is looked at only for address
        // fields, whose hitColumn is negative.
        if (field.hitColumn >= 0)
            return field.hitColumn != Auskunftstreffer::Profession &&
                   field.hitColumn != Auskunftstreffer::Kind;
        // An address field needs a role that fills a value of the contact.
        static constexpr int kRoles[] = {1, 2, 3, 4, 7, 10, 11, 12, 13, 15, 18, 19, 20, 21, 22, 23};
        // Both the role and its set must fit: role 4 passes in set 0 or 1, but is refused in set
        // 2.
        return !field.notes && field.roleSet <= 1 &&
               std::find(std::begin(kRoles), std::end(kRoles), field.role) != std::end(kRoles);
    }
    static constexpr int kAddressBook = 27;
    // The chosen fields of the loaded profile, resolved by field name, else display name; the
    // format keeps only those it can write.
    void ChooseFromProfile()
    {
        // The fields page may already have been shown, so it has to be told that its lists are out
        // of date.
        refill = true;
        chosen.clear();
        // The order of the names becomes the output order. A name that no column answers to is
        // dropped, and two names that lead to the same column, say its field name and its display
        // name, count once.
        for (const QString& name : settings.fields) {
            const int i = FindColumn(fields, Austauscheinstellung::Unescaped(name));
            if (i >= 0 && Offered(fields[std::size_t(i)]) &&
                std::find(chosen.begin(), chosen.end(), i) == chosen.end())
                chosen.push_back(i);
        }
    }
};

namespace {

using Zustand = ExportAssistent::Zustand;

// A target that could not be made was reported by its writer, and nothing was exported; a run
// that left nothing has nothing more to tell.
void Report(const ExportErgebnis& result, const QString& target)
{
    // The message is worked out from the result first, since an empty one means that there is
    // nothing to show.
    const QString message = ExportMessage(result, target);
    if (!result.opened || message.isEmpty())
        return;
    ShowMessageText(message, Buttons::Ok,
                    result.failed || result.cancelled ? Icon::Warning : Icon::Information);
}

// The folder of the user's address book, or the program folder while it has none.
QString AddressBookFolder()
{
    const QFileInfo book(WindowsAdressbuch::GetWabFileName());
    return book.absoluteDir().exists() ? book.absolutePath() + u'/'
                                       : Session::Current().ProgramFolder() + u'/';
}

// Asks for format, target path and, for table formats, the table's name. The path is shown with a
// blank in front, so whatever reads the label back trims it first. Browse and Chosen write a new
// path both to the label and to the settings, because ShowTable derives the table's name from the
// settings.
class DateiSeite : public QWizardPage
{
public:
    explicit DateiSeite(Zustand& state)
        : m_state(state)
    {
        setTitle(text::ExportFileTitle);
        QVBoxLayout* column =
            WizardSeiten::FilePage(this, {}, text::ExportFileHint, m_formats, m_path,
                                   QStringLiteral("document-save-as"), text::CreateFile);
        m_tableHint = new QLabel(text::ExportTableHint, this);
        m_tableHint->setWordWrap(true);
        m_table = new QLineEdit(this);
        m_table->setMaxLength(64);
        m_tableHint->setBuddy(m_table);
        // Both widgets go in before the column's last item; the second insertion counts anew and
        // so lands below the hint.
        column->insertWidget(column->count() - 1, m_tableHint);
        column->insertWidget(column->count() - 1, m_table);
        // Filled in the order of formats, so the box's index can serve directly as formatPosition.
        for (const Austauschformat* format : m_state.formats)
            m_formats->addItem(format->name);
        // The activated signal comes only from a choice by the user, so setting the index in
        // initializePage does not reset the text options or the fields.
        connect(m_formats, &QComboBox::activated, this, [this](int position) { Chosen(position); });
        connect(WizardSeiten::BrowseButton(this), &QAbstractButton::clicked, this,
                [this] { Browse(); });
    }
    void initializePage() override
    {
        // A stored position can lie beyond this run's list; the first format then takes its place
        // before the box and ShowTable use it.
        if (m_state.settings.formatPosition >= int(m_state.formats.size()))
            m_state.settings.formatPosition = 0;
        m_formats->setCurrentIndex(m_state.settings.formatPosition);
        m_path->SetText(u' ' + m_state.settings.path);
        m_table->setText(m_state.settings.table);
        ShowTable();
    }
    bool validatePage() override
    {
        QString path = m_path->Text().trimmed();
        if (path.isEmpty()) {
            ShowMessageById(text::NoFileGiven, Buttons::Ok, Icon::Warning);
            FocusVisibly(*WizardSeiten::BrowseButton(this));
            return false;
        }
        const QFileInfo info(path);
        // Kundenliste.dbf has eleven characters before the extension and becomes Kundenli.dbf once
        // the user agrees. The shortened path no longer equals the one confirmed in the save
        // dialog, so Finish asks again if such a file exists.
        if (Austauschformate::ShortName(m_state.Code()) && info.completeBaseName().size() > 8) {
            if (ShowMessageById(text::NameTooLong, Buttons::OkCancel, Icon::Question) != Answer::Ok)
                return false;
            path = info.dir().filePath(info.completeBaseName().left(8) + u'.' + info.suffix());
            m_path->SetText(u' ' + path);
        }
        // Stored before the table name is checked, so the path is kept even when the page refuses
        // to go on.
        m_state.settings.path = path;
        if (Zustand::NamesTable(m_state.Code())) {
            m_state.settings.table = m_table->text().trimmed();
            if (m_state.settings.table.isEmpty()) {
                ShowMessageById(text::NoTableName, Buttons::Ok, Icon::Warning);
                m_table->setFocus();
                return false;
            }
        }
        return true;
    }

private:
    void Chosen(int position)
    {
        // Choosing the same format again must not throw away text options and fields already set.
        if (position == m_state.settings.formatPosition)
            return;
        m_state.settings.formatPosition = position;
        const Austauschformat* format = m_state.formats[std::size_t(position)];
        QString path = m_path->Text().trimmed();
        if (!path.isEmpty()) {
            const QFileInfo info(path);
            // Only the last extension is exchanged: for a format with the extension txt,
            // liste.alt.dbf becomes liste.alt.txt.
            path = info.dir().filePath(info.completeBaseName() + u'.' + format->extension);
            m_path->SetText(u' ' + path);
            m_state.settings.path = path;
        }
        // Separators and character set belong to the format, so its preset replaces the old
        // options. The fields are chosen again from the saved names, because the address book
        // takes fewer of them than the other formats; names it refuses stay in the settings until
        // the fields page is completed.
        m_state.settings.text = Textoptionen::PresetFor(format->code);
        m_state.ChooseFromProfile();
        ShowTable();
    }
    void ShowTable()
    {
        const bool shown = Zustand::NamesTable(m_state.Code());
        m_tableHint->setVisible(shown);
        m_table->setVisible(shown);
        // A new target's table is named after its file until the user names it.
        if (shown && m_table->text().trimmed().isEmpty() && !m_state.settings.path.isEmpty())
            m_table->setText(QFileInfo(m_state.settings.path).completeBaseName());
    }
    void Browse()
    {
        const Austauschformat* format = m_state.formats[std::size_t(m_formats->currentIndex())];
        // An address book is made where the user's address book lives; the other formats start
        // in the folder of the last export.
        const bool addressBook = format->code == Zustand::kAddressBook;
        const QString start =
            addressBook ? AddressBookFolder() : WizardSeiten::StartFolder(u"LastFilesDirExport");
        LActionFileDialog dialog(this, false, PreviewKind::None, start, text::CreateButton);
        dialog.setDirectory(start);
        dialog.setWindowTitle(m_state.mergeOnly ? text::CreateMergeFileTitle
                                                : text::CreateExportFileTitle);
        dialog.setNameFilters(format->Filters());
        dialog.setDefaultSuffix(format->extension);
        // A cancelled dialog leaves path, table name and confirmation as they were.
        if (dialog.exec() != QDialog::Accepted || dialog.SelectedPath().isEmpty())
            return;
        const QString path = dialog.SelectedPath();
        if (!addressBook)
            WizardSeiten::RememberFolder(u"LastFilesDirExport", path);
        // A table named after the earlier file follows the new one; a name the user gave stays.
        if (m_table->text().trimmed() == QFileInfo(m_path->Text().trimmed()).completeBaseName())
            m_table->clear();
        // The new path must be in the settings before ShowTable runs, which fills a table name
        // cleared above from it.
        m_state.settings.path = path;
        m_state.confirmed = path;
        m_path->SetText(u' ' + path);
        ShowTable();
    }

    Zustand& m_state;
    QComboBox* m_formats = nullptr;
    LEllipsisLabel* m_path = nullptr;
    QLabel* m_tableHint = nullptr;
    QLineEdit* m_table = nullptr;
};

// Lets the user choose which records go out. It reads the document in its constructor, so it is
// added only for an address window and never for the hits of the lookup.
class DatensatzSeite : public QWizardPage
{
public:
    explicit DatensatzSeite(Zustand& state)
        : m_state(state)
    {
        setTitle(text::ExportRecordsTitle);
        auto* layout = WizardSeiten::PlainPage(this, text::ExportRecordsHint);
        auto* group = new QGroupBox(text::ExportRange, this);
        auto* column = new QVBoxLayout(group);
        m_all = new QRadioButton(text::ExportRangeAll, group);
        m_found = new QRadioButton(text::RangeFound, group);
        m_current = new QRadioButton(text::RangeCurrent, group);
        // The text for several records is left open at its end and is completed by the number and
        // the bracket; with one marked record or none the fixed text is used.
        m_marked = new QRadioButton(m_state.marked > 1 ? text::RangeMarkedMany.Str() +
                                                             GroupedNumber(m_state.marked) + u')'
                                                       : text::RangeMarkedOne.Str(),
                                    group);
        for (QRadioButton* button : {m_all, m_found, m_current, m_marked})
            column->addWidget(button);
        layout->addWidget(group);
        m_secondary = new QCheckBox(text::ExportSecondary, this);
        m_secondary->setVisible(m_state.secondaryOffered);
        layout->addWidget(m_secondary);
        layout->addStretch();
        // An empty search result cannot be chosen, so Finish does not get a range of found records
        // with nothing in it from here.
        m_found->setEnabled(!m_state.doc->FoundRecords().empty());
        // The table view exports its marked rows, the form its current record.
        const bool table = m_state.doc->InTableMode();
        m_current->setVisible(!table);
        m_marked->setVisible(table);
        (m_state.scope == Datenbereich::Markierte   ? m_marked
         : m_state.scope == Datenbereich::Gefundene ? m_found
                                                    : m_all)
            ->setChecked(true);
    }
    bool validatePage() override
    {
        m_state.scope = m_found->isChecked()     ? Datenbereich::Gefundene
                        : m_current->isChecked() ? Datenbereich::Aktueller
                        : m_marked->isChecked()  ? Datenbereich::Markierte
                                                 : Datenbereich::Alle;
        // The box stays hidden where no secondary addresses are offered, and its state then has no
        // say.
        m_state.secondary = m_state.secondaryOffered && m_secondary->isChecked();
        return true;
    }

private:
    Zustand& m_state;
    QRadioButton *m_all, *m_found, *m_current, *m_marked;
    QCheckBox* m_secondary;
};

// Moves fields between the available and the chosen list. Each entry carries the field's index in
// the shared state, not its row, so it can be traced back after any move. The state learns of the
// choice only when the page is left forwards through validatePage; until then the lists alone hold
// it.
class FelderSeite : public QWizardPage, public FieldListOwner
{
public:
    explicit FelderSeite(Zustand& state)
        : m_state(state)
    {
        setTitle(text::ExportFieldsTitle);
        WizardSeiten::FieldLists(
            this, text::ExportFieldsHint, FieldListKind::Export, LFieldListCtrl::Available, this,
            text::AllFieldsLabel, text::ExportFieldList, m_available, m_chosen,
            {text::Insert.Str(), text::Remove.Str(), text::InsertAll.Str(), text::RemoveAll.Str()},
            [this](int button) { Move(button); });
        m_chosen->SetMaximumCount(m_state.Hits() ? Auskunftstreffer::kColumnCount
                                                 : int(m_state.fields.size()));
    }
    // Back and Next again keep the lists as the user left them; a profile or another format
    // fills them anew.
    void initializePage() override
    {
        if (m_state.refill)
            Fill();
        m_state.refill = false;
    }
    bool validatePage() override
    {
        if (m_chosen->Entries().empty()) {
            ShowMessageById(text::NoExportFields, Buttons::Ok, Icon::Warning);
            return false;
        }
        // Both forms of the choice are rebuilt together from the list: the indexes serve this run,
        // the names go into the profile and are used again when the format changes.
        m_state.chosen.clear();
        m_state.settings.fields.clear();
        for (const LFieldListCtrl::Entry& entry : m_chosen->Entries()) {
            m_state.chosen.push_back(entry.value);
            // An address field is remembered by the name in its table; the notes and the columns
            // of a hit go by their display name. ChooseFromProfile finds either kind.
            const ExportSpalte& field = m_state.fields[std::size_t(entry.value)];
            m_state.settings.fields << Austauscheinstellung::Escaped(
                field.notes || field.hitColumn >= 0 ? field.name
                                                    : QString::fromStdString(field.source.name));
        }
        return true;
    }

    QString FieldToolTip(int role, int row) override
    {
        const LFieldListCtrl* list = role == LFieldListCtrl::Chosen ? m_chosen : m_available;
        // The row comes from the caller and may lie outside the list, for which there is no text.
        if (row < 0 || row >= int(list->Entries().size()))
            return {};
        const ExportSpalte& field = m_state.fields[std::size_t(list->Entries()[row].value)];
        if (field.notes)
            return {};
        return DescribeFieldType(char(field.source.type), field.source.length,
                                 field.source.decimals);
    }

private:
    void Fill()
    {
        std::vector<LFieldListCtrl::Entry> chosen, available;
        // The chosen fields keep their output order, while the available ones follow the order of
        // the file. A field the format does not take appears in neither list, since
        // ChooseFromProfile has already left it out of the chosen ones.
        for (int i : m_state.chosen)
            chosen.push_back({i, m_state.fields[std::size_t(i)].name});
        for (int i = 0; i < int(m_state.fields.size()); ++i)
            if (std::find(m_state.chosen.begin(), m_state.chosen.end(), i) ==
                    m_state.chosen.end() &&
                m_state.Offered(m_state.fields[std::size_t(i)]))
                available.push_back({i, m_state.fields[std::size_t(i)].name});
        m_chosen->SetEntries(std::move(chosen));
        m_available->SetEntries(std::move(available));
        m_chosen->SetCurrentEntry(0);
        m_available->SetCurrentEntry(0);
        m_chosen->Refill(false);
        m_available->Refill(true);
    }
    // The buttons: the selection over or back to the end of the other list, or everything.
    void Move(int button)
    {
        // The numbers follow the order of the captions given to FieldLists: 0 inserts the
        // selection, 1 removes it, 2 inserts all and 3 removes all. Even numbers therefore fill
        // the chosen list, and from 2 upwards the selection does not matter.
        LFieldListCtrl* to = button == 0 || button == 2 ? m_chosen : m_available;
        LFieldListCtrl* from = to->Partner();
        const bool all = button >= 2;
        if (from->Entries().empty() || (!all && from->SelectedRows().empty())) {
            ErrorFeedback(Refusal::NotPossible);
            return;
        }
        if (all)
            to->MoveAllFrom();
        else
            to->MoveSelectedFrom(LFieldListCtrl::kAtEnd);
    }

    Zustand& m_state;
    LFieldListCtrl* m_available = nullptr;
    LFieldListCtrl* m_chosen = nullptr;
};

// The last page, with separators and character set. Its options reach the settings in
// validatePage, before Finish hands them to the writer.
class TextSeite : public QWizardPage
{
public:
    explicit TextSeite(Zustand& state)
        : m_state(state)
    {
        setTitle(text::ExportTextTitle);
        m_controls = WizardSeiten::TextOptions(this, text::SeparatorsHint, text::ExportCharset,
                                               WizardSeiten::TextGroup::Charset);
        setFinalPage(true);
    }
    void initializePage() override
    {
        // Shown anew at each entry from the pages before, because the format chosen there decides
        // which options can be edited and whether a character set is asked for at all.
        m_controls.Show(m_state.settings.text, Austauschformate::TextEditable(m_state.Code()),
                        !Austauschformate::Unicode(m_state.Code()));
    }
    bool validatePage() override
    {
        m_state.settings.text = m_controls.Read();
        return true;
    }

private:
    Zustand& m_state;
    WizardSeiten::TextControls m_controls;
};

} // namespace

// Prepares an export from an address window. Everything the pages read in their constructors, such
// as formats, fields, the marked count and the offer of secondary addresses, must be set before
// AddPages is called.
ExportAssistent::ExportAssistent(FensterDoc& doc, bool mergeOnly, QWidget* parent)
    : AustauschAssistent(text::ExportWizard, parent)
    , m_state(std::make_unique<Zustand>())
{
    Zustand& s = *m_state;
    s.doc = &doc;
    s.mergeOnly = mergeOnly;
    s.formats = Austauschformate::ForExport(mergeOnly);
    s.fields = FormFields(doc);
    // The address book names a contact by its surname or its company; without a field for
    // either, every record would be passed over.
    if (std::none_of(s.fields.begin(), s.fields.end(), [](const ExportSpalte& field) {
            // Done before the first call of Code, since removing a format shifts the positions of
            // those behind it.
            return !field.notes && (field.role == 1 || field.role == 3);
        }))
        std::erase_if(s.formats, [](const Austauschformat* format) {
            return format->code == Zustand::kAddressBook;
        });
    const QString file = QFileInfo(doc.Path()).fileName();
    // Profiles are kept apart by the file's name and by purpose: kunden.dbf has one section under
    // Export and another under Serienbrief. The folder is not part of the name.
    s.section = (mergeOnly ? QStringLiteral("Serienbrief\\") : QStringLiteral("Export\\")) + file;
    s.marked = MarkedCount(doc);
    // The narrowest selection the user has already made is proposed: marked records before found
    // ones, and all records when there is neither.
    s.scope = s.marked > 0                  ? Datenbereich::Markierte
              : !doc.FoundRecords().empty() ? Datenbereich::Gefundene
                                            : Datenbereich::Alle;
    s.settings.text = Textoptionen::PresetFor(s.Code());
    // The names are compared as the user sees them, so the table's field name is turned into a
    // display name first. A single match is enough for the offer.
    if (doc.HasSecondaryAddresses())
        for (const dbase::Field& field : SecondaryTableFields(doc.Mask()))
            for (const ExportSpalte& column : s.fields)
                if (!column.notes &&
                    FieldNameToDisplayName(QString::fromStdString(field.name)) == column.name)
                    s.secondaryOffered = true;
    AddPages(true);
    // Mail-merge data carry a letter on every page in place of the export's picture.
    if (mergeOnly)
        SetPicture(QStringLiteral("mail-message-new"));
}

// Prepares an export of lookup hits. The document stays null, which Hits reports, and all such
// exports share one section of profiles.
ExportAssistent::ExportAssistent(std::vector<Auskunftstreffer::Hit> hits, QWidget* parent)
    : AustauschAssistent(text::ExportWizard, parent)
    , m_state(std::make_unique<Zustand>())
{
    Zustand& s = *m_state;
    s.hits = std::move(hits);
    s.formats = Austauschformate::ForExport(false);
    s.fields = Auskunftstreffer::Columns();
    s.section = QStringLiteral("ExportTelefonauskunft");
    s.settings.text = Textoptionen::PresetFor(s.Code());
    AddPages(false);
}

// Adds the pages in the order in which they depend on each other: the profile fills the state, the
// format decides which fields are offered, and the text options come last. The pages keep a
// reference to the state, so it must stay at its address while they are in use.
void ExportAssistent::AddPages(bool records)
{
    Zustand& s = *m_state;
    addPage(new ProfilSeite(
        text::ExportSettingsTitle, text::ExportWelcome, text::ExportIntro, text::ExportProfileHint,
        s.section, text::SaveProfileQuestion, nullptr,
        [&s](const QString& name, const std::optional<Austauscheinstellung>& found) {
            // A new name starts on the first format with that format's own text options.
            s.settings = found.value_or(Austauscheinstellung{});
            s.settings.name = name;
            if (!found)
                s.settings.text = Textoptionen::PresetFor(s.Code());
            // Runs after the settings are in place, because it needs both their field names and
            // their format.
            s.ChooseFromProfile();
        }));
    addPage(new DateiSeite(s));
    if (records)
        addPage(new DatensatzSeite(s));
    addPage(new FelderSeite(s));
    addPage(new TextSeite(s));
}

// Defined here because the unique_ptr can destroy Zustand only where the type is complete.
ExportAssistent::~ExportAssistent() = default;

// Carries out the export. Whatever can refuse comes first, from the missing writer to the question
// about replacing a file, and a refusal returns false before the target is touched. The profile is
// saved just before the run, so the settings are kept even if the export then fails.
bool ExportAssistent::Finish()
{
    Zustand& s = *m_state;
    const Austauschformat* format = Austauschformate::Find(s.Code());
    if (!format || !format->writer)
        return false;
    // Copied in the order of the choice, which becomes the order of the fields in the target.
    std::vector<ExportSpalte> columns;
    for (int i : s.chosen)
        columns.push_back(s.fields[std::size_t(i)]);
    std::unique_ptr<ExportWriter> writer = format->writer(format->code, s.settings.text);
    if (Zustand::NamesTable(format->code))
        writer->NameTable(s.settings.table);
    // The companions count as well: a target whose memo file belongs to the address file would
    // damage it just as the table itself would.
    if (BelongsToAddressFile(s.settings.path, writer->Companions(s.settings.path, columns))) {
        ShowMessageById(text::FileAlreadyOpen, Buttons::Ok, Icon::Warning);
        return false;
    }
    // A path from a profile or typed in replaces an existing file only when the user says so.
    if (QFileInfo::exists(s.settings.path) && s.settings.path != s.confirmed &&
        ShowMessage({0,
                     text::ReplaceExistingFile.Str().arg(QDir::toNativeSeparators(s.settings.path)),
                     Buttons::YesNo, Icon::Question, Answer::No}) != Answer::Yes)
        return false;
    if (s.Hits()) {
        Austauschprofile(s.section).Save(s.settings);
        return Ended(RunExport(s.hits, columns, *writer, s.settings.path, text::ExportTitle, this));
    }
    FensterDoc& doc = *s.doc;
    AdressTabelle& table = *doc.Table();
    RecordRange range;
    switch (s.scope) {
    case Datenbereich::Alle:
        // The call explains a refusal to the user itself, so nothing is added here.
        if (!RecordRange::AllOrSayWhy(table.Table(), table.SortTag(), range))
            return false;
        break;
    case Datenbereich::Gefundene:
        range = RecordRange(Datenbereich::Gefundene, doc.FoundRecords());
        break;
    case Datenbereich::Markierte:
        range = RecordRange(Datenbereich::Markierte, MarkedRecords(doc));
        break;
    case Datenbereich::Aktueller:
        // The record number is valid for the export only after the table stands on the window's
        // current record again.
        if (!doc.RefindCurrentRecord(true))
            return false;
        range = RecordRange::Current(table.RecNo());
        break;
    }
    std::unique_ptr<NebenadressTabelle> secondary;
    // Opened only when wanted, and held here until the run is over, because RunExport receives the
    // bare pointer.
    if (s.secondary && !(secondary = NebenadressTabelle::Open(doc.Path())))
        return false;
    Austauschprofile(s.section).Save(s.settings);
    // The export reads through the window's own table and moves its position, so the record is
    // remembered and sought again afterwards. Zero means that there was no record to return to.
    const std::uint32_t current = table.RecNo();
    const ExportErgebnis result =
        range.Empty()
            ? ExportErgebnis{}
            : RunExport(table.Table(), range, columns, *writer, s.settings.path,
                        s.mergeOnly ? text::MergeTitle : text::ExportTitle, this, secondary.get());
    if (current)
        table.GoToRecNo(current);
    return Ended(result);
}

bool ExportAssistent::Ended(const ExportErgebnis& result)
{
    // A target that could not be built was explained by its writer: the wizard stays on its
    // last page with every choice, so that Fertigstellen tries again once the cause is gone.
    if (result.incomplete)
        return false;
    // The wizard disappears before the closing message, which would otherwise stand in front of a
    // finished dialog.
    hide();
    Report(result, m_state->settings.path);
    return true;
}

void ExportAssistent::Run(FensterDoc& doc, bool mergeOnly)
{
    // The window's own texts come back after.
    WizardSeiten::ShowRunInStatusBar(text::ExportingData, text::PaneExport);
    // The wizard lives on the stack and exec returns only when it has been closed, so the status
    // bar is restored after the whole run.
    ExportAssistent wizard(doc, mergeOnly, doc.Window());
    wizard.exec();
    doc.RefreshStatusAndSortMenu();
}

void ExportAssistent::Run(std::vector<Auskunftstreffer::Hit> hits)
{
    WizardSeiten::ShowRunInStatusBar(text::ExportingData, text::PaneExport);
    // There is no address window here, so the main frame serves as parent, and the hits are handed
    // over for good.
    ExportAssistent wizard(std::move(hits), CMainFrame::Instance());
    wizard.exec();
}
