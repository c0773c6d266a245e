/*
 * Lists the appointments handed to it and can jump from one of them to its address. The
 * constructor moves the wanted appointment to the front, fills the rows and then sizes the dialog
 * by what the columns need. Each row carries the index of its appointment in m_due, and OnGoTo
 * finds the selected one through it, so m_due must keep its order once the list is filled.
 */
#include "appointments/ErinnerungDialog.h"

#include "appointments/TerminAdresse.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "foundation/dialogs/LButtonBox.h"
#include "resources/texts/Appointments.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

ErinnerungDialog::ErinnerungDialog(std::vector<Termin> due, int number, QWidget* parent)
    : LResizableDialog(6014, parent)
    , m_due(std::move(due))
    , m_list(new LListCtrl(this))
{
    setWindowTitle(text::ReminderTitle.Str() +
                   QLocale().toString(QDate::currentDate(), QStringLiteral("dddd, dd.MM.yyyy")));
    m_list->setObjectName(QStringLiteral("Erinnerungsliste"));
    m_list->InsertColumn(0, text::ColumnWith, Qt::AlignLeft, 170);
    m_list->InsertColumn(1, text::ColumnSubject, Qt::AlignLeft, 200);
    m_list->InsertColumn(2, text::ColumnStart, Qt::AlignLeft, 120);
    m_list->InsertColumn(3, text::ColumnEnd, Qt::AlignLeft, 120);
    // The times whole; the person and the subject share the rest, the subject taking what is over.
    m_list->FitColumnsToWidth({2, 3}, 1);
    // Moves the wanted appointment to the front and keeps the order of the others: 4, 7, 9 with
    // number 7 becomes 7, 4, 9. A number that is not in the list changes nothing.
    std::stable_partition(m_due.begin(), m_due.end(),
                          [number](const Termin& t) { return t.number == number; });
    for (std::size_t i = 0; i < m_due.size(); ++i) {
        const Termin& t = m_due[i];
        const int row = m_list->AddItem(
            {t.person, t.subject, t.allDay ? text::AllDayMark.Str() : t.StartText(), t.EndText()});
        m_list->SetItemData(row, qint64(i));
    }
    if (!m_due.empty())
        m_list->SelectRow(0);

    auto* buttons = new LButtonBox(LButtonBox::Kind::Close, this);
    m_goTo = buttons->addButton(text::ReminderGoTo, QDialogButtonBox::ActionRole);
    m_goTo->setObjectName(QStringLiteral("GeheZu"));
    connect(m_goTo, &QPushButton::clicked, this, &ErinnerungDialog::OnGoTo);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QAbstractItemView::doubleClicked, this, &ErinnerungDialog::OnGoTo);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    // Wide enough for the texts of the due appointments, as far as the screen allows.
    int wanted = 2 * m_list->frameWidth() + m_list->verticalScrollBar()->sizeHint().width() +
                 layout->contentsMargins().left() + layout->contentsMargins().right();
    // Measured after the rows are in, so that their texts count.
    for (int column = 0; column < m_list->ColumnCount(); ++column)
        wanted += m_list->ColumnNeed(column);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // At most nine tenths of the screen, 1728 of 1920 pixels. The minimum of 680 is applied last
    // and wins on a narrow screen.
    const int most = screen ? screen->availableGeometry().width() * 9 / 10 : wanted;
    resize(std::max(680, std::min(wanted, most)), 260);
}

void ErinnerungDialog::OnGoTo()
{
    const std::vector<int> rows = m_list->SelectedRows();
    if (rows.empty())
        return;
    // A copy, so the jump does not depend on the dialog's data once accept() has ended it.
    // Accepting first takes the reminder away before the address window or a message appears.
    const Termin termin = m_due[std::size_t(m_list->GetItemData(rows.front()))];
    accept();
    GoToAddressOf(termin);
}
