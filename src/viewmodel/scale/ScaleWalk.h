// The callbacks of the walks over a report's scale lines and their cells.
#pragma once

#include "core/cTypes.h"

class cScale;

// Called for every cell of a scale line.
using tScaleCellProc = void (*)(cScale* scale, Int line, Rect cell, Rect clip, char* data);
// Called for every line of a scale with its band and the part of it that is shown.
using tScaleLineProc = void (*)(cScale* scale, Int line, Rect band, Rect clip, Long first, char* data);
