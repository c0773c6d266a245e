// The program's icon push button: an icon beside or above its caption, flat until the mouse is
// over it, then a thin raised edge; it carries its own tool tip.
#pragma once

#include <QToolButton>

class LFlatButton : public QToolButton
{
    Q_OBJECT

public:
    enum class IconAlignment
    {
        Left,
        Above,
        Right,
    };

    explicit LFlatButton(const QString& text = {}, QWidget* parent = nullptr);

    // An icon of the theme, or one of our own as ":/icons/NAME.svg".
    void SetIcon(const QString& name);
    void SetIconHandle(const QIcon& icon);
    // False gives the ordinary raised button.
    void SetFlat(bool flat);
    bool IsFlat() const { return autoRaise(); }
    void SetTooltipText(const QString& text);
    void SetIconAlignment(IconAlignment alignment);

private:
    void UpdateStyle();

    IconAlignment m_alignment = IconAlignment::Left;
};
