// The document catalogue of an address file ("<file>.DOK", one field DOKUMENT): the documents
// once linked to its records, maintained in the catalogue window; the selected ones can be
// linked to a range of records.
#pragma once

#include "sidewindows/catalogue/EintragsKatalogDialog.h"

class DokumentFenster;
class FensterDoc;

// The catalogue's path beside the address file.
QString DocumentCataloguePath(const QString& addressFile);
// Adds the paths to the catalogue that are not in it yet; false after a message.
bool AddToDocumentCatalogue(const QString& addressFile, const QStringList& paths);

class DokumentKatalogDialog : public EintragsKatalogDialog
{
    Q_OBJECT

public:
    DokumentKatalogDialog(FensterDoc& doc, DokumentFenster& bar, QWidget* parent);

    // Links the selected documents to the records the user chooses.
    void OnAssign();

protected:
    std::optional<QStringList> ReadEntries() override;
    bool WriteEntries(const QStringList& rows) override;
    QString EntriesPath() const override;
    void AddOwnCommands(QMenu* menu) override;
    QString Display(const QString& raw) const override;

private:
    FensterDoc& m_doc;
    DokumentFenster& m_bar;
};
