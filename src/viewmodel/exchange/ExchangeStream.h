// Reading the optional objects that the import and export settings store: a presence value and,
// when present, the object's record.
#pragma once

#include "core/cTypes.h"

class cObj;
class cRWBf;

// Reads a record into made and hands it over in *out; a record that cannot be read fails with
// the stream's error (the bytes after it cannot be found) and *out stays null.
Int Exchange_Get_Obj(cRWBf* stream, cObj* made, cObj** out);
