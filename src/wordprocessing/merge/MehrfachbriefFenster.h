// The mail-merge window: the list of recipients beside the letter of the one chosen, made anew
// from the template whenever another is shown; printing all letters, saving one or all, sending
// them through the mail program, and in serial e-mail mode the subject, the attachments and the
// sending over SMTP.
#pragma once

#include "wordprocessing/document/TextDokument.h"
#include "wordprocessing/merge/Mehrfachbrief.h"

#include <QMainWindow>
#include <QPointer>

class FensterDoc;
class QLineEdit;
class QListWidget;
class QTreeWidget;
class TextEditor;

class MehrfachbriefFenster : public QMainWindow
{
    Q_OBJECT

public:
    // Asks for template and records, then opens the window; nothing when cancelled or when the
    // range holds no letter.
    static MehrfachbriefFenster* Open(FensterDoc& doc, Mehrfachbrief::Art art);

    MehrfachbriefFenster(FensterDoc& doc, Mehrfachbrief::Art art);
    ~MehrfachbriefFenster() override;

    Mehrfachbrief& Merge() { return m_merge; }
    // Shows letter i of the list.
    void GoTo(int i);
    void FillList();

    // Reads the records of the range again, as they are now.
    void Refresh();
    // Another template for the same letters; false after a message.
    bool SwitchTemplate(const QString& path);
    void PrintAll();
    bool SaveLetter(const QString& path, int format);
    bool SaveAll(const QString& path, int format);
    void SendLetter(bool all, bool zip);
    // With a copy name, each mail sent is stored beside it and linked to its record.
    void SendSerial(const QString& kopien = {});
    void SetSubject(const QString& subject);
    void AddAttachment(const QString& path);

private:
    void BuildActions();
    void UpdateTitle();
    void DeleteSelected();
    void DropCombined();
    int RowOfLetter(int index) const;
    QString TempFile(const QString& name, int format, bool all);

    QPointer<FensterDoc> m_doc;
    Mehrfachbrief m_merge;
    TextDokument m_brief;
    TextEditor* m_editor;
    QTreeWidget* m_liste;
    QLineEdit* m_betreff = nullptr;
    QListWidget* m_anlagen = nullptr;
    bool m_zip = false;
    Datenbereich m_bereich = Datenbereich::Alle;
    QString m_kombiniert; // the combined letters last sent, until the letters change
};
