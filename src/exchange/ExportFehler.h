// How every export format tells the user that its file could not be built: the same text, the
// file the user chose, why, what to do about a full disk, and whether an older file of that name
// was left as it was.
#pragma once

#include "dbase/Error.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

// The target and the files that belong to it as they stood before an export wrote anything, so
// that a failure can tell the user who confirmed replacing the target that it is still there.
class ExportVorher
{
public:
    ExportVorher() = default;
    // files: the target first, then the files beside it that the export writes too.
    explicit ExportVorher(const QStringList& files);

    // True when the target stood there before and it and every file beside it are as they were.
    bool Unchanged() const;

private:
    struct Stand
    {
        QString path;
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;

        static Stand Of(const QString& path);
        bool operator==(const Stand&) const = default;
    };
    std::vector<Stand> m_files;
};

// Shows "Fehler während des Aufbaus der Exportdatei!" with the target on a line of its own, then
// the reason when known, that an older target the failure left as it was is unchanged, and how to
// go on. A full disk, a folder or medium that takes no file and a missing folder, which the user
// can mend, have the warning icon and their advice; any other failure the error icon.
void ShowExportFailure(const QString& target, const QString& reason = {},
                       const ExportVorher& before = {});

// While it lives, the failure an export's writer tells waits until Show(), which the run calls
// once the writer has closed and removed what it had begun: the message that asks for room comes
// when the partial file no longer holds it. Only the first failure is kept; the destructor shows
// one still waiting.
class ExportFehlerAufschub
{
public:
    ExportFehlerAufschub();
    ~ExportFehlerAufschub();
    ExportFehlerAufschub(const ExportFehlerAufschub&) = delete;
    ExportFehlerAufschub& operator=(const ExportFehlerAufschub&) = delete;

    void Show();

private:
    friend void ShowExportFailure(const QString&, const QString&, const ExportVorher&);
    ExportFehlerAufschub* m_outer = nullptr;
    QString m_text;
    bool m_warning = false;
};

// Why writing the file at `written` (the one being built, never an older file of the user's)
// failed: the disk being full in the program's words, a missing folder or right, else nothing.
// An engine error that says the disk is full settles it without a look at the file.
QString ExportFailureReason(const QString& written, const dbase::Error& error = {});
