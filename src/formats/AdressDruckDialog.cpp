/*
 * Lets the user choose a format, a range of records and, for labels, a start position, and prints
 * or previews addresses with them. Run opens the catalogue, shows the modal dialog and then puts
 * the window back on its record. The chosen format sits loaded in m_format and m_layout, which
 * OnFormatChanged keeps in step with the combo box and Auftrag copies into a job. OK and preview
 * both refuse a format without elements, and a label sheet that does not fit the paper, before the
 * range is read. The format name and the next label position are stored only after a complete
 * print.
 */
#include "formats/AdressDruckDialog.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/MarkedRecords.h"
#include "formats/DruckLauf.h"
#include "formats/StartPositionBox.h"
#include "foundation/LString.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/printing/PrinterChoice.h"
#include "foundation/progress/BusyState.h"
#include "platform/Settings.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Common.h"
#include "resources/texts/Printing.h"
#include "shell/ApplicationPrinter.h"
#include "shell/ProgramSettings.h"
#include "shell/Session.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString TitleFor(VorlageArt art)
{
    switch (art) {
    case VorlageArt::Liste:
        return text::PrintListsTitle;
    case VorlageArt::Etikett:
        return text::PrintLabelsTitle;
    case VorlageArt::Karteikarte:
        break;
    }
    return text::PrintCardsTitle;
}

// Marked rows count in the table view only; elsewhere the number is 0, whatever is marked.
DatenbereichLage LageOf(FensterDoc& doc)
{
    return {.enteringRecord = false,
            .tableMode = doc.InTableMode(),
            .markedRows = doc.InTableMode() ? MarkedCount(doc) : 0,
            .filterOn = doc.FilterOn()};
}

} // namespace

Datenbereich DefaultPrintRange(VorlageArt art, const DatenbereichLage& lage)
{
    if (lage.tableMode) {
        // A marking goes before the filter: with 3 rows marked and the filter on, the default is
        // Markierte, not Gefundene.
        if (lage.markedRows > 0)
            return Datenbereich::Markierte;
        return lage.filterOn ? Datenbereich::Gefundene : Datenbereich::Alle;
    }
    if (lage.filterOn)
        return Datenbereich::Gefundene;
    return art == VorlageArt::Liste ? Datenbereich::Alle : Datenbereich::Aktueller;
}

QString LabelPositionKey(const QString& addressFile, const QString& format)
{
    // OnFormatChanged reads and accept writes under this key. If its form changes, positions
    // already stored are no longer found and labels start at 1 again.
    return QStringLiteral("Position_ETK:") + addressFile + format;
}

bool AdressDruckDialog::Run(FensterDoc& doc, VorlageArt art)
{
    std::unique_ptr<DruckKatalog> catalogue = DruckKatalog::Open(doc, art);
    if (!catalogue)
        return false;
    AdressDruckDialog dialog(doc, std::move(catalogue));
    dialog.exec();
    doc.GoToRecord(doc.CurrentNumber(), false);
    return true;
}

AdressDruckDialog::AdressDruckDialog(FensterDoc& doc, std::unique_ptr<DruckKatalog> catalogue)
    : QDialog(&doc.View())
    , m_doc(doc)
    , m_catalogue(std::move(catalogue))
    , m_art(m_catalogue->Art())
    , m_printer(new QLabel(this))
    , m_formats(new QComboBox(this))
{
    setWindowTitle(TitleFor(m_art));
    const DatenbereichLage lage = LageOf(doc);
    m_range = new DatenbereichGruppe(lage, DefaultPrintRange(m_art, lage), this);

    auto* form = new QFormLayout;
    form->addRow(text::PrinterLabel, m_printer);
    // The items keep the catalogue's order, so that a combo box index is also the index for
    // m_catalogue->Load.
    for (const Format& format : m_catalogue->Formats())
        m_formats->addItem(format.name);
    m_formats->setMinimumContentsLength(24);
    form->addRow(text::PrintFormatLabel, m_formats);

    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(m_range);
    if (m_art == VorlageArt::Etikett) {
        m_start = new StartPositionBox(this);
        // m_layout is still the default here; OnFormatChanged sets the sheet of the real format at
        // the end of the constructor.
        m_start->SetSheet(m_layout.PerSheet());
        auto* start = new QFormLayout;
        start->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        start->addRow(text::StartPositionLabel, m_start);
        left->addLayout(start);
    }
    left->addStretch();

    auto* buttons = new QVBoxLayout;
    const auto button = [&](const Text& caption) {
        auto* made = new QPushButton(caption.Str(), this);
        buttons->addWidget(made);
        return made;
    };
    QPushButton* ok = button(text::ButtonOk);
    ok->setDefault(true);
    QPushButton* cancel = button(text::ButtonCancel);
    QPushButton* preview = button(text::PreviewButton);
    QPushButton* printer = button(text::PrinterButton);
    // Where the style gives OK and Abbrechen icons, the buttons beside them have theirs: those of
    // the preview and the printer setup in the menus.
    if (style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons, nullptr, this)) {
        preview->setIcon(QIcon::fromTheme(QStringLiteral("document-print-preview")));
        printer->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));
    }
    buttons->addStretch();
    // accept is virtual, so this runs the override below, which closes the dialog only after a
    // complete print.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(preview, &QPushButton::clicked, this, &AdressDruckDialog::OnPreview);
    connect(printer, &QPushButton::clicked, this, &AdressDruckDialog::OnPrinter);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    // One size, that of its contents: no resize strip under the buttons.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ShowPrinter();
    // Connected after the items were added: the first addItem already makes index 0 current and
    // would otherwise load a format too early.
    connect(m_formats, &QComboBox::currentIndexChanged, this, &AdressDruckDialog::OnFormatChanged);
    const int last =
        m_catalogue->IndexOf(LastFormat(KatalogVon(m_art), m_doc.Path()).trimmed(), true);
    // setCurrentIndex sends no signal when the index stays the same. If the last format is entry
    // 0, current since the box was filled, the handler must be called directly, or m_format would
    // stay empty.
    if (last == m_formats->currentIndex())
        OnFormatChanged(last);
    else
        m_formats->setCurrentIndex(last);
    m_formats->setFocus();
}

AdressDruckDialog::~AdressDruckDialog() = default;

void AdressDruckDialog::ShowPrinter()
{
    m_printer->setText(PrinterChoice::HasPrinter() ? ApplicationPrinter::Printer().printerName()
                                                   : text::PdfPrinter.Str());
}

void AdressDruckDialog::OnFormatChanged(int index)
{
    // Loading the same entry again would also throw away a start position the user has just set.
    if (index == m_loaded)
        return;
    m_loaded = index;
    // A format that can no longer be read becomes an empty one. HasFields is then false, and OK
    // and preview show a message instead of going on.
    m_format = m_catalogue->Load(index).value_or(DruckFormat{});
    m_layout = m_format.layout.value_or(EtikettenLayout{});
    if (!m_start)
        return;
    const int perSheet = m_layout.PerSheet();
    m_start->SetSheet(perSheet);
    // Without a stored value the position is 1; a stored text that is no number comes out of toInt
    // as 0.
    const int stored =
        Settings()
            .String(Session::Current().UserName(),
                    LabelPositionKey(m_doc.Path(), m_formats->itemText(index)), QStringLiteral("1"))
            .toInt();
    m_start->SetStored(stored);
}

int AdressDruckDialog::StartPosition() const
{
    return m_start ? m_start->Position() : 1;
}

DruckAuftrag AdressDruckDialog::Auftrag() const
{
    return {.art = m_art,
            .format = m_format,
            .layout = m_layout,
            .start = StartPosition(),
            .leadingZeros = ProgramSettings::Current().leadingZeros};
}

bool AdressDruckDialog::FitsOnPaper() const
{
    if (m_art != VorlageArt::Etikett)
        return true;
    const QSizeF mm =
        ApplicationPrinter::Printer().pageLayout().fullRect(QPageLayout::Millimeter).size();
    // Millimetres become tenths: upright A4, 210 by 297 mm, gives 2100 by 2970. The size is that
    // of the full sheet, margins included.
    const QSize paper(qRound(mm.width() * 10.0), qRound(mm.height() * 10.0));
    if (m_layout.FitsOn(paper))
        return true;
    ShowMessageText(m_layout.OverPaperText(text::LabelSheetOffPaper, paper), Buttons::Ok,
                    Icon::Warning);
    return false;
}

void AdressDruckDialog::OnPreview()
{
    if (!m_format.HasFields()) {
        ShowMessageById(text::FormatWithoutFields);
        return;
    }
    if (!FitsOnPaper())
        return;
    PreviewAddresses(m_doc, Auftrag(), m_range->Choice(), this);
}

void AdressDruckDialog::OnPrinter()
{
    ApplicationPrinter::OnFilePrintSetup(this);
    // The setup may have changed the printer. The paper needs no refresh, since FitsOnPaper reads
    // the page layout anew each time.
    ShowPrinter();
}

void AdressDruckDialog::accept()
{
    // While the program is busy, OK does nothing, so that no second print starts during a running
    // one.
    if (BusyState::Instance().IsBusy())
        return;
    if (!m_format.HasFields()) {
        ShowMessageById(text::FormatWithoutFields);
        return;
    }
    if (!FitsOnPaper())
        return;
    const std::optional<RecordRange> range = PrintableRange(m_doc, m_range->Choice());
    // PrintableRange has already told the user why there is nothing to print.
    if (!range)
        return;
    const DruckAuftrag auftrag = Auftrag();
    AdressDruck druck(*m_doc.Table(), m_doc.Mask(), auftrag, *range, this);
    // After a cancel or a failure the dialog stays open with its choices, and neither the format
    // nor the label position is stored.
    if (!PrintAddresses(m_doc, druck, this))
        return;
    const QString format = m_formats->currentText();
    SetLastFormat(KatalogVon(m_art), m_doc.Path(), format);
    if (m_art == VorlageArt::Etikett) {
        Settings settings;
        // NextStart holds the position after this job, so it is read only once the print is
        // complete.
        settings.SetValue(Session::Current().UserName(), LabelPositionKey(m_doc.Path(), format),
                          QString::number(druck.NextStart()));
        settings.Sync();
    }
    QDialog::accept();
}
