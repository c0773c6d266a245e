// The fax commands: the fax window for the current record or a number, the serial fax over a
// range of records, and the rules they share: which numbers a range yields and how a picture
// becomes a fax page.
#pragma once

#include "addressfile/range/RecordRange.h"

#include <QImage>
#include <QString>

#include <vector>

class FensterDoc;
class QWidget;

namespace telefax {

// True when the fax is switched on and its line is open.
bool FaxLineOpen();
// The same; when not, the refusal feedback.
bool FaxLineReady();

// Opens the fax window for the document (none: from the main menu) with the number (or none)
// and the address group it came from (-1 when none).
void OpenFaxWindow(FensterDoc* doc, const QString& number, int group);
// Opens it with a picture as the template.
void FaxPicture(const QImage& picture, QWidget* parent);
// Collects the fax numbers of a range of records and opens the fax window in list mode.
void SerialFax(FensterDoc& doc);

// The address numbers of the records of the range that hold a fax number, each number once:
// numbers are compared as composed with the record's codes, so 4711 in two towns is two
// recipients. An empty range gives none. False when the user cancelled.
bool CollectFaxRecipients(FensterDoc& doc, const RecordRange& range, std::vector<int>& recipients);

// The composed fax number of the table's current record (empty when none).
QString RecordFaxNumber(FensterDoc& doc);
// "Firma/Name" of the table's current record.
QString RecordName(FensterDoc& doc);

// The picture as a fax page: exactly 1728 dots wide; a wider one is scaled down, a narrower one
// is put at the top left of a white page. Null for a null picture.
QImage FitPictureToFaxWidth(const QImage& picture);

} // namespace telefax
