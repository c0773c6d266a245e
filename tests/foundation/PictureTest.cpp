/*
 * Drives LPicture through files on disk, its undo stack and a painter, judging it by return codes
 * and single pixels. Loads and saves answer 0 for success and -1 for failure, while undo, redo and
 * drawing answer with a bool. Each test builds its own pictures from one-colour images and keeps
 * its files in a temporary folder that goes when the test ends, so the tests share no state and
 * may run in any order.
 */
#include "foundation/picture/LPicture.h"
#include "foundation/picture/PictureFormats.h"
#include "resources/texts/Common.h"
#include "support/MessageScript.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Width and height differ, so a mix-up of the two shows in the size checks. A new QImage holds
// undefined pixels until it is filled.
QImage Filled(QColor colour)
{
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

TEST(LPicture, SavesAndLoadsInTheChosenFormat)
{
    QTemporaryDir dir;
    LPicture picture;
    EXPECT_FALSE(picture.IsValid());
    EXPECT_EQ(picture.SaveFile(dir.filePath(QStringLiteral("leer.png")), pictureformat::Png), -1);
    picture.AssignImage(Filled(Qt::red));
    const QString path = dir.filePath(QStringLiteral("bild.bmp"));
    ASSERT_EQ(picture.SaveFile(path, pictureformat::Bitmap), 0);
    EXPECT_EQ(picture.FileName(), path);

    LPicture loaded;
    ASSERT_EQ(loaded.LoadFile(path, false), 0);
    int width = 0, height = 0, bits = 0;
    EXPECT_EQ(loaded.GetDimensions(&width, &height, &bits), 0);
    EXPECT_EQ(QSize(width, height), QSize(8, 4));
    EXPECT_EQ(loaded.Image().pixelColor(1, 1), QColor(Qt::red));
    // The picture holds an image and the folder exists, so this -1 comes from the format number,
    // unlike the one above for an empty picture.
    EXPECT_EQ(picture.SaveFile(dir.filePath(QStringLiteral("x.pcd")), 29), -1);
}

// The bits per pixel are the picture's own, not those of the form it is held in: a PNG of 16 bits
// for each of red, green and blue has 48, one of 8 bits has 24.
TEST(LPicture, TellsThePicturesOwnBitsPerPixel)
{
    QTemporaryDir dir;
    QImage palette(8, 4, QImage::Format_Indexed8);
    // Sixteen colours need 4 bits per index, the figure expected below, although Format_Indexed8
    // holds each index in a whole byte.
    palette.setColorCount(16);
    for (int i = 0; i < 16; ++i)
        palette.setColor(i, qRgb(i * 16, 0, 0));
    palette.fill(3);
    const struct
    {
        QImage image;
        int bits;
    } cases[] = {
        {Filled(Qt::red).convertToFormat(QImage::Format_RGBX64), 48},
        {Filled(Qt::red).convertToFormat(QImage::Format_RGBA64), 64},
        {Filled(Qt::red), 24},
        {Filled(Qt::red).convertToFormat(QImage::Format_ARGB32), 32},
        {Filled(Qt::gray).convertToFormat(QImage::Format_Grayscale8), 8},
        {palette, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        // The bits name the file, so each case needs a bit count of its own.
        const QString path = dir.filePath(QStringLiteral("bild%1.png").arg(c.bits));
        ASSERT_TRUE(c.image.save(path, "PNG"));
        LPicture loaded;
        ASSERT_EQ(loaded.LoadFile(path, false), 0);
        int width = 0, height = 0, bits = 0;
        EXPECT_EQ(loaded.GetDimensions(&width, &height, &bits), 0);
        EXPECT_EQ(bits, c.bits);
    }
}

TEST(LPicture, FailedLoadKeepsTheImageAndReportsOnlyWhenAsked)
{
    QTemporaryDir dir;
    LPicture picture;
    picture.AssignImage(Filled(Qt::blue));
    const QString missing = dir.filePath(QStringLiteral("fehlt.png"));
    EXPECT_EQ(picture.LoadFile(missing, false), -1);
    EXPECT_TRUE(picture.IsValid());
    MessageScript script;
    script.ExpectContaining(text::FileNotFound.Str());
    EXPECT_EQ(picture.LoadFile(missing, true), -1);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(picture.LastResult(), -1);
}

TEST(LPicture, UndoTakesBackOneChangeAndKeepsTheDepth)
{
    QTemporaryDir dir;
    LPicture picture;
    picture.AssignImage(Filled(Qt::black));
    ASSERT_EQ(picture.SaveFile(dir.filePath(QStringLiteral("a.png")), pictureformat::Png), 0);
    const QColor steps[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::white};
    for (const QColor& colour : steps)
        picture.ChangeImage(Filled(colour));
    EXPECT_TRUE(picture.IsModified());
    int undone = 0;
    while (picture.Undo())
        ++undone;
    // Five changes leave black, red, green, blue and yellow to go back to. Only the newest four
    // are kept, so black drops out and undoing ends at red.
    EXPECT_EQ(undone, 4);
    EXPECT_EQ(picture.Image().pixelColor(0, 0), QColor(Qt::red));
    // The saved state fell off the stack: the picture stays modified.
    EXPECT_TRUE(picture.IsModified());
    ASSERT_TRUE(picture.Redo());
    EXPECT_EQ(picture.Image().pixelColor(0, 0), QColor(Qt::green));

    LPicture fresh;
    fresh.AssignImage(Filled(Qt::black));
    fresh.ChangeImage(Filled(Qt::red));
    ASSERT_TRUE(fresh.Undo());
    // An assigned image counts as unmodified even though it was never saved.
    EXPECT_FALSE(fresh.IsModified());
    // A new change after undoing past the saved state can never return to it.
    fresh.SetUndoDepth(1);
    EXPECT_TRUE(fresh.Redo());
    ASSERT_TRUE(fresh.Undo());
    // Only one change was made, so a second undo finds nothing and the picture stays black.
    ASSERT_TRUE(fresh.Undo() == false);
    fresh.ChangeImage(Filled(Qt::green));
    EXPECT_TRUE(fresh.IsModified());
    EXPECT_FALSE(fresh.CanRedo());
}

TEST(LPicture, DrawsThroughItsCache)
{
    LPicture picture;
    QImage target(20, 10, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    EXPECT_FALSE(picture.StretchDraw(painter, target.rect()));
    picture.AssignImage(Filled(Qt::red));
    EXPECT_TRUE(picture.StretchDraw(painter, target.rect()));
    picture.FreeDisplayCache();
    EXPECT_TRUE(picture.DrawDIB(painter, QPoint(0, 0)));
    painter.end();
    // This pixel lies outside the picture's own 8 by 4, so its red shows that StretchDraw filled
    // the larger target.
    EXPECT_EQ(target.pixelColor(15, 8), QColor(Qt::red));
}
