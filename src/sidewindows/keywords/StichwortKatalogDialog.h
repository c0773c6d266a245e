// The keyword catalogue of an address file ("stw"), maintained in the catalogue window; its
// selected keywords can be given to a range of records.
#pragma once

#include "sidewindows/catalogue/EintragsKatalogDialog.h"

class FensterDoc;
class StichwortFenster;

class StichwortKatalogDialog : public EintragsKatalogDialog
{
    Q_OBJECT

public:
    StichwortKatalogDialog(FensterDoc& doc, StichwortFenster& bar, QWidget* parent);

    // Gives the selected keywords to the records the user chooses.
    void OnAssign();

protected:
    std::optional<QStringList> ReadEntries() override;
    bool WriteEntries(const QStringList& rows) override;
    QString EntriesPath() const override;
    void AddOwnCommands(QMenu* menu) override;

private:
    FensterDoc& m_doc;
    StichwortFenster& m_bar;
};
