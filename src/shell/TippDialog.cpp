#include "shell/TippDialog.h"

#include "foundation/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "shell/ProgramSettings.h"
#include "shell/Session.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The grey band left of the tip, with the bulb.
constexpr int kBand = 64;

QFont HeadingFont()
{
    QFont heading(QStringLiteral("Liberation Serif"));
    heading.setPixelSize(22);
    heading.setBold(true);
    return heading;
}

QFont TipFont()
{
    QFont body(QStringLiteral("Liberation Sans"));
    body.setPixelSize(16);
    return body;
}

// Where heading and tip stand inside the tip area.
QRect TextRect(const QRect& area)
{
    return area.adjusted(kBand + 16, 14, -16, -14);
}

// The room below the heading and its line.
int HeadingRoom()
{
    return QFontMetrics(HeadingFont()).height() + 16;
}

} // namespace

TippDialog::TippDialog(QWidget* parent)
    : QDialog(parent)
    , m_tips(ProgramFolder::File(u"tipps.txt"))
    , m_atStart(new QCheckBox(text::TipsAtStart, this))
    , m_next(new QPushButton(text::TipsNext, this))
    , m_area(new QWidget(this))
{
    setWindowTitle(text::TipsTitle);
    m_atStart->setChecked(ProgramSettings::Current().tipsAtStart);
    auto* close = new QPushButton(text::ButtonClose, this);
    close->setDefault(true);
    m_next->setEnabled(m_tips.IsOpen());
    connect(m_next, &QPushButton::clicked, this, &TippDialog::OnNext);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    m_area->setMinimumSize(fontMetrics().averageCharWidth() * 70, fontMetrics().height() * 12);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_atStart);
    buttons->addStretch(1);
    buttons->addWidget(m_next);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_area, 1);
    layout->addLayout(buttons);
    // One size only: the window manager draws no resize strip under the buttons and no maximise
    // button.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FitArea();

    if (!m_tips.PositionOk())
        ShowMessageById(text::TipsUnreadable, Buttons::Ok, Icon::Error);
}

void TippDialog::Run(QWidget* parent)
{
    TippDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const bool atStart = dialog.m_atStart->isChecked();
    ProgramSettings::Current().tipsAtStart = atStart;
    Settings settings;
    settings.SetValue(Session::Current().UserName(), u"TipsTricks", atStart ? 1 : 0);
    settings.Sync();
}

void TippDialog::OnNext()
{
    m_tips.Next();
    FitArea();
    update(TipArea());
}

void TippDialog::FitArea()
{
    // The user cannot enlarge the dialog: a tip longer than the area makes it taller and, where
    // the screen is too low, wider, as far as the screen allows; it stays so for the tips after.
    const QScreen* shown = screen();
    if (!shown)
        return;
    // The frame, the buttons and the margins keep their room on the screen.
    const QRect room = shown->availableGeometry();
    const QSize rest = layout()->sizeHint() - m_area->minimumSize();
    const QSize most = room.size() - QSize(16, 48) - rest;
    QSize area = m_area->minimumSize();
    for (;;) {
        const QRect text = TextRect(QRect(QPoint(), area));
        const int tip = QFontMetrics(TipFont())
                            .boundingRect(QRect(0, 0, text.width(), QWIDGETSIZE_MAX),
                                          Qt::TextWordWrap, m_tips.Tip())
                            .height();
        area.setHeight(
            std::max(m_area->minimumHeight(), area.height() - text.height() + HeadingRoom() + tip));
        if (area.height() <= most.height() || area.width() >= most.width())
            break;
        area.setWidth(std::min(area.width() + area.width() / 8, most.width()));
    }
    area = area.boundedTo(most).expandedTo(m_area->minimumSize());
    if (area == m_area->minimumSize())
        return;
    m_area->setMinimumSize(area);
    if (!isVisible())
        return;
    // Grown while shown, the dialog moves up and left as far as it would leave the screen.
    layout()->activate();
    const QRect frame = frameGeometry();
    move(std::max(room.left(), x() - std::max(0, frame.right() - room.right())),
         std::max(room.top(), y() - std::max(0, frame.bottom() - room.bottom())));
}

QRect TippDialog::TipArea() const
{
    return m_area->geometry();
}

void TippDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = TipArea();
    painter.fillRect(area, palette().color(QPalette::Base));
    painter.fillRect(QRect(area.topLeft(), QSize(kBand, area.height())),
                     palette().color(QPalette::Mid));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    // Breeze draws the hint icon at 22 pixels at most; the information icon has a large size.
    QIcon::fromTheme(QStringLiteral("dialog-information"))
        .paint(&painter, QRect(area.left() + (kBand - 40) / 2, area.top() + 16, 40, 40));

    const QRect text = TextRect(area);
    const QFont heading = HeadingFont();
    painter.setFont(heading);
    painter.setPen(palette().color(QPalette::Text));
    const int headingHeight = QFontMetrics(heading).height();
    painter.drawText(QRect(text.topLeft(), QSize(text.width(), headingHeight)),
                     Qt::AlignLeft | Qt::AlignVCenter, text::TipsHeading);
    painter.drawLine(text.left(), text.top() + headingHeight + 6, text.right(),
                     text.top() + headingHeight + 6);
    painter.setFont(TipFont());
    painter.drawText(text.adjusted(0, HeadingRoom(), 0, 0), Qt::TextWordWrap, m_tips.Tip());
}
