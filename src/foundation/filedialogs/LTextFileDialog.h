// The dialog that opens, inserts and saves word-processor documents, with text preview. It
// remembers its last folder and type for opening and for saving.
#pragma once

#include "foundation/filedialogs/FileTypeFilters.h"
#include "foundation/filedialogs/LFileDialog.h"

class LTextFileDialog : public LFileDialog
{
public:
    // documentType -1 takes the remembered type; lettersOnly offers only letter templates.
    LTextFileDialog(QWidget* parent, bool openMode, int documentType = -1, bool insertMode = false,
                    bool lettersOnly = false);

    // A save dialog that leaves out the letter templates, for a user who may not write them.
    void LeaveOutTemplates() { m_withoutTemplates = true; }
    // A save dialog that offers this file, in its folder, in place of the remembered folder and
    // an empty name: the name a failed save was given is not typed again.
    void Propose(const QString& path) { m_proposal = path; }

    // True after OK; the document type is then the chosen format, in a save dialog the format
    // that the typed name's extension names when it names one offered format alone.
    bool DoModal();
    int DocumentType() const { return m_type; }
    // The folder that opening starts in: the one remembered, else the program folder.
    static QString OpenFolder();

    TypeList Types() const;

private:
    bool m_insert;
    bool m_lettersOnly;
    bool m_withoutTemplates = false;
    int m_type;
    QString m_proposal;
};
