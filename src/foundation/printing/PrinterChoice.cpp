#include "foundation/printing/PrinterChoice.h"

#include "foundation/FileHelpers.h"
#include "foundation/filedialogs/LFileDialog.h"
#include "platform/SaveFile.h"
#include "resources/texts/Common.h"
#include "resources/texts/FileDialogs.h"
#include "resources/texts/Printing.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace PrinterChoice {

namespace {

// The folder the last PDF of this run went to: the next one is offered there.
QString& LastPdfFolder()
{
    static QString folder;
    return folder;
}

// The file last typed for a document of this name: its next print offers it again, the more so
// when that one failed.
struct TypedPdf
{
    QString document;
    QString file;
};

TypedPdf& LastTyped()
{
    static TypedPdf typed;
    return typed;
}

QString& SetUpFile()
{
    static QString file;
    return file;
}

// The name a PDF of the document is offered under: the document's own, without the characters a
// file name cannot hold; "Druck" for a document without a name of its own.
QString PdfName(const QString& document)
{
    QString name = document.trimmed();
    if (name.isEmpty() || name == QGuiApplication::applicationDisplayName())
        name = QStringLiteral("Druck");
    for (const QChar bad : QStringLiteral("/\\:*?\"<>|"))
        name.replace(bad, u'-');
    return name + QStringLiteral(".pdf");
}

// The folder a PDF is offered in: the given name's where it names an existing one, else the last
// PDF's, else the documents folder or, where there is none, the home folder; never wherever the
// program was started from.
QString PdfFolder(const QFileInfo& given)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return given.isAbsolute() && given.dir().exists() ? given.absolutePath()
           : QFileInfo(LastPdfFolder()).isDir()       ? LastPdfFolder()
           : QFileInfo(documents).isDir()             ? documents
                                                      : QDir::homePath();
}

// The file offered to a printout without a file of its own: the one last typed for a document of
// its name, else one named after it.
QString OfferedPdf(const QPrinter& printer)
{
    const TypedPdf& typed = LastTyped();
    return !typed.file.isEmpty() && typed.document == printer.docName()
               ? typed.file
               : PdfName(printer.docName());
}

void RememberTyped(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() &&
        printer.outputFileName() != SetUpFile())
        LastTyped() = {printer.docName(), printer.outputFileName()};
}

} // namespace

void SetSetUpFile(const QString& file)
{
    SetUpFile() = file;
}

void TakeSetUpFile(QPrinter& printer)
{
    if (SetUpFile().isEmpty())
        return;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(SetUpFile());
}

bool HasPrinter()
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

QString AskPdfFile(const QString& suggested, QWidget* parent, bool confirmOverwrite)
{
    // The program's own save dialog, as every other file of the program is named.
    const QFileInfo given(suggested);
    LFileDialog dialog(false, PreviewKind::None, PdfFolder(given), QStringLiteral("pdf"),
                       given.fileName(), {text::PdfFiles}, parent);
    dialog.setWindowTitle(text::PrintAsPdf);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    QString file = dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    if (file.isEmpty())
        return {};
    LastPdfFolder() = QFileInfo(file).absolutePath();
    if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        file += QStringLiteral(".pdf");
    return file;
}

namespace {

QString Bare(QString words)
{
    return words.remove(u'&').remove(u':').trimmed();
}

void NameQtsPrintOptions(QPrintDialog& dialog)
{
    // Qt names the tab after the copies field it holds, and its page set in a word no one uses.
    for (QTabWidget* tabs : dialog.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i) {
            const QString tab = Bare(tabs->tabText(i));
            for (const QLabel* label : tabs->widget(i)->findChildren<QLabel*>())
                if (!tab.isEmpty() && Bare(label->text()) == tab) {
                    tabs->setTabText(i, text::PrintPagesTab);
                    break;
                }
        }
    auto* pageSet = dialog.findChild<QComboBox*>(QStringLiteral("pageSetCombo"));
    if (auto* label = dialog.findChild<QLabel*>(QStringLiteral("pageSetLabel")); label && pageSet) {
        label->setText(text::PrintPageSet);
        label->setBuddy(pageSet);
    }
}

// Qt's page setup finds a paper size without a name in none of its entries and shows the first
// of them instead ("Letter / ANSI A"), which OK would then give the printer: it shows the custom
// size, the one entry that holds no size, with the printer's dimensions, as the program's page
// setup does.
void ShowCustomPaper(QWidget& properties, const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    auto* sizes = properties.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
    auto* width = properties.findChild<QDoubleSpinBox*>(QStringLiteral("pageWidth"));
    auto* height = properties.findChild<QDoubleSpinBox*>(QStringLiteral("pageHeight"));
    if (layout.pageSize().id() != QPageSize::Custom || !sizes || !width || !height)
        return;
    int custom = -1;
    for (int i = 0; i < sizes->count() && custom < 0; ++i) {
        if (!sizes->itemData(i).isValid())
            custom = i;
    }
    if (custom < 0)
        return;
    auto unit = QPageLayout::Millimeter;
    if (const auto* units = properties.findChild<QComboBox*>(QStringLiteral("unitCombo"));
        units && units->currentData().isValid())
        unit = QPageLayout::Unit(units->currentData().toInt());
    const QSizeF paper = layout.fullRect(unit).size();
    // The entry first: a dimension changed while a named size is chosen gives that size again.
    sizes->setCurrentIndex(custom);
    width->setValue(paper.width());
    height->setValue(paper.height());
}

} // namespace

void Adopt(QPrintDialog& dialog)
{
    // Qt's "..." of printing to a file would open a file dialog of another kind.
    auto* browse = dialog.findChild<QToolButton*>(QStringLiteral("fileBrowser"));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!browse || !name)
        return;
    // Qt would offer an English "print.pdf": without a file of its own the printer's is named as
    // every PDF of the program is.
    if (const QPrinter* printer = dialog.printer();
        printer && printer->outputFileName().isEmpty()) {
        const QFileInfo offered(OfferedPdf(*printer));
        name->setText(QDir(PdfFolder(offered)).filePath(offered.fileName()));
    }
    // The output file is shown whole: the field grows with its path, up to half the screen, and
    // its tool tip names the path where even that is too narrow.
    const auto fit = [name] {
        const QFontMetrics metrics = name->fontMetrics();
        const int wanted = metrics.horizontalAdvance(name->text()) + 3 * metrics.averageCharWidth();
        const QScreen* screen = name->screen();
        const int most = screen ? screen->availableGeometry().width() / 2 : 640;
        name->setMinimumWidth(std::min(wanted, most));
        name->setToolTip(QDir::toNativeSeparators(name->text()));
    };
    fit();
    QObject::connect(name, &QLineEdit::textChanged, name, fit);
    // Its dots alone give no key letter: it is named in words, as the program's own are.
    browse->setToolButtonStyle(Qt::ToolButtonTextOnly);
    browse->setText(text::PrintFileBrowse);
    QObject::disconnect(browse, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(browse, &QAbstractButton::clicked, &dialog, [&dialog, name] {
        const QString file = AskPdfFile(name->text(), &dialog, false);
        if (file.isEmpty())
            return;
        name->setText(file);
        // The file is printed to, whichever printer was chosen before.
        if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers")))
            printers->setCurrentIndex(printers->count() - 1);
    });
}

void AdoptShown(QWidget& dialog)
{
    if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) {
        NameQtsPrintOptions(*print);
        // Qt adds the file to the printers as it shows the dialog: it is named as a printer by
        // the name the program's print dialogs give it.
        if (auto* printers = print->findChild<QComboBox*>(QStringLiteral("printers"));
            printers && printers->count() > 0)
            printers->setItemText(printers->count() - 1, text::PdfPrinter);
        return;
    }
    if (!dialog.inherits("QPrintPropertiesDialog"))
        return;
    QWidget& properties = dialog;
    QPrintDialog* owner = nullptr;
    for (QWidget* widget = properties.parentWidget(); widget && !owner;
         widget = widget->parentWidget())
        owner = qobject_cast<QPrintDialog*>(widget);
    const auto* printers =
        owner ? owner->findChild<QComboBox*>(QStringLiteral("printers")) : nullptr;
    const bool toFile = printers && printers->currentIndex() == printers->count() - 1;
    if (owner && owner->printer())
        ShowCustomPaper(properties, *owner->printer());
    // The print job's options (billing, priority, banner pages) are a print server's: a file
    // has none of them.
    for (QTabWidget* tabs : properties.findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->inherits("QCupsJobWidget"))
                tabs->setTabVisible(i, !toFile);
        }
    }
}

void AdoptShownMessage(QMessageBox& box)
{
    const auto* print = qobject_cast<QPrintDialog*>(box.parentWidget());
    const auto* name = print ? print->findChild<QLineEdit*>(QStringLiteral("filename")) : nullptr;
    if (!name || !name->isEnabled() || name->text().isEmpty())
        return;
    const QString file = QFileInfo(name->text()).absoluteFilePath();
    // Qt asks whether the file is to be replaced with its bare name inside the sentence: it is
    // asked as every save dialog of the program asks.
    if (box.icon() == QMessageBox::Question) {
        if (QFileInfo(file).isFile() && box.text().contains(QFileInfo(file).fileName()))
            box.setText(text::ReplaceExistingFile.Str().arg(QDir::toNativeSeparators(file)));
        return;
    }
    if (box.icon() != QMessageBox::Warning || QFileInfo(file).isDir())
        return;
    const QString reason = RefusedWriteReason(file);
    if (reason.isEmpty())
        return;
    box.setText(FileProblemText(text::PrintFileRefused, QDir::toNativeSeparators(file),
                                {reason, text::PrintFileChooseOther}));
}

bool Choose(QPrinter& printer, QWidget* parent, int lastPage)
{
    TakeSetUpFile(printer);
    if (!HasPrinter()) {
        // The output file of the printer setup is offered where there is one; else the file is
        // named after the document.
        const QString set = printer.outputFileName();
        const QString file = AskPdfFile(set.isEmpty() ? OfferedPdf(printer) : set, parent, true);
        if (file.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        RememberTyped(printer);
        return true;
    }
    QPrintDialog dialog(&printer, parent);
    Adopt(dialog);
    if (lastPage > 0)
        dialog.setMinMax(1, lastPage);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    RememberTyped(printer);
    return true;
}

} // namespace PrinterChoice
