// A static element of the address form: a label, a group frame, a picture or a picture field
// that shows the record's own picture. The form paints it; the mask designer paints it the same.
#pragma once

#include "addressfile/MaskObject.h"

#include <QImage>

class QPainter;

class MaskenElement
{
public:
    explicit MaskenElement(const MaskObject& object);

    MaskKind Kind() const { return m_object.kind; }
    int Card() const { return m_object.card; }
    QRect Rect() const { return m_object.rect; }
    // The record's field that names the picture of a picture field.
    QString PictureName() const { return m_object.field.trimmed(); }

    // Loads the picture; an unreadable file leaves the element without one.
    bool LoadPicture(const QString& path);
    void ReleasePicture();
    bool HasPicture() const { return !m_picture.isNull(); }
    QString PicturePath() const { return m_picturePath; }

    void Draw(QPainter& painter) const;

private:
    void DrawBorder(QPainter& painter) const;
    void DrawPicture(QPainter& painter) const;

    MaskObject m_object;
    QImage m_picture;
    QString m_picturePath;
};
