/*
 * Fills a button box according to its kind; the roles decide whether a click makes Qt emit
 * accepted or rejected.
 */
#include "foundation/dialogs/LButtonBox.h"

#include "resources/texts/Common.h"

#include <QPushButton>

LButtonBox::LButtonBox(Kind kind, QWidget* parent)
    : LButtonBox(kind, Qt::Horizontal, parent)
{}

LButtonBox::LButtonBox(Kind kind, Qt::Orientation orientation, QWidget* parent)
    : QDialogButtonBox(orientation, parent)
{
    if (kind != Kind::Close) {
        m_ok = addButton(text::ButtonOk, QDialogButtonBox::AcceptRole);
        m_ok->setDefault(true);
    }
    // The button of Close shares m_cancel and the reject role, so it too ends in rejected.
    if (kind == Kind::OkCancel)
        m_cancel = addButton(text::ButtonCancel, QDialogButtonBox::RejectRole);
    else if (kind == Kind::Close)
        m_cancel = addButton(text::ButtonClose, QDialogButtonBox::RejectRole);
}
