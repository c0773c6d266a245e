/*
 * Shows the live users as icons and lets New, Change and Delete work on the selected one. Run
 * opens the table, locks its records, runs the dialog and unlocks them again. Fill reads the users
 * into m_users and adds one list item for each in the same order, so one row number serves both,
 * which Selected relies on. After each successful change Fill reads the table anew, and pointers
 * obtained from Selected before that are no longer valid.
 */
#include "shell/users/BenutzerListe.h"

#include "foundation/FileHelpers.h"
#include "foundation/GermanText.h"
#include "foundation/Messages.h"
#include "platform/SaveFile.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/Users.h"
#include "shell/CMainFrame.h"
#include "shell/Session.h"
#include "shell/StatusPanes.h"
#include "shell/users/BenutzerBogen.h"
#include "shell/users/UserTable.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kDialogId = 663;
}

BenutzerListe::BenutzerListe(UserTable& table, QWidget* parent)
    : LResizableDialog(kDialogId, parent)
    , m_table(table)
    , m_list(new QListWidget(this))
{
    setWindowTitle(text::UserListTitle);
    m_list->setViewMode(QListView::IconMode);
    m_list->setIconSize(QSize(32, 32));
    m_list->setResizeMode(QListView::Adjust);
    // The icons cannot be dragged, so what is seen keeps the order of m_users.
    m_list->setMovement(QListView::Static);
    m_list->setWordWrap(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list has the focus as a rule and gets the key presses first, so the Delete key is caught
    // there.
    m_list->installEventFilter(this);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &BenutzerListe::OnChange);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &BenutzerListe::ScheduleUpdate);

    auto* newButton = new QPushButton(text::UserNew, this);
    m_change = new QPushButton(text::UserChange, this);
    m_delete = new QPushButton(text::UserDelete, this);
    auto* close = new QPushButton(text::ButtonClose, this);
    close->setDefault(true);
    connect(newButton, &QPushButton::clicked, this, &BenutzerListe::OnNew);
    connect(m_change, &QPushButton::clicked, this, &BenutzerListe::OnChange);
    connect(m_delete, &QPushButton::clicked, this, &BenutzerListe::OnDelete);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(newButton);
    buttons->addWidget(m_change);
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addSpacing(7);
    layout->addLayout(buttons);
    // Has to run before the width is worked out, as it sets the grid size read below.
    Fill();
    // Wide enough for three names of full length side by side, as far as the screen allows.
    const int wide = m_list->gridSize().width() * 3 +
                     m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                     2 * m_list->frameWidth() + buttons->sizeHint().width() +
                     fontMetrics().averageCharWidth() * 6;
    // The screen limits only the wish for three names, not the minimum of 80 characters. With
    // characters 7 wide and a wish of 900, a screen of 1920 gives 900 and one of 800 gives 720;
    // the minimum is 560.
    resize(std::max(fontMetrics().averageCharWidth() * 80,
                    std::min(wide, screen()->availableGeometry().width() * 9 / 10)),
           fontMetrics().height() * 22);
}

void BenutzerListe::Run(QWidget* parent)
{
    const QString path = UserTable::PathIn(Session::Current().DataFolder());
    if (!QFileInfo(path).isFile()) {
        ShowMessageText(text::FileDoesNotExistColon.Str() + path, Buttons::Ok, Icon::Error);
        return;
    }
    auto table = UserTable::Open(path);
    // The causes are told apart in this order: damage, then a refused write, and what is left is
    // reported as a lock.
    if (!table) {
        // A file or folder that takes no writes is no lock: the user is told why, and what to do.
        if (const QString damaged = UserTable::DamagedText(table.GetError(), path);
            !damaged.isEmpty())
            ShowMessageText(damaged, Buttons::Ok, Icon::Error);
        else if (!RefusedWriteReason(path).isEmpty())
            ShowMessage({text::FileCannotBeOpened.id,
                         BenutzerBogen::WriteFailedText({}, {}, text::FileCannotBeOpened.Str()),
                         Buttons::Ok, Icon::Warning});
        else
            ShowMessage({text::CannotOpenExclusively.id, FileLockedText(path, {}), Buttons::Ok,
                         Icon::Error});
        return;
    }
    // A returned error counts as true. The locks are taken before the dialog first reads the
    // users, and they hold until it is closed.
    if ((*table)->LockAll()) {
        ShowMessageById(text::UserTableLocked, Buttons::Ok, Icon::Error);
        return;
    }
    // The dialog only borrows the table, which is declared earlier in this function and so
    // outlives it.
    BenutzerListe dialog(**table, parent);
    dialog.exec();
    (*table)->Unlock();
}

QIcon BenutzerListe::IconOf(const Benutzer& user)
{
    // Compared in upper case, so the spelling of the stored salutation in capitals or small
    // letters does not matter. Any other salutation, an empty one included, gets the other
    // picture.
    const bool woman = MakeUpperGerman(user.salutation) == MakeUpperGerman(text::SalutationWoman);
    QPixmap picture = QIcon(woman ? QStringLiteral(":/icons/user-woman.svg")
                                  : QStringLiteral(":/icons/user-other.svg"))
                          .pixmap(32, 32);
    // The badge of 14 by 14 starts at 18, so it ends at 32, in the lower right corner of the
    // picture.
    if (user.administrator) {
        QPainter painter(&picture);
        QIcon(QStringLiteral(":/icons/user-admin-badge.svg"))
            .paint(&painter, QRect(QPoint(18, 18), QSize(14, 14)));
    }
    return QIcon(picture);
}

void BenutzerListe::Fill()
{
    // Read before clear(), which drops the current row. It is -1 on the first call.
    const int selected = m_list->currentRow();
    m_list->clear();
    // LiveUsers empties m_users first and fills it only after a complete pass, so after an error
    // the list is empty rather than partial.
    if (m_table.LiveUsers(m_users))
        ShowMessageById(text::UserTableUnreadable, Buttons::Ok, Icon::Error);
    // A name breaks between first name and surname; each of them, up to the fields' full
    // lengths, stays whole on its line, and the full name is in the tool tip.
    const QFontMetrics metrics = m_list->fontMetrics();
    // The text width lies between 20 and 40 average characters. With characters 7 wide that is 140
    // to 280: a longest part of 200 gives 200 and a cell of 214, one of 300 is held at 280.
    int widest = metrics.averageCharWidth() * 20;
    for (const Benutzer& user : m_users)
        for (const QString& part : {user.firstName.trimmed(), user.surname.trimmed()})
            widest = std::max(widest, metrics.horizontalAdvance(part));
    widest = std::min(widest, metrics.averageCharWidth() * 40);
    m_list->setGridSize(QSize(widest + metrics.averageCharWidth() * 2, 32 + metrics.height() * 3));
    for (const Benutzer& user : m_users) {
        // Left to the view, a short first name would take the start of a long surname onto its
        // line ("Eva Schwarzenberg-" above "Hohenlohe").
        const QString name = user.DisplayName();
        const QString first = user.firstName.trimmed();
        const QString surname = user.surname.trimmed();
        // Broken only if the whole name is too wide and both parts exist; otherwise one of the two
        // lines would be empty.
        const bool twoLines =
            metrics.horizontalAdvance(name) > widest && !first.isEmpty() && !surname.isEmpty();
        auto* item =
            new QListWidgetItem(IconOf(user), twoLines ? first + u'\n' + surname : name, m_list);
        item->setToolTip(name);
    }
    if (!m_users.empty()) {
        // Keeps the row where it still exists and otherwise takes the last one. If the third of
        // three users is deleted, row 2 is gone and row 1 is selected; the first filling also
        // selects the last user.
        m_list->setCurrentRow(
            selected >= 0 && selected < int(m_users.size()) ? selected : int(m_users.size()) - 1);
        m_list->setFocus();
        if (CMainFrame* frame = CMainFrame::Instance())
            frame->Status().SetText(2, text::StatusShow);
    }
    ScheduleUpdate();
}

void BenutzerListe::UpdateControls()
{
    const bool any = Selected() != nullptr;
    m_change->setEnabled(any);
    m_delete->setEnabled(any);
}

// The current row can remain without being selected, so both are checked. The pointer leads into
// m_users and holds only until the next Fill.
const Benutzer* BenutzerListe::Selected() const
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= int(m_users.size()) || !m_list->item(row)->isSelected())
        return nullptr;
    return &m_users[size_t(row)];
}

void BenutzerListe::OnNew()
{
    // With an empty list the new user is the first one, for whom the sheet ticks and locks the
    // administrator box.
    BenutzerBogen sheet(BenutzerBogen::Mode::New, m_table, Benutzer{}, m_users.empty(), this);
    if (sheet.exec() == QDialog::Accepted)
        Fill();
    m_list->setFocus();
}

void BenutzerListe::OnChange()
{
    const Benutzer* user = Selected();
    if (!user) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // The sheet takes its own copy of the user, so the Fill that follows cannot disturb it.
    BenutzerBogen sheet(BenutzerBogen::Mode::Change, m_table, *user, false, this);
    if (sheet.exec() == QDialog::Accepted)
        Fill();
    m_list->setFocus();
}

void BenutzerListe::OnDelete()
{
    const Benutzer* user = Selected();
    if (!user) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // The only user left may be deleted even as administrator, since the next one entered becomes
    // administrator as first user. With more users, one administrator has to remain.
    if (m_users.size() > 1 && user->administrator) {
        bool another = false;
        if (m_table.AnotherAdministrator(user->recNo, another)) {
            ShowMessageById(text::UserTableUnreadable, Buttons::Ok, Icon::Error);
            return;
        }
        if (!another) {
            ShowMessageById(text::LastAdministrator);
            return;
        }
    }
    if (ShowMessageById(text::ReallyDeleteUser, Buttons::OkCancel, Icon::Question) != Answer::Ok)
        return;
    // An error counts as true here: the message is shown and the list stays as it was. The record
    // number is read before Fill replaces the users.
    if (m_table.Remove(user->recNo)) {
        ShowMessageText(BenutzerBogen::WriteFailedText(text::UserNotDeleted.Str()), Buttons::Ok,
                        Icon::Warning);
        return;
    }
    Fill();
    // Without users the rest of this run works in the settings section of nobody.
    if (m_users.empty())
        Session::Current().SetUserName(QStringLiteral("@"));
}

bool BenutzerListe::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the key from the list. Without a selection the event takes its usual
    // way.
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && Selected()) {
        OnDelete();
        return true;
    }
    return LResizableDialog::eventFilter(watched, event);
}
