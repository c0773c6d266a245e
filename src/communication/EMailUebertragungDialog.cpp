/*
 * Lets the user edit the mail settings and probes the named server while the dialog is open. The
 * constructor builds the form, fills it from the stored settings and starts the first check; later
 * checks come from the end of editing in the server field and from the search button. CheckServer
 * starts a check and shows a waiting line, and the result arrives by signal in ShowSecurity; both
 * write through ShowLine, which also refits the open dialog. The settings are written in accept,
 * and a failure there leaves the dialog open.
 */
#include "communication/EMailUebertragungDialog.h"

#include "communication/SerienEMailEinstellung.h"
#include "communication/SmtpPruefung.h"
#include "foundation/Messages.h"
#include "foundation/dialogs/LButtonBox.h"
#include "platform/Settings.h"
#include "resources/texts/Communication.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

EMailUebertragungDialog::EMailUebertragungDialog(QWidget* parent)
    : LDialog(parent)
    , m_address(new QLineEdit(this))
    , m_server(new QLineEdit(this))
    , m_format(new QComboBox(this))
    , m_securityIcon(new QLabel(this))
    , m_security(new QLabel(this))
    , m_check(new SmtpPruefung(this))
{
    setWindowTitle(text::OutboxTitle);
    auto* user = new QGroupBox(text::OutboxUserGroup, this);
    auto* userForm = new QFormLayout(user);
    userForm->addRow(text::OutboxReplyAddress, m_address);
    auto* outbox = new QGroupBox(text::OutboxServerGroup, this);
    auto* outboxForm = new QFormLayout(outbox);
    outboxForm->addRow(text::OutboxServer, m_server);
    m_format->addItems({text::OutboxFormatHtml, text::OutboxFormatText});
    outboxForm->addRow(text::OutboxFormat, m_format);
    auto* security = new QHBoxLayout;
    security->addWidget(m_securityIcon, 0, Qt::AlignTop);
    security->addWidget(m_security, 1);
    m_security->setWordWrap(true);
    // The line takes the width the fields give and wraps within it, rather than widening the
    // dialog for a long reply of the server.
    QSizePolicy wrapped(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // A new policy has no height-for-width; with it the layout asks the label how tall it is at
    // the width it gets, so wrapped lines are not cut off.
    wrapped.setHeightForWidth(true);
    m_security->setSizePolicy(wrapped);
    m_security->setTextFormat(Qt::PlainText); // the server's reply may hold "<"
    m_security->setObjectName(QStringLiteral("sicherheit"));
    m_security->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Both groups' fields start at one edge.
    int labelWidth = 0;
    for (QFormLayout* form : {userForm, outboxForm}) {
        form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
        for (int row = 0; row < form->rowCount(); ++row)
            labelWidth =
                std::max(labelWidth,
                         form->itemAt(row, QFormLayout::LabelRole)->widget()->sizeHint().width());
    }
    for (QFormLayout* form : {userForm, outboxForm})
        for (int row = 0; row < form->rowCount(); ++row)
            form->itemAt(row, QFormLayout::LabelRole)->widget()->setMinimumWidth(labelWidth);
    m_address->setMinimumWidth(280);
    // This row has no label, so itemAt() gives null for its label role: the loops above must run
    // before it is added.
    outboxForm->addRow(security);

    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    m_ok = buttons->Ok();
    auto* search = buttons->addButton(text::OutboxSearch, QDialogButtonBox::ActionRole);
    // An auto-default button takes over the Enter key while it has the focus; with this switched
    // off, Enter does not start a search.
    search->setAutoDefault(false);
    connect(search, &QPushButton::clicked, this, &EMailUebertragungDialog::OnSearch);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(user);
    layout->addWidget(outbox, 1); // where a longer line below the server goes
    layout->addWidget(buttons);
    // One size, that of its fields and of the line below the server: a dialog the user could
    // resize gets a resize strip under its buttons and only stretches its fields.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const SerienEMailEinstellung stored = SerienEMailEinstellung::Lesen();
    m_address->setText(stored.antwortAdresse);
    m_server->setText(stored.server);

    connect(m_check, &SmtpPruefung::Fertig, this, &EMailUebertragungDialog::ShowSecurity);
    connect(m_server, &QLineEdit::editingFinished, this, &EMailUebertragungDialog::CheckServer);
    // Filling a field by setText() emits no editingFinished, so the stored server needs this
    // direct call.
    CheckServer();
}

// The comparison ends the call when the server is the one last checked and its line is already
// shown; blanks around the name do not count as a change. An empty line lets the call through, as
// at the start, when nothing has been shown yet.
void EMailUebertragungDialog::CheckServer()
{
    const QString server = m_server->text().trimmed();
    if (server == m_check->Server() && !m_security->text().isEmpty())
        return;
    m_check->Start(server);
    if (server.isEmpty())
        ShowLine({}, {});
    else
        ShowLine("view-refresh", text::OutboxChecking.Str().arg(server));
}

void EMailUebertragungDialog::ShowSecurity(const SmtpSicherheit& ergebnis)
{
    ShowLine(ergebnis.art == SmtpSicherheit::Art::Verschluesselt     ? "security-high"
             : ergebnis.art == SmtpSicherheit::Art::Unverschluesselt ? "dialog-warning"
                                                                     : "dialog-error",
             ergebnis.text);
}

void EMailUebertragungDialog::ShowLine(const char* icon, const QString& line)
{
    const int extent = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    m_securityIcon->setPixmap(icon ? QIcon::fromTheme(QString::fromLatin1(icon)).pixmap(extent)
                                   : QPixmap());
    m_security->setText(line);
    m_securityIcon->setVisible(!line.isEmpty());
    m_security->setVisible(!line.isEmpty());
    // A longer text takes more lines: the open dialog grows to show them all.
    if (!isVisible())
        return;
    // Applies the new size hint at once; otherwise frameGeometry() below would still give the
    // height from before the text changed.
    layout()->activate();
    // Grown downwards, it may reach under the screen's edge (at 200 %): it moves up, so that OK
    // and Abbrechen stay on the screen.
    if (const QScreen* shown = screen()) {
        const QRect room = shown->availableGeometry();
        // With the frame's bottom at 1100 and the room's at 1040 the dialog goes up by 60 pixels;
        // the limit at the room's top keeps its title bar in reach on a low screen.
        const int below = frameGeometry().bottom() - room.bottom();
        if (below > 0)
            move(x(), std::max(room.top(), y() - below));
    }
}

void EMailUebertragungDialog::UpdateControls()
{
    m_ok->setEnabled(!m_server->text().isEmpty());
}

void EMailUebertragungDialog::accept()
{
    const QString server = m_server->text().trimmed();
    if (server.isEmpty()) {
        ShowMessageById(text::NoSmtpServer);
        m_server->setFocus();
        return;
    }
    // Stored before the base class closes the dialog: if writing fails, the user still has the
    // entries on the screen and can try again.
    if (!SerienEMailEinstellung{m_address->text(), server}.Schreiben()) {
        ReportFileError(FileProblem::Other, Settings::FileName(Settings::Scope::User));
        return;
    }
    LDialog::accept();
}

void EMailUebertragungDialog::OnSearch()
{
    const QString address = DefaultReplyAddress();
    const QString server = DefaultSmtpServer();
    // Without a server nothing is taken over, not even an address that was found; both fields keep
    // what they hold.
    if (server.isEmpty()) {
        ShowMessageById(text::SmtpServerNotFound);
        m_server->setFocus();
        return;
    }
    if (address.isEmpty()) {
        m_server->setText(server);
        // As in the constructor, setText() alone would leave the line below the server telling of
        // the old one.
        CheckServer();
        ShowMessageById(text::ReplyAddressNotFound);
        m_address->setFocus();
        return;
    }
    if (address == m_address->text() && server == m_server->text()) {
        ShowMessageById(text::SettingsCurrent, Buttons::Ok, Icon::Information);
        return;
    }
    m_address->setText(address);
    m_server->setText(server);
    CheckServer();
}
