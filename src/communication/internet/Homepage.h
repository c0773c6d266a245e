// The address window's home-page command: the page of the record's "Internet" field opens in
// the desktop's browser.
#pragma once

#include <QString>

class FensterDoc;

namespace Homepage {

// Opens the address given, or, when it is empty, the text of the form's first field with the
// role "Internet"; a file without such a field is told how to get one.
void OpenHomepage(FensterDoc& doc, const QString& address = {});

} // namespace Homepage
