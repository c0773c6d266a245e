/*
 * Keeps one map window and offers it to the rest of the program as an AuskunftDienst. A request to
 * show an entry opens or raises the window and marks the entry, which also becomes the destination
 * unless the route is to be kept. ComputeRoute then joins the user's own location to that
 * destination, hands the leg to the map and writes its length and times below it.
 */
#include "lookup/KartenFenster.h"

#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/dialogs/WindowPlacement.h"
#include "lookup/AuskunftFenster.h"
#include "lookup/KartenAnsicht.h"
#include "lookup/Luftlinie.h"
#include "lookup/geo/Ortsdatenbank.h"
#include "resources/commands/Lookup.h"
#include "resources/texts/Directory.h"
#include "shell/CMainFrame.h"
#include "shell/ProgramSettings.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Mark uses this one number for every entry, so the window has at most one marker at a time.
constexpr int kMarker = 5;

// The window deletes itself on closing, and the QPointer then turns null by itself. Open therefore
// returns null for a closed window, and Show knows to build a new one.
QPointer<KartenFenster>& Window()
{
    static QPointer<KartenFenster> window;
    return window;
}

// Holds no state of its own: each answer comes from the place-name database or from the window
// open at that moment.
class KartenDienst : public AuskunftDienst
{
public:
    bool MapReady() const override { return Ortsdatenbank::Instance().Available(); }
    std::optional<QPointF> FindCoordinates(const QString& place, const QString& postalCode,
                                           const QString& street) const override
    {
        const auto hit = Ortsdatenbank::Instance().Geo().FindCoordinates(place, postalCode, street);
        if (!hit)
            return std::nullopt;
        return QPointF(hit->point);
    }
    // A closed map window counts as having no route.
    bool HasRoute() const override
    {
        return KartenFenster::Open() && KartenFenster::Open()->HasRoute();
    }
    bool ShowOnMap(const Teilnehmer& entry, Route route) override
    {
        KartenFenster::Show()->Mark(entry, route);
        return true;
    }
    void SearchPhoneDirectory(const QString&) override
    {
        // The add-on's telephone directory is not part of the program.
        ShowMessageById(text::PhoneDirectoryNotInstalled);
    }
};

} // namespace

KartenFenster::KartenFenster(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_map(new KartenAnsicht(this))
    , m_leg(new QLabel(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(text::MapTitle);
    auto* tools = new QToolBar(this);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Builds a tool button from a command: the shortcut is set only where the command has keys,
    // and the tooltip drops the "&" that marks the menu's access key.
    const auto add = [&](const Command& command, auto run) {
        QAction* action = tools->addAction(QIcon::fromTheme(QString::fromLatin1(command.icon)),
                                           command.MenuText(), this, run);
        if (command.keys)
            action->setShortcut(QKeySequence(QString::fromLatin1(command.keys)));
        action->setToolTip(command.MenuText().remove(u'&'));
        return action;
    };
    add(command::MapWhole, [this] { m_map->ShowAll(); });
    add(command::MapZoomIn, [this] { m_map->ZoomIn(); });
    add(command::MapZoomOut, [this] { m_map->ZoomOut(); });
    add(command::MapLastView, [this] { m_map->LastView(); });
    tools->addSeparator();
    add(command::MapRoute, [this] { ComputeRoute(); });
    add(command::MapPrint, [this] { m_map->Print(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(m_map, 1);
    m_leg->setObjectName(QStringLiteral("leg"));
    m_leg->setContentsMargins(8, 4, 8, 4);
    m_leg->hide();
    layout->addWidget(m_leg);
    // Wide enough that printing does not hide behind the tool bar's overflow.
    resize(std::max(760, tools->sizeHint().width()), 560);

    std::vector<std::pair<QString, QPoint>> points;
    // Codes are padded to five digits, so 1067 is labelled "01067".
    for (const auto& [code, point] : Ortsdatenbank::Instance().Geo().AllPoints())
        points.emplace_back(QStringLiteral("%1").arg(code, 5, 10, QChar(u'0')), point);
    m_map->SetPoints(std::move(points));
}

KartenFenster* KartenFenster::Open()
{
    return Window();
}

// Placing and listing happen only for a new window; one already open keeps its position and is
// just brought to the front. The main frame must exist, as it becomes the parent.
KartenFenster* KartenFenster::Show()
{
    QPointer<KartenFenster>& window = Window();
    if (!window) {
        window = new KartenFenster(CMainFrame::Instance());
        PlaceInside(*window, CMainFrame::Instance()->WindowArea());
        CMainFrame::Instance()->ListWindow(*window);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// The marker moves to the entry in every case. With Route::Keep the leg and the destination stay
// as they were, so a later ComputeRoute still leads to the earlier entry. Otherwise the old leg is
// cleared, because it no longer ends at the destination; the new one is not computed here.
void KartenFenster::Mark(const Teilnehmer& entry, AuskunftDienst::Route route)
{
    m_map->RemoveMarker(kMarker);
    m_map->AddMarker(kMarker, entry.position.toPoint(), entry.name);
    if (route != AuskunftDienst::Route::Keep) {
        m_map->SetRoute(std::nullopt);
        m_leg->clear();
        m_leg->hide();
        m_destination = entry;
    }
}

bool KartenFenster::HasRoute() const
{
    return m_map->HasRoute();
}

// Checks the start first, then the destination, and changes the map only when both are usable.
// After a message, a route shown before stays as it is.
bool KartenFenster::ComputeRoute()
{
    const Location& own = ProgramSettings::Current().location;
    const QPoint start(own.x, own.y);
    // Nothing entered at all gets its own message. Coordinates alone are enough to go on; the
    // start then simply has no label.
    if (own.postalCode.trimmed().isEmpty() && own.city.trimmed().isEmpty() && start.isNull()) {
        ShowMessageById(text::NoRouteStart, Buttons::Ok, Icon::Warning);
        return false;
    }
    // A zero in either coordinate counts as unknown, here and for the destination below.
    if (start.x() == 0 || start.y() == 0) {
        ShowMessageById(text::StartWithoutCoordinates, Buttons::Ok, Icon::Warning);
        return false;
    }
    if (!m_destination) {
        ShowMessageById(text::NoRouteDestination, Buttons::Ok, Icon::Warning);
        return false;
    }
    const QPoint end = m_destination->position.toPoint();
    if (end.x() == 0 || end.y() == 0) {
        ShowMessageById(text::DestinationWithoutCoordinates, Buttons::Ok, Icon::Warning);
        return false;
    }
    m_map->SetRoute(std::make_pair(start, end),
                    (own.postalCode.trimmed() + u' ' + own.city.trimmed()).trimmed());
    AuskunftFenster* lookup = AuskunftFenster::Current();
    // Without a lookup window the defaults apply: a fast car leaving now.
    const RoutenEinstellung settings = lookup ? lookup->Route() : RoutenEinstellung();
    const Luftlinie leg = Luftlinie::Between(start, end, settings, QTime::currentTime());
    // 125 km by fast car take 75 minutes, shown as "1:15"; leaving at 10:00 means arriving at
    // 11:15. The padding turns 125 minutes into "2:05" rather than "2:5".
    m_leg->setText(text::BeeLineTimes.Str()
                       .arg(FormatNumber(leg.kilometres, 1))
                       .arg(QStringLiteral("%1:%2")
                                .arg(leg.minutes / 60)
                                .arg(leg.minutes % 60, 2, 10, QChar(u'0')))
                       .arg(leg.departure.toString(QStringLiteral("HH:mm")),
                            leg.arrival.toString(QStringLiteral("HH:mm"))));
    m_leg->show();
    return true;
}

QString KartenFenster::RouteText() const
{
    return m_leg->text();
}

// A service already installed stays, so calling this again changes nothing.
void InstallMapService()
{
    if (!AuskunftDienst::Current())
        AuskunftDienst::Install(std::make_unique<KartenDienst>());
}
