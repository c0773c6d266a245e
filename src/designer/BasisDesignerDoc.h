// What the three designers' documents share: the address file they work for, the five status
// texts of their window, the per-user undo switch with the undo stack, the designer's own object
// clipboard, and the Undo, Redo and undo-switch commands with their tool tips.
#pragma once

#include "designer/RueckgaengigStapel.h"
#include "shell/Document.h"
#include "shell/commands/CommandTable.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

class BasisDesignerDoc : public QObject, public Document, public RueckgaengigStapel
{
    Q_OBJECT

public:
    BasisDesignerDoc();
    // Writes the undo switch back for the user.
    ~BasisDesignerDoc() override;

    CommandTable& Commands() override { return m_commands; }
    QWidget* Window() override { return m_window; }

    const QString& AddressFile() const { return m_addressFile; }
    bool UndoEnabled() const { return m_undoEnabled; }

    // The text of a command for its tool tip: Undo and Redo name the step they act on.
    QString GetCommandText(int command) const;

    void SetStatusText(int pane, const QString& text);
    QString StatusText(int pane) const;
    // Puts the five texts into the main frame's status bar, or empties it.
    void ShowStatusTexts() override;
    void ClearStatusTexts() const;
    // A short note in pane 0, until the designer's own texts are shown again.
    void ShowNote(const QString& text) const;

    // Flips the undo switch; either way only the present state is left to go back to.
    void OnToggleUndo();

    const QString& ObjectClipboard() const { return m_objectClipboard; }
    void SetObjectClipboard(const QString& text) { m_objectClipboard = text; }

protected:
    // Undo and Redo of the concrete designer: load the state, then restore selection and views.
    virtual void OnUndo() = 0;
    virtual void OnRedo() = 0;
    // The document differs from what its file holds.
    virtual bool DocumentChanged() const = 0;
    // Adds Undo, Redo and the undo switch to the command table.
    void InstallBaseCommands();
    // A designer of the file is open already: it comes to the front after the message 20146.
    static void ShowOpenAlready(Document& open);
    // The result of opening a new designer; one that failed is deleted with its window.
    static bool Opened(BasisDesignerDoc* document, bool opened);
    // The designer's window with its title; the designer's dialogs open over it.
    void SetWindow(QWidget* frame, const QString& title);
    // The designer joins the open documents and the main frame's windows; its property bar
    // follows the window's activation from then on.
    void AddToWindows();
    // Shows or hides the property bar.
    void InstallPropertyBarCommand();
    // Shows or hides the window's format bar; the main frame's settings keep whether it is
    // wanted, for the designers that offer the command alike. Called once the window exists:
    // its bar starts as it was left.
    void InstallFormatBarCommand();

    QString m_addressFile;
    CommandTable m_commands;

private:
    QPointer<QWidget> m_window;
    std::array<QString, 5> m_statusTexts;
    bool m_undoEnabled = true;
    QString m_objectClipboard;
};
