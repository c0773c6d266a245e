/*
 * Lets the user choose a range of records and fills m_recipients with the address numbers whose
 * fax number counts for that range. The constructor derives the offered choices and the
 * preselected one from the state of the document window. On OK, accept turns the choice into a
 * RecordRange and hands it to telefax::CollectFaxRecipients, which does the walk. The dialog ends
 * as accepted only when that walk ran to its end, so Recipients is to be read after exec has
 * returned Accepted.
 */
#include "communication/fax/FaxnummernDialog.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/range/DatenbereichGruppe.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/table/FensterTabelle.h"
#include "communication/fax/Telefax.h"
#include "foundation/Messages.h"
#include "foundation/dialogs/LButtonBox.h"
#include "foundation/progress/BusyState.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Telephony.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

FaxnummernDialog::FaxnummernDialog(FensterDoc& doc, QWidget* parent)
    : LDialog(parent)
    , m_doc(doc)
{
    setWindowTitle(text::CollectFaxTitle);
    DatenbereichLage lage;
    lage.tableMode = doc.InTableMode();
    // Rows count as marked only in table mode and with a grid present; otherwise the count is 0
    // and the preselection falls through to the filter.
    lage.markedRows = doc.InTableMode() && doc.Grid() ? doc.Grid()->GetSelectedRowCount() : 0;
    lage.filterOn = doc.FilterOn();
    // Marked rows win over the filter: 3 marked rows with a filter on preselect Markierte, no
    // marked rows with a filter on Gefundene, and neither of them Alle.
    const Datenbereich initial = lage.markedRows > 0 ? Datenbereich::Markierte
                                 : lage.filterOn     ? Datenbereich::Gefundene
                                                     : Datenbereich::Alle;
    m_range = new DatenbereichGruppe(lage, initial, this);
    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &FaxnummernDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FaxnummernDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_range);
    layout->addWidget(buttons);
    // One size: a dialog the user could resize gets a resize strip under its buttons and only
    // stretches its choices.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FaxnummernDialog::accept()
{
    // OK does nothing while the program is busy, and the dialog stays open, so no walk over the
    // table starts in the middle of other work.
    if (BusyState::Instance().IsBusy())
        return;
    AdressTabelle& table = *m_doc.Table();
    RecordRange range;
    switch (m_range->Choice()) {
    case Datenbereich::Alle:
        // A file that could not be read keeps the dialog open, said so.
        if (!RecordRange::AllOrSayWhy(table.Table(), table.SortTag(), range))
            return;
        break;
    case Datenbereich::Gefundene:
        range = RecordRange(Datenbereich::Gefundene, m_doc.FoundRecords());
        break;
    case Datenbereich::Aktueller:
        // RecNo is the table's own position, so the table is first put back on the record the
        // window shows; if that fails or the number is not above 0, the range stays as
        // constructed.
        if (m_doc.RefindCurrentRecord(false) && m_doc.CurrentNumber() > 0)
            range = RecordRange::Current(table.RecNo());
        break;
    case Datenbereich::Markierte:
        if (m_doc.Grid())
            range = RecordRange(Datenbereich::Markierte, m_doc.Grid()->MarkedRecNos());
        break;
    }
    // A cancelled walk keeps the dialog open for another choice.
    if (telefax::CollectFaxRecipients(m_doc, range, m_recipients))
        LDialog::accept();
}
