#include "wordprocessing/dialogs/ZeichenDialog.h"

#include "resources/texts/WordProcessor.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QTest>
#include <QTextCharFormat>

#include <gtest/gtest.h>
#include <map>

// The preview shows the sample whole: at the size chosen where it fits, else at the largest
// size that fits the box, up to the largest the list offers. The dialog stays on a screen of 800
// pixels, the width of 1600 at 200 %.
TEST(ZeichenDialog, ThePreviewShowsTheSampleWholeAtEverySize)
{
    const struct
    {
        const char* family;
        double size;
        bool asChosen;
    } cases[] = {
        {"Liberation Sans", 16, true},
        {"Liberation Mono", 28, false},
        {"Liberation Serif", 72, false},
    };
    for (const auto& row : cases) {
        QTextCharFormat format;
        format.setFontFamilies({QString::fromLatin1(row.family)});
        format.setFontPointSize(row.size);
        format.setFontWeight(QFont::Bold);
        ZeichenDialog dialog(format);
        dialog.show();
        QTest::qWait(20);
        QLabel* preview = nullptr;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text() == text::CharSample.Str())
                preview = label;
        ASSERT_TRUE(preview) << row.family;
        const QFontMetrics metrics = preview->fontMetrics();
        EXPECT_LE(metrics.horizontalAdvance(preview->text()) + 16, preview->contentsRect().width())
            << row.family << " " << row.size;
        EXPECT_LE(metrics.height(), preview->contentsRect().height()) << row.size;
        EXPECT_EQ(preview->font().pointSizeF() == row.size, row.asChosen)
            << row.size << " shown at " << preview->font().pointSizeF();
        EXPECT_TRUE(preview->alignment() & Qt::AlignHCenter) << row.family;
        EXPECT_LE(dialog.frameGeometry().width(), 800 - 16) << row.family;
        dialog.reject();
    }
}

// The colour button shows its swatch whole, with a gap before its text.
TEST(ZeichenDialog, TheColourSwatchKeepsItsDistanceFromTheText)
{
    QTextCharFormat format;
    format.setForeground(QColor(Qt::red));
    ZeichenDialog dialog(format);
    QAbstractButton* button = nullptr;
    for (QAbstractButton* candidate : dialog.findChildren<QAbstractButton*>())
        if (candidate->text() == text::ChooseColour.Str())
            button = candidate;
    ASSERT_TRUE(button);
    const QImage icon = button->icon().pixmap(button->iconSize()).toImage();
    ASSERT_GT(icon.width(), 8);
    EXPECT_EQ(icon.pixelColor(icon.width() / 4, icon.height() / 2), QColor(Qt::red))
        << "drawn at its own size, not squeezed";
    EXPECT_EQ(icon.pixelColor(icon.width() - 1, icon.height() / 2).alpha(), 0)
        << "the text does not start at the swatch's edge";
}

// A letter from elsewhere names faces that are not installed here: OK without a change keeps the
// letter's face instead of the one that draws it.
TEST(ZeichenDialog, KeepsAFaceThatASubstituteDraws)
{
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Arial")});
    format.setFontPointSize(11);
    ZeichenDialog dialog(format);
    EXPECT_EQ(dialog.Result().fontFamilies().toStringList(), QStringList{u"Arial"_qs});
    EXPECT_EQ(dialog.Result().fontPointSize(), 11);
}

// The dialog shows the format where the selection starts; OK passes on only what the user
// changed, so a selection of bold and plain words keeps both unless the user changes the style.
TEST(ZeichenDialog, PassesOnOnlyWhatTheUserChanged)
{
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Arial")});
    format.setFontPointSize(14);
    format.setFontWeight(QFont::Bold);
    ZeichenDialog dialog(format);
    EXPECT_TRUE(dialog.Changes().properties().isEmpty());
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        if (box->text() == text::CharItalicText.Str())
            box->setChecked(true);
    }
    const QTextCharFormat changes = dialog.Changes();
    EXPECT_EQ(changes.properties().keys(), QList<int>{QTextFormat::FontItalic});
    EXPECT_TRUE(changes.fontItalic());
    EXPECT_TRUE(dialog.Result().fontWeight() == QFont::Bold);
}

// Each control is reached by one letter: a button and the label it stands behind do not both
// claim one ("Fa&rbe:" and "Farbe &wählen..." led to the same button).
TEST(ZeichenDialog, NoControlHasTwoLetters)
{
    ZeichenDialog dialog{QTextCharFormat()};
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        const auto* button = qobject_cast<const QAbstractButton*>(label->buddy());
        if (!button)
            continue;
        EXPECT_TRUE(QKeySequence::mnemonic(button->text()).isEmpty() ||
                    QKeySequence::mnemonic(label->text()).isEmpty())
            << label->text().toStdString() << " / " << button->text().toStdString();
    }
}
