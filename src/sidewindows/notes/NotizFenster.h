// The notes bar of an address window: the notes (MEMO1) of the record shown, edited with the
// record, and the commands of the notes menu: insert a date, the time, the user's name, a text
// module or a hyperlink, send the notes by e-mail, print and preview them.
#pragma once

#include "addresswindow/RecordPart.h"

#include <QDockWidget>
#include <QPointer>

class FensterDoc;
class NotizEdit;

class NotizFenster : public QDockWidget, public RecordPart
{
    Q_OBJECT

public:
    explicit NotizFenster(FensterDoc& doc);
    ~NotizFenster() override;

    // Adds the bar to the document's window and its commands to the document's table.
    static NotizFenster* Install(FensterDoc& doc);

    NotizEdit& Edit() const { return *m_edit; }

    void ShowRecordPart(AdressTabelle& table) override;
    void ClearRecordPart() override;
    bool StoreRecordPart(AdressTabelle& table) override;

private:
    void InstallCommands();
    void Run(int command);
    // The bar comes out when a command works on it.
    void Reveal();
    bool Allowed() const;
    QString Title() const;
    void OnTextChanged();

    FensterDoc& m_doc;
    QPointer<FensterDoc> m_alive; // the document may go first when the window closes
    NotizEdit* m_edit;
    bool m_filling = false;
};
