// The print dialog of the address window for lists, labels and index cards: the printer, the
// format of the kind's catalogue, the range of records and, for labels, the position on the
// sheet to start at. OK prints and remembers the format and the next label position; the
// preview shows the current record in the chosen format.
#pragma once

#include "addressfile/range/DatenbereichGruppe.h"
#include "formats/AdressDruck.h"
#include "formats/DruckKatalog.h"

#include <QDialog>

#include <memory>

class FensterDoc;
class QComboBox;
class QLabel;
class StartPositionBox;

// The range the dialog starts with: the marked rows in the table view, the found records while
// the filter is on, otherwise all records for a list and the current one for labels and cards.
Datenbereich DefaultPrintRange(VorlageArt art, const DatenbereichLage& lage);

// The per-user value that keeps the label position for the next print of a file and format.
QString LabelPositionKey(const QString& addressFile, const QString& format);

class AdressDruckDialog : public QDialog
{
    Q_OBJECT

public:
    // Opens the catalogue and shows the dialog; false when the catalogue could not be used (the
    // user was told).
    static bool Run(FensterDoc& doc, VorlageArt art);

    AdressDruckDialog(FensterDoc& doc, std::unique_ptr<DruckKatalog> catalogue);
    ~AdressDruckDialog() override;

    void accept() override;

    // The job as the dialog's choices describe it.
    DruckAuftrag Auftrag() const;
    int StartPosition() const;

private:
    void OnFormatChanged(int index);
    void OnPreview();
    // Labels: the whole sheet lies on the paper of the page setup; else the user is told.
    bool FitsOnPaper() const;
    void OnPrinter();
    void ShowPrinter();

    FensterDoc& m_doc;
    std::unique_ptr<DruckKatalog> m_catalogue;
    VorlageArt m_art;
    DruckFormat m_format;
    EtikettenLayout m_layout;
    int m_loaded = -1;
    QLabel* m_printer;
    QComboBox* m_formats;
    DatenbereichGruppe* m_range;
    StartPositionBox* m_start = nullptr;
};
