// A line of text that shortens itself with "..." when it does not fit: at its end, or for a
// path in the middle, so that the beginning and the file name stay. A shortened text shows whole
// in the tool tip.
#pragma once

#include <QFrame>

class LEllipsisLabel : public QFrame
{
    Q_OBJECT

public:
    explicit LEllipsisLabel(bool pathEllipsis = false, QWidget* parent = nullptr);

    void SetText(const QString& text);
    QString Text() const { return m_text; }
    // The text as it is shown in the present width.
    QString ShownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateToolTip();

    bool m_pathEllipsis;
    QString m_text;
};
