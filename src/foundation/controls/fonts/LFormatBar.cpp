/*
 * Passes face and size between the owner's text and two boxes. UpdateFromOwner brings the format
 * in; ApplyFace and ApplySize send a change out through FormatApplied, each with just its own
 * property set. One choice can reach them twice, from the list and from the end of editing, so
 * m_sentFace and m_sentTwips hold back the repeat. m_shownFace keeps the stored name, which may
 * differ from the face on display.
 */
#include "foundation/controls/fonts/LFormatBar.h"

#include "foundation/Messages.h"
#include "foundation/controls/fonts/LBarFontCombo.h"
#include "foundation/controls/fonts/LFontSizeCombo.h"
#include "foundation/controls/fonts/StoredFont.h"
#include "resources/commands/Format.h"
#include "resources/texts/Controls.h"

#include <QLineEdit>

namespace {

constexpr int SmallestTwips = LFontSizeCombo::SmallestTwips;
constexpr int LargestTwips = LFontSizeCombo::LargestTwips;
// What the bar shows when the owner reports no size.
constexpr int FallbackTwips = 165;

} // namespace

LFormatBar::LFormatBar(QWidget* parent)
    : QToolBar(text::FormatBarTitle, parent)
    , m_face(new LBarFontCombo(this))
    , m_size(new LFontSizeCombo(this))
{
    setObjectName(QStringLiteral("formatBar"));
    const int average = fontMetrics().averageCharWidth();
    m_face->setFixedWidth(average * 28);
    m_face->setToolTip(command::ChangeFontFace.ToolTip());
    m_size->setFixedWidth(average * 8 + 24);
    m_size->setToolTip(command::ChangeFontSize.ToolTip());
    addWidget(m_face);
    addWidget(m_size);
    // The boxes start disabled; CheckSpecialFace enables them when a real face is reported.
    SetBoxesEnabled(false);

    connect(m_face, qOverload<int>(&QComboBox::activated), this, &LFormatBar::ApplyFace);
    connect(m_face->lineEdit(), &QLineEdit::editingFinished, this, &LFormatBar::ApplyFace);
    connect(m_face, &LBarFontCombo::Returned, this, &LFormatBar::Returned);
    // The size is applied before Returned, while the box still holds the user's choice.
    connect(m_size, qOverload<int>(&QComboBox::activated), this, [this] {
        ApplySize();
        emit Returned();
    });
    connect(m_size->lineEdit(), &QLineEdit::returnPressed, this, &LFormatBar::Returned);
    connect(m_size->lineEdit(), &QLineEdit::editingFinished, this, &LFormatBar::ApplySize);
    connect(m_size, &LFontSizeCombo::PopupRequested, this, &LFormatBar::RefillSizes);
}

void LFormatBar::SetBoxesEnabled(bool on)
{
    m_face->setEnabled(on);
    m_size->setEnabled(on);
}

// True means there is no single face to show and the caller must stop; the size box is then empty
// as well.
bool LFormatBar::CheckSpecialFace(const QString& face)
{
    if (!face.isEmpty() && face != text::MixedFace.Str() && face != text::NoTextFace.Str()) {
        SetBoxesEnabled(true);
        return false;
    }
    // Neither marker is a face to show: the box is left empty.
    if (face != text::MixedFace.Str())
        m_face->SelectFont({});
    m_size->setCurrentIndex(-1);
    m_size->setEditText({});
    if (m_disableWithoutText)
        SetBoxesEnabled(false);
    return true;
}

void LFormatBar::UpdateFromOwner(const std::optional<QTextCharFormat>& format)
{
    // While the user is in one of the boxes, an update would overwrite what is being typed.
    if (m_face->hasFocus() || m_size->hasFocus() || m_face->isAncestorOf(focusWidget()) ||
        m_size->isAncestorOf(focusWidget()))
        return;
    // Forgetting what was sent lets the same face or size be applied again, for example at another
    // place in the text.
    m_sentFace.clear();
    m_sentTwips = -1;
    const QString face = format && format->hasProperty(QTextFormat::FontFamilies)
                             ? format->fontFamilies().toStringList().value(0)
                             : QString();
    m_shownFace = face;
    if (CheckSpecialFace(face))
        return;
    // A stored face that is not installed here ("MS Sans Serif") shows as the face that draws
    // it; the stored name stays while the user keeps that face.
    const QString drawn = FaceThatDraws(face);
    if (m_face->currentText() != drawn) {
        m_face->SelectFont(drawn);
        m_size->FillSizes(drawn);
    }
    // The format surely has a value here: without one the face is empty and CheckSpecialFace has
    // already ended the call.
    if (!format->hasProperty(QTextFormat::FontPointSize)) {
        m_size->SetTwipSize(-1);
        return;
    }
    const double points = format->fontPointSize();
    if (points <= 0 && m_size->GetTwipSize() < 0) {
        // This update sends a format back to the owner: 165 twips show as "8", and ApplySize reads
        // that text and emits 8 points.
        m_size->SetTwipSize(FallbackTwips);
        ApplySize();
        return;
    }
    m_size->SetTwipSize(int(points * 20));
}

void LFormatBar::ApplyFace()
{
    const QString typed = m_face->currentText();
    // A typed beginning is completed to the first face that starts with it, so the name has to be
    // read again afterwards.
    m_face->SelectFont(typed);
    const QString face = m_face->currentText();
    // Keeping the face that draws the stored one keeps the stored one.
    if (face.isEmpty() || face == m_sentFace ||
        (face != m_shownFace && face == FaceThatDraws(m_shownFace)))
        return;
    // A typed name that is no installed face is no font to store; the owner's face comes back.
    if (m_face->currentIndex() < 0 && face != m_shownFace) {
        ErrorFeedback(Refusal::NotPossible);
        m_face->SelectFont(FaceThatDraws(m_shownFace));
        return;
    }
    // Both names are set before the signal, so that a further call for the same choice ends at the
    // check above.
    m_shownFace = face;
    m_sentFace = face;
    m_size->FillSizes(face);
    QTextCharFormat format;
    format.setFontFamilies({face});
    emit FormatApplied(format);
}

void LFormatBar::ApplySize()
{
    const int twips = m_size->GetTwipSize();
    // An empty box stands for no size, as with mixed text, and changes nothing.
    if (twips == LFontSizeCombo::Empty)
        return;
    if (twips == LFontSizeCombo::NotANumber || twips < SmallestTwips || twips > LargestTwips) {
        ShowMessageById(text::FontHeightInvalid, Buttons::Ok, Icon::Information);
        return;
    }
    m_size->SetTwipSize(twips);
    if (twips == m_sentTwips)
        return;
    m_sentTwips = twips;
    QTextCharFormat format;
    // Dividing by 20.0 keeps half points: 210 twips give 10.5.
    format.setFontPointSize(twips / 20.0);
    emit FormatApplied(format);
}

void LFormatBar::RefillSizes()
{
    // Text that is no valid size is refused with a message and replaced by the last size before
    // the list opens; an empty box passes without one.
    if (m_size->GetTwipSize() != LFontSizeCombo::Empty &&
        !LFontSizeCombo::CheckTypedSize(m_size->currentText()))
        m_size->SetTwipSize(m_size->LastTwipSize());
    m_size->FillSizes(m_face->currentText());
    // A box that is still empty after the refill gets the last size back.
    m_size->SetTwipSize(m_size->GetTwipSize() < 0 ? m_size->LastTwipSize() : m_size->GetTwipSize());
}

QTextCharFormat LFormatBar::FaceAndSize(const QString& face, int points)
{
    QTextCharFormat chars;
    chars.setFontFamilies({face});
    chars.setFontPointSize(points);
    return chars;
}

// A format that sets only one of the two yields an empty face or a size of 0 for the other.
// Fractions are dropped: 10.5 points come back as 10.
std::pair<QString, int> LFormatBar::AppliedFaceAndSize(const QTextCharFormat& format)
{
    return {format.fontFamilies().toStringList().value(0),
            format.hasProperty(QTextFormat::FontPointSize) ? int(format.fontPointSize()) : 0};
}
