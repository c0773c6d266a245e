// The document of a mail-merge window in the main frame: one template written to a range of
// records of one address window, as letters or as serial e-mail. It asks for template and
// records when it opens, carries the window's commands, and tells the address window's letter
// commands to wait while it is open.
#pragma once

#include "shell/Document.h"
#include "shell/commands/CommandTable.h"
#include "wordprocessing/merge/MehrfachbriefFenster.h"

#include <QObject>
#include <QPointer>

class FensterDoc;

class MehrfachbriefDoc : public QObject, public Document
{
    Q_OBJECT

public:
    // Asks for template and records, then opens the window; null when cancelled, when the
    // range holds no letter, or when another mail merge has that template open (which comes to
    // the front).
    static MehrfachbriefDoc* Open(FensterDoc& adressen, Mehrfachbrief::Art art);
    // The mail merge open for this address window, else null.
    static MehrfachbriefDoc* OpenFor(const FensterDoc& adressen);

    ~MehrfachbriefDoc() override;

    DocumentKind Kind() const override;
    QString Path() const override;
    CommandTable& Commands() override { return m_commands; }
    QWidget* Window() override;
    bool CloseFile(bool ask) override;
    void ShowStatusTexts() override;

    MehrfachbriefFenster& View() const { return *m_view; }
    FensterDoc* Adressen() const { return m_adressen; }

private:
    MehrfachbriefDoc(FensterDoc& adressen, Mehrfachbrief::Art art);

    QPointer<FensterDoc> m_adressen;
    QPointer<MehrfachbriefFenster> m_view;
    CommandTable m_commands;
    bool m_closing = false;
};
