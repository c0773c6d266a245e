#include "exchange/ImportAssistent.h"

#include "addressfile/checks/FeldPruefung.h"
#include "addresswindow/FensterDoc.h"
#include "communication/addressbook/WindowsAdressbuch.h"
#include "exchange/AustauschZiel.h"
#include "exchange/Austauscheinstellung.h"
#include "exchange/Austauschformat.h"
#include "exchange/ImportLauf.h"
#include "exchange/OdbcQuelleDialog.h"
#include "exchange/ProfilSeite.h"
#include "exchange/TextReader.h"
#include "exchange/WizardSeiten.h"
#include "exchange/dao/OdbcTabelle.h"
#include "foundation/FieldDescription.h"
#include "foundation/GermanText.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/controls/FocusWithin.h"
#include "foundation/controls/buttons/LFlatButton.h"
#include "foundation/controls/lists/FieldListOwner.h"
#include "foundation/filedialogs/LFileDialog.h"
#include "platform/Settings.h"
#include "resources/texts/AddressBook.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/NewFile.h"
#include "shell/ProgramSettings.h"
#include "shell/Session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

struct ImportAssistent::Zustand
{
    FensterDoc* doc = nullptr;
    std::vector<const Austauschformat*> formats;
    std::vector<ExportSpalte> rows; // the address rows: form fields without number fields, notes
    QString section;
    Austauscheinstellung settings;
    std::vector<Quellfeld> sources;
    std::vector<int> partner; // per address row: the bound source position, -1 when unbound
    bool duplicateCheck = false;
    bool pairsPending = false; // the loaded profile's pairs still to be applied
    // The stored table is not in the source any more: none is chosen until the user chooses.
    bool tableGone = false;
    // The stored source is gone or unreadable and was reported: it is chosen anew.
    bool sourceGone = false;
    // The ODBC connect string with its credentials, for this run only; the settings keep it
    // without them.
    QString connect;

    int Code() const
    {
        const int p = settings.formatPosition;
        return p >= 0 && p < int(formats.size()) ? formats[std::size_t(p)]->code : -1;
    }
    std::unique_ptr<ImportReader> Reader() const
    {
        const Austauschformat* format = Austauschformate::Find(Code());
        auto reader =
            format && format->reader ? format->reader(format->code, settings.text) : nullptr;
        if (reader)
            reader->ChooseTable(settings.table);
        return reader;
    }
    // What the reader opens: the path, the connect string of a data source, or for the address
    // book without a path the standard one.
    QString Source() const
    {
        if (Code() == kOdbc && !connect.isEmpty())
            return connect;
        if (Code() == kAddressBook && settings.path.trimmed().isEmpty())
            return WindowsAdressbuch::GetWabFileName();
        return settings.path;
    }
    static constexpr int kOdbc = 22;
    static constexpr int kAddressBook = 27;
    // The formats whose source holds tables to choose from.
    static bool HasTables(int code)
    {
        return (code >= 0 && code <= 4) || (code >= 16 && code <= 18) || code == kOdbc;
    }
    // The standard address book of a user who has not kept one yet.
    bool StandardBookMissing() const
    {
        return Code() == kAddressBook && settings.path.trimmed().isEmpty() &&
               !QFileInfo::exists(Source());
    }
    // Reads the source's field names anew; every binding goes.
    void ReadSources()
    {
        sources.clear();
        std::fill(partner.begin(), partner.end(), -1);
        if (Source().isEmpty() || StandardBookMissing() || tableGone)
            return;
        if (auto reader = Reader(); reader && reader->Open(Source()))
            sources = reader->Fields();
    }
    // A profile's table that its source no longer holds is reported, and no other is read in
    // its place.
    void CheckStoredTable()
    {
        tableGone = false;
        if (!HasTables(Code()) || settings.table.isEmpty() || Source().isEmpty())
            return;
        auto reader = Reader();
        bool ok = false;
        const QStringList tables = reader ? reader->Tables(Source(), ok) : QStringList();
        // A source that cannot be read was reported once; it is chosen again, not tried anew.
        if (reader && !ok) {
            settings.path.clear();
            sourceGone = true;
        }
        if (!ok || tables.isEmpty() || tables.contains(settings.table))
            return;
        tableGone = true;
        ShowMessageText(
            text::TableNotInFile.Str().arg(settings.table, QDir::toNativeSeparators(Source())) +
                u'\n' + text::ChooseAnotherTable.Str(),
            Buttons::Ok, Icon::Warning);
    }
    QString SourceName(int i) const
    {
        const QString name = sources[std::size_t(i)].name.trimmed();
        return name.isEmpty() ? text::UnnamedColumn.Str().arg(i + 1) : name;
    }
    bool Bound(int source) const
    {
        return std::find(partner.begin(), partner.end(), source) != partner.end();
    }
    // Each pair binds the next source of its name not bound yet, so equal names keep order. Gives
    // the pairs whose address field or source field is gone, as the field list shows a binding.
    QStringList ApplyPairs()
    {
        QStringList gone;
        for (const QString& item : settings.fields) {
            const QStringList pair = Austauscheinstellung::Split(item, u'=');
            if (pair.size() != 2)
                continue;
            const QString field = Austauscheinstellung::Unescaped(pair[0]).trimmed();
            const QString source = Austauscheinstellung::Unescaped(pair[1]).trimmed();
            const int row = field.compare(QStringLiteral("MEMO1"), Qt::CaseInsensitive) == 0
                                ? int(rows.size()) - 1
                                : FindColumn(rows, field);
            if (row < 0) {
                gone << FieldNameToGermanName(field) + QStringLiteral("=(") + source + u')';
                continue;
            }
            if (partner[std::size_t(row)] >= 0)
                continue;
            for (int i = 0; i < int(sources.size()) && partner[std::size_t(row)] < 0; ++i)
                if (!Bound(i) && sources[std::size_t(i)].name.trimmed().compare(
                                     source, Qt::CaseInsensitive) == 0)
                    partner[std::size_t(row)] = i;
            if (partner[std::size_t(row)] < 0)
                gone << rows[std::size_t(row)].name + QStringLiteral("=(") + source + u')';
        }
        return gone;
    }
    // Whether the source field names the address row, by its shown name or its field's.
    bool SameName(std::size_t row, int source) const
    {
        const QString name = sources[std::size_t(source)].name.trimmed();
        return !name.isEmpty() &&
               (name.compare(rows[row].name, Qt::CaseInsensitive) == 0 ||
                (!rows[row].notes && name.compare(QString::fromStdString(rows[row].source.name),
                                                  Qt::CaseInsensitive) == 0));
    }
    void BindSameNames()
    {
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (partner[row] >= 0)
                continue;
            for (int i = 0; i < int(sources.size()); ++i) {
                if (!Bound(i) && SameName(row, i)) {
                    partner[row] = i;
                    break;
                }
            }
        }
    }
    // A first line of a text that names an address field it is bound to holds titles, not an
    // address.
    bool TitlesBound() const
    {
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (partner[row] >= 0 && partner[row] < int(sources.size()) &&
                SameName(row, partner[row]))
                return true;
        return false;
    }
};

namespace {

using Zustand = ImportAssistent::Zustand;

class DateiSeite : public QWizardPage
{
public:
    explicit DateiSeite(Zustand& state)
        : m_state(state)
    {
        setTitle(text::ImportFileTitle);
        QVBoxLayout* column =
            WizardSeiten::FilePage(this, text::ImportFormatHint, text::ImportFileHint, m_formats,
                                   m_path, QStringLiteral("document-open"), text::OpenFile);
        m_tableHint = new QLabel(text::ImportTableHint, this);
        m_tableHint->setWordWrap(true);
        m_tables = new QComboBox(this);
        column->insertWidget(column->count() - 1, m_tableHint);
        column->insertWidget(column->count() - 1, m_tables);
        connect(m_tables, &QComboBox::activated, this, [this] { TableChosen(); });
        for (const Austauschformat* format : m_state.formats)
            m_formats->addItem(format->name);
        connect(m_formats, &QComboBox::activated, this, [this](int position) { Chosen(position); });
        connect(WizardSeiten::BrowseButton(this), &QAbstractButton::clicked, this,
                [this] { Browse(); });
    }
    void initializePage() override
    {
        if (m_state.settings.formatPosition >= int(m_state.formats.size()))
            m_state.settings.formatPosition = 0;
        m_formats->setCurrentIndex(m_state.settings.formatPosition);
        ShowPath();
        ShowBrowseTip();
        // The tables of a source the profile names, without the test for records.
        QStringList tables;
        if (Zustand::HasTables(m_state.Code()) && !m_state.settings.path.isEmpty())
            if (auto reader = m_state.Reader()) {
                bool ok = false;
                tables = reader->Tables(m_state.Source(), ok);
            }
        ShowTables(tables);
    }
    // After a reported source or table that is gone, the focus waits where it is chosen anew
    // rather than on the page's first control.
    void FocusWhatIsGone()
    {
        if (m_state.sourceGone && m_state.settings.path.trimmed().isEmpty())
            FocusVisibly(*WizardSeiten::BrowseButton(this));
        else if (m_state.tableGone && !m_tables->isHidden())
            FocusVisibly(*m_tables);
    }
    bool validatePage() override
    {
        if (m_state.settings.path.trimmed().isEmpty() && m_state.Code() != Zustand::kAddressBook) {
            ShowMessageById(text::NoFileGiven, Buttons::Ok, Icon::Warning);
            FocusVisibly(*WizardSeiten::BrowseButton(this));
            return false;
        }
        // The standard address book passes the test a chosen one passes.
        if (m_state.Code() == Zustand::kAddressBook && m_state.settings.path.trimmed().isEmpty()) {
            QStringList tables;
            if (!Check(m_state.Source(), tables))
                return false;
        }
        if (!m_tables->isHidden() && m_tables->currentIndex() >= 0)
            m_state.settings.table = m_tables->currentText().trimmed();
        if (Zustand::HasTables(m_state.Code()) && !m_tables->isHidden() &&
            (m_state.settings.table.isEmpty() || m_tables->currentIndex() < 0)) {
            ShowMessageById(text::NoTableName, Buttons::Ok, Icon::Warning);
            return false;
        }
        return true;
    }

private:
    void Chosen(int position)
    {
        if (position == m_state.settings.formatPosition)
            return;
        m_state.settings.formatPosition = position;
        m_state.settings.path.clear();
        m_state.settings.table.clear();
        m_state.tableGone = false;
        m_state.connect.clear();
        ShowPath();
        ShowTables({});
        ShowBrowseTip();
        m_state.settings.text = Textoptionen::PresetFor(m_state.Code());
        m_state.ReadSources();
    }
    // A data source is chosen, not a file opened.
    void ShowBrowseTip()
    {
        if (auto* button = qobject_cast<LFlatButton*>(WizardSeiten::BrowseButton(this)))
            button->SetTooltipText(m_state.Code() == Zustand::kOdbc ? text::ChooseDataSource
                                                                    : text::OpenFile);
    }
    void ShowPath()
    {
        const QString& path = m_state.settings.path;
        if (m_state.Code() == Zustand::kAddressBook && path.trimmed().isEmpty())
            m_path->SetText(text::StandardAddressBook);
        else
            m_path->SetText(u' ' +
                            (m_state.Code() == Zustand::kOdbc ? OdbcTabelle::Label(path) : path));
    }
    // The table list, shown for a source that holds tables; the chosen one stays when listed.
    void ShowTables(const QStringList& tables)
    {
        m_tables->clear();
        m_tables->addItems(tables);
        const bool shown = !tables.isEmpty();
        m_tableHint->setVisible(shown);
        m_tables->setVisible(shown);
        if (!shown)
            return;
        const int chosen = tables.indexOf(m_state.settings.table);
        if (chosen < 0 && m_state.tableGone) {
            m_tables->setCurrentIndex(-1);
            return;
        }
        m_tables->setCurrentIndex(chosen < 0 ? 0 : chosen);
        m_state.settings.table = m_tables->currentText();
    }
    void TableChosen()
    {
        if (m_tables->currentText() == m_state.settings.table && !m_state.tableGone)
            return;
        m_state.tableGone = false;
        m_state.settings.table = m_tables->currentText();
        m_state.ReadSources();
    }
    // The source passes when it opens and holds a record; a source of tables when one of them
    // holds a record (every table of a data source is listed), and those go into tables.
    bool Check(const QString& path, QStringList& tables)
    {
        LWaitCursor wait;
        const int code = m_state.Code();
        auto reader = m_state.Reader();
        if (!reader)
            return false;
        if (Zustand::HasTables(code)) {
            bool ok = false;
            const QStringList names = reader->Tables(path, ok);
            if (!ok)
                return false;
            for (const QString& name : names) {
                if (code != Zustand::kOdbc) {
                    auto table = m_state.Reader();
                    table->ChooseTable(name);
                    if (!table->Open(path))
                        return false;
                    if (table->Total() == 0)
                        continue;
                }
                tables << name;
            }
            if (!names.isEmpty() && tables.isEmpty()) {
                ShowMessageById(text::NoTableOrRecords, Buttons::Ok, Icon::Error);
                return false;
            }
            if (!names.isEmpty())
                return true;
        }
        if (!reader->Open(path))
            return false;
        if (Austauschformate::IsText(code)) {
            if (!static_cast<TextReader&>(*reader).HasRecords()) {
                ShowMessage({text::NotATextFile.id,
                             text::NotATextFile.Str() + u'\n' + QDir::toNativeSeparators(path),
                             Buttons::Ok, Icon::Error});
                return false;
            }
        } else if (reader->Fields().empty() || reader->Total() == 0) {
            ReportEmpty(code, path);
            return false;
        }
        return true;
    }
    // A source without records: a dBASE table is empty or none, an address book cannot be
    // opened for import, any other table holds no records. A file is named; a data source's
    // connection is not, as it may hold a password.
    static void ReportEmpty(int code, const QString& path)
    {
        const QString file = QDir::toNativeSeparators(path);
        if (code == Zustand::kAddressBook)
            ShowMessageText(text::FileCannotBeOpened.Str() + file, Buttons::Ok, Icon::Error);
        else if (code == 5 || code == 6 || code == 7 || code == 26)
            ShowMessage({text::EmptyDbfFile.id, text::EmptyDbfFile.Str() + u'\n' + file,
                         Buttons::Ok, Icon::Error});
        else if (code == Zustand::kOdbc)
            ShowMessageById(text::NoTableOrRecords, Buttons::Ok, Icon::Error);
        else
            ShowMessage({text::NoTableOrRecords.id, text::NoTableOrRecords.Str() + u'\n' + file,
                         Buttons::Ok, Icon::Error});
    }
    void Browse()
    {
        const Austauschformat* format = m_state.formats[std::size_t(m_formats->currentIndex())];
        QString path;
        if (format->code == Zustand::kOdbc) {
            OdbcQuelleDialog dialog(m_state.settings.path, this);
            if (dialog.exec() != QDialog::Accepted)
                return;
            path = dialog.ConnectString();
        } else {
            const QString start = WizardSeiten::StartFolder(u"LastFilesDirImport");
            LFileDialog dialog(true, PreviewKind::None, start, format->extension, {},
                               format->Filters(), this);
            dialog.setWindowTitle(text::OpenImportFileTitle);
            dialog.setDirectory(start);
            if (dialog.exec() != QDialog::Accepted || dialog.SelectedPath().isEmpty())
                return;
            path = dialog.SelectedPath();
            WizardSeiten::RememberFolder(u"LastFilesDirImport", path);
        }
        QStringList tables;
        if (!Check(path, tables))
            return;
        if (format->code == Zustand::kOdbc) {
            m_state.connect = path;
            path = OdbcTabelle::WithoutCredentials(path);
        }
        m_state.settings.path = path;
        // A data source is chosen anew for every run; the table its profile names must still
        // be there, and no other is chosen in its place unasked.
        m_state.tableGone = format->code == Zustand::kOdbc && !m_state.settings.table.isEmpty() &&
                            !tables.contains(m_state.settings.table);
        if (m_state.tableGone)
            ShowMessageText(text::TableNotInSource.Str().arg(m_state.settings.table,
                                                             OdbcTabelle::Label(path).trimmed()) +
                                u'\n' + text::ChooseAnotherTable.Str(),
                            Buttons::Ok, Icon::Warning);
        ShowPath();
        ShowTables(tables);
        m_state.ReadSources();
    }

    Zustand& m_state;
    QComboBox* m_formats = nullptr;
    LEllipsisLabel* m_path = nullptr;
    QLabel* m_tableHint = nullptr;
    QComboBox* m_tables = nullptr;
};

class TextSeite : public QWizardPage
{
public:
    explicit TextSeite(Zustand& state)
        : m_state(state)
    {
        setTitle(text::ImportTextTitle);
        m_controls =
            WizardSeiten::TextOptions(this, text::SeparatorsHint, text::ImportRecordGroup,
                                      WizardSeiten::TextGroup::Separators, text::ImportCharsetHint);
    }
    void initializePage() override
    {
        // Text of fixed length is written, never read: its lines carry no field widths. The
        // greyed lists of the other formats still show it.
        const bool editable = Austauschformate::TextEditable(m_state.Code());
        Textoptionen shown = m_state.settings.text;
        if (editable && shown.FixedLength())
            shown.fieldSeparator = 0;
        if (auto* rows = qobject_cast<QListView*>(m_controls.field->view()))
            rows->setRowHidden(Textoptionen::kFixedLength, editable);
        m_controls.Show(shown, editable, !Austauschformate::Unicode(m_state.Code()));
    }
    bool validatePage() override
    {
        const Textoptionen& had = m_state.settings.text;
        Textoptionen read = m_controls.Read();
        // Lists that are greyed keep what the format gave them.
        if (!Austauschformate::TextEditable(m_state.Code())) {
            read.fieldSeparator = had.fieldSeparator;
            read.delimiter = had.delimiter;
            read.recordSeparator = had.recordSeparator;
        } else if (read.FixedLength()) {
            read.fieldSeparator = 0; // reached by the keys past the hidden entry
        }
        const bool changed = read.fieldSeparator != had.fieldSeparator ||
                             read.delimiter != had.delimiter ||
                             read.recordSeparator != had.recordSeparator || read.ascii != had.ascii;
        m_state.settings.text = read;
        if (changed) {
            m_state.ReadSources();
            m_state.pairsPending = true;
        }
        return true;
    }

private:
    Zustand& m_state;
    WizardSeiten::TextControls m_controls;
};

class FelderSeite : public QWizardPage, public FieldListOwner
{
public:
    explicit FelderSeite(Zustand& state)
        : m_state(state)
    {
        setTitle(text::ImportFieldsTitle);
        QVBoxLayout* column = WizardSeiten::FieldLists(
            this, text::ImportFieldsHint, FieldListKind::Import, LFieldListCtrl::Chosen, this,
            text::AllFieldsLabel, text::ImportFieldList, m_addresses, m_sources,
            {text::Connect.Str(), text::ConnectSameNames.Str(), text::Disconnect.Str(),
             text::DisconnectAll.Str()},
            [this](int button) { Pressed(button); });
        m_addresses->SetMaximumCount(int(m_state.rows.size()) + 1);
        m_duplicates = new QCheckBox(text::DuplicateCheck, this);
        column->addWidget(m_duplicates);
        setFinalPage(true);
    }
    void initializePage() override
    {
        // The check box is set once; going back and forth keeps the user's choice.
        if (!m_initialised) {
            m_initialised = true;
            const bool hasDefinition = !DuplicateDefinition(m_state.doc->Mask()).empty();
            m_duplicates->setEnabled(hasDefinition);
            m_duplicates->setChecked(hasDefinition);
        }
        if (m_state.pairsPending) {
            m_state.pairsPending = false;
            // A binding of the profile that finds no field any more is named, not dropped
            // without a word; in one wrapped paragraph, as a whole form's bindings can be gone.
            if (const QStringList gone = m_state.ApplyPairs();
                !gone.isEmpty() && !m_state.sources.empty())
                ShowMessageText(text::ProfileFieldsGone.Str().arg(gone.join(u", ")), Buttons::Ok,
                                Icon::Warning);
            if (std::all_of(m_state.partner.begin(), m_state.partner.end(),
                            [](int p) { return p < 0; }))
                m_state.BindSameNames();
        }
        Fill();
    }
    bool validatePage() override
    {
        if (std::all_of(m_state.partner.begin(), m_state.partner.end(),
                        [](int p) { return p < 0; })) {
            ShowMessageById(text::NothingConnected, Buttons::Ok, Icon::Warning);
            return false;
        }
        m_state.duplicateCheck = m_duplicates->isChecked();
        m_state.settings.fields.clear();
        for (std::size_t row = 0; row < m_state.rows.size(); ++row) {
            const int source = m_state.partner[row];
            if (source < 0)
                continue;
            const ExportSpalte& field = m_state.rows[row];
            m_state.settings.fields
                << Austauscheinstellung::Escaped(field.notes
                                                     ? QStringLiteral("MEMO1")
                                                     : QString::fromStdString(field.source.name)) +
                       u'=' +
                       Austauscheinstellung::Escaped(
                           m_state.sources[std::size_t(source)].name.trimmed());
        }
        return true;
    }

    // What the keys and drops of the lists ask for. index 999 binds the two selections; a
    // source row dropped on address row index binds those two (fromChosen false), an unbound
    // address row dropped on source row index binds those (fromChosen true).
    void ConnectField(int index, bool fromChosen) override
    {
        if (m_state.sources.empty()) {
            ErrorFeedback(Refusal::NotPossible);
            return;
        }
        int address = First(m_addresses);
        int source = First(m_sources);
        if (index == LFieldListCtrl::kAtEnd) {
            if (address < 0 || source < 0) {
                ErrorFeedback(Refusal::NotPossible);
                return;
            }
        } else {
            (fromChosen ? source : address) = index;
            if (address < 0 || source < 0)
                return;
        }
        if (address >= int(m_addresses->Entries().size()) ||
            source >= int(m_sources->Entries().size()) ||
            IsBound(LFieldListCtrl::Chosen, address)) {
            ErrorFeedback(Refusal::NotPossible);
            return;
        }
        LWaitCursor wait;
        m_state.partner[std::size_t(m_addresses->Entries()[address].value)] =
            m_sources->Entries()[source].value;
        m_addresses->SetCurrentEntry(address);
        Fill();
    }
    void DisconnectField() override
    {
        const int address = First(m_addresses);
        if (m_state.sources.empty() || address < 0 || !IsBound(LFieldListCtrl::Chosen, address)) {
            ErrorFeedback(Refusal::NotPossible);
            return;
        }
        LWaitCursor wait;
        m_state.partner[std::size_t(m_addresses->Entries()[address].value)] = -1;
        m_addresses->SetCurrentEntry(address);
        Fill();
    }
    bool IsBound(int role, int row) override
    {
        return role == LFieldListCtrl::Chosen && row >= 0 &&
               row < int(m_addresses->Entries().size()) &&
               m_state.partner[std::size_t(m_addresses->Entries()[row].value)] >= 0;
    }
    QString FieldToolTip(int role, int row) override
    {
        const LFieldListCtrl* list = role == LFieldListCtrl::Chosen ? m_addresses : m_sources;
        if (row < 0 || row >= int(list->Entries().size()))
            return {};
        const int value = list->Entries()[row].value;
        if (list == m_sources)
            return Describe(value);
        const ExportSpalte& field = m_state.rows[std::size_t(value)];
        if (field.notes)
            return {};
        const int source = m_state.partner[std::size_t(value)];
        return DescribeFieldType(char(field.source.type), field.source.length,
                                 field.source.decimals) +
               (source < 0 ? QString() : text::ConnectedWith.Str() + Describe(source));
    }

private:
    static int First(const LFieldListCtrl* list)
    {
        const std::vector<int> rows = list->SelectedRows();
        return rows.empty() ? -1 : rows.front();
    }
    void Fill()
    {
        std::vector<LFieldListCtrl::Entry> addresses, sources;
        for (std::size_t row = 0; row < m_state.rows.size(); ++row) {
            const int source = m_state.partner[row];
            const QString& name = m_state.rows[row].name;
            addresses.push_back({int(row), source < 0 ? name
                                                      : name + QStringLiteral("=(") +
                                                            m_state.SourceName(source) + u')'});
        }
        for (int i = 0; i < int(m_state.sources.size()); ++i)
            if (!m_state.Bound(i))
                sources.push_back({i, m_state.SourceName(i)});
        m_addresses->SetEntries(std::move(addresses));
        m_sources->SetEntries(std::move(sources));
        m_addresses->Refill(true);
        m_sources->Refill(true);
    }
    QString Describe(int source) const
    {
        const Quellfeld& field = m_state.sources[std::size_t(source)];
        return DescribeFieldType(field.type, field.length < 0 ? 0 : field.length, field.decimals);
    }
    void Pressed(int button)
    {
        switch (button) {
        case 0:
            ConnectField(LFieldListCtrl::kAtEnd, true);
            return;
        case 1:
            m_state.BindSameNames();
            break;
        case 2:
            DisconnectField();
            return;
        default:
            std::fill(m_state.partner.begin(), m_state.partner.end(), -1);
            break;
        }
        Fill();
    }

    Zustand& m_state;
    LFieldListCtrl* m_addresses = nullptr;
    LFieldListCtrl* m_sources = nullptr;
    QCheckBox* m_duplicates = nullptr;
    bool m_initialised = false;
};

} // namespace

ImportAssistent::ImportAssistent(FensterDoc& doc, QWidget* parent)
    : AustauschAssistent(text::ImportWizard, parent)
    , m_doc(doc)
    , m_state(std::make_unique<Zustand>())
{
    Zustand& s = *m_state;
    s.doc = &doc;
    s.formats = Austauschformate::ForImport();
    for (const ExportSpalte& field : FormFields(doc))
        if (!field.number)
            s.rows.push_back(field);
    s.partner.assign(s.rows.size(), -1);
    s.section = QStringLiteral("Import\\") + QFileInfo(doc.Path()).fileName();
    s.settings.text = Textoptionen::PresetFor(s.Code());
    addPage(new ProfilSeite(
        text::ImportSettingsTitle, text::ImportWelcome, text::ImportIntro, text::ImportProfileHint,
        s.section, text::SaveProfileQuestion, &text::DamagedProfile,
        [&s](const QString& name, const std::optional<Austauscheinstellung>& found) {
            // A new name starts on the first format with that format's own text options: a
            // Word merge file is read at its tabs, not as one field.
            s.settings = found.value_or(Austauscheinstellung{});
            s.settings.name = name;
            if (!found)
                s.settings.text = Textoptionen::PresetFor(s.Code());
            s.connect.clear();
            s.sourceGone = false;
            // A stored source that is gone must be chosen again; a data source's connect string
            // names no file and is always chosen again.
            if (!QFileInfo(s.settings.path).isFile()) {
                if (s.Code() != Zustand::kOdbc && !s.settings.path.trimmed().isEmpty()) {
                    ShowMessageText(text::ProfileSourceGone.Str().arg(
                                        QDir::toNativeSeparators(s.settings.path.trimmed())),
                                    Buttons::Ok, Icon::Warning);
                    s.sourceGone = true;
                }
                s.settings.path.clear();
            }
            s.CheckStoredTable();
            s.ReadSources();
            s.pairsPending = true;
        }));
    auto* files = new DateiSeite(s);
    addPage(files);
    // The wizard gives an arriving page's first control the focus before it tells of the page.
    connect(this, &QWizard::currentIdChanged, files, [this, files] {
        if (currentPage() == files)
            files->FocusWhatIsGone();
    });
    addPage(new TextSeite(s));
    addPage(new FelderSeite(s));
    SetPicture(QStringLiteral("document-import"));
}

ImportAssistent::~ImportAssistent() = default;

bool ImportAssistent::Finish()
{
    Zustand& s = *m_state;
    std::unique_ptr<ImportReader> reader = s.Reader();
    if (!reader)
        return false;
    if (!reader->Open(s.Source())) {
        // The reader said why; the run ends as one that took nothing.
        Austauschprofile(s.section).Save(s.settings);
        hide();
        ShowMessageText(ImportMessage({}), Buttons::Ok, Icon::Warning);
        return true;
    }
    if (s.TitlesBound())
        reader->SkipNamingRecord();
    std::vector<ImportBindung> bindings;
    for (std::size_t row = 0; row < s.rows.size(); ++row)
        if (s.partner[row] >= 0)
            bindings.push_back({s.rows[row].field, s.partner[row]});
    Austauschprofile(s.section).Save(s.settings);
    hide();
    const ProgramSettings& options = ProgramSettings::Current();
    ImportErgebnis result =
        RunImport(*m_doc.Table(), m_doc.Mask(), *reader, bindings,
                  {.duplicateCheck = s.duplicateCheck,
                   .ignoreEmptyDuplicates = options.duplicateCheckEmpty,
                   .user = Session::Current().UserName().isEmpty() ? QStringLiteral("@")
                                                                   : Session::Current().UserName(),
                   .countryCode = options.countryCode,
                   .country = options.country,
                   .ascii = s.settings.text.ascii},
                  parentWidget());
    result.source = s.Source();
    m_ran = true;
    ShowMessageText(ImportMessage(result), Buttons::Ok,
                    ImportFellShort(result) ? Icon::Warning : Icon::Information);
    return true;
}

bool ImportAssistent::Run(FensterDoc& doc)
{
    // The window's own texts come back after.
    WizardSeiten::ShowRunInStatusBar(text::ImportingData, text::PaneImport);
    ImportAssistent wizard(doc, doc.Window());
    wizard.exec();
    doc.RefreshStatusAndSortMenu();
    return wizard.m_ran;
}
