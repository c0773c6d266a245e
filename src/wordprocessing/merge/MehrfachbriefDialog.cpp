#include "wordprocessing/merge/MehrfachbriefDialog.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/MarkedRecords.h"
#include "foundation/DialogPlacement.h"
#include "foundation/EventsRefused.h"
#include "foundation/LLocale.h"
#include "foundation/Messages.h"
#include "foundation/controls/combos/LHistoryCombo.h"
#include "foundation/filedialogs/LTextFileDialog.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "resources/texts/Application.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/Merge.h"
#include "resources/texts/NewFile.h"
#include "shell/Right.h"
#include "shell/Session.h"
#include "wordprocessing/document/TextDokument.h"
#include "wordprocessing/document/TextSeite.h"
#include "wordprocessing/editor/SeitenMass.h"
#include "wordprocessing/editor/TextEditor.h"
#include "wordprocessing/formats/DocumentFiles.h"
#include "wordprocessing/formats/FileFormat.h"
#include "wordprocessing/frame/TextverarbeitungDoc.h"
#include "wordprocessing/merge/Mehrfachbrief.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The least zoom of the preview, at which a letter's text stays readable.
constexpr double kVorschauZoom = 0.65;
// The grey space the editor shows on either side of the page.
constexpr double kSeitenRand = 24.0;

// The preview's width: the page's with the grey space beside it at the least zoom, with the
// frame and the vertical scroll bar.
int VorschauBreite(const QAbstractScrollArea& editor)
{
    const double seite = seitenmass::Pixel(TextSeite::A4Breite) + 2 * kSeitenRand;
    return int(std::ceil(seite * kVorschauZoom)) + 2 * editor.frameWidth() +
           editor.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &editor);
}

// The folders of the templates at hand: the program folder, the one the file dialog opens in,
// then the address file's, each once.
QStringList VorlagenOrdner(const QString& adressDatei)
{
    QStringList ordner;
    for (const QString& folder : {ProgramFolder::Path(), LTextFileDialog::OpenFolder(),
                                  QFileInfo(adressDatei).absolutePath()}) {
        const QString path = QDir(folder).absolutePath();
        if (!std::any_of(ordner.begin(), ordner.end(),
                         [&](const QString& known) { return QFileInfo(known) == QFileInfo(path); }))
            ordner << path;
    }
    return ordner;
}

// The letter templates of the folders, by name within each folder as German sorts it (umlauts
// with their vowels, regardless of case).
QStringList VorlagenIn(const QStringList& ordner)
{
    QCollator collator(LLocale::German());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    QStringList vorlagen;
    for (const QString& folder : ordner) {
        const QDir dir(folder);
        QStringList names = dir.entryList({QStringLiteral("*.brf")}, QDir::Files | QDir::Readable);
        std::stable_sort(names.begin(), names.end(), collator);
        for (const QString& name : names)
            vorlagen << dir.filePath(name);
    }
    return vorlagen;
}

// The list keeps a sign's room before every name, so that the names stand one below the other
// whether or not they carry a sign; the box itself shows a name without a sign from its start.
class MitZeichenraum : public QStyledItemDelegate
{
public:
    explicit MitZeichenraum(QComboBox& box)
        : QStyledItemDelegate(&box)
        , m_box(box)
    {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->decorationSize = m_box.iconSize();
    }

private:
    QComboBox& m_box;
};

QIcon Warnzeichen()
{
    return QIcon(QStringLiteral(":/icons/template-warning.svg"));
}

// A template of the list that is plainly damaged (its start, or cut short) is listed with a
// warning sign and says why as its tip, before it is chosen. Only its first and last bytes are
// read, so that a folder of many templates still opens at once; damage inside a template shows
// where its preview would be once it is chosen.
void MarkIfDamaged(QComboBox& box, int index)
{
    const QString path = box.itemText(index);
    const FormatCheck check =
        QFileInfo(path).isFile() ? GlanceAtTemplate(path) : FormatCheck{FileFormat::Brief, {}};
    if (check.format == FileFormat::Brief)
        return;
    box.setItemIcon(index, Warnzeichen());
    box.setItemData(index,
                    DocumentFiles::NotLoadedMessage(QDir::toNativeSeparators(path), check.problem),
                    Qt::ToolTipRole);
}

} // namespace

Datenbereich MehrfachbriefDialog::Vorbelegung(FensterDoc& doc)
{
    return FirstRangeOf(RangeLageOf(doc));
}

MehrfachbriefDialog::MehrfachbriefDialog(FensterDoc& doc, bool serienEMail, const QString& vorlage)
    : DatenbereichDialog(RangeLageOf(doc), &doc.Frame(),
                         serienEMail ? text::ToolBarSerialMail.Str()
                                     : text::MergeLettersCaption.Str())
    , m_ordner(VorlagenOrdner(doc.Path()))
    , m_vorlage(new LHistoryCombo(this))
    , m_vorschau(new QCheckBox(text::MergePreview, this))
    , m_vorschauText(std::make_unique<TextDokument>())
    , m_vorschauEditor(new TextEditor(*m_vorschauText, this))
    , m_fehlt(new QLabel(this))
{
    SetChoice(Vorbelegung(doc));
    auto* row = new QWidget(this);
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(text::MergeTemplateLabel, row);
    label->setBuddy(m_vorlage);
    auto* line = new QHBoxLayout;
    m_vorlage->setEditable(true);
    // A typed name is a choice once OK takes it, not an entry of the list as it is typed.
    m_vorlage->setInsertPolicy(QComboBox::NoInsert);
    m_vorlage->setMinimumContentsLength(40);
    m_vorlage->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_vorlage->SetMaxItems(20);
    m_vorlage->SetHistoryKey(QStringLiteral("Mehrfachbrief"));
    // Templates written or used in the word processor are offered too, then the templates at
    // hand; the box still offers the template used last, or none.
    {
        const int offered = m_vorlage->currentIndex();
        QStringList vorlagen;
        for (const QString& path : TextverarbeitungDoc::RecentFiles())
            if (path.endsWith(QStringLiteral(".brf"), Qt::CaseInsensitive))
                vorlagen << path;
        for (const QString& path : vorlagen + VorlagenIn(m_ordner)) {
            if (m_vorlage->findText(path) < 0) {
                m_vorlage->addItem(path);
                m_zurHand << path;
            }
        }
        m_vorlage->setCurrentIndex(offered);
    }
    if (!vorlage.isEmpty()) {
        if (m_vorlage->findText(vorlage) < 0)
            m_vorlage->insertItem(0, vorlage);
        m_vorlage->setCurrentIndex(m_vorlage->findText(vorlage));
    }
    m_vorlage->setItemDelegate(new MitZeichenraum(*m_vorlage));
    for (int i = 0; i < m_vorlage->count(); ++i)
        MarkIfDamaged(*m_vorlage, i);
    auto* file = new QPushButton(row);
    file->setIcon(QIcon::fromTheme(QStringLiteral("document-open")));
    file->setText(text::MergeTemplateFile);
    file->setAutoDefault(false);
    file->setToolTip(text::OpenFile);
    connect(file, &QPushButton::clicked, this, &MehrfachbriefDialog::OnTemplateFile);
    auto* create = new QPushButton(row);
    create->setIcon(QIcon::fromTheme(QStringLiteral("document-new")));
    create->setText(text::MergeTemplateCreate);
    create->setAutoDefault(false);
    create->setToolTip(text::CreateFile);
    create->setEnabled(Session::Current().Has(Right::Templates));
    connect(create, &QPushButton::clicked, this, [this] { done(NewTemplate); });
    line->addWidget(m_vorlage, 1);
    line->addWidget(file);
    line->addWidget(create);
    layout->addWidget(label);
    layout->addLayout(line);
    AddAbove(row);

    // The preview shows the page's width in a box of the page's shape; on a small screen (200 %
    // on 1600 x 1000) the box gets lower, so that the dialog and its buttons still fit.
    m_vorschauEditor->SetSeitenlayout(true);
    m_vorschauEditor->SetModus(TextEditor::ZoomModus::Breite);
    m_vorschauEditor->setFocusPolicy(Qt::NoFocus);
    // The page is not edited here, but its scroll bar and the wheel move it.
    // The preview is only looked at: the mouse's clicks, drags and menu are kept from it; the
    // wheel still scrolls it.
    m_vorschauEditor->viewport()->installEventFilter(
        new EventsRefused({QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                           QEvent::MouseButtonDblClick, QEvent::MouseMove, QEvent::ContextMenu},
                          m_vorschauEditor));
    m_vorschauEditor->viewport()->setAcceptDrops(false);
    auto* below = new QWidget(this);
    auto* preview = new QVBoxLayout(below);
    preview->setContentsMargins(0, 0, 0, 0);
    preview->addWidget(m_vorschau);
    // The preview and what stands in its place share one room of one size, so that the dialog
    // keeps its size whichever of them shows and whatever they hold.
    auto* room = new QWidget(below);
    const int breite = VorschauBreite(*m_vorschauEditor);
    room->setFixedWidth(breite);
    room->setMinimumHeight(120);
    room->setMaximumHeight(breite * TextSeite::A4Hoehe / TextSeite::A4Breite);
    room->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_platz = new QStackedLayout(room);
    m_platz->addWidget(m_vorschauEditor);
    m_fehlt->setTextFormat(Qt::PlainText);
    m_fehlt->setWordWrap(true);
    m_fehlt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_fehlt->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Framed like the preview, so that without a template the room reads as the empty preview
    // under its check box, not as a strip left over.
    m_fehlt->setFrameShape(QFrame::StyledPanel);
    m_fehlt->setFrameShadow(QFrame::Sunken);
    m_fehlt->setMargin(4);
    m_platz->addWidget(m_fehlt);
    preview->addWidget(room, 0, Qt::AlignHCenter);
    // The room below the preview that every dialog keeps above its buttons.
    preview->addSpacing(style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
    AddBelow(below);
    m_vorschau->setChecked(Settings().Int(u"Mehrfachbrief", u"Vorschau", 1) != 0);
    connect(m_vorschau, &QCheckBox::toggled, this, &MehrfachbriefDialog::UpdatePreview);
    connect(m_vorlage, &QComboBox::currentTextChanged, this, &MehrfachbriefDialog::UpdatePreview);
    m_angeboten = m_vorlage->currentText();
    UpdatePreview();
    // OK takes a template only: it is greyed while the box is empty, and while it names one that
    // is not there or cannot be read, which the preview's room says.
    if (const auto* box = findChild<QDialogButtonBox*>()) {
        for (QAbstractButton* ok : box->buttons()) {
            if (box->buttonRole(ok) != QDialogButtonBox::AcceptRole)
                continue;
            const auto update = [this, ok] {
                ok->setEnabled(!Vorlage().isEmpty() && Vorlage() != m_unlesbar);
            };
            connect(m_vorlage, &QComboBox::currentTextChanged, ok, update);
            connect(m_vorschau, &QCheckBox::toggled, ok, update);
            update();
        }
    }
    // Unlike a plain choice of records, it grows: its preview takes the room.
    QDialog::layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setMinimumWidth(480);
    // The template is the first box: what is typed as the dialog opens names it, in place of the
    // path offered.
    m_vorlage->setFocus();
    m_vorlage->lineEdit()->selectAll();
}

MehrfachbriefDialog::~MehrfachbriefDialog()
{
    // The combo stores its history as it goes, which changes its text after the preview has gone.
    m_vorlage->disconnect(this);
}

bool MehrfachbriefDialog::Previewable(const QString& path)
{
    static const QStringList kinds{
        QStringLiteral("DOC"), QStringLiteral("RTF"), QStringLiteral("HTM"), QStringLiteral("HTML"),
        QStringLiteral("BRF"), QStringLiteral("TXT"), QStringLiteral("ASC")};
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && kinds.contains(info.suffix().toUpper()) &&
           info.size() > 0 && info.size() / 1024 / 1024 < 10;
}

void MehrfachbriefDialog::UpdatePreview()
{
    const QString path = Vorlage();
    // A template that is not there (or names a folder) is told where its preview would be; the
    // path is cut in its middle where the room is too narrow for it, and shown whole as the tip.
    const bool missing = !path.isEmpty() && !QFileInfo(path).isFile();
    if (m_vorschau->isChecked() && !missing && path == m_gezeigt && !m_gezeigt.isEmpty())
        return;
    const QString native = QDir::toNativeSeparators(path);
    m_fehlt->setText(missing ? text::FileDoesNotExistColon.Str() +
                                   m_fehlt->fontMetrics().elidedText(
                                       native, Qt::ElideMiddle, m_fehlt->parentWidget()->width())
                             : QString());
    m_fehlt->setToolTip(missing ? native : QString());
    // OK does not take a template that is not there, as it does not take one that cannot be read.
    m_unlesbar = missing ? path : QString();
    QString fehler;
    bool previewable = !missing && Previewable(path);
    bool shown = false;
    if (!m_vorschau->isChecked() || missing) {
        m_gezeigt.clear();
        // Without the preview the template is read all the same, to tell one that cannot be.
        if (TextDokument probe; !previewable || probe.Load(path, fehler))
            previewable = false;
    } else {
        m_gezeigt = path;
        shown = previewable && m_vorschauText->Load(path, fehler);
        if (!shown)
            m_vorschauText->Clear();
        m_vorschauEditor->SetTextCursor(QTextCursor(&m_vorschauText->Text()));
    }
    // A template that cannot be read says so where its page would be, as soon as it is chosen;
    // what is not to be previewed (too large, another kind) leaves the room empty.
    if (previewable && !shown) {
        m_unlesbar = path;
        const QString elided = m_fehlt->fontMetrics().elidedText(
            native, Qt::ElideMiddle, m_fehlt->parentWidget()->width() - 2 * m_fehlt->margin());
        m_fehlt->setText(DocumentFiles::NotLoadedMessage(elided, fehler));
        m_fehlt->setToolTip(native);
    }
    m_platz->setCurrentWidget(shown ? static_cast<QWidget*>(m_vorschauEditor) : m_fehlt);
}

void MehrfachbriefDialog::showEvent(QShowEvent* event)
{
    // The dialog opens with the preview as tall as the page's shape, or as the screen lets it
    // with room for the frame and the title: not at its least height, where the page is a strip.
    if (!m_geoeffnet) {
        m_geoeffnet = true;
        const QWidget* room = m_vorschauEditor->parentWidget();
        int height = sizeHint().height() + room->maximumHeight() - room->sizeHint().height();
        const int rahmen = 48 + frameGeometry().height() - geometry().height();
        if (const QScreen* bildschirm = screen()) {
            // Below the window it was opened from, where the page fits there: not over its menu.
            const QRect frei = bildschirm->availableGeometry();
            int oben = frei.top();
            if (const QWidget* fenster = parentWidget(); fenster && fenster->isVisible())
                oben = std::max(oben, TopBelow(*fenster));
            const int unter = frei.bottom() + 1 - oben - rahmen;
            const int ganz = frei.height() - rahmen;
            height = std::min(height, unter >= minimumHeight() ? unter : ganz);
        }
        resize(QSize(sizeHint().width(), height).expandedTo(minimumSize()));
    }
    DatenbereichDialog::showEvent(event);
}

QString MehrfachbriefDialog::Vorlage() const
{
    const QString typed = m_vorlage->currentText().trimmed();
    if (typed.isEmpty() || !QFileInfo(typed).isRelative())
        return typed;
    for (const QString& folder : m_ordner) {
        const QString path = QDir(folder).absoluteFilePath(typed);
        if (QFileInfo(path).isFile())
            return QDir::cleanPath(path);
    }
    return typed;
}

void MehrfachbriefDialog::OnTemplateFile()
{
    LTextFileDialog dialog(this, true, static_cast<int>(FileFormat::Brief), false, true);
    if (!dialog.DoModal() || dialog.SelectedPath().isEmpty())
        return;
    const QString path = dialog.SelectedPath();
    // A file that cannot serve as the template is not taken into the box: OK would offer it.
    if (CheckFileFormat(path).format != FileFormat::Brief) {
        ShowMessageById(text::MergeNotTemplate, Buttons::Ok, Icon::Error);
        return;
    }
    if (QString fehler; !Mehrfachbrief::VorlageLesbar(path, fehler)) {
        ShowMessageText(fehler, Buttons::Ok, Icon::Error);
        return;
    }
    if (m_vorlage->findText(path) < 0) {
        m_vorlage->insertItem(0, path);
        MarkIfDamaged(*m_vorlage, 0);
    }
    m_vorlage->setCurrentIndex(m_vorlage->findText(path));
}

void MehrfachbriefDialog::Refuse(const QString& message, Icon icon)
{
    ShowMessageText(message, Buttons::Ok, icon);
    if (const int at = m_vorlage->findText(m_vorlage->currentText()); at >= 0)
        m_vorlage->DeleteHistoryItem(at);
    m_vorlage->setFocus();
}

void MehrfachbriefDialog::accept()
{
    const QString path = Vorlage();
    if (path.isEmpty()) {
        ShowMessageById(text::NoFileGiven);
        m_vorlage->setFocus();
        return;
    }
    if (!QFileInfo(path).isFile())
        return Refuse(text::FileDoesNotExistColon.Str() + path);
    // A file that is no template and one that cannot be read are one kind of refusal.
    if (CheckFileFormat(path).format != FileFormat::Brief)
        return Refuse(text::MergeNotTemplate, Icon::Error);
    if (QString fehler; !Mehrfachbrief::VorlageLesbar(path, fehler))
        return Refuse(fehler, Icon::Error);
    DatenbereichDialog::accept();
}

void MehrfachbriefDialog::done(int result)
{
    if (result == Accepted)
        m_vorlage->AddToHistory(Vorlage());
    // A name typed or picked and then cancelled was never chosen: the box offers again what it
    // offered, and the list keeps what it held. The templates it only had at hand do not become
    // entries of its history.
    const QString kept = result == Accepted ? m_vorlage->currentText() : m_angeboten;
    {
        const QSignalBlocker quiet(m_vorlage);
        for (const QString& path : std::as_const(m_zurHand))
            if (const int at = m_vorlage->findText(path); at >= 0 && path != kept)
                m_vorlage->removeItem(at);
        m_vorlage->setCurrentIndex(m_vorlage->findText(kept));
        m_vorlage->setEditText(kept);
    }
    Settings().SetValue(u"Mehrfachbrief", u"Vorschau", m_vorschau->isChecked() ? 1 : 0);
    DatenbereichDialog::done(result);
}
