#include "maskdesigner/FeldEigenschaftenDialog.h"

#include "foundation/dialogs/LButtonBox.h"
#include "maskdesigner/FeldRollen.h"
#include "maskdesigner/MaskeDesignerDoc.h"
#include "platform/Settings.h"
#include "resources/texts/Common.h"
#include "resources/texts/Designer.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kDialogId = 692;
const QString kSection = QStringLiteral("Dialogs\\2b4");

} // namespace

FeldEigenschaftenDialog::FeldEigenschaftenDialog(MaskeDesignerDoc& document, int index,
                                                 QWidget* parent)
    : LResizableDialog(kDialogId, parent)
    , m_doc(document)
    , m_index(index)
    , m_search(new QCheckBox(text::QuickSearchOption, this))
    , m_tree(new QTreeWidget(this))
{
    setWindowTitle(text::FieldPropertiesTitle);
    const MaskObject& record = m_doc.Content().objects[std::size_t(index)].record;
    const bool number = record.kind == MaskKind::AddressNumber;
    const bool dialog = m_doc.DialogMode();
    m_tree->setHeaderHidden(true);
    m_tree->setMinimumSize(300, 320);
    const Settings settings;
    int item = 0;
    const int wanted = number ? 1 : FeldRollen::ItemOf(record.role, record.roleSet, dialog);
    for (const FeldRollen::Group& group : FeldRollen::Groups(dialog)) {
        auto* top = new QTreeWidgetItem(m_tree, {group.title.Str()});
        top->setFlags(Qt::ItemIsEnabled);
        const bool open =
            number ? group.title.id == text::RolesGeneral.id
                   : settings.Int(kSection, group.title.Str(), group.expanded ? 32 : 0) != 0;
        for (const FeldRollen::Item& role : group.items) {
            auto* child = new QTreeWidgetItem(top, {u' ' + role.name.Str()});
            child->setData(0, Qt::UserRole, ++item);
            child->setCheckState(0, Qt::Unchecked);
            if (item == wanted)
                Check(child);
        }
        top->setExpanded(open || (m_checked && m_checked->parent() == top));
    }
    m_tree->setEnabled(!number);
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* clicked) {
        if (clicked->parent())
            Check(clicked);
    });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* clicked) {
        if (clicked->parent()) {
            Check(clicked);
            accept();
        }
    });
    m_search->setChecked(record.quickSearch);
    const bool searchable =
        !dialog && (record.kind == MaskKind::Edit || number) && record.type == 0;
    m_search->setEnabled(record.quickSearch || searchable);

    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_search);
    layout->addWidget(m_tree, 1);
    layout->addWidget(buttons);
    ShowSizeGrip(true);
}

void FeldEigenschaftenDialog::Check(QTreeWidgetItem* item)
{
    if (m_checked)
        m_checked->setCheckState(0, Qt::Unchecked);
    m_checked = item;
    item->setCheckState(0, Qt::Checked);
    m_tree->setCurrentItem(item);
}

void FeldEigenschaftenDialog::accept()
{
    int code = 0, group = 0;
    if (!m_checked || !FeldRollen::RoleOf(m_checked->data(0, Qt::UserRole).toInt(),
                                          m_doc.DialogMode(), code, group))
        return;
    if (m_doc.DialogMode())
        group = 9;
    MaskObject& record = m_doc.Content().objects[std::size_t(m_index)].record;
    if (record.quickSearch != m_search->isChecked() || record.role != code ||
        record.roleSet != group) {
        record.quickSearch = m_search->isChecked();
        record.role = code;
        record.roleSet = group;
        m_doc.RecordChange(text::StepFieldProperties);
        m_doc.Refresh();
    }
    // The groups open next time as the user left them.
    if (m_tree->isEnabled()) {
        Settings settings;
        for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* top = m_tree->topLevelItem(i);
            settings.SetValue(kSection, top->text(0), top->isExpanded() ? 32 : 0);
        }
    }
    LResizableDialog::accept();
}
