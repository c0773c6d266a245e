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
#include <QVBoxLayout>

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
    update(TipArea());
}

QRect TippDialog::TipArea() const
{
    return m_area->geometry();
}

void TippDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = TipArea();
    const int band = 64;
    painter.fillRect(area, palette().color(QPalette::Base));
    painter.fillRect(QRect(area.topLeft(), QSize(band, area.height())),
                     palette().color(QPalette::Mid));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    // Breeze draws the hint icon at 22 pixels at most; the information icon has a large size.
    QIcon::fromTheme(QStringLiteral("dialog-information"))
        .paint(&painter, QRect(area.left() + (band - 40) / 2, area.top() + 16, 40, 40));

    const QRect text = area.adjusted(band + 16, 14, -16, -14);
    QFont heading(QStringLiteral("Liberation Serif"));
    heading.setPixelSize(22);
    heading.setBold(true);
    painter.setFont(heading);
    painter.setPen(palette().color(QPalette::Text));
    const int headingHeight = QFontMetrics(heading).height();
    painter.drawText(QRect(text.topLeft(), QSize(text.width(), headingHeight)),
                     Qt::AlignLeft | Qt::AlignVCenter, text::TipsHeading);
    painter.drawLine(text.left(), text.top() + headingHeight + 6, text.right(),
                     text.top() + headingHeight + 6);
    QFont body(QStringLiteral("Liberation Sans"));
    body.setPixelSize(16);
    painter.setFont(body);
    painter.drawText(text.adjusted(0, headingHeight + 16, 0, 0), Qt::TextWordWrap, m_tips.Tip());
}
