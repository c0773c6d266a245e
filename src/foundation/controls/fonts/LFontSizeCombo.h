// The font-size box: the sizes a bitmap face has, or the sixteen standard sizes of a scalable
// one; sizes are kept in twips (twentieths of a point) and shown in whole points.
#pragma once

#include <QComboBox>

#include <optional>

class LFontSizeCombo : public QComboBox
{
    Q_OBJECT

public:
    static constexpr int Empty = -1;
    static constexpr int NotANumber = -2;
    // Sizes from 1 to 1638 points.
    static constexpr int SmallestTwips = 20;
    static constexpr int LargestTwips = 32760;

    explicit LFontSizeCombo(QWidget* parent = nullptr);

    void FillSizes(const QString& face);
    // The typed size in twips, Empty or NotANumber; a negative size counts as 0.
    int GetTwipSize() const;
    static int ParseTwips(const QString& text);
    // The typed size in twips when it is one of 1 to 1638 points; otherwise nothing, after the
    // message that refuses it ("Font-Höhe ist ungültig!" for a text that is no number, the range
    // message for a size outside). An empty text is no size and refused without a word.
    static std::optional<int> CheckTypedSize(const QString& text);
    // Shows the size rounded to whole points (empty for a negative one) and remembers it.
    void SetTwipSize(int twips);
    int LastTwipSize() const { return m_lastTwips; }

    void showPopup() override;

signals:
    // The list is about to open; the owner may check the text and refill it first.
    void PopupRequested();

private:
    int m_lastTwips = 0;
};
