// Damaged pictures: a small picture saved in each format the program reads, then mutated, is
// shown by a picture field and loaded by the picture window's picture, or refused, never a
// crash, a hang or a huge allocation.
#include "addresswindow/form/MaskenElement.h"
#include "foundation/picture/LPicture.h"
#include "foundation/picture/PictureFormats.h"
#include "support/Mutationen.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// For each format a valid file is written, then damaged copies of it go through both readers.
// Nothing is said about what they show: the test passes if all of them return.
TEST(MutatedPictures, FieldAndPictureWindowShowOrRefuseThem)
{
    // The factors keep the colours below 256 without wrapping: at most 23 * 10 = 230, 15 * 15 =
    // 225 and 38 * 5 = 190.
    QImage image(24, 16, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 10, y * 15, (x + y) * 5));
    QTemporaryDir dir;
    MaskObject object;
    object.kind = MaskKind::PictureField;
    object.rect = QRect(0, 0, 60, 40);
    for (const auto& [code, name] : {std::pair{pictureformat::Png, "bild.png"},
                                     {pictureformat::Bitmap, "bild.bmp"},
                                     {pictureformat::Jpeg, "bild.jpg"},
                                     {pictureformat::Tiff, "bild.tif"}}) {
        SCOPED_TRACE(name);
        // Which formats can be written and read depends on the installation, so one that is
        // missing is passed over and not counted as a failure.
        if (!pictureformat::CanWrite(code) || !pictureformat::CanRead(code))
            continue;
        const QString path = dir.filePath(QString::fromLatin1(name));
        LPicture picture;
        picture.AssignImage(image);
        ASSERT_EQ(picture.SaveFile(path, code), 0);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray valid = file.readAll();
        file.close();
        // Whatever a reader accepts is also drawn, so that odd sizes from a damaged header reach
        // the scaling and drawing as well.
        const int run = mutationen::PruefeDatei(valid, path, [&](const QString& mutated) {
            QImage canvas(80, 60, QImage::Format_RGB32);
            QPainter painter(&canvas);
            MaskenElement field(object);
            if (field.LoadPicture(mutated))
                field.Draw(painter);
            LPicture shown;
            if (shown.LoadFile(mutated, true) == 0) {
                int width = 0, height = 0;
                shown.GetDimensions(&width, &height);
                shown.StretchDraw(painter, canvas.rect());
                shown.DrawDIB(painter, {0, 0});
            }
        });
        // Without this, a run that tried hardly any mutations would pass unnoticed.
        EXPECT_GT(run, 300);
    }
}
