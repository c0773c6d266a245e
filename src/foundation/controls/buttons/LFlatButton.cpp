/*
 * A tool button that derives its button style and layout direction from its icon, caption and
 * alignment. The constructor and the setters for icon and alignment end in the same update.
 */
#include "foundation/controls/buttons/LFlatButton.h"

LFlatButton::LFlatButton(const QString& text, QWidget* parent)
    : QToolButton(parent)
{
    setText(text);
    setAutoRaise(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    UpdateStyle();
}

void LFlatButton::SetIcon(const QString& name)
{
    // A leading colon marks a resource path; other names are looked up in the icon theme.
    SetIconHandle(name.startsWith(u':') ? QIcon(name) : QIcon::fromTheme(name));
}

void LFlatButton::SetIconHandle(const QIcon& icon)
{
    setIcon(icon);
    UpdateStyle();
}

void LFlatButton::SetFlat(bool flat)
{
    setAutoRaise(flat);
}

void LFlatButton::SetTooltipText(const QString& text)
{
    // An empty text leaves the present tool tip standing.
    if (!text.isEmpty())
        setToolTip(text);
}

void LFlatButton::SetIconAlignment(IconAlignment alignment)
{
    m_alignment = alignment;
    UpdateStyle();
}

// Without an icon the alignment affects only the direction. A direct setText() does not come
// through here.
void LFlatButton::UpdateStyle()
{
    if (icon().isNull())
        setToolButtonStyle(Qt::ToolButtonTextOnly);
    else if (text().isEmpty())
        setToolButtonStyle(Qt::ToolButtonIconOnly);
    else
        setToolButtonStyle(m_alignment == IconAlignment::Above ? Qt::ToolButtonTextUnderIcon
                                                               : Qt::ToolButtonTextBesideIcon);
    // Qt puts the icon before the text; a right-to-left button puts it after.
    setLayoutDirection(m_alignment == IconAlignment::Right ? Qt::RightToLeft : Qt::LeftToRight);
}
