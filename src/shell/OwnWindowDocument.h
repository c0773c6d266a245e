// A window of its own beside the main window (the lookup, its map) as one of the open documents
// while it is on the screen: ending the program asks about it and closes it with the other
// windows, as closing all does. Ctrl+F4 and Escape close it. The window holds it as a member.
#pragma once

#include "shell/Document.h"
#include "shell/commands/CommandTable.h"

#include <QObject>

class OwnWindowDocument : public QObject, public Document
{
    Q_OBJECT

public:
    OwnWindowDocument(QWidget& window, DocumentKind kind);
    ~OwnWindowDocument() override;

    DocumentKind Kind() const override { return m_kind; }
    QString Path() const override { return {}; }
    CommandTable& Commands() override { return m_commands; }
    QWidget* Window() override { return &m_window; }
    bool CloseFile(bool ask) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    DocumentKind m_kind;
    CommandTable m_commands;
};
