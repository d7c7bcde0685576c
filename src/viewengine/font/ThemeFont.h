// The system fonts by type (application font, small and emphasized system fonts, the current
// port font), from the program's own table on the application font family.
#pragma once

#include "core/cTypes.h"

// 1 application font, 2 small emphasized system font, 3 small system font, 4 emphasized system
// font, 5 current port font; any other: the system font.
using SysFontType = Int;

// The font family number of the type; its size and style go to the outputs given.
Int Get_Theme_Font(SysFontType type, Int* size, unsigned char* style);
