// The launcher bar at the side of several windows: a column of folder buttons, one of them open,
// whose items stand as large icons with a label on a dark background. A click on an item (press
// and release on the same item) is reported with the item's index in the open folder. The bar
// asks for the height that shows every item of the open folder below the folder buttons.
#pragma once

#include <QWidget>

class QListWidget;
class QToolBox;

class LOutBarCtrl : public QWidget
{
    Q_OBJECT

public:
    enum Style
    {
        SmallIcons = 0x1,
        SelectionMode = 0x200, // a clicked item stays marked
    };

    explicit LOutBarCtrl(QWidget* parent = nullptr, int barStyle = 0);

    int AddFolder(const QString& name, int userData = 0);
    // The position used: a negative one, or one beyond the end, appends.
    int InsertItem(int folder, int position, const QString& text, const QIcon& icon,
                   int userData = 0);
    void SetSelFolder(int folder);
    int SelFolder() const;
    // Marks the item of the open folder whose page is shown, as a click would; reports nothing.
    void SetSelItem(int item);
    int SelItem() const;
    // The text of an item of the open folder; empty for an index outside it.
    QString GetItemText(int item) const;
    int ItemData(int item) const;
    QListWidget* FolderList(int folder) const;

    QSize minimumSizeHint() const override;

signals:
    void ItemClicked(int item);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SizeItems(QListWidget* list) const;

    QToolBox* m_folders;
    int m_style;
    std::vector<int> m_folderData;
};
