// The keywords bar of an address window: the keywords of the record shown, in stored order.
// Every change (new, change, delete in a range of records; paste, cut, reordering by drag and
// drop) is made on the stored record under its lock; while a new record or a duplicate is
// entered it changes only the record being entered, which the save writes.
#pragma once

#include "addressfile/memo/EintragsListe.h"
#include "addresswindow/RecordPart.h"
#include "sidewindows/keywords/StichwortAenderung.h"
#include "sidewindows/keywords/StichwortDatenbereichDialog.h"

#include <QDockWidget>
#include <QPointer>

class EintragsKatalogListe;
class FensterDoc;

class StichwortFenster : public QDockWidget, public RecordPart
{
    Q_OBJECT

public:
    explicit StichwortFenster(FensterDoc& doc);
    ~StichwortFenster() override;

    static StichwortFenster* Install(FensterDoc& doc);

    EintragsKatalogListe& List() const { return *m_list; }
    const EintragsListe& Keywords() const { return m_keywords; }
    QStringList SelectedKeywords() const;
    // Selects the rows of these keywords (compared ignoring case), the others not.
    void SelectKeywords(const QStringList& keywords);

    // Applies the change to the record shown: under the lock of the stored record, or to the
    // record being entered. With toCatalogue the new keywords join the file's catalogue. False
    // after a message or refusal.
    bool Apply(const StichwortAenderung& change, bool toCatalogue);
    // The keyword commands of the menu: the keyword and the range are asked for.
    void RunKeywordDialog(StichwortDatenbereichDialog::Art art);
    // Runs the change over a range of records and shows the record again; used by the range
    // dialog and the catalogue window.
    void ApplyToRange(const StichwortAenderung& change, const RecordRange& range,
                      const QString& title, const QString& label);
    // The range a keyword run works on, as chosen in a range dialog.
    std::optional<RecordRange> RangeFor(Datenbereich choice);
    bool Entering() const;

    void DeleteSelected(bool ask);
    void Copy();
    void Cut();
    void Paste();
    void OnCatalogue();
    // The end of an in-place edit: the keyword is renamed in the record.
    void OnRowEdited(int row, const QString& text);

    void ShowRecordPart(AdressTabelle& table) override;
    void ClearRecordPart() override;
    bool StoreRecordPart(AdressTabelle& table) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InstallCommands();
    void Fill();
    void Reveal();
    // Reads the keywords of the stored record again, or, while search criteria are entered, the
    // whole catalogue to choose from.
    void Reload();
    void ShowContextMenu(const QPoint& at);
    bool MayWrite() const;

    FensterDoc& m_doc;
    QPointer<FensterDoc> m_alive; // the document may go first when the window closes
    EintragsKatalogListe* m_list;
    EintragsListe m_keywords;
};
