#include "shell/ApplicationPrinter.h"

#include "foundation/printing/PageSetupDialog.h"
#include "foundation/printing/PageUnits.h"
#include "foundation/printing/PrinterChoice.h"
#include "resources/commands/Application.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "shell/ProgramSettings.h"

#include <QDialogButtonBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include <algorithm>

namespace ApplicationPrinter {
namespace {

// The settings keep margins in hundredths of a millimetre.
QMarginsF SettingsMargins()
{
    const ProgramSettings& s = ProgramSettings::Current();
    return QMarginsF(s.marginLeft, s.marginTop, s.marginRight, s.marginBottom) / 100.0;
}

int Twips(int hundredthsOfMillimetre)
{
    return qRound(hundredthsOfMillimetre * 1440.0 / 2540.0);
}

// A margin the dialog gives back as it was shown keeps its setting as it was.
void TakeMargin(int& setting, double shown, double chosen)
{
    if (chosen != shown)
        setting = qRound(chosen * 100.0);
}

// The layout's margins in millimetres, exact from the unit they were set in.
QMarginsF MarginsInMillimetres(const QPageLayout& layout)
{
    const QMarginsF margins = layout.margins();
    const auto mm = [&](double margin) {
        return page_units::Convert(margin, layout.units(), QPageLayout::Millimeter);
    };
    return {mm(margins.left()), mm(margins.top()), mm(margins.right()), mm(margins.bottom())};
}

} // namespace

QPrinter& Printer()
{
    static QPrinter* printer = [] {
        auto* made = new QPrinter(QPrinter::HighResolution);
        if (QPrinterInfo::availablePrinters().isEmpty())
            made->setOutputFormat(QPrinter::PdfFormat);
        return made;
    }();
    printer->setPageMargins(SettingsMargins(), QPageLayout::Millimeter);
    return *printer;
}

void OnFilePageSetup(QWidget* parent)
{
    QPrinter& printer = Printer();
    ProgramSettings& s = ProgramSettings::Current();
    // Through millimetres: points would round A4's 210 mm down.
    const QSizeF millimetres = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    const QSizeF paper = millimetres * (1440.0 / 25.4);
    const PageMeasures shown{.width = qRound(paper.width()),
                             .height = qRound(paper.height()),
                             .left = Twips(s.marginLeft),
                             .top = Twips(s.marginTop),
                             .right = Twips(s.marginRight),
                             .bottom = Twips(s.marginBottom)};
    PageSetupDialog dialog(shown, parent);
    // The settings' hundredths of a millimetre as they are, not through twips.
    dialog.ShowMillimetres(millimetres, SettingsMargins());
    const PageMeasures unchanged = dialog.Measures();
    const QMarginsF before = dialog.MarginsInMillimetres();
    if (dialog.exec() != QDialog::Accepted)
        return;
    const PageMeasures chosen = dialog.Measures();
    const QMarginsF after = dialog.MarginsInMillimetres();
    TakeMargin(s.marginLeft, before.left(), after.left());
    TakeMargin(s.marginTop, before.top(), after.top());
    TakeMargin(s.marginRight, before.right(), after.right());
    TakeMargin(s.marginBottom, before.bottom(), after.bottom());
    if (chosen.width != unchanged.width || chosen.height != unchanged.height) {
        const bool landscape = chosen.width > chosen.height;
        const QSizeF upright =
            QSizeF(std::min(chosen.width, chosen.height), std::max(chosen.width, chosen.height)) /
            20.0;
        printer.setPageSize(QPageSize(upright, QPageSize::Point));
        printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    printer.setPageMargins(SettingsMargins(), QPageLayout::Millimeter);
}

void OnFilePrintSetup(QWidget* parent)
{
    QPrinter& printer = Printer();
    QPrintDialog dialog(&printer, parent);
    PrinterChoice::Adopt(dialog);
    dialog.setWindowTitle(command::PrintSetup.ToolTip());
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    // The setup only chooses the printer; Qt's "Drucken" would promise a print.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(text::ButtonOk);
    }
    // Qt's German "&Eigenschaften" shares its letter with "&Einstellungen >>".
    if (auto* properties = dialog.findChild<QPushButton*>(QStringLiteral("properties")))
        properties->setText(text::PrinterProperties);
    const QMarginsF before = SettingsMargins();
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrinterChoice::SetSetUpFile(
        printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString());
    // The properties' margins are the program's, which the page setup shows and every print
    // uses: what OK took there is kept with them.
    const QMarginsF after = MarginsInMillimetres(printer.pageLayout());
    ProgramSettings& s = ProgramSettings::Current();
    TakeMargin(s.marginLeft, before.left(), after.left());
    TakeMargin(s.marginTop, before.top(), after.top());
    TakeMargin(s.marginRight, before.right(), after.right());
    TakeMargin(s.marginBottom, before.bottom(), after.bottom());
}

void SetUpJob(QPrinter& printer)
{
    const QPrinter& program = Printer();
    if (PrinterChoice::HasPrinter())
        printer.setPrinterName(program.printerName());
    // The output file of the printer setup is every job's, offered before it is written (not
    // the file a print without the setup wrote last).
    PrinterChoice::TakeSetUpFile(printer);
    printer.setPageLayout(program.pageLayout());
    printer.setFullPage(true);
    printer.setDocName(text::ProgramName);
}

} // namespace ApplicationPrinter
