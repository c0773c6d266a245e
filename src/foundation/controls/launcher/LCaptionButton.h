// The caption strip above a launcher bar: a horizontal gradient from black to light grey with a
// white bold title and, after a tab in the text, a right-aligned second text.
#pragma once

#include <QWidget>

class LCaptionButton : public QWidget
{
    Q_OBJECT

public:
    explicit LCaptionButton(const QString& text = {}, QWidget* parent = nullptr);

    void SetText(const QString& text);
    const QString& Text() const { return m_text; }
    // The title and the right-hand text: split at a tab after the first character.
    static std::pair<QString, QString> SplitCaption(const QString& text);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};
