// The tips file tipps.txt of the program folder, read one tip at a time from where the last
// showing stopped, across runs, and from the top again after its end. A line that starts with a
// blank, a tab or ";" and an empty line are comments. A changed file starts at its first tip.
#pragma once

#include <QFile>
#include <QString>

class TipFile
{
public:
    // Opens the file and goes to the stored position ("Tip"/"FilePos"); the first tip is read.
    explicit TipFile(const QString& path);
    // Stores the position after the tip shown last.
    ~TipFile();

    bool IsOpen() const { return m_file.isOpen(); }
    // The tip shown now; the missing-file text when there is no file.
    QString Tip() const { return m_tip; }
    // Reads the next tip; after the last one the first follows. False when positioning failed
    // (the caller reports it) or the file holds no tip at all.
    bool Next();
    // False when the stored position could not be reached.
    bool PositionOk() const { return m_positionOk; }

private:
    QFile m_file;
    QString m_tip;
    bool m_positionOk = true;
};
