// A label with its own colours, border, blinking and link behaviour. The
// dialogs use it above all as a hint box: navy text on light yellow with a border. A link label
// opens its text (a web address or a file) when clicked, or tells its owner.
#pragma once

#include <QColor>
#include <QFrame>
#include <QTimer>

class LLinkLabel : public QFrame
{
    Q_OBJECT

public:
    // The hint-box colours the dialogs use.
    static inline const QColor HintText{0x00, 0x00, 0x80};
    static inline const QColor HintBackground{0xFF, 0xFF, 0xDC};

    explicit LLinkLabel(const QString& text = {}, QWidget* parent = nullptr);

    LLinkLabel& SetBkColor(const QColor& colour);
    LLinkLabel& SetTextColor(const QColor& colour);
    LLinkLabel& SetText(const QString& text);
    LLinkLabel& SetBorder(bool on);
    // Every 500 ms the text disappears and comes back.
    LLinkLabel& FlashText(bool on);
    // A clickable label notifies its owner, or opens its text when openWithShell is set.
    LLinkLabel& SetLink(bool link, bool openWithShell);
    // Centres a one-line text both ways, a text of several lines horizontally.
    LLinkLabel& SetAlignment(Qt::Alignment alignment);

    const QString& Text() const { return m_text; }
    bool IsTextShown() const { return m_blinkVisible; }
    bool IsFlashing() const { return m_blink.isActive(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor m_textColour;
    QColor m_background;
    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
    bool m_link = false;
    bool m_openWithShell = false;
    bool m_blinkVisible = true;
    QTimer m_blink;
};
