// Errors of the database readers.
#pragma once

#include "core/cTypes.h"

class cRWBf;

// A stored record that is not what its place in the database asks for (wrong class, an id or
// size outside its domain).
inline constexpr Int DB_Err_BadRecord = -41;

// The error of a nested record that could not be read: the stream's, or DB_Err_BadRecord
// when the stream reports none.
Int DB_Read_Err(const cRWBf* stream);
// Refuses such a record: DB_Err_BadRecord becomes the stream's error and the result.
Int DB_Refuse(cRWBf* stream);
