#include "maskdesigner/FeldReihenfolgeDialog.h"

#include "foundation/dialogs/LButtonBox.h"
#include "maskdesigner/MaskeDesignerDoc.h"
#include "resources/texts/Common.h"
#include "resources/texts/Designer.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

FeldReihenfolgeDialog::FeldReihenfolgeDialog(MaskeDesignerDoc& document, QWidget* parent)
    : LResizableDialog(693, parent)
    , m_doc(document)
    , m_list(new QListWidget(this))
{
    setWindowTitle(text::FieldOrderTitle);
    // Every data field of the card, in its order; a gap in the numbering hides none.
    std::vector<int> fields;
    const auto& objects = m_doc.Content().objects;
    for (int i = 0; i < int(objects.size()); ++i) {
        const MaskeObjekt& object = objects[std::size_t(i)];
        if (object.IsDataObject() && object.record.card == m_doc.CurrentCard())
            fields.push_back(i);
    }
    std::stable_sort(fields.begin(), fields.end(), [&objects](int a, int b) {
        return objects[std::size_t(a)].tabOrder < objects[std::size_t(b)].tabOrder;
    });
    for (const int index : fields) {
        auto* item = new QListWidgetItem(objects[std::size_t(index)].record.field, m_list);
        item->setData(Qt::UserRole, index);
    }
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setDefaultDropAction(Qt::MoveAction);
    m_list->setAlternatingRowColors(true);
    m_list->setMinimumSize(220, 260);
    m_list->setCurrentRow(0);

    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, Qt::Vertical, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    ShowSizeGrip(true);
}

int FeldReihenfolgeDialog::Count() const
{
    return m_list->count();
}

void FeldReihenfolgeDialog::accept()
{
    auto& objects = m_doc.Content().objects;
    bool changed = false;
    for (int row = 0; row < m_list->count(); ++row) {
        const int index = m_list->item(row)->data(Qt::UserRole).toInt();
        if (index >= 0 && index < int(objects.size()) &&
            objects[std::size_t(index)].tabOrder != row) {
            objects[std::size_t(index)].tabOrder = row;
            changed = true;
        }
    }
    if (changed) {
        m_doc.RecordChange(text::StepTabOrder);
        m_doc.Refresh();
    }
    LResizableDialog::accept();
}
