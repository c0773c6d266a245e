// The dialog that chooses documents of common office, web, sound, video and picture types, such
// as the documents linked to a record or the attachments of an e-mail; with picture and text
// preview. Opening remembers the folder and type in the program user's section.
#pragma once

#include "foundation/filedialogs/FileTypeFilters.h"
#include "foundation/filedialogs/LFileDialog.h"

class LDocumentFileDialog : public LFileDialog
{
public:
    // documentType -1 takes the remembered type; userSection is the program user's section of
    // the settings.
    LDocumentFileDialog(bool openMode, int documentType, const QString& userSection,
                        QWidget* parent = nullptr);

    bool DoModal();
    int DocumentType() const { return m_type; }

    static TypeList Types();

private:
    QString m_section;
    int m_type;
};
