/*
 * Connects the appointments to the rest of the program: the planner's menu and tool bar, the
 * feature added to address windows, the planner command and the reminder check. Menus and feature
 * are set up on the first call only, guarded by a static flag, while the command goes into the
 * table passed with each call. The main frame is used without a test for null, so it must exist
 * before InstallAppointments is called.
 */
#include "appointments/Appointments.h"

#include "addresswindow/FensterDoc.h"
#include "appointments/TerminErinnerung.h"
#include "appointments/TerminFenster.h"
#include "appointments/TerminplanerDoc.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Appointments.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "shell/CMainFrame.h"
#include "shell/ReminderTimer.h"
#include "shell/commands/CommandTable.h"
#include "shell/menus/ApplicationMenu.h"
#include "shell/menus/Menus.h"

namespace {

// Shared by both menus, so the address window and the planner show the same caption.
const Text kMenuAppointments{0, u"&Termine"};

// The address window's menu is built with its first window, so its appointments menu joins then.
void InstallAddressMenu()
{
    using E = MenuEntry;
    namespace c = command;
    MenuModel& address = Menus::Model(DocumentKind::Address);
    // The feature callback comes here again with each document it is run for; this test keeps the
    // submenu from being inserted twice.
    if (!address.Has(QStringLiteral("Termine")))
        address.Insert(QStringLiteral("Bearbeiten.Ende"),
                       {E::Submenu(kMenuAppointments, QStringLiteral("Termine"),
                                   {E::Item(c::NewAppointment), E::Item(c::ChangeAppointment),
                                    E::Item(c::DeleteAppointment), E::Separator(),
                                    E::Item(c::CopyAppointment), E::Item(c::PasteAppointment)})});
}

void InstallMenus()
{
    using E = MenuEntry;
    namespace c = command;
    MenuModel& planner = Menus::Model(DocumentKind::Planner);
    // A planner menu that already has popups is left alone, and its tool bar with it, since the
    // return skips both.
    if (!planner.Popups().empty())
        return;
    planner = MenuModel({
        E::Submenu(text::MenuFile, QStringLiteral("Datei"),
                   {E::Item(c::OpenFile), E::Item(c::Close), E::Separator(),
                    E::Anchor(QStringLiteral("Datei.Zuletzt")), E::Item(c::Exit)}),
        E::Submenu(kMenuAppointments, QStringLiteral("Termine"),
                   {E::Item(c::NewAppointment), E::Item(c::ChangeAppointment),
                    E::Item(c::DeleteAppointment), E::Separator(), E::Item(c::CopyAppointment),
                    E::Item(c::PasteAppointment), E::Separator(),
                    E::Item(c::GoToAppointmentAddress)}),
        E::Submenu(
            text::MenuExtras, QStringLiteral("Extras"),
            {E::Item(c::Calendar), E::Item(c::AddressBook), E::Separator(), E::Item(c::Options)}),
        WindowMenu(),
        HelpMenu(),
    });
    Menus::ToolBar(DocumentKind::Planner) = {
        c::NewAppointment,  c::ChangeAppointment, c::DeleteAppointment, Menus::kSeparator,
        c::CopyAppointment, c::PasteAppointment,  Menus::kSeparator,    c::GoToAppointmentAddress};
}

} // namespace

void InstallAppointments(CommandTable& applicationCommands)
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        InstallMenus();
        // Registered behind the flag, so a repeated call does not add the callback again. The menu
        // entry comes before the window's own part.
        FensterDoc::AddFeature([](FensterDoc& doc) {
            InstallAddressMenu();
            TerminFenster::Install(doc);
        });
    }
    applicationCommands.Add(command::Planner,
                            {.run = [] { TerminplanerDoc::Open(); }, .needs = Right::Appointments});
    // Static because the lambdas below run long after this function has returned; for the same
    // reason they can use it without a capture.
    static TerminErinnerung reminder;
    CMainFrame::Instance()->Reminder().SetCheck([] { reminder.Check(); });
    // The table closes while the program can still report a failure.
    QObject::connect(CMainFrame::Instance(), &QObject::destroyed, [] { reminder.Release(); });
}
