/*
 * Builds the bar from a QToolBox whose pages are list widgets, one for each folder. AddFolder sets
 * up a page and forwards its clicks, InsertItem fills it, and the item queries work on the page
 * that is open. FolderList is the one way to a page, and its null result is how an unknown folder,
 * or a bar without folders, is caught. Large items depend on the bar's width and are measured
 * again on each insertion and resize.
 */
#include "foundation/controls/launcher/LOutBarCtrl.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QToolBox>
#include <QVBoxLayout>

#include <algorithm>

LOutBarCtrl::LOutBarCtrl(QWidget* parent, int barStyle)
    : QWidget(parent)
    , m_folders(new QToolBox(this))
    , m_style(barStyle)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_folders);
    setMinimumWidth(96);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

int LOutBarCtrl::AddFolder(const QString& name, int userData)
{
    auto* list = new QListWidget(m_folders);
    const bool small = m_style & SmallIcons;
    list->setViewMode(small ? QListView::ListMode : QListView::IconMode);
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(false);
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setWordWrap(true);
    list->setIconSize(small ? QSize(16, 16) : QSize(32, 32));
    list->setSpacing(small ? 5 : 4);
    list->setUniformItemSizes(false);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without the SelectionMode style no item can be selected, so SelItem then gives -1 even after
    // a click.
    list->setSelectionMode(m_style & SelectionMode ? QAbstractItemView::SingleSelection
                                                   : QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setMouseTracking(true);
    // Light labels on the dark shadow colour of the bar.
    QPalette colours = list->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Dark));
    // BrightText is used only where the palette makes it light (lightness above 128 of 255);
    // otherwise the labels are white, to stay readable on the dark base.
    colours.setColor(QPalette::Text, colours.color(QPalette::BrightText).lightness() > 128
                                         ? colours.color(QPalette::BrightText)
                                         : QColor(Qt::white));
    list->setPalette(colours);
    connect(list, &QListWidget::clicked, this, [this, list](const QModelIndex& index) {
        if (m_folders->currentWidget() == list)
            emit ItemClicked(index.row());
    });
    m_folderData.push_back(userData);
    const int index = m_folders->addItem(list, name);
    // A folder without a name (the only one of a bar) has no button: it would stand as an empty
    // strip above the items.
    if (name.isEmpty()) {
        // Only direct children are searched, which are the tool box's own folder buttons, not
        // buttons inside a page.
        for (QAbstractButton* button :
             m_folders->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            button->setVisible(!button->text().isEmpty());
    }
    return index;
}

int LOutBarCtrl::InsertItem(int folder, int position, const QString& text, const QIcon& icon,
                            int userData)
{
    QListWidget* list = FolderList(folder);
    if (!list)
        return -1;
    if (position < 0 || position > list->count())
        position = list->count();
    auto* item = new QListWidgetItem(icon, text);
    item->setData(Qt::UserRole, userData);
    item->setTextAlignment(m_style & SmallIcons ? Qt::AlignLeft | Qt::AlignVCenter
                                                : Qt::AlignHCenter | Qt::AlignTop);
    // The item is created without a list; from here the list owns and deletes it.
    list->insertItem(position, item);
    if (m_style & SmallIcons)
        item->setSizeHint(QSize(-1, 24));
    else
        SizeItems(list);
    return position;
}

void LOutBarCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_style & SmallIcons)
        return;
    // Each large item takes the bar's width: its icon above up to two lines of label.
    for (int folder = 0; folder < m_folders->count(); ++folder)
        SizeItems(FolderList(folder));
}

void LOutBarCtrl::SizeItems(QListWidget* list) const
{
    const int lines = 2 * list->fontMetrics().lineSpacing();
    // With a viewport 96 wide and a spacing of 4 an item is 96 - 8 = 88 wide; with a line spacing
    // of 15 it is 32 + 30 + 10 = 72 high. A very narrow bar still gives items 40 wide.
    const QSize size(std::max(40, list->viewport()->width() - 2 * list->spacing()),
                     list->iconSize().height() + lines + 10);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSizeHint(size);
}

QSize LOutBarCtrl::minimumSizeHint() const
{
    QSize size = QWidget::minimumSizeHint();
    const QListWidget* list = FolderList(SelFolder());
    if (!list)
        return size;
    // Three items of 72 with a spacing of 4 need 8 + 3 * 76 = 236, before the folder buttons are
    // added.
    int height = 2 * list->spacing();
    for (int i = 0; i < list->count(); ++i)
        height += list->item(i)->sizeHint().height() + list->spacing();
    for (const QAbstractButton* button :
         m_folders->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        height += button->isHidden() ? 0 : button->sizeHint().height();
    size.setHeight(std::max(size.height(), height));
    return size;
}

void LOutBarCtrl::SetSelFolder(int folder)
{
    // An unknown folder changes nothing. Opening a folder, even the one already open, scrolls it
    // to the top and drops its mark.
    if (QListWidget* list = FolderList(folder)) {
        m_folders->setCurrentIndex(folder);
        list->scrollToTop();
        list->clearSelection();
    }
}

void LOutBarCtrl::SetSelItem(int item)
{
    if (QListWidget* list = FolderList(SelFolder()); list && item >= 0 && item < list->count())
        list->setCurrentRow(item);
}

int LOutBarCtrl::SelItem() const
{
    const QListWidget* list = FolderList(SelFolder());
    // The current item can outlive its selection, as after clearSelection in SetSelFolder, so
    // being current is not enough to count as marked.
    return list && list->currentItem() && list->currentItem()->isSelected() ? list->currentRow()
                                                                            : -1;
}

int LOutBarCtrl::SelFolder() const
{
    return m_folders->currentIndex();
}

QString LOutBarCtrl::GetItemText(int item) const
{
    const QListWidget* list = FolderList(SelFolder());
    return list && item >= 0 && item < list->count() ? list->item(item)->text() : QString();
}

int LOutBarCtrl::ItemData(int item) const
{
    const QListWidget* list = FolderList(SelFolder());
    // 0 stands for an index outside the folder, but also for an item inserted with the default
    // userData.
    return list && item >= 0 && item < list->count() ? list->item(item)->data(Qt::UserRole).toInt()
                                                     : 0;
}

QListWidget* LOutBarCtrl::FolderList(int folder) const
{
    // The tool box gives null for an index out of range, -1 included, and the cast passes it on;
    // callers that take an index from outside have to check for it.
    return qobject_cast<QListWidget*>(m_folders->widget(folder));
}
