// "Mehrfachbrief...": the template and the records a mail merge writes to. On OK the template
// is a letter template and, in serial e-mail mode, the file has an e-mail field.
#pragma once

#include "addressfile/range/DatenbereichDialog.h"

class FensterDoc;
class QComboBox;

class MehrfachbriefDialog : public DatenbereichDialog
{
    Q_OBJECT

public:
    MehrfachbriefDialog(FensterDoc& doc, bool serienEMail, const QString& vorlage);

    QString Vorlage() const;
    void accept() override;

    // The choice the dialog starts with: the marked rows, else the found ones, else all.
    static Datenbereich Vorbelegung(FensterDoc& doc);

private:
    void OnTemplateFile();

    FensterDoc& m_doc;
    bool m_serienEMail;
    QComboBox* m_vorlage;
};
