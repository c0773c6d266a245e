/*
 * Lets the user put a frame together and keeps the preview in step with it. The widgets hold the
 * state: Values() reads them into a RahmenWerte, which goes to the preview after a change. A click
 * on a type runs through OnType(), which lets ApplyTypeRules() correct the sides and then enables
 * what the type allows. The colour is the exception, kept as an index in m_colorIndex beside its
 * button. accept() checks the shadow's sides and the width before the dialog closes.
 */
#include "designer/RahmenDialog.h"

#include "designer/RahmenVorschau.h"
#include "foundation/Drawing.h"
#include "foundation/Messages.h"
#include "foundation/controls/colours/LColorButton.h"
#include "foundation/dialogs/LButtonBox.h"
#include "resources/texts/Controls.h"
#include "resources/texts/DesignerDialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

RahmenDialog::RahmenDialog(QWidget* parent, const RahmenWerte& frame, const QColor& fill,
                           const QColor& text, RahmenModus mode)
    : LDialog(parent)
    , m_mode(mode)
    , m_colorIndex(frame.colorIndex)
    , m_types(new QButtonGroup(this))
{
    setWindowTitle(text::FrameTitle);

    auto* typeBox = new QGroupBox(text::FrameTypeGroup, this);
    auto* typeLayout = new QVBoxLayout(typeBox);
    const std::pair<RahmenTyp, Text> types[] = {{RahmenTyp::Ohne, text::FrameNone},
                                                {RahmenTyp::Kasten, text::FrameBox},
                                                {RahmenTyp::Schattiert, text::FrameShaded},
                                                {RahmenTyp::Vertieft, text::FrameSunken},
                                                {RahmenTyp::Erhoeht, text::FrameRaised}};
    for (const auto& [type, caption] : types) {
        auto* radio = new QRadioButton(caption, typeBox);
        // The button's id is the type's number, which Values() casts back.
        m_types->addButton(radio, int(type));
        typeLayout->addWidget(radio);
    }
    if (QAbstractButton* chosen = m_types->button(int(frame.type)))
        chosen->setChecked(true);
    // Disabling does not uncheck, so a table frame that arrives as shaded still shows that type.
    if (mode == RahmenModus::Tabelle)
        m_types->button(int(RahmenTyp::Schattiert))->setEnabled(false);
    if (mode == RahmenModus::Format) {
        m_types->button(int(RahmenTyp::Vertieft))->setEnabled(false);
        m_types->button(int(RahmenTyp::Erhoeht))->setEnabled(false);
    }

    auto* linesBox = new QGroupBox(text::LinesGroup, this);
    auto* lines = new QGridLayout(linesBox);
    const Text sides[] = {text::SideTop, text::SideBottom, text::SideLeft, text::SideRight};
    // The order top, bottom, left, right is shared with Values(), SetSides() and Side(). The grid
    // has two columns: index 2, the left side, goes to row 1, column 0.
    for (int i = 0; i < 4; ++i) {
        m_sides[i] = new QCheckBox(sides[i], linesBox);
        lines->addWidget(m_sides[i], i / 2, i % 2);
        // The slot uses m_width and m_preview, which are created further down, so no side may be
        // toggled with its signals on before then.
        connect(m_sides[i], &QCheckBox::toggled, this, [this] { m_preview->SetFrame(Values()); });
    }
    // A width typed outside the range stays as typed until OK refuses it.
    m_width = new CheckedSpinBox(linesBox);
    m_width->SetArrowRange(MinimumWidth(mode), MaximumWidth(mode));
    // The box itself lets widths outside the range stand, so the starting width is brought into
    // the mode's range here.
    m_width->setValue(std::clamp(frame.width, MinimumWidth(mode), MaximumWidth(mode)));
    auto* widthLabel = new QLabel(text::FrameWidth, linesBox);
    widthLabel->setBuddy(m_width);
    lines->addWidget(widthLabel, 2, 0);
    lines->addWidget(m_width, 2, 1);
    m_color = new LColorButton(QIcon::fromTheme(QStringLiteral("format-stroke-color")), Qt::black,
                               linesBox);
    m_color->setToolTip(text::ColourChoice);
    m_color->SetColor(GetStandardColor(frame.colorIndex));
    auto* colourLabel = new QLabel(text::ColourLabel, linesBox);
    colourLabel->setBuddy(m_color);
    lines->addWidget(colourLabel, 3, 0);
    lines->addWidget(m_color, 3, 1, Qt::AlignLeft);

    auto* previewBox = new QGroupBox(text::PreviewGroup, this);
    auto* previewLayout = new QVBoxLayout(previewBox);
    m_preview = new RahmenVorschau(fill, text, mode, previewBox);
    previewLayout->addWidget(m_preview);

    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->addWidget(typeBox);
    left->addWidget(linesBox);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(previewBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // One size: a larger preview would show the same frame, and a dialog the user could resize
    // gets a resize strip under its buttons.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    SetSides(frame);
    // A shaded frame keeps its sides as they came, even if they make no valid shadow; accept()
    // asks about them. For the other types OnType() corrects the sides and sets which controls are
    // enabled.
    if (frame.type != RahmenTyp::Schattiert)
        OnType();
    m_preview->SetFrame(Values());

    // idClicked comes from clicks and not from setChecked(), so choosing a type in code does not
    // apply its rules.
    connect(m_types, &QButtonGroup::idClicked, this, &RahmenDialog::OnType);
    connect(m_width, &QSpinBox::valueChanged, this, [this] { m_preview->SetFrame(Values()); });
    connect(m_color, &LColorButton::ColorPicked, this, [this](const QColor& color) {
        // The frame keeps an index and the button a colour. Until a colour is picked, the index
        // passed in stays as it was.
        m_colorIndex = FindStandardColor(color);
        m_preview->SetFrame(Values());
    });
}

RahmenWerte RahmenDialog::Values() const
{
    RahmenWerte frame;
    // Without a chosen button checkedId() is -1, which becomes type 0.
    frame.type = RahmenTyp(std::max(m_types->checkedId(), 0));
    frame.top = m_sides[0]->isChecked();
    frame.bottom = m_sides[1]->isChecked();
    frame.left = m_sides[2]->isChecked();
    frame.right = m_sides[3]->isChecked();
    // A width that is no number (which OK refuses while the box takes input) draws and keeps the
    // least.
    frame.width = m_width->IsNumber() ? m_width->value() : MinimumWidth(m_mode);
    frame.colorIndex = m_colorIndex;
    return frame;
}

void RahmenDialog::SetSides(const RahmenWerte& frame)
{
    const bool sides[] = {frame.top, frame.bottom, frame.left, frame.right};
    for (int i = 0; i < 4; ++i) {
        // Each toggled signal would draw the preview with the sides half changed, so they are
        // blocked and the callers refresh the preview once afterwards.
        const QSignalBlocker blocker(m_sides[i]);
        m_sides[i]->setChecked(sides[i]);
    }
}

void RahmenDialog::OnType()
{
    // The rules work on a copy of which only the sides are written back; a change they made to
    // another value would be lost here.
    RahmenWerte frame = Values();
    ApplyTypeRules(frame);
    SetSides(frame);
    UpdateControls();
    m_preview->SetFrame(Values());
}

void RahmenDialog::UpdateControls()
{
    // Sunken and raised frames lock colour, width and sides. No frame locks the sides only, and
    // for a table the width is locked with every type.
    const RahmenTyp type = Values().type;
    const bool threeD = type == RahmenTyp::Vertieft || type == RahmenTyp::Erhoeht;
    m_color->setEnabled(!threeD);
    m_width->setEnabled(!threeD && m_mode != RahmenModus::Tabelle);
    const bool sidesFixed = threeD || type == RahmenTyp::Ohne;
    for (QCheckBox* side : m_sides)
        side->setEnabled(!sidesFixed);
}

void RahmenDialog::accept()
{
    RahmenWerte frame = Values();
    // Yes lets the type rules correct the sides and goes on to close. Any other answer keeps the
    // dialog open with the sides as they are.
    if (frame.type == RahmenTyp::Schattiert && !ValidShadowSides(frame)) {
        if (ShowMessageById(text::ShadowSidesWrong, Buttons::YesNo, Icon::Question) != Answer::Yes)
            return;
        ApplyTypeRules(frame);
        SetSides(frame);
        m_preview->SetFrame(Values());
    }
    // A disabled width is not checked, since the user could not correct it. If the check fails,
    // sides corrected above stay corrected.
    if (m_width->isEnabled() && !m_width->CheckArrowRange())
        return;
    LDialog::accept();
}
