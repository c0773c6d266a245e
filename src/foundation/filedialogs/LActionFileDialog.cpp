/*
 * Passes its arguments on to the shared dialog, then relabels the accept button; an empty caption
 * keeps the label already there.
 */
#include "foundation/filedialogs/LActionFileDialog.h"

LActionFileDialog::LActionFileDialog(QWidget* parent, bool openMode, PreviewKind preview,
                                     const QString& startFolder, const QString& okCaption)
    : LFileDialog(openMode, preview, startFolder, {}, {}, {}, parent)
{
    if (!okCaption.isEmpty())
        setLabelText(QFileDialog::Accept, okCaption);
}
