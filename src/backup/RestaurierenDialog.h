// Shows what a backup archive holds (its files, who made it, when, the remark), lets the user
// choose the folder to restore into, and restores there with its progress window.
#pragma once

#include "backup/Sicherungskopf.h"
#include "foundation/dialogs/LDialog.h"

#include <QIcon>
#include <QString>

class LEllipsisLabel;
class LListCtrl;

class RestaurierenDialog : public LDialog
{
    Q_OBJECT

public:
    RestaurierenDialog(const QString& archive, Sicherungskopf header, QWidget* parent);

    void accept() override;

    // The sign that marks a damaged entry of the list and the line under it: one drawing, scaled
    // alike at every scale of the screen.
    static QIcon DamageSign();

    // After acceptance: whether every file was restored, and the restored address table.
    bool Succeeded() const { return m_succeeded; }
    const QString& RestoredPath() const { return m_restoredPath; }

private:
    void OnChooseFolder();

    QString m_archive;
    Sicherungskopf m_header;
    QString m_folder;
    LEllipsisLabel* m_folderLabel;
    bool m_nameDamaged = false; // the list shows a file's name damaged: nothing is restored
    bool m_succeeded = false;
    QString m_restoredPath;
};
