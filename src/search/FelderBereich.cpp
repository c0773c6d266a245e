/*
 * Builds the part that two dialogs share and hands back the pieces they go on using: the OK
 * button, the field table and the expander. The widgets end up in the dialog's layouts and belong
 * to it, so the returned struct owns nothing.
 */
#include "search/FelderBereich.h"

#include "foundation/dialogs/LButtonBox.h"
#include "foundation/dialogs/LDialogExpander.h"
#include "resources/texts/Search.h"
#include "search/FelderTabelle.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QPushButton>

FelderBereich FelderBereich::Add(QDialog& dialog, QBoxLayout& top, QBoxLayout& layout,
                                 const QStringList& fields, const QString& presetField,
                                 bool presetNotes, bool expanded)
{
    FelderBereich area;
    auto* side = new QVBoxLayout;
    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, Qt::Vertical);
    area.ok = buttons->Ok();
    // Connected to the virtual slots of QDialog, so a dialog's own accept runs when OK is pressed.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    side->addWidget(buttons);
    side->addStretch();
    auto* expand = new QPushButton(text::FieldsExpand);
    // Otherwise Enter could press this button in place of OK.
    expand->setAutoDefault(false);
    side->addWidget(expand);
    top.addLayout(side);

    auto* extra = new QWidget;
    auto* extraLayout = new QVBoxLayout(extra);
    extraLayout->setContentsMargins(0, 4, 0, 0);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    extraLayout->addWidget(line);
    area.table = new FelderTabelle;
    area.table->setMinimumHeight(160);
    area.table->SetFields(fields);
    if (!presetNotes) {
        // A preset field that is not in the list counts as none, so the whole table is selected.
        if (!presetField.isEmpty() && fields.contains(presetField))
            area.table->SelectField(presetField);
        else
            area.table->SelectAllFields();
    }
    extraLayout->addWidget(area.table, 1);
    layout.addWidget(extra, 1);
    area.expander = new LDialogExpander(&dialog, extra, expand, text::FieldsCollapse, expanded);
    // One size folded and one unfolded, each the controls' own: no resize strip, no room to drag
    // into.
    layout.setSizeConstraint(QLayout::SetFixedSize);
    return area;
}
