#include "addresswindow/lists/AdressAuswahlListe.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/FieldValue.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "foundation/GermanText.h"
#include "foundation/Messages.h"
#include "resources/texts/AddressWindow.h"

#include <QAbstractTableModel>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The rows of the list: one record each, its columns read when the row is shown.
class AuswahlModell : public QAbstractTableModel
{
public:
    AuswahlModell(AdressTabelle& table, std::vector<int> columns,
                  const std::vector<std::uint32_t>& recNos)
        : m_table(table)
        , m_columns(std::move(columns))
        , m_recNos(recNos)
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
        return FieldNameToDisplayName(
            QString::fromStdString(m_table.Fields()[size_t(m_columns[size_t(section)])].name));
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
        return FieldValue::Shown(m_table.Fields()[size_t(field)], table.Record().Bytes(field));
    }

private:
    AdressTabelle& m_table;
    std::vector<int> m_columns;
    const std::vector<std::uint32_t>& m_recNos;
};

// The searched field, then the form's name and place fields, each table field once.
std::vector<int> ColumnsOf(const FensterView& view, const AdressTabelle& table, int keyField)
{
    std::vector<int> columns;
    const auto add = [&](const EingabeFeld& edit) {
        const auto index = table.FieldIndex(edit.FieldName());
        if (index && std::find(columns.begin(), columns.end(), *index) == columns.end())
            columns.push_back(*index);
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
    return columns;
}

} // namespace

AdressAuswahlListe::AdressAuswahlListe(FensterView& view, AdressTabelle& table, int keyField,
                                       const QString& title, std::vector<std::uint32_t> recNos)
    : LResizableDialog(676, &view)
    , m_list(new QTableView(this))
    , m_recNos(std::move(recNos))
{
    setWindowTitle(title);
    auto* model = new AuswahlModell(table, ColumnsOf(view, table, keyField), m_recNos);
    model->setParent(this);
    m_list->setModel(model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_list->setAlternatingRowColors(true);
    for (int column = 0; column < model->columnCount({}); ++column)
        m_list->setColumnWidth(column, 150);
    connect(m_list, &QTableView::doubleClicked, this, &AdressAuswahlListe::accept);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* go = buttons->addButton(text::PickListGoTo, QDialogButtonBox::AcceptRole);
    buttons->addButton(text::PickListClose, QDialogButtonBox::RejectRole);
    go->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &AdressAuswahlListe::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &AdressAuswahlListe::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    resize(640, 360);
    if (!m_recNos.empty())
        m_list->selectRow(0);
    m_list->setFocus();
}

AdressAuswahlListe::~AdressAuswahlListe() = default;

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
