// Chooses a folder in the program's file dialog, with its places bar: a folder field follows the
// folder shown, and "Auswählen" checks the typed or shown folder, offers to create a missing one
// and ends with it.
#pragma once

#include "foundation/filedialogs/LFileDialog.h"

class LDirDialog : public LFileDialog
{
    Q_OBJECT

public:
    // Without showFiles only folders are listed; a filter lists the files it names.
    LDirDialog(bool showFiles, const QString& startFolder, const QStringList& nameFilters = {},
               QWidget* parent = nullptr);

    // The accepted folder with a closing "/"; empty until OK.
    const QString& GetFolderPath() const { return m_chosen; }
    QLineEdit* FolderField() const;

    void accept() override;

private:
    QString m_chosen;
};
