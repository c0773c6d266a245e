// The sample's letter template: a business letter after DIN 5008 (form B), whose address
// stands where the window of a DL envelope shows it, filled from the sample's fields.
#pragma once

#include <QString>

class QTextDocument;
struct TextSeite;

// Builds the template's text and page.
void BuildSampleLetter(QTextDocument& text, TextSeite& seite);

// Writes the template as "Brief DIN 5008.brf" into the folder; its path, or empty with the
// reason.
QString WriteSampleLetter(const QString& folder, QString* problem = nullptr);
