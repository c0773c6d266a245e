// The group "Datenbereich" of the dialogs that act on a range of records: all, found, current or
// marked records, offered as the window's state allows, the marked ones with their count.
#pragma once

#include "addressfile/range/RecordRange.h"

#include <QGroupBox>

class QRadioButton;

struct DatenbereichLage
{
    bool enteringRecord = false; // a new or duplicated record is being entered
    bool tableMode = false;
    int markedRows = 0; // marked rows of the table view; 0 outside table mode
    bool filterOn = false;
};

class DatenbereichGruppe : public QGroupBox
{
    Q_OBJECT

public:
    DatenbereichGruppe(const DatenbereichLage& lage, Datenbereich initial, QWidget* parent);

    Datenbereich Choice() const;
    // The marked rows when the group was made.
    int MarkedCount() const { return m_marked; }
    QRadioButton* Button(Datenbereich choice) const;

private:
    int m_marked;
    QRadioButton* m_all;
    QRadioButton* m_found;
    QRadioButton* m_current;
    QRadioButton* m_markedButton;
};
