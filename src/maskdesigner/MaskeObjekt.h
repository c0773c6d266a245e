// One object of a mask while the mask designer edits it: the mask table's columns as the form
// reads them, plus what only the designer keeps (the entry order within its card, selection,
// the loaded picture). The list of objects is the drawing order.
#pragma once

#include "addressfile/MaskObject.h"
#include "addresswindow/fields/FieldStyle.h"

#include <QImage>

#include <optional>

struct MaskeObjekt
{
    // A new object with the defaults of its kind (the inserting code sets its rectangle).
    MaskeObjekt(MaskKind kind, int card, int property, int group);
    // A copy of the source on the given card, unselected.
    static MaskeObjekt Copy(const MaskeObjekt& source, int card);

    // The system colours that fill new objects: button faces, and data fields.
    static QColor ButtonFace();
    static QColor ButtonHighlight();
    static QString DefaultFace() { return FieldStyle::kDefaultFace.toString(); }
    // Gives the record the default font in black.
    static void SetDefaultFont(MaskObject& record);
    // Whether the record still has the default font in black that SetDefaultFont gives.
    static bool HasDefaultFont(const MaskObject& record);
    // A record that still has the default font in black gets the font columns back as the
    // file gave them (kept where its face was empty); one the user changed keeps its font.
    static void KeepFontAsRead(const std::optional<MaskObject>& read, MaskObject& record);
    // Face, width, height and styles, without the colour.
    static void CopyFont(const MaskObject& from, MaskObject& to);
    // The picture of a file; none, without a message, when it is missing or unreadable.
    static QImage LoadPicture(const QString& path);

    // Kinds 3 to 8: the object stands for a field of the address table.
    bool IsDataObject() const { return record.IsFieldObject(); }
    // The in-place editor and the property bar edit the field name of these, else the label.
    bool EditsFieldName() const;
    // Labels, pictures, picture fields and buttons keep their no-fill switch in ART.
    bool IsStatic() const;
    bool Transparent() const { return IsStatic() && record.type != 0; }
    // The frame code kept in RAHMEN.
    int FrameStyle() const;
    void SetFrameStyle(int style) { record.frame = QString::number(style); }
    // The text colour as an index of the standard colours.
    int TextColour() const;
    void SetTextColour(int index);

    MaskObject record;
    int tabOrder = 0;
    bool selected = false;
    bool current = false;
    QImage picture; // kind 80: the image its file holds
    // The font columns as read when they named no face: saved so while the font stays the
    // default that stands for them.
    std::optional<MaskObject> fontAsRead;
};
