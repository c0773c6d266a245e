// Starts the real program in the test's program folder, with a small address file written by
// the sample's own code, and drives it as a user would: commands as the menu triggers them,
// typing into the fields of the form, and the texts it shows.
#pragma once

#include "support/MessageScript.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>
#include <memory>

class AuskunftFenster;
class CMainApp;
class EingabeFeld;
class FensterDoc;
class KartenFenster;
struct Command;

class AppFixture : public testing::Test
{
public:
    AppFixture();
    ~AppFixture() override;

protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the sample address file with this many records and returns its path.
    QString WriteSample(int records);
    // Starts the program with the files to open; false when the start-up ended it.
    bool Start(const QStringList& files);
    // Starts the program on a sample of this many records whose memo file is cut to its header,
    // so that no record's notes, keywords or documents can be read, and stores two records
    // (Neumeier, Peters) since; returns the file's path, empty when the start failed.
    QString StartOverACutMemoFile(int records);
    // Closes the main window as the user would and ends the program.
    void Stop();
    // Starts the program on a sample of three records and opens the lookup and its map, the
    // windows that stand beside the main window; false when the start or either window failed.
    bool StartWithLookupAndMap(QPointer<AuskunftFenster>& lookup, QPointer<KartenFenster>& map);

    // The active address window's document; fails the test when none is open.
    FensterDoc& Doc();
    // Runs the command as its menu entry would; false when it was greyed.
    bool Trigger(const Command& command);
    // Types the text into the field bound to the table field (replacing what it shows).
    void Type(const QString& field, const QString& text);
    // Types the text where the focus is, key by key, as the keyboard would.
    void TypeHere(const QString& text);
    // Presses a key where the focus is (shortcuts of the menu included).
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A tool of a bar, shown: when it waits behind the bar's extension arrow the arrow is
    // pressed, as a mouse user would, and the bar shows every tool at once.
    static void ShowTool(QWidget& tool);
    // The table field whose control has the focus; empty when the focus is elsewhere.
    QString Focused();
    // The control of the form bound to the table field; null when the form has none.
    EingabeFeld* FieldControl(const QString& field);
    // The text that the field bound to the table field shows.
    QString Shown(const QString& field);
    // The text of a pane of the status bar.
    QString Pane(int pane);

    // Empties the user's settings, as SetUp does before each test.
    static void ClearUserSettings();

    // A modal window the test drives itself for a while: the watchdog leaves it alone until
    // another is named (nullptr: none).
    void Attend(QWidget* window) { m_attended = window; }

    MessageScript& Messages() { return *m_messages; }
    QString Folder() const { return m_folder; }

private:
    std::unique_ptr<MessageScript> m_messages;
    std::unique_ptr<CMainApp> m_app;
    std::unique_ptr<QTimer> m_watchdog;
    QElapsedTimer m_modalSince;
    QPointer<QWidget> m_modal; // the modal window seen at the last tick
    QPointer<QWidget> m_attended;
    int m_modalTicks = 0;
    QString m_folder;
};
