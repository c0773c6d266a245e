/*
 * Runs the single lookup window, which searches the directory data by mode and passes entries on
 * to an address file or the export wizard. Search fills m_hits and the list in the same order, so
 * a row's index leads to its entry. CollectSelected copies entries into m_collected, which
 * survives new searches and mode changes until Adopt succeeds. Modes change through SetMode, which
 * empties list and hits together and measures the new columns. UpdateButtons has to follow
 * whatever changes the selection or the collected entries.
 */
#include "lookup/AuskunftFenster.h"

#include "exchange/ExportAssistent.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/controls/lists/ColumnShare.h"
#include "foundation/dialogs/WindowPlacement.h"
#include "lookup/AuskunftDaten.h"
#include "lookup/AuslandsvorwahlenDialog.h"
#include "lookup/EintragsUebernahme.h"
#include "platform/Settings.h"
#include "resources/commands/Application.h"
#include "resources/commands/Lookup.h"
#include "resources/texts/Directory.h"
#include "resources/texts/Exchange.h"
#include "shell/CMainFrame.h"
#include "shell/ProgramSettings.h"
#include "shell/Session.h"
#include "shell/StatusPanes.h"
#include "shell/commands/CommandTable.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <numeric>

namespace {

// The QPointer becomes null by itself when the closed window is deleted, so Show then creates a
// new one instead of using a dangling pointer.
QPointer<AuskunftFenster>& Open()
{
    static QPointer<AuskunftFenster> window;
    return window;
}

// The titles must stay in the order in which Row fills the cells for the same mode.
QStringList Columns(AuskunftModus mode)
{
    switch (mode) {
    case AuskunftModus::Banks:
        return {text::ListBankCode, text::ListBank, text::ListPlace};
    case AuskunftModus::LargeRecipients:
        return {text::ColumnName, text::ListStreet, text::ListPostalCode, text::ListPlace};
    default:
        return {text::ListPostalCode, text::ListPlace, text::ListStreet, text::ListAreaCode};
    }
}

// The meaning of an entry's fields depends on the mode: a bank has its code in name2 and its name
// in name, and a postal hit has its place in name, not in place.
QStringList Row(AuskunftModus mode, const Teilnehmer& hit)
{
    switch (mode) {
    case AuskunftModus::Banks:
        return {hit.name2, hit.name, hit.place};
    case AuskunftModus::LargeRecipients:
        return {hit.name, (hit.street.trimmed() + u' ' + hit.houseNumber).trimmed(), hit.postalCode,
                hit.place};
    default:
        return {hit.postalCode, hit.name, hit.street, hit.areaCode};
    }
}

// Whether the lookup files of the mode were found at start-up.
bool DataUsable(AuskunftModus mode)
{
    // Large recipients depend on the postal tables too; only the banks have a table of their own.
    return mode == AuskunftModus::Banks ? auskunft::BanksUsable() : auskunft::PostalUsable();
}

} // namespace

AuskunftFenster::AuskunftFenster(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_mode(new QComboBox(this))
    , m_text(new QLineEdit(this))
    , m_search(new QPushButton(text::LookupSearch, this))
    , m_collect(new QPushButton(text::LookupCollect, this))
    , m_adopt(new QPushButton(text::LookupAdopt, this))
    , m_export(new QPushButton(text::LookupExport, this))
    , m_dialCodes(new QPushButton(command::ForeignDialCodes.MenuText(), this))
    , m_routeSettings(new QPushButton(command::RouteSettings.MenuText(), this))
    , m_list(new QTreeWidget(this))
    , m_status(new QLabel(this))
{
    // Closing deletes the window, and entries collected but not yet adopted go with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(text::LookupTitle);
    // The entries must stand in the order of the AuskunftModus values, because ModeChosen casts
    // the index to a mode and SetMode casts the mode back to an index.
    m_mode->addItems({text::LookupModePostal, text::LookupModeLargeRecipients,
                      text::LookupModeBanks, text::LookupModePhone});
    m_list->setRootIsDecorated(false);
    m_list->setAlternatingRowColors(true);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_search->setDefault(true);
    // The columns share the width themselves (ShareColumns).
    m_list->header()->setStretchLastSection(false);
    m_list->viewport()->installEventFilter(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setMargin(3);

    auto* form = new QFormLayout;
    form->addRow(text::LookupModeLabel.Str(), m_mode);
    auto* line = new QHBoxLayout;
    line->addWidget(m_text, 1);
    line->addWidget(m_search);
    auto* searchLabel = new QLabel(text::LookupSearchLabel, this);
    searchLabel->setBuddy(m_text);
    form->addRow(searchLabel, line);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_dialCodes);
    buttons->addWidget(m_routeSettings);
    buttons->addStretch(1);
    buttons->addWidget(m_collect);
    buttons->addWidget(m_adopt);
    buttons->addWidget(m_export);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_list, 1);
    // A long status wraps in its own line instead of widening the window.
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    layout->addLayout(buttons);
    resize(720, 460);

    connect(m_search, &QPushButton::clicked, this, [this] { Search(m_text->text()); });
    connect(m_text, &QLineEdit::returnPressed, this, [this] { Search(m_text->text()); });
    connect(m_collect, &QPushButton::clicked, this, &AuskunftFenster::CollectSelected);
    connect(m_adopt, &QPushButton::clicked, this, &AuskunftFenster::Adopt);
    connect(m_export, &QPushButton::clicked, this, &AuskunftFenster::Export);
    connect(m_dialCodes, &QPushButton::clicked, this,
            [this] { AuslandsvorwahlenDialog::Run(this); });
    connect(m_routeSettings, &QPushButton::clicked, this,
            [this] { RoutingEinstellungenDialog::Run(m_route, this); });
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &AuskunftFenster::UpdateButtons);
    // The activated signal comes only from the user's choice, so the setCurrentIndex calls in
    // SetMode and ModeChosen do not lead back into ModeChosen.
    connect(m_mode, &QComboBox::activated, this, &AuskunftFenster::ModeChosen);

    TakeDisplay();
    const int stored =
        Settings().Int(Session::Current().UserName(), u"AuskunftModus", int(AuskunftModus::Postal));
    // Only the first three modes can be restored. A stored 3 would be the telephone directory,
    // which ModeChosen refuses, so it opens the postal mode, as does a negative value.
    SetMode(stored >= 0 && stored <= 2 ? AuskunftModus(stored) : AuskunftModus::Postal);
    m_text->setFocus();
}

AuskunftFenster* AuskunftFenster::Show()
{
    QPointer<AuskunftFenster>& window = Open();
    // Only a new window is placed and listed; one already open keeps its position and its hits and
    // just comes to the front.
    if (!window) {
        window = new AuskunftFenster(CMainFrame::Instance());
        PlaceInside(*window, CMainFrame::Instance()->WindowArea());
        CMainFrame::Instance()->ListWindow(*window);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

AuskunftFenster* AuskunftFenster::Current()
{
    return Open();
}

void AuskunftFenster::InstallCommands(CommandTable& applicationCommands)
{
    applicationCommands.Add(command::Lookup, {.run = [] { Show(); }});
}

void AuskunftFenster::ApplyDisplay()
{
    // With no window open there is nothing to do, since the constructor takes the colours itself.
    if (AuskunftFenster* window = Open())
        window->TakeDisplay();
}

void AuskunftFenster::TakeDisplay()
{
    // The colours are stored as 0x00BBGGRR.
    const auto colour = [](int v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); };
    const LookupDisplay& display = ProgramSettings::Current().lookup;
    QPalette list = m_list->palette();
    // The lowest byte is red: a stored 0x00336699 becomes red 0x99, green 0x66 and blue 0x33.
    list.setColor(QPalette::Base, colour(display.listBackA));
    list.setColor(QPalette::AlternateBase, colour(display.listBackB));
    list.setColor(QPalette::Text, colour(display.listText));
    list.setColor(QPalette::Highlight, colour(display.markBack));
    list.setColor(QPalette::HighlightedText, colour(display.markText));
    m_list->setPalette(list);
    // A label does not fill its background by itself, so the Window colour set below would not
    // show without this.
    m_status->setAutoFillBackground(true);
    QPalette info = m_status->palette();
    info.setColor(QPalette::Window, colour(display.infoBackB));
    info.setColor(QPalette::WindowText, colour(display.infoText));
    m_status->setPalette(info);
}

void AuskunftFenster::SetMode(AuskunftModus mode)
{
    m_current = mode;
    m_mode->setCurrentIndex(int(mode));
    // List and hits are emptied together, as CollectSelected uses a row's index to find its entry
    // in m_hits.
    m_list->clear();
    m_hits.clear();
    // Fewer columns than the mode before: the old ones go, not only their labels change.
    const QStringList columns = Columns(mode);
    m_list->setColumnCount(int(columns.size()));
    m_list->setHeaderLabels(columns);
    MeasureColumns();
    // The count of the other mode's hits does not describe the empty list; without the mode's
    // lookup files the window says so before anything is typed.
    m_status->setText(DataUsable(mode) ? QString() : text::LookupNoData.Str());
    // The constructor comes through here as well, so an unusable stored mode is replaced by the
    // postal one.
    Settings().SetValue(Session::Current().UserName(), u"AuskunftModus", int(mode));
    UpdateButtons();
}

void AuskunftFenster::ModeChosen(int index)
{
    if (AuskunftModus(index) == AuskunftModus::Phone) {
        // The add-on's telephone directory is not installed: the mode stays as it was.
        ShowMessageById(text::PhoneDirectoryNotInstalled);
        // The box already shows the refused entry when the signal arrives, so it is set back to
        // the mode still in force.
        m_mode->setCurrentIndex(int(m_current));
        return;
    }
    SetMode(AuskunftModus(index));
}

void AuskunftFenster::Search(const QString& typed)
{
    // Puts a text handed over by a caller into the field; for the button and the Enter key it is
    // the field's own text.
    m_text->setText(typed);
    m_hits = SearchDirectory(m_current, typed);
    m_list->clear();
    for (const Teilnehmer& hit : m_hits)
        m_list->addTopLevelItem(new QTreeWidgetItem(Row(m_current, hit)));
    // An empty list keeps the widths it had, not those of its titles alone.
    if (!m_hits.empty())
        MeasureColumns();
    // Making the first hit current also selects it, so that it can be collected, adopted or
    // exported without a click in the list.
    if (!m_hits.empty())
        m_list->setCurrentItem(m_list->topLevelItem(0));
    // Absent data takes precedence over the count, so it is not mistaken for a search without
    // result. No hits use the same text as several.
    m_status->setText(!DataUsable(m_current) ? text::LookupNoData.Str()
                      : m_hits.size() == 1
                          ? text::LookupOneHit.Str()
                          : text::LookupHits.Str().arg(GroupedNumber(m_hits.size())));
    UpdateButtons();
}

void AuskunftFenster::MeasureColumns()
{
    // The measured needs are kept apart from the actual widths, so that every resize shares from
    // them again and not from columns already widened. Contents 84 pixels wide, for example, are
    // noted as 100.
    m_needed.clear();
    for (int c = 0; c < m_list->columnCount(); ++c) {
        m_list->resizeColumnToContents(c);
        // Some room between the columns, so that a place does not run into its street.
        m_needed.push_back(m_list->columnWidth(c) + 16);
    }
    ShareColumns();
}

void AuskunftFenster::ShareColumns()
{
    // A resize may arrive before the first measuring or while SetMode is exchanging the columns;
    // the needs then do not belong to the present columns and are left alone.
    if (m_needed.empty() || int(m_needed.size()) != m_list->columnCount())
        return;
    // What the list has beyond its columns' needs goes to them in proportion, not all to the
    // last; a list too narrow for them scrolls.
    const int room = m_list->viewport()->width();
    // Needs of 100, 200 and 100 add up to 400: a room of 600 is shared out in proportion, while
    // one of 400 or less leaves the columns at their needs.
    const std::vector<int> widths = std::accumulate(m_needed.begin(), m_needed.end(), 0) < room
                                        ? ShareColumnsInProportion(m_needed, m_needed, room)
                                        : m_needed;
    for (int c = 0; c < int(widths.size()); ++c)
        m_list->setColumnWidth(c, widths[size_t(c)]);
}

bool AuskunftFenster::eventFilter(QObject* watched, QEvent* event)
{
    // Also when the list's scroll bar comes or goes.
    if (watched == m_list->viewport() && event->type() == QEvent::Resize)
        ShareColumns();
    // The event is passed on and not consumed, so the list still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

// Appends copies to what earlier searches gathered, which is why the entries remain valid when
// m_hits is replaced. Nothing is compared, so a row collected twice counts twice.
void AuskunftFenster::CollectSelected()
{
    for (QTreeWidgetItem* item : m_list->selectedItems()) {
        const int row = m_list->indexOfTopLevelItem(item);
        if (row >= 0 && row < int(m_hits.size()))
            m_collected.push_back(m_hits[size_t(row)]);
    }
    m_status->setText(text::LookupCollected.Str().arg(GroupedNumber(m_collected.size())));
    UpdateButtons();
}

void AuskunftFenster::Adopt()
{
    // The selection stands in only when nothing was collected. With two entries collected and a
    // third merely selected, just the two are adopted.
    if (m_collected.empty())
        CollectSelected();
    if (m_collected.empty()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    FensterDoc* target = AdoptionTarget();
    if (!target) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // When the adoption returns false, the collected entries stay for another attempt.
    if (AdoptLookupEntries(*target, m_collected, true)) {
        m_collected.clear();
        m_status->clear();
    }
    UpdateButtons();
}

void AuskunftFenster::Export()
{
    if (m_collected.empty())
        CollectSelected();
    if (m_collected.empty()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // Checked after collecting, so entries taken from the selection remain collected even when the
    // right is lacking.
    if (!Session::Current().Has(Right::Export)) {
        ShowMessageById(text::NoRightToExport);
        return;
    }
    std::vector<Auskunftstreffer::Hit> hits;
    // The values are matched by position, so their order must follow the members of Hit, which
    // differs from that of Teilnehmer. Export leaves m_collected filled, and the same entries can
    // still be adopted afterwards.
    for (const Teilnehmer& entry : m_collected)
        hits.push_back({entry.name, entry.firstName, entry.name2, entry.title, entry.profession,
                        entry.street, entry.houseNumber, entry.postalCode, entry.place,
                        entry.areaCode, entry.phone, entry.kind});
    // The wizard says in the status bar what runs; the window's own texts come back after.
    CMainFrame* frame = CMainFrame::Instance();
    QString panes[5];
    // Without a main window both loops end at once and the export runs all the same.
    for (int pane = 0; frame && pane < 5; ++pane)
        panes[pane] = frame->Status().Text(pane);
    ExportAssistent::Run(std::move(hits));
    for (int pane = 0; frame && pane < 5; ++pane)
        frame->Status().SetText(pane, panes[pane]);
}

void AuskunftFenster::UpdateButtons()
{
    const bool selected = !m_list->selectedItems().isEmpty();
    m_collect->setEnabled(selected);
    m_export->setEnabled(selected || !m_collected.empty());
    // Without the right to add, adopting is greyed. Export stays enabled without its right,
    // because Export() explains the refusal in a message.
    m_adopt->setEnabled((selected || !m_collected.empty()) && Session::Current().Has(Right::Add));
}
