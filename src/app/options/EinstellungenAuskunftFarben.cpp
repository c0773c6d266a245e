/*
 * Offers eight colours, where an index into kColours ties together a button, the field it edits
 * and the picker number given to Choose. The page keeps no copy of the colours: the buttons read
 * and change the lookup record of the program settings directly. After each change Show repaints
 * the buttons and the lookup window is told to apply the record, which leaves nothing for Store to
 * do.
 */
#include "app/options/EinstellungenAuskunftFarben.h"

#include "foundation/controls/colours/LColorButton.h"
#include "lookup/AuskunftFenster.h"
#include "resources/texts/Controls.h"
#include "resources/texts/DesignerDialogs.h"
#include "resources/texts/Options.h"
#include "shell/ProgramSettings.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The pickers in their order on the page, two to a row where a background alternates.
int LookupDisplay::*const kColours[8] = {
    &LookupDisplay::listBackA, &LookupDisplay::listBackB, &LookupDisplay::listText,
    &LookupDisplay::infoBackA, &LookupDisplay::infoBackB, &LookupDisplay::infoText,
    &LookupDisplay::markBack,  &LookupDisplay::markText,
};

} // namespace

QColor FromColorRef(int value)
{
    // Red is the low byte: 0x00DCFFFF gives red 255, green 255, blue 220.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int ToColorRef(const QColor& colour)
{
    // Alpha is not stored; red 255, green 255, blue 220 gives 0x00DCFFFF again.
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

EinstellungenAuskunftFarben::EinstellungenAuskunftFarben(QWidget* parent)
    : EinstellungenSeite(parent)
{
    auto* defaults = new QPushButton(text::DefaultColours, this);
    // The colour buttons stand as high as the button beside them, so the rows line up.
    const int height = defaults->sizeHint().height();
    auto* grid = new QGridLayout;
    // The numbers are indexes into kColours. Each from 0 to 7 must appear once, because Show uses
    // all eight buttons without testing for null.
    const std::pair<const Text*, std::vector<int>> rows[] = {
        {&text::ColourListBack, {0, 1}}, {&text::ColourListText, {2}},
        {&text::ColourInfoBack, {3, 4}}, {&text::ColourInfoText, {5}},
        {&text::ColourMarkBack, {6}},    {&text::ColourMarkText, {7}},
    };
    int row = 0;
    for (const auto& [label, pickers] : rows) {
        grid->addWidget(new QLabel(*label, this), row, 0);
        int column = 1;
        for (const int i : pickers) {
            auto* button = new QPushButton(this);
            button->setToolTip(text::ColourChoice);
            button->setFixedSize(56, height);
            // The index is captured by value, as the handler outlives the loop. The colour itself
            // is read at the click, so the dialog opens with the present one even after a reset.
            connect(button, &QPushButton::clicked, this, [this, i] {
                const QColor chosen = LColorButton::ChooseColour(
                    FromColorRef(ProgramSettings::Current().lookup.*kColours[i]), this);
                if (chosen.isValid())
                    Choose(i, chosen);
            });
            m_pickers[size_t(i)] = button;
            grid->addWidget(button, row, column++);
        }
        ++row;
    }
    // Column 3 lies to the right of the widest row, a label and two buttons, and takes the spare
    // width so that the buttons stay beside their labels.
    grid->setColumnStretch(3, 1);
    connect(defaults, &QPushButton::clicked, this, &EinstellungenAuskunftFarben::RestoreDefaults);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(defaults, 0, Qt::AlignLeft);
    layout->addStretch();
    // This must follow the loop, which creates the buttons that it paints.
    Show();
}

void EinstellungenAuskunftFarben::Show()
{
    const LookupDisplay& display = ProgramSettings::Current().lookup;
    for (int i = 0; i < 8; ++i) {
        // The colour goes into the style sheet as "#rrggbb": a stored 0x00DCFFFF becomes
        // "#ffffdc".
        m_pickers[size_t(i)]->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; border: 1px solid #808080; }")
                .arg(FromColorRef(display.*kColours[i]).name()));
    }
}

void EinstellungenAuskunftFarben::Choose(int picker, const QColor& colour)
{
    ProgramSettings::Current().lookup.*kColours[picker] = ToColorRef(colour);
    Show();
    AuskunftFenster::ApplyDisplay();
}

void EinstellungenAuskunftFarben::RestoreDefaults()
{
    ProgramSettings::Current().lookup = LookupDisplay();
    Show();
    AuskunftFenster::ApplyDisplay();
}
