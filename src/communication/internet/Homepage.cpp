#include "communication/internet/Homepage.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/fields/FeldLink.h"
#include "addresswindow/fields/FieldRoles.h"
#include "foundation/Messages.h"
#include "resources/commands/AddressWindow.h"
#include "resources/texts/Internet.h"
#include "shell/Session.h"

#include <QDesktopServices>

namespace Homepage {

namespace {

SecondarySource& Secondary()
{
    static SecondarySource source;
    return source;
}

void Open(const QString& text)
{
    const auto url = FeldLink::WebPage(text);
    if (!url || !QDesktopServices::openUrl(*url))
        ErrorFeedback(Refusal::NotPossible);
}

// The text of the form's first "Internet" field; nothing when the form has none.
std::optional<QString> FormText(const FensterDoc& doc)
{
    for (const FensterView::Field& field : doc.View().Fields()) {
        if (field.edit && field.edit->Role() == role::Internet)
            return field.edit->Text().trimmed();
    }
    return std::nullopt;
}

} // namespace

void SetSecondarySource(SecondarySource source)
{
    Secondary() = std::move(source);
}

void OpenHomepage(FensterDoc& doc, const QString& address)
{
    if (!address.trimmed().isEmpty()) {
        Open(address);
        return;
    }
    // The page is the record's as stored: an edited record is saved or dropped first, as the
    // user decides, and the table stands on the record shown again.
    if (doc.OperationMode() == FensterDoc::Mode::Criteria || !doc.QuerySaveRecord() ||
        !doc.RefindCurrentRecord(true))
        return;
    std::optional<QString> text = Secondary() ? Secondary()(doc) : std::optional<QString>();
    if (!text)
        text = FormText(doc);
    if (!text) {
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
    if (text->isEmpty())
        QDesktopServices::openUrl(QUrl(QStringLiteral("about:blank")));
    else
        Open(*text);
}

} // namespace Homepage
