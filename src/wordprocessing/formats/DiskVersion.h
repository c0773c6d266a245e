// The file a window last read or saved, as it was then. Before the window writes that file again
// it asks when another user or program changed, deleted or renamed it meanwhile, so that a save
// never replaces another's work without a word.
#pragma once

#include <QByteArray>
#include <QString>

class DiskVersion
{
public:
    // Remembers the file as the disk holds it now.
    void Remember(const QString& path);
    void Forget();

    // True when the file may be written: it is not the one remembered, it is still as it was,
    // or the user answered "Ja" to replacing what is there now (or to making it anew). "Nein"
    // and "Abbrechen" leave the file as the other wrote it and the text in the window. `named`
    // tells that the user chose the file in a save dialog just now: "Nein" then leaves him to
    // save under another name, not to use Speichern als, which he has just used.
    bool MaySaveOver(const QString& path, bool named = false) const;
    // True when the path is the file remembered and the disk no longer holds it as it was: a
    // save there asks the question above, which takes the place of a file dialog's own.
    bool ChangedSince(const QString& path) const;

private:
    QString m_path;
    QByteArray m_stamp;
};
