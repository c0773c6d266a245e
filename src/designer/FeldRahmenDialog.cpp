/*
 * Offers five frames in the base class's choice dialog, each with a drawn example.
 */
#include "designer/FeldRahmenDialog.h"

#include "designer/RahmenZeichnung.h"
#include "resources/texts/DesignerDialogs.h"

namespace {

QPixmap Example(int style)
{
    return FrameStyleExample(style, QSize(72, 22));
}

} // namespace

// The index is the position in this list, not the drawing style: index 2 shows style 8, index 4
// style 11.
FeldRahmenDialog::FeldRahmenDialog(QWidget* parent, int index)
    : AuswahlDialog(parent, text::FrameTitle, text::FrameTypeGroup,
                    {{text::FrameNone, Example(0)},
                     {text::FrameBox, Example(1)},
                     {text::FieldFrameStatic, Example(8)},
                     {text::FieldFrameClient, Example(9)},
                     {text::FieldFrameModal, Example(11)}},
                    index)
{}
