// A file dialog whose OK button carries a caption given by the caller, such as "Übernehmen".
#pragma once

#include "foundation/filedialogs/LFileDialog.h"

class LActionFileDialog : public LFileDialog
{
public:
    LActionFileDialog(QWidget* parent, bool openMode, PreviewKind preview,
                      const QString& startFolder, const QString& okCaption);
};
