/*
 * Builds the three-column list, fills it row by row and then sizes the dialog round it.
 * FitArchiveDialog measures the rows and columns as they stand when it is called and fixes the
 * heights, so the rows have to be added first.
 */
#include "backup/ArchiveFileList.h"

#include "foundation/LLocale.h"
#include "foundation/Numbers.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "resources/texts/Backup.h"

#include <QDialog>
#include <QHeaderView>
#include <QIcon>
#include <QLayout>
#include <QScreen>
#include <QStyle>

#include <algorithm>

LListCtrl* NewArchiveFileList(QWidget* parent)
{
    auto* list = new LListCtrl(parent);
    list->InsertColumn(0, text::ColumnFileName, Qt::AlignLeft, 250);
    list->InsertColumn(1, text::ColumnSize, Qt::AlignRight, 95);
    list->InsertColumn(2, text::ColumnChanged, Qt::AlignCenter, 120);
    // Sizes sort by their bytes, dates by their day, never as the texts they show.
    list->AddNumericColumn(1);
    list->AddNumericColumn(2);
    list->horizontalHeader()->setStretchLastSection(true);
    return list;
}

void FitArchiveDialog(QDialog& dialog, LListCtrl& list)
{
    constexpr int kFewestRowsShown = 3;
    constexpr int kMostRowsShown = 12;
    constexpr int kWidth = 520;
    // Two files still get the height of three rows, and forty get twelve. An empty list has no row
    // to measure, so the header's default section size stands in.
    int rows = std::clamp(list.GetItemCount(), kFewestRowsShown, kMostRowsShown);
    const int rowHeight =
        list.GetItemCount() > 0 ? list.rowHeight(0) : list.verticalHeader()->defaultSectionSize();
    // Takes rows by reference, so the loop below only has to lower it and call this again.
    const auto fitRows = [&] {
        list.setFixedHeight(list.horizontalHeader()->sizeHint().height() + rows * rowHeight +
                            2 * list.frameWidth());
    };
    fitRows();
    int columns = 0;
    for (int column = 0; column < list.ColumnCount(); ++column)
        columns += list.columnWidth(column);
    // Leaves room for the vertical scroll bar beside the columns. The layout's minimum width, read
    // below, takes this up, and so wide columns push the dialog past kWidth.
    list.setMinimumWidth(columns + 2 * list.frameWidth() +
                         list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list));
    QLayout* layout = dialog.layout();
    const auto height = [&](int width) {
        // The list's height changes between calls; a size the layout had cached would hide that
        // from the loop.
        layout->invalidate();
        layout->activate();
        return layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                           : layout->sizeHint().height();
    };
    layout->activate();
    const int width = std::max(kWidth, layout->minimumSize().width());
    // At a large scale the list gives up rows (they scroll) before the dialog leaves the screen;
    // the window manager's title bar needs about two lines of text above it.
    const QScreen* screen = dialog.screen();
    const int room = screen
                         ? screen->availableGeometry().height() - 2 * dialog.fontMetrics().height()
                         : QWIDGETSIZE_MAX;
    // Ends at three rows even if the dialog is still too tall.
    while (rows > kFewestRowsShown && height(width) > room) {
        --rows;
        fitRows();
    }
    dialog.setFixedSize(width, height(width));
}

int AddArchiveFile(LListCtrl& list, const QString& name, std::uint64_t size, const QDate& changed)
{
    // A size of 0 shows as a blank cell but still sorts as 0.
    const int row = list.AddItem({name, size ? FormatByteSize(double(size), false) : QString(),
                                  changed.isValid() ? LLocale::FormatDate(changed) : QString()});
    list.SetItemImage(row, QIcon::fromTheme(QStringLiteral("text-x-generic")));
    list.SetItemSortKey(row, 1, QString::number(size));
    // 5 March 2024 becomes 20240305, so numeric order is calendar order; an invalid date sorts as
    // 0, below the real ones.
    list.SetItemSortKey(row, 2,
                        changed.isValid() ? changed.toString(QStringLiteral("yyyyMMdd"))
                                          : QStringLiteral("0"));
    return row;
}

QString Padded(const QString& text)
{
    return u' ' + text + u' ';
}
