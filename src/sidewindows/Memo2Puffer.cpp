#include "sidewindows/Memo2Puffer.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/SystemFields.h"
#include "foundation/Messages.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressWindow.h"

Memo2 BufferedMemo2(AdressTabelle& table)
{
    const auto memo = table.FieldIndex(QString::fromLatin1(SystemFields::kKeywords));
    return memo ? Memo2::Parse(cp1252::Decode(table.Record().Memo(*memo))) : Memo2{};
}

bool ChangeBufferedMemo2(AdressTabelle& table, const std::function<void(Memo2&)>& change)
{
    const auto memo = table.FieldIndex(QString::fromLatin1(SystemFields::kKeywords));
    if (!memo)
        return true;
    Memo2 stored = Memo2::Parse(cp1252::Decode(table.Record().Memo(*memo)));
    change(stored);
    qsizetype bad = -1;
    const std::string bytes = cp1252::Encode(stored.Text(Memo2::Form::Record), &bad);
    if (bad >= 0) {
        ShowMessageById(text::RecordWriteFailed, Buttons::Ok, Icon::Error);
        return false;
    }
    table.Record().SetMemo(*memo, bytes);
    return true;
}
