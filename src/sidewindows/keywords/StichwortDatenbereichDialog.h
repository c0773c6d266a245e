// Asks for one keyword and the records it is to be added to, changed in or removed from: the
// range dialog with a keyword box over it that offers the catalogue.
#pragma once

#include "addressfile/range/DatenbereichDialog.h"

class QComboBox;

class StichwortDatenbereichDialog : public DatenbereichDialog
{
    Q_OBJECT

public:
    enum class Art
    {
        New = 1,
        Change = 3,
        Delete = 4,
    };
    // preset: the selected keywords of the side bar (the first for a change, all to delete).
    StichwortDatenbereichDialog(Art art, const DatenbereichLage& lage, const QStringList& catalogue,
                                const QStringList& preset, QWidget* parent);

    // The keyword given, fit to be stored (empty to delete).
    QString Keyword() const { return m_keyword; }
    QStringList Preset() const { return m_preset; }

    void accept() override;

private:
    Art m_art;
    QStringList m_preset;
    QComboBox* m_box;
    QString m_keyword;
};
