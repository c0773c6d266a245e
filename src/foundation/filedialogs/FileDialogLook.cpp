#include "foundation/filedialogs/FileDialogLook.h"

#include "resources/texts/FileDialogs.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

void ApplyProgramLook(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLabelText(QFileDialog::LookIn, text::LookInLabel);
    dialog.setLabelText(QFileDialog::FileName, text::FileNameLabel);
    dialog.setLabelText(QFileDialog::FileType, text::FileTypeLabel);
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        const int widths[] = {230, 80, 120, 130};
        for (int column = 0; column < 4; ++column)
            details->header()->resizeSection(column, widths[column]);
    }
}
