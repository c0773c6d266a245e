/*
 * Shows the appointments of the address in its window and hands every action on them to
 * TerminBearbeitung. Refresh is the centre: the document's RecordShown signal, the toggle command
 * and the reload callback of m_editing all lead to it, and it fills m_shown and the list together.
 * Each row carries its index in m_shown, which is how Selected gets from rows back to
 * appointments. The command table and the context menu offer the same editing actions, held back
 * by HasAddress, the selection and the right to appointments.
 */
#include "appointments/TerminFenster.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/FieldRoles.h"
#include "appointments/TerminBearbeitung.h"
#include "appointments/TerminRechte.h"
#include "appointments/TerminTabelle.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "foundation/progress/BusyState.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Appointments.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Appointments.h"
#include "shell/Session.h"
#include "shell/commands/CommandTable.h"

#include <QDateTime>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>

TerminFenster::TerminFenster(FensterDoc& doc)
    : QDockWidget(text::BarAppointments, &doc.Frame())
    , m_doc(doc)
    , m_list(new LListCtrl(this))
{
    setObjectName(QStringLiteral("Termine"));
    m_list->setObjectName(QStringLiteral("Terminliste"));
    m_list->InsertColumn(0, text::ColumnStart, Qt::AlignLeft, 128);
    m_list->InsertColumn(1, text::ColumnSubject, Qt::AlignLeft, 150);
    m_list->SetGridLines(true, false);
    // Start and subject share the bar at any width: each shows whole where the bar has room
    // for it, and a narrow bar cuts both rather than the subject to its first letters.
    m_list->FitColumnsToWidth({}, 1);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    setWidget(m_list);
    // The callbacks capture this and belong to a member of the bar, so they are destroyed with it.
    // preset reads the document on each call and so takes the address shown at that moment.
    m_editing.parent = this;
    m_editing.selected = [this] { return Selected(); };
    m_editing.reload = [this] { Refresh(); };
    m_editing.preset = [this] {
        Termin t;
        t.addressNumber = m_doc.CurrentNumber();
        t.addressFile = m_doc.Path();
        t.person = m_doc.View().GetDisplayName();
        t.phone = m_doc.View().GetPhoneWithAreaCode();
        t.email = m_doc.View().GetRoleFieldText(role::EMail).trimmed();
        return t;
    };
    connect(m_list, &QWidget::customContextMenuRequested, this, &TerminFenster::ShowContextMenu);
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this] {
        if (HasAddress())
            m_editing.Change();
    });
    connect(&doc, &FensterDoc::RecordShown, this, &TerminFenster::Refresh);
}

// The bar is a child of the document's frame, which deletes it; the pointer returned carries no
// ownership.
TerminFenster* TerminFenster::Install(FensterDoc& doc)
{
    auto* bar = new TerminFenster(doc);
    doc.Frame().AddSideBar(bar);
    bar->InstallCommands();
    return bar;
}

// Refresh, the double click and the editing commands all ask here, so outside browse mode, during
// a run or without an address number above 0 a refreshed list is empty and the actions are off.
bool TerminFenster::HasAddress() const
{
    return !BusyState::Instance().IsBusy() && m_doc.CurrentNumber() > 0 &&
           m_doc.OperationMode() == FensterDoc::Mode::Browse;
}

// Rows and m_shown are emptied and refilled together, so an index kept as item data is good only
// until the next call.
void TerminFenster::Refresh()
{
    m_list->EnableRedraw(false);
    m_list->DeleteAllItems();
    m_shown.clear();
    // The table is opened only for a user who may see appointments, and only once the bar is
    // looked at: a closed bar costs nothing.
    if (HasAddress() && Session::Current().Has(Right::Appointments) && isVisible()) {
        // A table that did not open is told once, not again for every address shown, until the
        // file changes.
        const QFileInfo file(TerminTabelle::DefaultPath());
        // Path, size and time joined by tabs change when the file is replaced or written to, which
        // allows a new try. A missing file gives an empty string and is tried each time, since
        // Shared creates it.
        const QString state = file.exists()
                                  ? file.filePath() + u'\t' + QString::number(file.size()) + u'\t' +
                                        QString::number(file.lastModified().toMSecsSinceEpoch())
                                  : QString();
        auto table = !state.isEmpty() && state == m_unopened ? nullptr : TerminTabelle::Shared();
        m_unopened = table ? QString() : state;
        if (table) {
            const int user = Session::Current().UserNumber();
            for (Termin& t : table->OfAddress(m_doc.Path(), m_doc.CurrentNumber())) {
                if (t.ownerNumber == user || MaySeeOthers())
                    m_shown.push_back(std::move(t));
            }
        }
    }
    // OfAddress delivers in start order, so the rows are added as they come.
    for (std::size_t i = 0; i < m_shown.size(); ++i) {
        const Termin& t = m_shown[i];
        const int row =
            m_list->AddItem({t.StartText(), t.subject.isEmpty() ? t.person : t.subject});
        m_list->SetItemData(row, qint64(i));
    }
    m_list->EnableRedraw(true);
}

std::vector<Termin> TerminFenster::Selected() const
{
    return SelectedAppointments(*m_list, m_shown);
}

// Each editing command names its right in needs, because the enabled tests look only at the
// address, the selection and CanPaste.
void TerminFenster::InstallCommands()
{
    namespace c = command;
    CommandTable& commands = m_doc.Commands();
    const auto address = [this] { return HasAddress(); };
    const auto chosen = [this] { return HasAddress() && !m_list->SelectedRows().empty(); };
    commands.Add(
        c::NewAppointment,
        {.run = [this] { m_editing.New(); }, .enabled = address, .needs = Right::Appointments});
    commands.Add(
        c::ChangeAppointment,
        {.run = [this] { m_editing.Change(); }, .enabled = chosen, .needs = Right::Appointments});
    commands.Add(c::DeleteAppointment, {.run = [this] { m_editing.Delete(true); },
                                        .enabled = chosen,
                                        .needs = Right::Appointments});
    commands.Add(
        c::CopyAppointment,
        {.run = [this] { m_editing.Copy(); }, .enabled = chosen, .needs = Right::Appointments});
    commands.Add(c::PasteAppointment,
                 {.run = [this] { m_editing.Paste(); },
                  .enabled = [this] { return HasAddress() && TerminBearbeitung::CanPaste(); },
                  .needs = Right::Appointments});
    // Refresh reads nothing while the bar is hidden, so a bar just opened has to be filled here.
    const auto toggle = [this] {
        m_doc.Frame().ToggleSideBar(this);
        Refresh();
    };
    commands.Add(c::ViewAppointments,
                 {.run = toggle, .checked = [this] { return m_doc.Frame().IsSideBarShown(this); }});
}

// The menu starts the edits directly and not through the command table, so it tests the right to
// appointments itself.
void TerminFenster::ShowContextMenu(const QPoint& at)
{
    namespace c = command;
    QMenu menu(this);
    const bool address = HasAddress() && Session::Current().Has(Right::Appointments);
    const bool chosen = address && !m_list->SelectedRows().empty();
    const auto add = [&](const Command& command, bool enabled, auto run) {
        QAction* action =
            menu.addAction(QIcon::fromTheme(QString::fromLatin1(command.icon)), command.MenuText());
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, run);
    };
    add(c::NewAppointment, address, [this] { m_editing.New(); });
    add(c::ChangeAppointment, chosen, [this] { m_editing.Change(); });
    add(c::DeleteAppointment, chosen, [this] { m_editing.Delete(true); });
    menu.addSeparator();
    add(c::CopyAppointment, chosen, [this] { m_editing.Copy(); });
    add(c::PasteAppointment, address && TerminBearbeitung::CanPaste(),
        [this] { m_editing.Paste(); });
    // exec returns only once the menu has closed, so the menu can live on the stack.
    menu.exec(m_list->viewport()->mapToGlobal(at));
}
