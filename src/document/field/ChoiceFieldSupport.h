// Helpers shared by the schedule's choice fields: a restricted drop-down list of texts and the
// stored 16-bit and 32-bit values read exactly.
#pragma once

#include "core/text/cStr.h"
#include "database/db/rValue.h"

class cFld;

// Gives the field a new restricted drop-down list holding the texts, in the order given.
void ChoiceField_Set_List(cFld* field, const cStr* texts, Long count);
// The stored short or long; NilI or NilL for an empty value or one of another size.
Int ChoiceField_Short(const rValue& value);
Long ChoiceField_Long(const rValue& value);
