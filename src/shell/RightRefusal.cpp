/*
 * Checks the logged-in user's rights and tells him when one is missing. MayUse is the gate for
 * commands; RefusedCopyKey does the same for the copy and cut keys, which GuardCopyKeys catches at
 * a control, and GreyCopyEntries covers the pop-up menu. The Session is asked at the moment of
 * each check, so no rights are kept here.
 */
#include "shell/RightRefusal.h"

#include "foundation/Messages.h"
#include "foundation/controls/ControlGuard.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Appointments.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/SideWindows.h"
#include "resources/texts/Users.h"
#include "shell/Session.h"

#include <QAction>
#include <QChildEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

const Text* RightRefusal(Right right)
{
    // Without a default label a compiler can warn when a new right has no message.
    switch (right) {
    case Right::Add:
        return &text::NotAllowedToAdd;
    case Right::Change:
        return &text::NotAllowedToChange;
    case Right::Delete:
        return &text::NotAllowedToDelete;
    case Right::Print:
        return &text::NotAllowedToPrint;
    case Right::Export:
        return &text::NoRightToExport;
    case Right::Appointments:
        return &text::AppointmentNotAllowed;
    case Right::Administrator:
        return &text::NotAllowedWithoutAdministrator;
    case Right::OthersAppointments:
        return &text::NotAllowedToSeeOthersAppointments;
    case Right::Masks:
        return &text::NotAllowedToDesignMasks;
    case Right::Tables:
        return &text::NotAllowedToDesignTables;
    case Right::Lists:
        return &text::NotAllowedToDesignLists;
    case Right::Labels:
        return &text::NotAllowedToDesignLabels;
    case Right::IndexCards:
        return &text::NotAllowedToDesignIndexCards;
    case Right::Templates:
        return &text::NotAllowedToDesignTemplates;
    case Right::None:
        break;
    }
    return nullptr;
}

bool MayUse(Right right, const Text* refusal)
{
    if (Session::Current().Has(right))
        return true;
    // A text given by the caller goes before the right's own.
    if (!refusal)
        refusal = RightRefusal(right);
    if (refusal)
        ShowMessageById(*refusal);
    else
        ErrorFeedback(Refusal::NotAllowed);
    return false;
}

bool RefusedCopyKey(const QKeyEvent& key)
{
    // Tested before the right, so that other keys pass without a message.
    if (!key.matches(QKeySequence::Copy) && !key.matches(QKeySequence::Cut))
        return false;
    if (Session::Current().Has(Right::Export))
        return false;
    ShowMessageById(text::NoRightToExport);
    return true;
}

namespace {

class CopyKeyGuard : public ControlGuard
{
public:
    using ControlGuard::ControlGuard;

protected:
    bool Filter(QObject& /*watched*/, QEvent& event) override
    {
        // The type is tested first, since only a key event may be cast to QKeyEvent.
        return event.type() == QEvent::KeyPress && RefusedCopyKey(static_cast<QKeyEvent&>(event));
    }
};

} // namespace

void GuardCopyKeys(QWidget& control)
{
    new CopyKeyGuard(control);
}

void GreyCopyEntries(QMenu& menu)
{
    if (Session::Current().Has(Right::Export))
        return;
    // Qt names the entries of a text edit's pop-up; a line edit's are known by their words.
    const QString copy = QCoreApplication::translate("QLineEdit", "&Copy");
    // Both words have to be asked for in the QLineEdit context, as Qt does for its own menu, or
    // the comparison below would miss a translated entry.
    const QString cut = QCoreApplication::translate("QLineEdit", "Cu&t");
    for (QAction* action : menu.actions()) {
        const QString name = action->objectName();
        // Cuts off a shortcut that follows a tab, leaving "&Copy" to compare.
        const QString words = action->text().section(u'\t', 0, 0);
        if (name == u"edit-copy" || name == u"edit-cut" || words == copy || words == cut)
            action->setEnabled(false);
    }
}
