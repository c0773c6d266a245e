#include "communication/telephony/Ursachentext.h"

#include "platform/TelefonLeitung.h"
#include "resources/texts/Telephony.h"

QString CauseText(int cause)
{
    switch (cause) {
    case TelefonLeitung::Besetzt:
        return text::StatusBusy;
    case TelefonLeitung::KeineLeitung:
        return text::StatusNoLine;
    case TelefonLeitung::KeineAntwort:
        return text::StatusNoAnswer;
    case TelefonLeitung::Abgelehnt:
        return text::StatusRejected;
    default:
        return text::StatusCallEnded;
    }
}

QStringList CallEndTexts(const Anrufende& end)
{
    // A device that does not confirm our hang-up: the line gives the call up all the same.
    if (end.ownHangUp && end.cause == TelefonLeitung::Fehler)
        return {text::StatusCauseUnknown, text::StatusCallOver};
    if (end.ownHangUp && end.cause == TelefonLeitung::Normal) {
        // A dial withdrawn before it reached the device took no line that could be closed.
        if (!end.reachedDevice)
            return {text::StatusCallOver};
        return {text::StatusDisconnecting, text::StatusLineClosed, text::StatusCallOver};
    }
    switch (end.cause) {
    case TelefonLeitung::Normal:
        return {text::StatusDisconnecting, text::StatusCallOver};
    case TelefonLeitung::Besetzt:
        return {text::StatusEndBusy};
    case TelefonLeitung::KeineAntwort:
        return {text::StatusEndNoAnswer};
    case TelefonLeitung::KeineLeitung:
        return {text::StatusEndNoDialTone};
    case TelefonLeitung::Abgelehnt:
        return {text::StatusCallerHungUp};
    case TelefonLeitung::Fehler:
        return {text::StatusNoConnection};
    case TelefonLeitung::Entfernt:
        return {text::StatusEndNoLine, text::StatusCallEnded};
    default:
        return {text::StatusCauseUnknown};
    }
}
