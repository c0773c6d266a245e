// The print-format designer's catalogue commands and the check before a format is saved. The
// catalogue work itself is the one the table designer shares; what is the print format's own is
// here: its objects checked against the address file, the label type taken for a label format.

#include "addressfile/AdressTabelle.h"
#include "addressfile/formats/TabellenFormat.h"
#include "addresswindow/FensterDoc.h"
#include "designer/EigenschaftLeiste.h"
#include "formats/EtikettenBefehle.h"
#include "formats/designer/VorlageDesignerDoc.h"
#include "formats/designer/VorlageDesignerView.h"
#include "foundation/GermanText.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "resources/commands/PrintFormats.h"
#include "resources/commands/Records.h"
#include "resources/texts/Designer.h"
#include "resources/texts/FormatDesigner.h"
#include "resources/texts/Printing.h"
#include "shell/CMainFrame.h"
#include "shell/commands/CommandRouter.h"

namespace {

// The rectangle an object covers for the overlap test: objects that only share an edge do not
// overlap.
QRect Covered(const QRect& rect)
{
    const QRect r = rect.normalized();
    return QRect(QPoint(r.left() + 1, r.top() + 1), r.bottomRight());
}

} // namespace

void VorlageDesignerDoc::InstallCatalogueCommands()
{
    namespace c = command;
    KatalogBearbeitung& k = m_katalog;
    const auto browsing = [&k] { return !k.Editing(); };
    const auto records = [&k] { return !k.Editing() && k.Modus() == Designermodus::Anzeigen; };
    const auto editing = [&k] { return k.Editing(); };
    const auto first = [this](auto run) {
        return [this, run] {
            BeforeCatalogueCommand();
            run();
        };
    };
    m_commands.Add(c::FormatNew, {.run = first([this] { OnNewFormat(); }), .enabled = browsing});
    m_commands.Add(c::FormatDuplicate,
                   {.run = first([this] { OnDuplicateFormat(); }), .enabled = records});
    m_commands.Add(c::FormatChange, {.run = first([&k] { k.OnChange(); }), .enabled = records});
    m_commands.Add(c::FormatDelete, {.run = first([&k] { k.OnDelete(); }), .enabled = records});
    m_commands.Add(c::FormatFromTemplate,
                   {.run = first([&k] { k.OnTemplate(); }), .enabled = browsing});
    m_commands.Add(c::SaveFormat, {.run = first([&k] { k.OnSave(); }), .enabled = editing});
    m_commands.Add(c::RevertRecord, {.run = first([&k] { k.OnCancel(); }), .enabled = editing});
    m_commands.Add(c::LabelCatalogue, {.run = first([this] { OnLabelCatalogue(); }),
                                       .enabled = [this] { return m_art == VorlageArt::Etikett; }});
}

void VorlageDesignerDoc::BeforeCatalogueCommand()
{
    if (m_view)
        m_view->EndInPlaceEdit(true);
    m_pending.reset();
}

void VorlageDesignerDoc::OnNewFormat()
{
    m_katalog.OnNew();
    // A new label format starts from a label type.
    if (m_art == VorlageArt::Etikett && m_katalog.Editing() && m_katalog.Art() == Entwurfsart::Neu)
        OnLabelCatalogue();
}

void VorlageDesignerDoc::OnDuplicateFormat()
{
    m_katalog.OnDuplicate();
    if (m_katalog.Art() != Entwurfsart::Duplikat)
        return;
    // The duplicate's history starts at the original's objects.
    RecordBaseState(text::StepOriginalDocument);
    ModeChanged();
}

void VorlageDesignerDoc::OnLabelCatalogue()
{
    if (m_art != VorlageArt::Etikett)
        return;
    // A new format already asked; a changed one is saved or dropped before a type replaces its
    // layout.
    if (!(m_katalog.Editing() && m_katalog.Art() == Entwurfsart::Neu) && !m_katalog.QuerySave())
        return;
    QString name = EditedName();
    if (!RunLabelCatalogue(m_layout, name, Window(), {}))
        return;
    MarkChanged(text::LabelLayoutStep);
    if (m_katalog.Editing() && name != EditedName()) {
        m_typedName = name;
        if (m_bar)
            m_bar->ShowNameEdit(true, name);
    }
}

void VorlageDesignerDoc::StartEmptyFormat()
{
    ClearFormat();
    m_changed = false;
}

bool VorlageDesignerDoc::ValidateFormat()
{
    if (m_view)
        m_view->EndInPlaceEdit(true);
    if (m_objects.empty()) {
        ShowMessageById(text::NoFieldsPresent, Buttons::Ok, Icon::Warning);
        return false;
    }
    const auto makeCurrent = [this](int index) {
        ClearSelection();
        SelectObject(index);
        Refresh();
    };
    {
        const LWaitCursor wait;
        const std::vector<dbase::Field> none;
        const std::vector<dbase::Field>& fields =
            m_owner && m_owner->Table() ? m_owner->Table()->Fields() : none;
        for (int i = 0; i < int(m_objects.size()); ++i) {
            const Druckobjekt& object = m_objects[std::size_t(i)].object;
            if (object.kind != ObjektArt::Datenfeld && object.kind != ObjektArt::Bildfeld)
                continue;
            const QString expression = MakeUpperGerman(QString(object.text).remove(u' '));
            QString fault;
            if (expression.isEmpty()) {
                fault = text::FieldNameMissing.Str();
            } else if (object.kind == ObjektArt::Bildfeld) {
                const bool known = std::any_of(
                    m_pictureChoices.begin(), m_pictureChoices.end(), [&](const QString& name) {
                        return !name.isEmpty() &&
                               MakeUpperGerman(QString(name).remove(u' ')) == expression;
                    });
                if (!known)
                    fault = text::FieldNotInFile.Str() + expression;
            } else if (!expression.contains(u'.')) {
                // A text with a point (the running number) names no field and is not looked up;
                // a part is a field's name, else its display name.
                for (const QString& part : expression.split(u'+')) {
                    if (part.isEmpty() || ResolveLayoutField(fields, part) < 0) {
                        fault = text::FieldNotInFile.Str() + part;
                        break;
                    }
                }
            }
            if (!fault.isEmpty()) {
                ShowMessageText(fault, Buttons::Ok, Icon::Warning);
                makeCurrent(i);
                if (m_bar)
                    m_bar->setFocus();
                return false;
            }
        }
    }
    // Asked once, at the first pair of objects that hide each other.
    const auto overlapped = [this]() -> int {
        for (int a = 0; a < int(m_objects.size()); ++a)
            for (int b = 0; b < int(m_objects.size()); ++b)
                if (a != b && Covered(m_objects[std::size_t(a)].rect)
                                  .intersects(Covered(m_objects[std::size_t(b)].rect)))
                    return b;
        return -1;
    };
    if (const int b = overlapped(); b >= 0 && ShowMessageById(text::ObjectsOverlap, Buttons::YesNo,
                                                              Icon::Question) != Answer::Yes) {
        makeCurrent(b);
        return false;
    }
    // Labels are printed from the objects on the first label, each label of the sheet moved by
    // its offset: an object beyond that label's edge is missing from it or lands on a neighbour.
    if (m_art == VorlageArt::Etikett) {
        const QRect label(m_layout.side, m_layout.top, m_layout.width, m_layout.height);
        for (int i = 0; i < int(m_objects.size()); ++i) {
            if (label.contains(m_objects[std::size_t(i)].rect.normalized()))
                continue;
            if (ShowMessageById(text::ObjectsOutsideLabel, Buttons::YesNo, Icon::Question) ==
                Answer::Yes)
                break;
            makeCurrent(i);
            return false;
        }
    }
    return true;
}

QString VorlageDesignerDoc::EditedName() const
{
    return m_bar ? m_bar->EditedName() : m_typedName;
}

void VorlageDesignerDoc::FocusName()
{
    if (m_bar)
        m_bar->FocusNameEdit();
}

void VorlageDesignerDoc::FormatStored()
{
    RecordBaseState(text::StepOriginalDocument);
    MarkSaved();
    m_changed = false;
}

void VorlageDesignerDoc::SetStatusPrompt(const QString& text)
{
    SetStatusText(0, text);
    if (CMainFrame* frame = CMainFrame::Instance()) {
        if (frame->ActiveDocument() == this)
            ShowStatusTexts();
    }
}

void VorlageDesignerDoc::ModeChanged()
{
    const bool editing = m_katalog.Editing();
    if (!editing)
        m_changed = false;
    m_typedName = editing && (m_katalog.Art() == Entwurfsart::Aenderung || m_katalog.FromTemplate())
                      ? m_katalog.CurrentName()
                  : editing ? QString()
                            : m_katalog.CurrentName();
    if (m_bar) {
        m_bar->SetFormats(m_katalog.Names(), m_katalog.CurrentPosition());
        m_bar->ShowNameEdit(editing, m_typedName);
        if (editing && m_katalog.Art() != Entwurfsart::Aenderung)
            m_bar->FocusNameEdit();
    }
    Refresh();
}
