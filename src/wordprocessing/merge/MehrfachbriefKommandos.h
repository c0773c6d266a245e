// "Mehrfachbrief..." and "Serien E-Mail..." of the address window: a template written to a
// range of records, as letters or as serial e-mail.
#pragma once

class FensterDoc;

namespace mehrfachbrief {

void Install(FensterDoc& doc);

} // namespace mehrfachbrief
