#include "communication/internet/Homepage.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/FeldLink.h"
#include "addresswindow/fields/FieldRoles.h"
#include "foundation/Messages.h"
#include "resources/commands/AddressWindow.h"
#include "resources/texts/Internet.h"
#include "shell/Session.h"

#include <QDesktopServices>

namespace Homepage {

namespace {

void Open(const QString& text)
{
    const auto url = FeldLink::WebPage(text);
    if (!url || !QDesktopServices::openUrl(*url))
        ErrorFeedback(Refusal::NotPossible);
}

bool HasInternetField(const FensterDoc& doc)
{
    return std::any_of(doc.Mask().begin(), doc.Mask().end(), [](const MaskObject& object) {
        return object.role == role::Internet && !object.InSecondaryDialog();
    });
}

} // namespace

void OpenHomepage(FensterDoc& doc, const QString& address)
{
    if (!address.trimmed().isEmpty()) {
        Open(address);
        return;
    }
    if (!HasInternetField(doc)) {
        const CommandHandler* designer = doc.Commands().Find(command::MaskDesigner.id);
        if (designer && designer->run && Session::Current().Has(Right::Masks) &&
            (!designer->enabled || designer->enabled())) {
            if (ShowMessageById(text::NoInternetField, Buttons::YesNo, Icon::Question) ==
                Answer::Yes)
                designer->run();
        } else {
            ShowMessageById(text::NoInternetFieldRepeat);
        }
        return;
    }
    const QString text = doc.View().GetRoleFieldText(role::Internet);
    if (text.isEmpty())
        QDesktopServices::openUrl(QUrl(QStringLiteral("about:blank")));
    else
        Open(text);
}

} // namespace Homepage
