// The address window's home-page command: the page of the record's "Internet" field opens in
// the desktop's browser.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class FensterDoc;

namespace Homepage {

// The text of the first "Internet" field of the secondary address selected in the window's
// bar; nothing when none is selected or its table has no such field. The start-up sets it from
// the secondary-address bar.
using SecondarySource = std::function<std::optional<QString>(FensterDoc& doc)>;
void SetSecondarySource(SecondarySource source);

// Opens the address given, or, when it is empty, the "Internet" field of the secondary address
// selected in its bar, else the form's first field with that role; a file without such a field
// is told how to get one.
void OpenHomepage(FensterDoc& doc, const QString& address = {});

} // namespace Homepage
