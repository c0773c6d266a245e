/*
 * Lets the user set the magnifier's height, zoom and shape, and keeps them in a settings section
 * named after the session's user. The constructor fills the controls from that section, and accept
 * writes them back once both numbers are within range. Cancel goes straight to reject and so
 * stores nothing.
 */
#include "pictures/ZoomVorschauDialog.h"

#include "foundation/dialogs/LButtonBox.h"
#include "platform/Settings.h"
#include "resources/texts/Pictures.h"
#include "shell/Session.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

ZoomVorschauDialog::ZoomVorschauDialog(QWidget* parent)
    : LDialog(parent)
    , m_height(new CheckedSpinBox(this))
    , m_zoom(new CheckedSpinBox(this))
    , m_circle(new QCheckBox(text::ZoomPreviewCircle, this))
{
    // The title text may carry the dots of a menu entry; the window shows it without them.
    setWindowTitle(text::ZoomPreviewTitle.Str().remove(QStringLiteral("...")));
    const Settings settings;
    const QString user = Session::Current().UserName();
    // A height or zoom typed outside its range stays as typed until OK refuses it.
    m_height->SetArrowRange(10, 300);
    m_height->setSuffix(u' ' + text::UnitPixels.Str());
    // 140 is used when the user has nothing stored yet, as are 200 for the zoom and 0, no circle,
    // below.
    m_height->SetValueInRange(settings.Int(user, u"ZoomVorschauGroesse", 140));
    m_zoom->SetArrowRange(110, 1000);
    m_zoom->setSuffix(QStringLiteral(" %"));
    m_zoom->SetValueInRange(settings.Int(user, u"ZoomVorschauZoom", 200));
    m_circle->setChecked(settings.Int(user, u"ZoomVorschauKreis", 0) != 0);
    auto* form = new QFormLayout;
    form->addRow(text::ZoomPreviewHeight, m_height);
    form->addRow(text::ZoomPreviewZoom, m_zoom);
    form->addRow(QString(), m_circle);
    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ZoomVorschauDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // One size: a dialog the user could resize gets a resize strip under its buttons.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ZoomVorschauDialog::accept()
{
    // The height is checked first, and if it fails the zoom is not checked, so one field is
    // refused at a time. The dialog then stays open with nothing written.
    if (!m_height->CheckArrowRange() || !m_zoom->CheckArrowRange())
        return;
    Settings settings;
    const QString user = Session::Current().UserName();
    settings.SetValue(user, u"ZoomVorschauGroesse", m_height->value());
    settings.SetValue(user, u"ZoomVorschauZoom", m_zoom->value());
    settings.SetValue(user, u"ZoomVorschauKreis", m_circle->isChecked() ? 1 : 0);
    settings.Sync();
    LDialog::accept();
}
