// The character-formatting tool bar of the designers and the word processor: a font-name and a
// font-size box that show the format of the owner's selection and send a changed face or size
// back to it.
#pragma once

#include <QTextCharFormat>
#include <QToolBar>

#include <optional>
#include <utility>

class LBarFontCombo;
class LFontSizeCombo;

class LFormatBar : public QToolBar
{
    Q_OBJECT

public:
    explicit LFormatBar(QWidget* parent = nullptr);

    // Shows the format of the owner's selection; no format means the owner has no text. A
    // format without a face, or with the marker face of a mixed selection or of no text, clears
    // the boxes. Nothing changes while one of the boxes has the focus.
    void UpdateFromOwner(const std::optional<QTextCharFormat>& format);
    // Whether the boxes are greyed while the owner has no text (on at first).
    void SetDisableWithoutText(bool on) { m_disableWithoutText = on; }

    // The format that shows a face and a size in points, and back: the face (empty when it
    // stayed) and the size (0 when it stayed) of a format the bar applied.
    static QTextCharFormat FaceAndSize(const QString& face, int points);
    static std::pair<QString, int> AppliedFaceAndSize(const QTextCharFormat& format);

    LBarFontCombo* FaceCombo() const { return m_face; }
    LFontSizeCombo* SizeCombo() const { return m_size; }

signals:
    // The face or the size the user chose; the format holds only what changed.
    void FormatApplied(const QTextCharFormat& format);
    // Enter, Escape or a finished choice: the owner takes the focus back.
    void Returned();

private:
    bool CheckSpecialFace(const QString& face);
    void SetBoxesEnabled(bool on);
    void ApplyFace();
    void ApplySize();
    void RefillSizes();

    LBarFontCombo* m_face;
    LFontSizeCombo* m_size;
    bool m_disableWithoutText = true;
    // What was last sent, so that a choice reported twice (list and field) is sent once.
    QString m_sentFace;
    QString m_shownFace; // the owner's face, shown even when it is not installed
    int m_sentTwips = -1;
};
