/*
 * Carries the address window's map and telephone directory commands to the installed
 * AuskunftDienst. InstallAddressLookup registers them for the address windows; their handlers read
 * the shown record through its role fields and hand the result to ShowAddressOnMap or
 * LookUpInPhoneDirectory. Both functions fetch the service themselves and cope with there being
 * none, so a caller need not test for it first.
 */
#include "lookup/AdressAuskunft.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/FieldRoles.h"
#include "foundation/Messages.h"
#include "resources/commands/AddressWindow.h"
#include "resources/texts/Lookup.h"

#include <algorithm>

namespace {

bool Available()
{
    const AuskunftDienst* service = AuskunftDienst::Current();
    return service && service->MapReady();
}

bool HasPostalCodeField(const FensterDoc& doc)
{
    // Counts only a postal code field of role set 0 on the main form; one in a secondary dialog or
    // another role set does not make the mask suitable.
    return std::any_of(doc.Mask().begin(), doc.Mask().end(), [](const MaskObject& object) {
        return object.IsFieldObject() && !object.InSecondaryDialog() && object.roleSet == 0 &&
               object.role == role::PostalCode;
    });
}

void OnShowOnMap(FensterDoc& doc)
{
    if (!Available()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // Must come before the fields are read: when it returns false, the command ends with nothing
    // shown.
    if (!doc.QuerySaveRecord())
        return;
    // Separates a mask that has no postal code field from a field left empty, which
    // ShowAddressOnMap reports with its own message.
    if (!HasPostalCodeField(doc)) {
        ShowMessageById(text::NoPostalCodeField);
        return;
    }
    const FensterView& view = doc.View();
    Teilnehmer entry;
    entry.name = view.GetRoleFieldText(role::Name1);
    // Without a first name line the person's name is put together: "Anna" and "Berg" give "Anna
    // Berg", and "Berg" alone gets no leading blank.
    if (entry.name.isEmpty()) {
        const QString first = view.GetRoleFieldText(role::FirstName);
        entry.name =
            (first.isEmpty() ? QString() : first + u' ') + view.GetRoleFieldText(role::Surname);
    }
    entry.postalCode = view.GetRoleFieldText(role::PostalCode);
    entry.place = view.GetRoleFieldText(role::Place);
    entry.street = view.GetRoleFieldText(role::Street);
    entry.houseNumber = view.GetRoleFieldText(role::HouseNumber);
    entry.phone = view.GetRoleFieldText(role::Phone);
    entry.areaCode = view.GetRoleFieldText(role::AreaCode);
    ShowAddressOnMap(entry);
}

void OnPhoneDirectory(FensterDoc& doc)
{
    if (!AuskunftDienst::Current()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    const FensterView& view = doc.View();
    QString name = view.GetRoleFieldText(role::Name1);
    if (name.isEmpty())
        name = view.GetRoleFieldText(role::Name2);
    // The directory search wants the surname first, so "Anna" and "Berg" become "Berg, Anna" here,
    // unlike the order used for the map.
    if (name.isEmpty()) {
        const QString first = view.GetRoleFieldText(role::FirstName);
        name = view.GetRoleFieldText(role::Surname) +
               (first.isEmpty() ? QString() : QStringLiteral(", ") + first);
    }
    LookUpInPhoneDirectory(name);
}

} // namespace

bool ShowAddressOnMap(Teilnehmer entry)
{
    AuskunftDienst* service = AuskunftDienst::Current();
    if (!service || !service->MapReady())
        return false;
    if (entry.postalCode.trimmed().isEmpty()) {
        ShowMessageById(text::NoPostalCode, Buttons::Ok, Icon::Warning);
        return false;
    }
    const std::optional<QPointF> position =
        service->FindCoordinates(entry.place, entry.postalCode, entry.street);
    // A zero in either coordinate counts as not found, just like an empty result. The test for a
    // value stands first because the others dereference it.
    if (!position || position->x() == 0 || position->y() == 0) {
        ShowMessageById(text::NoCoordinates, Buttons::Ok, Icon::Warning);
        return false;
    }
    AuskunftDienst::Route route = AuskunftDienst::Route::MakeDestination;
    if (service->HasRoute()) {
        switch (ShowMessageById(text::ClearEarlierRoute, Buttons::YesNoCancel, Icon::Question)) {
        case Answer::Yes:
            route = AuskunftDienst::Route::ClearAndMakeDestination;
            break;
        case Answer::No:
            route = AuskunftDienst::Route::Keep;
            break;
        // Cancel, or any answer other than Yes and No, gives up before the service is asked to
        // show anything.
        default:
            return false;
        }
    }
    entry.position = *position;
    return service->ShowOnMap(entry, route);
}

void LookUpInPhoneDirectory(const QString& name)
{
    if (AuskunftDienst* service = AuskunftDienst::Current())
        service->SearchPhoneDirectory(name);
}

void InstallAddressLookup()
{
    static bool installed = false;
    // A second call would register the feature again and add both commands twice to a window.
    if (installed)
        return;
    installed = true;
    FensterDoc::AddFeature([](FensterDoc& doc) {
        FensterDoc* document = &doc;
        const auto browsing = [document] {
            return document->OperationMode() != FensterDoc::Mode::LongRun &&
                   document->OperationMode() != FensterDoc::Mode::Criteria;
        };
        // The map command also needs MapReady, whereas the telephone directory command needs just
        // an installed service.
        doc.Commands().Add(command::ShowOnMap,
                           {.run = [document] { OnShowOnMap(*document); },
                            .enabled = [browsing] { return browsing() && Available(); }});
        doc.Commands().Add(
            command::PhoneBook,
            {.run = [document] { OnPhoneDirectory(*document); },
             .enabled = [browsing] { return browsing() && AuskunftDienst::Current(); }});
    });
}
