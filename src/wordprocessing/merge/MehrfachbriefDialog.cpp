#include "wordprocessing/merge/MehrfachbriefDialog.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "foundation/Messages.h"
#include "foundation/filedialogs/LTextFileDialog.h"
#include "resources/texts/Application.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/Merge.h"
#include "resources/texts/NewFile.h"
#include "sidewindows/MarkedRecords.h"
#include "wordprocessing/formats/FileFormat.h"
#include "wordprocessing/frame/TextverarbeitungDoc.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

Datenbereich MehrfachbriefDialog::Vorbelegung(FensterDoc& doc)
{
    return doc.InTableMode() && !MarkedRecords(doc).empty() ? Datenbereich::Markierte
           : doc.FilterOn()                                 ? Datenbereich::Gefundene
                                                            : Datenbereich::Alle;
}

MehrfachbriefDialog::MehrfachbriefDialog(FensterDoc& doc, bool serienEMail, const QString& vorlage)
    : DatenbereichDialog({.tableMode = doc.InTableMode(),
                          .markedRows = int(MarkedRecords(doc).size()),
                          .filterOn = doc.FilterOn()},
                         &doc.Frame(),
                         serienEMail ? text::ToolBarSerialMail.Str()
                                     : text::MergeLettersCaption.Str())
    , m_doc(doc)
    , m_serienEMail(serienEMail)
    , m_vorlage(new QComboBox(this))
{
    SetChoice(Vorbelegung(doc));
    auto* row = new QWidget(this);
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(text::MergeTemplateLabel, row);
    label->setBuddy(m_vorlage);
    auto* line = new QHBoxLayout;
    m_vorlage->setEditable(true);
    m_vorlage->setMinimumContentsLength(40);
    m_vorlage->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    for (const QString& path : TextverarbeitungDoc::RecentFiles()) {
        if (!path.isEmpty() && path.endsWith(QStringLiteral(".brf"), Qt::CaseInsensitive))
            m_vorlage->addItem(path);
    }
    if (!vorlage.isEmpty()) {
        if (m_vorlage->findText(vorlage) < 0)
            m_vorlage->insertItem(0, vorlage);
        m_vorlage->setCurrentText(vorlage);
    }
    auto* file = new QToolButton(row);
    file->setIcon(QIcon::fromTheme(QStringLiteral("document-open")));
    file->setToolTip(text::OpenFile);
    connect(file, &QToolButton::clicked, this, &MehrfachbriefDialog::OnTemplateFile);
    line->addWidget(m_vorlage, 1);
    line->addWidget(file);
    layout->addWidget(label);
    layout->addLayout(line);
    AddAbove(row);
    setMinimumWidth(480);
}

QString MehrfachbriefDialog::Vorlage() const
{
    return m_vorlage->currentText().trimmed();
}

void MehrfachbriefDialog::OnTemplateFile()
{
    LTextFileDialog dialog(this, true, static_cast<int>(FileFormat::Brief), false, true);
    if (!dialog.DoModal() || dialog.SelectedPath().isEmpty())
        return;
    const QString path = dialog.SelectedPath();
    if (CheckFileFormat(path).format != FileFormat::Brief) {
        ShowMessageById(text::MergeNotTemplate);
        return;
    }
    if (m_vorlage->findText(path) < 0)
        m_vorlage->insertItem(0, path);
    m_vorlage->setCurrentText(path);
}

void MehrfachbriefDialog::accept()
{
    const QString path = Vorlage();
    if (path.isEmpty()) {
        ShowMessageById(text::NoFileGiven);
        m_vorlage->setFocus();
        return;
    }
    if (!QFileInfo(path).isFile()) {
        ShowMessageText(text::FileDoesNotExistColon.Str() + path);
        m_vorlage->setFocus();
        return;
    }
    if (CheckFileFormat(path).format != FileFormat::Brief) {
        ShowMessageById(text::MergeNotTemplate);
        m_vorlage->setFocus();
        return;
    }
    if (m_serienEMail) {
        bool feld = false;
        for (const MaskObject& object : m_doc.Mask())
            feld = feld || (object.IsFieldObject() && object.role == 22);
        if (!feld) {
            ShowMessageById(text::MergeNoEMailField);
            return;
        }
    }
    DatenbereichDialog::accept();
}
