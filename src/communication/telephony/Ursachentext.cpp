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
