// Values the Project XML reader puts into the row buffers of new records: stored forms of
// numbers, short codes, ids and moments, and numbers as display text in the user's own decimal
// form so that the field reads back the value whatever the number settings.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "core/date/rMoment.h"

class cLRBf;

namespace ProjectXML::ImportValues {

void PutDouble(cLRBf* buffer, UInt file, UInt field, Double value);
void PutLong(cLRBf* buffer, UInt file, UInt field, Long value);
void PutShort(cLRBf* buffer, UInt file, UInt field, Int value);
void PutMoment(cLRBf* buffer, UInt file, UInt dateField, UInt timeField, const rMoment& m);
// The number with the given decimals and the user's decimal point, entered as display text.
void PutNumberText(cLRBf* buffer, UInt file, UInt field, Double value, Int decimals);
// A number text of the file ("25.000000") rewritten with the user's decimal point.
void LocalizeNumberText(std::string& text);
// NilL when the buffer holds no 4-byte value there.
Long GetLong(cLRBf* buffer, UInt file, UInt field);

}  // namespace ProjectXML::ImportValues
