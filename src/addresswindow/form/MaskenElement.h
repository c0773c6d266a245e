// A static element of the address form: a label, a group frame, a picture or a picture field
// that shows the record's own picture. It paints itself (fill, text or picture, border) on the
// mask's own pixels; the form and the secondary-address dialog paint their elements with it.
#pragma once

#include "addressfile/MaskObject.h"

#include <QColor>
#include <QFont>
#include <QImage>

class QPainter;

class MaskenElement
{
public:
    explicit MaskenElement(const MaskObject& object);
    // With a picture already loaded (the mask designer keeps its objects' pictures).
    MaskenElement(const MaskObject& object, QImage picture);

    MaskKind Kind() const { return m_object.kind; }
    int Card() const { return m_object.card; }
    QRect Rect() const { return m_object.rect; }
    // The label's text or the frame's caption.
    QString Text() const { return m_object.text; }
    // The record's field that names the picture of a picture field.
    QString PictureName() const { return m_object.field.trimmed(); }

    // Loads the picture. A missing file leaves the element without one (true); a file that
    // cannot be read as a picture as well, but gives false.
    bool LoadPicture(const QString& path);
    void ReleasePicture();
    bool HasPicture() const { return !m_picture.isNull(); }
    QString PicturePath() const { return m_picturePath; }
    const QImage& Picture() const { return m_picture; }
    // Shows an image not yet saved anywhere (a pasted or scanned one); the path stays.
    void ShowImage(const QImage& image) { m_picture = image; }
    // The path of a linked picture field, before its picture is loaded again.
    void SetPicturePath(const QString& path) { m_picturePath = path; }

    // The frame style: 0 none, 1 sunken, 2 raised, 3 flat sides, 4 flat frame with shadow.
    int BorderStyle() const { return m_border; }
    // Where the text, picture and border go: the rectangle inside the border (and its shadow).
    QRect InnerRect() const;
    // The font the element draws with: the mask's height as points of 0.8, in 96-dpi pixels.
    QFont DrawingFont() const;

    void Draw(QPainter& painter) const;

private:
    void DrawLabel(QPainter& painter, const QRect& inner, int inset) const;
    void DrawGroupFrame(QPainter& painter) const;
    // Returns the rectangle the picture took, empty when nothing was drawn.
    QRect DrawPicture(QPainter& painter, const QRect& inner) const;
    // A sunken or raised frame takes its sides' shades from the colour it lies on (under).
    void DrawBorder(QPainter& painter, const QRect& inner, const QColor& under) const;

    MaskObject m_object;
    int m_border = 0;
    QImage m_picture;
    QString m_picturePath;
};
