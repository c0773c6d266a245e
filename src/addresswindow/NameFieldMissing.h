// What a taker of addresses says when the file has no name field: where the user may open the
// mask designer now, it is offered, else the missing field is reported.
#pragma once

class FensterDoc;

void ReportNoNameField(FensterDoc& doc);
