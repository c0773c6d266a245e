#include "backup/ArchiveFileList.h"

#include "foundation/LLocale.h"
#include "foundation/Numbers.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "resources/texts/Backup.h"

#include <QHeaderView>
#include <QIcon>

LListCtrl* NewArchiveFileList(QWidget* parent)
{
    auto* list = new LListCtrl(parent);
    list->InsertColumn(0, text::ColumnFileName, Qt::AlignLeft, 250);
    list->InsertColumn(1, text::ColumnSize, Qt::AlignRight, 95);
    list->InsertColumn(2, text::ColumnChanged, Qt::AlignCenter, 120);
    // Sizes sort by their bytes, dates by their day, never as the texts they show.
    list->AddNumericColumn(1);
    list->AddNumericColumn(2);
    list->setMinimumHeight(180);
    list->horizontalHeader()->setStretchLastSection(true);
    return list;
}

int AddArchiveFile(LListCtrl& list, const QString& name, std::uint64_t size, const QDate& changed)
{
    const int row = list.AddItem({name, size ? FormatByteSize(double(size), false) : QString(),
                                  changed.isValid() ? LLocale::FormatDate(changed) : QString()});
    list.SetItemImage(row, QIcon::fromTheme(QStringLiteral("text-x-generic")));
    list.SetItemSortKey(row, 1, QString::number(size));
    list.SetItemSortKey(row, 2,
                        changed.isValid() ? changed.toString(QStringLiteral("yyyyMMdd"))
                                          : QStringLiteral("0"));
    return row;
}

QString Padded(const QString& text)
{
    return u' ' + text + u' ';
}
