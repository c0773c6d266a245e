// The print-format designer's side of its property bar: the current object shown, and what the
// user types there applied to the objects as one undo step.

#include "designer/EigenschaftLeiste.h"
#include "formats/designer/VorlageDesignerDoc.h"
#include "resources/texts/Common.h"
#include "resources/texts/Designer.h"
#include "resources/texts/FormatDesigner.h"

namespace {

using Z = EigenschaftLeiste::Zahl;

// Only a data field's name depends on the kind of format: in a list it is called a data column.
// Kinds without a case of their own count as plain text.
const Text& KindText(ObjektArt kind, VorlageArt art)
{
    switch (kind) {
    case ObjektArt::Datenfeld:
        return art == VorlageArt::Liste ? text::KindDataColumn : text::KindDataField;
    case ObjektArt::Seitenzaehler:
        return text::KindPageCounter;
    case ObjektArt::Datum:
        return text::FieldTypeDate;
    case ObjektArt::Uhrzeit:
        return text::KindTime;
    case ObjektArt::Bilddatei:
        return text::KindPicture;
    case ObjektArt::Bildfeld:
        return text::KindPictureField;
    default:
        return text::FieldTypeText;
    }
}

} // namespace

// The bar must not be null here, although the other methods cope with having none. The check holds
// this document's pointer, so the document has to be there whenever the bar calls it.
void VorlageDesignerDoc::SetPropertyBar(EigenschaftLeiste* bar)
{
    m_bar = bar;
    bar->SetMoveCheck([this](Z which, int by) { return MoveStaysOnPage(which, by); });
}

void VorlageDesignerDoc::UpdatePropertyBar()
{
    if (!m_bar)
        return;
    const int current = CurrentIndex();
    if (current < 0) {
        m_bar->Clear();
        return;
    }
    const VorlageObjekt& object = m_objects[std::size_t(current)];
    const QRect r = object.rect.normalized();
    // Width and height stay disabled for several objects, while X and Y below are filled from the
    // current object, whose position serves as the reference for moving the group.
    if (CountSelected() > 1) {
        // Several marked: only their common position can be typed.
        m_bar->Fill(QString(), QString(), QString());
        m_bar->SetFieldChoices({});
        m_bar->EnableCaption(false);
        m_bar->EnableField(false);
        m_bar->EnableNumber(Z::Width, false);
        m_bar->EnableNumber(Z::Height, false);
    } else {
        const ObjektArt kind = object.object.kind;
        const bool field = kind == ObjektArt::Datenfeld || kind == ObjektArt::Bildfeld;
        const bool fixed = kind == ObjektArt::Seitenzaehler || kind == ObjektArt::Datum ||
                           kind == ObjektArt::Uhrzeit;
        m_bar->SetFieldChoices(kind == ObjektArt::Datenfeld  ? m_fieldChoices
                               : kind == ObjektArt::Bildfeld ? m_pictureChoices
                                                             : QStringList());
        // An object has one text, shown either as caption or as field name. Page counter, date and
        // time leave both empty and locked, as their kind says everything.
        m_bar->Fill(KindText(kind, m_art), field || fixed ? QString() : object.object.text,
                    field ? object.object.text : QString());
        m_bar->EnableCaption(!field && !fixed);
        m_bar->EnableField(field);
        m_bar->SetNumber(Z::Width, r.width());
        m_bar->SetNumber(Z::Height, r.height());
    }
    m_bar->SetNumber(Z::X, r.x());
    m_bar->SetNumber(Z::Y, r.y());
    // Comes last, so that the values remembered are those of the object now shown.
    m_bar->RememberValues();
}

// Serves captions and field names alike, since both are kept in the object's text; the step names
// the change for undo.
void VorlageDesignerDoc::SetCurrentText(const QString& text, const Text& step)
{
    const int current = CurrentIndex();
    if (current < 0)
        return;
    m_objects[std::size_t(current)].object.text = text;
    MarkChanged(step);
}

void VorlageDesignerDoc::ShowTyped(const QString& text)
{
    if (m_bar)
        m_bar->ShowTyped(text);
}

bool VorlageDesignerDoc::MoveStaysOnPage(Z which, int by) const
{
    if (CountSelected() < 2)
        return true;
    // Only the left and top edges are tested. With marked objects at X 30 and 100, a move by -40
    // is refused because the first would land at -10; by -30 it passes, as 0 is still on the page.
    return std::none_of(m_objects.begin(), m_objects.end(), [&](const VorlageObjekt& o) {
        const QRect r = o.rect.normalized();
        return o.marked && (which == Z::X ? r.left() : r.top()) + by < 0;
    });
}

void VorlageDesignerDoc::SetCurrentNumber(Z which, int value)
{
    const int current = CurrentIndex();
    if (current < 0)
        return;
    QRect& rect = m_objects[std::size_t(current)].rect;
    // Normalized first, so that X and Y mean the left and top edges and a new size grows from
    // there.
    rect = rect.normalized();
    const int before = which == Z::X ? rect.x() : rect.y();
    switch (which) {
    case Z::X:
    case Z::Y:
        if (CountSelected() < 2 || value == before) {
            rect.moveTo(which == Z::X ? QPoint(value, rect.y()) : QPoint(rect.x(), value));
        } else {
            // The group moves by the difference and keeps its spacing: typing 250 where the
            // current object is at X 200 shifts each marked object by 50.
            const QPoint by = which == Z::X ? QPoint(value - before, 0) : QPoint(0, value - before);
            for (VorlageObjekt& object : m_objects) {
                if (object.marked)
                    object.rect = object.rect.normalized().translated(by);
            }
        }
        MarkChanged(which == Z::X ? text::StepPositionX : text::StepPositionY);
        break;
    case Z::Width:
        rect.setWidth(value);
        MarkChanged(text::StepWidth);
        break;
    case Z::Height:
        rect.setHeight(value);
        MarkChanged(text::StepHeight);
        break;
    }
}
