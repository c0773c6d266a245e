// The documents bar of an address window: the files linked to the record shown (the documents
// of MEMO2), with their icons, existing files only. Files are added from the file dialog or by
// dropping them on the list, opened with the desktop's program for them, and removed from the
// list (the files stay). A stored record's list is changed under its lock at once; a record
// being entered takes its list with the save.
#pragma once

#include "addressfile/memo/EintragsListe.h"
#include "addresswindow/RecordPart.h"

#include <QDockWidget>
#include <QPointer>

class FensterDoc;
class LListCtrl;

class DokumentFenster : public QDockWidget, public RecordPart
{
    Q_OBJECT

public:
    explicit DokumentFenster(FensterDoc& doc);
    ~DokumentFenster() override;

    static DokumentFenster* Install(FensterDoc& doc);

    LListCtrl& List() const { return *m_list; }
    // The linked documents shown: those of the record whose files exist.
    QStringList Shown() const;
    // The stored texts of the selected rows, top to bottom; selecting rows by them (ignoring
    // case).
    QStringList SelectedEntries() const;
    void SelectEntries(const QStringList& entries);

    // Links the files to the record shown; false after a message or refusal.
    bool AddDocuments(const QStringList& paths);
    // Links the file to the record with the address number, which another window remembered:
    // while the address window enters a record, to that record's list; otherwise the record is
    // sought, locked and read again before its list is written. The catalogue remembers the
    // file, and the bar shows what the file holds. False after a message or refusal.
    static bool LinkToRecord(FensterDoc& doc, int number, const QString& path);
    void DeleteSelected(bool ask);
    void OpenSelected();
    void OnNewDocument();
    void OnCatalogue();
    bool Entering() const;
    // Shows the stored record's documents again, or, while search criteria are entered, the
    // whole catalogue to choose from.
    void Reload();

    void ShowRecordPart(AdressTabelle& table) override;
    void ClearRecordPart() override;
    bool StoreRecordPart(AdressTabelle& table) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool MayWrite() const;
    // Whether the record's list may change: a record being entered takes what its user adds,
    // a stored one only with the right to change.
    bool MayChangeList() const;
    // Applies the edit to the record's documents: the record being entered, or the stored
    // record under its lock; the list shows what the file holds afterwards.
    bool Change(const std::function<bool(EintragsListe&)>& edit);
    void Fill();
    void InstallCommands();
    void ShowContextMenu(const QPoint& at);

    FensterDoc& m_doc;
    QPointer<FensterDoc> m_alive;
    LListCtrl* m_list;
    EintragsListe m_documents;
};
