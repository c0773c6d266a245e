#include "addresswindow/lists/AdressAuswahlListe.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/FieldValue.h"
#include "addressfile/checks/FeldPruefung.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "foundation/GermanText.h"
#include "foundation/Messages.h"
#include "foundation/controls/lists/ColumnShare.h"
#include "platform/Settings.h"
#include "resources/commands/Records.h"
#include "resources/texts/AddressWindow.h"
#include "shell/ProgramSettings.h"

#include <QAbstractTableModel>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace {

// The rows of the list: one record each, its columns read when the row is shown.
class AuswahlModell : public QAbstractTableModel
{
public:
    AuswahlModell(AdressTabelle& table, std::vector<int> columns, QStringList titles,
                  std::vector<bool> numbers, const std::vector<std::uint32_t>& recNos)
        : m_table(table)
        , m_columns(std::move(columns))
        , m_titles(std::move(titles))
        , m_numbers(std::move(numbers))
        , m_recNos(recNos)
        , m_leadingZeros(ProgramSettings::Current().leadingZeros)
    {}

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : int(m_recNos.size());
    }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : int(m_columns.size());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return m_titles.value(section);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        dbase::Table& table = m_table.Table();
        const std::uint32_t recNo = m_recNos[size_t(index.row())];
        if (table.RecNo() != recNo && table.Go(recNo))
            return {};
        const int field = m_columns[size_t(index.column())];
        const QString shown =
            FieldValue::Shown(m_table.Fields()[size_t(field)], table.Record().Bytes(field));
        // An address number as the form shows it.
        if (const auto number =
                m_numbers[size_t(index.column())] ? CleanAddressNumber(shown) : std::nullopt)
            return AddressNumberText(*number, m_leadingZeros);
        return shown;
    }

private:
    AdressTabelle& m_table;
    std::vector<int> m_columns;
    QStringList m_titles;
    // Per column whether it is the form's address number.
    std::vector<bool> m_numbers;
    const std::vector<std::uint32_t>& m_recNos;
    bool m_leadingZeros;
};

// The list itself. A typed letter is refused: the view's search for it would read record after
// record from the current row on, each under the table's lock, and a long list would not answer
// for seconds.
class AuswahlAnsicht : public QTableView
{
public:
    using QTableView::QTableView;

protected:
    void keyboardSearch(const QString&) override { ErrorFeedback(Refusal::NotPossible); }
};

// The searched field, then the form's name and place fields, then its address numbers, which
// tell apart records that agree in all the others (the duplicates of a record being saved);
// each table field once.
std::vector<int> ColumnsOf(FensterView& view, const AdressTabelle& table, int keyField,
                           QStringList& titles, std::vector<bool>& numbers)
{
    std::vector<int> columns;
    const auto add = [&](const EingabeFeld& edit) {
        const auto index = table.FieldIndex(edit.FieldName());
        if (index && std::find(columns.begin(), columns.end(), *index) == columns.end()) {
            columns.push_back(*index);
            titles << view.FieldTitle(edit);
            numbers.push_back(edit.IsAddressNumber());
        }
    };
    const auto& fields = view.Fields();
    if (keyField >= 0 && keyField < int(fields.size()))
        add(*fields[size_t(keyField)].edit);
    for (int role : {1, 3, 4, 12, 15, 11}) {
        for (const FensterView::Field& field : fields) {
            if (field.edit->Role() == role && field.edit->Group() == 0) {
                add(*field.edit);
                break;
            }
        }
    }
    for (const FensterView::Field& field : fields)
        if (field.edit->IsAddressNumber())
            add(*field.edit);
    return columns;
}

} // namespace

AdressAuswahlListe::AdressAuswahlListe(FensterView& view, AdressTabelle& table, int keyField,
                                       const QString& title, std::vector<std::uint32_t> recNos)
    : LResizableDialog(676, &view)
    , m_list(new AuswahlAnsicht(this))
    , m_recNos(std::move(recNos))
{
    setWindowTitle(title);
    QStringList titles;
    std::vector<bool> numbers;
    const std::vector<int> columns = ColumnsOf(view, table, keyField, titles, numbers);
    auto* model = new AuswahlModell(table, columns, titles, numbers, m_recNos);
    model->setParent(this);
    // The rows' height is set while there are none: set on a million rows, it goes through each.
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_list->setModel(model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_list->setAlternatingRowColors(true);
    m_list->setWordWrap(false);
    m_list->horizontalHeader()->setMinimumSectionSize(fontMetrics().averageCharWidth() * 4);
    for (const int column : columns) {
        const dbase::Field& field = table.Fields()[size_t(column)];
        m_digits.push_back(field.type == dbase::FieldType::Numeric ||
                                   field.type == dbase::FieldType::Float
                               ? field.length
                               : 0);
    }
    connect(m_list->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
        if (!m_fitting && column != m_list->model()->columnCount() - 1)
            m_userWidths = true;
    });
    // Rows scrolled into view are measured too: a longer text further down widens its column
    // as long as the user has not set the widths himself.
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!m_userWidths && m_measured && MeasureRowsInView())
            FitColumns();
    });
    connect(m_list, &QTableView::doubleClicked, this, &AdressAuswahlListe::accept);

    auto* buttons = m_buttons = new QDialogButtonBox(this);
    QPushButton* go = buttons->addButton(text::PickListGoTo, QDialogButtonBox::AcceptRole);
    buttons->addButton(text::PickListClose, QDialogButtonBox::RejectRole);
    go->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &AdressAuswahlListe::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &AdressAuswahlListe::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    resize(720, 380);
    if (!m_recNos.empty())
        m_list->selectRow(0);
    m_list->setFocus();
}

AdressAuswahlListe::~AdressAuswahlListe() = default;

bool AdressAuswahlListe::MeasureRow(int row)
{
    bool wider = false;
    const int grid = m_list->showGrid() ? 1 : 0;
    for (int column = 0; column < int(m_needs.size()); ++column) {
        const int need =
            m_list->sizeHintForIndex(m_list->model()->index(row, column)).width() + grid;
        if (need > m_needs[size_t(column)]) {
            m_needs[size_t(column)] = need;
            wider = true;
        }
    }
    return wider;
}

bool AdressAuswahlListe::MeasureRowsInView()
{
    const int rows = m_list->model()->rowCount();
    if (rows == 0)
        return false;
    const int top = std::max(0, m_list->rowAt(0));
    const int bottom = m_list->rowAt(m_list->viewport()->height() - 1);
    bool wider = false;
    for (int row = top; row <= (bottom < 0 ? rows - 1 : bottom); ++row)
        wider = MeasureRow(row) || wider;
    return wider;
}

void AdressAuswahlListe::MeasureColumns()
{
    // The headings, a number column its field's widest number, the rows in view and a few rows
    // spread over the list: a long list opens at once and is seldom widened while scrolled.
    QHeaderView& header = *m_list->horizontalHeader();
    const QFontMetrics metrics = m_list->fontMetrics();
    m_needs.clear();
    for (int column = 0; column < m_list->model()->columnCount(); ++column) {
        const int digits = m_digits[size_t(column)];
        const int number = digits > 0 ? metrics.horizontalAdvance(QString(digits, u'0')) +
                                            2 * metrics.averageCharWidth()
                                      : 0;
        m_needs.push_back(std::max(header.sectionSizeHint(column), number));
    }
    MeasureRowsInView();
    constexpr int spread = 64;
    const int rows = m_list->model()->rowCount();
    for (int sample = 0; rows > 0 && sample < std::min(rows, spread); ++sample)
        MeasureRow(int(qint64(sample) * (rows - 1) / std::max(1, std::min(rows, spread) - 1)));
    m_measured = true;
}

void AdressAuswahlListe::FitColumns()
{
    if (m_userWidths || !m_list->isVisible())
        return;
    // Rows that come into view as the list grows taller are measured too.
    if (!m_measured)
        MeasureColumns();
    else
        MeasureRowsInView();
    m_fitting = true;
    // Each column shows its heading and the texts measured whole; when they do not all fit,
    // the wide ones share what is left. Room beyond every need goes to all columns in proportion
    // to their needs, so that none stands squeezed to its text beside one wide last column.
    const int least = m_list->horizontalHeader()->minimumSectionSize();
    const int room = m_list->viewport()->width();
    const bool spare = std::accumulate(m_needs.begin(), m_needs.end(), 0) <= room;
    const std::vector<int> widths =
        ShareColumnWidths(m_needs, room, m_needs.empty() ? 0 : m_needs.size() - 1,
                          spare ? m_needs : std::vector<int>{});
    for (size_t column = 0; column < widths.size(); ++column)
        m_list->setColumnWidth(int(column), std::max(widths[column], least));
    m_fitting = false;
}

void AdressAuswahlListe::showEvent(QShowEvent* event)
{
    LResizableDialog::showEvent(event);
    if (!m_widened) {
        m_widened = true;
        WidenForColumns();
    }
    FitColumns();
}

void AdressAuswahlListe::WidenForColumns()
{
    // A list whose columns want more than it opens with grows to show them whole, as far as the
    // screen allows, rather than cut them; a width the user kept stays.
    const QRect area = screen() ? screen()->availableGeometry() : QRect();
    if (!area.isValid() || Settings().Int(GetProfileSection(), u"CX", 0) > 0)
        return;
    layout()->activate();
    MeasureColumns();
    int needed = 2 * m_list->frameWidth() +
                 style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    for (const int need : m_needs)
        needed += need;
    const int besides = width() - m_list->width();
    const QSize frame = (frameGeometry().size() - size()).expandedTo(QSize(16, 48));
    const int wanted = std::min(needed + besides, area.width() - frame.width());
    const int opened = width();
    if (wanted <= opened)
        return;
    // It grows about its middle and stays on the screen.
    resize(wanted, height());
    move(std::clamp(x() - (wanted - opened) / 2, area.left(),
                    area.right() + 1 - wanted - frame.width()),
         y());
}

void AdressAuswahlListe::resizeEvent(QResizeEvent* event)
{
    LResizableDialog::resizeEvent(event);
    FitColumns();
}

void AdressAuswahlListe::OfferSave()
{
    QPushButton* save =
        m_buttons->addButton(command::SaveRecord.MenuText(), QDialogButtonBox::ActionRole);
    connect(save, &QPushButton::clicked, this, [this] { done(Save); });
}

void AdressAuswahlListe::accept()
{
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    if (rows.size() != 1) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    m_chosen = m_recNos[size_t(rows.front().row())];
    LResizableDialog::accept();
}
