// The flat look of the controls: push buttons, edits, combo and spin boxes, check boxes, radio
// buttons and framed lists show a thin flat border while idle, and their normal look while the
// mouse is over them or (except check boxes and radio buttons) they have the focus. It wraps the
// program's style and is installed at start-up when "Cool"/"CoolControls" is set.
#pragma once

#include "foundation/controls/LProgramStyle.h"

class LFlatStyle : public LProgramStyle
{
    Q_OBJECT

public:
    explicit LFlatStyle(QStyle* base = nullptr);

    // True when the option's control shows its normal look; check boxes and radio buttons turn
    // active by the mouse only.
    static bool IsActive(const QStyleOption& option, bool byFocus = true);

    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

private:
    void DrawFlatFrame(QPainter* painter, const QRect& rect, const QPalette& palette, bool enabled,
                       bool fillWithBase) const;
    void DrawFlatIndicator(PrimitiveElement element, const QStyleOption* option,
                           QPainter* painter) const;
};

// Makes the flat look the application's style when the setting asks for it; true when it did.
bool InstallFlatLook();
