// One record of a mask table as a mask object and back. Fields that an older layout lacks read as
// their defaults; the owner and the password are scrambled on the way in and out.
#pragma once

#include "addressfile/MaskObject.h"
#include "addressfile/mask/MaskLayout.h"
#include "dbase/RecordBuffer.h"

MaskObject ReadMaskRecord(const dbase::RecordBuffer& record, MaskFormat format);

// Fills a blank record of the current layout. Fails (Invalid) when a text does not fit its field
// or holds a character that stored text cannot.
dbase::Error WriteMaskRecord(dbase::RecordBuffer& record, const MaskObject& object);
