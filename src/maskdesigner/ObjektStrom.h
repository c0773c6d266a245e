// The mask designer's snapshot text: records separated by character 30, tokens by character 31.
// Cards, objects, the background colour and the background picture each give one record. The
// object record is also what the designer's own clipboard holds.
#pragma once

#include "maskdesigner/MaskeInhalt.h"

#include <QString>

namespace ObjektStrom {

// Appends character 30, the 38 tokens of the object at the given position and entry order,
// and character 30.
void AppendObjectRecord(QString& text, const MaskeObjekt& object, QPoint position, int entryOrder);

// The whole part as one text.
QString WriteSnapshot(const MaskeInhalt& content, bool dialog);

// Rebuilds cards, objects and background from a snapshot into the emptied content (an empty
// text changes nothing). Records of unknown kinds or numbers outside 0 to 999 are skipped.
void ReadSnapshot(const QString& text, MaskeInhalt& content, bool dialog);

// The object records of a clipboard text, in order.
std::vector<MaskeObjekt> ReadObjectRecords(const QString& text);

} // namespace ObjektStrom
