// Asks how an address file is backed up (the archive, who makes the backup, its date, a remark
// and an optional password), lists the files that go into the archive, and runs the backup with
// its progress window.
#pragma once

#include "foundation/dialogs/LDialog.h"

#include <QString>

class DateLineEdit;
class FensterDoc;
class LEllipsisLabel;
class LListCtrl;
class QLabel;
class QLineEdit;

class SicherungDialog : public LDialog
{
    Q_OBJECT

public:
    SicherungDialog(FensterDoc& doc, QWidget* parent);

    void accept() override;

    // True when the path is a file the program has open, or a file of an open address file.
    static bool IsOpenInProgram(const QString& path);

private:
    void FillFiles();
    void OnChooseArchive();
    void OnPassword();

    FensterDoc& m_doc;
    LListCtrl* m_files;
    LEllipsisLabel* m_folder;
    QLabel* m_total;
    LEllipsisLabel* m_archiveLabel;
    QLineEdit* m_recorder;
    DateLineEdit* m_date;
    QLineEdit* m_remark;
    QString m_archive;
    QString m_password;
    bool m_overwriteConfirmed = false;
};
