// Font numbers of text attributes to the font families that lay text out, through fontconfig.
// The classic numbered families keep their numbers; any other family gets a number of this
// process on first use (from kFirstAssignedFontNumber up).
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"

namespace ZOV {

inline constexpr Int kSystemFontNumber = 0;
inline constexpr Int kApplicationFontNumber = 1;
inline constexpr Int kFirstAssignedFontNumber = 1024;
// The family of the application font; the program's font configuration resolves it.
inline constexpr const char* kApplicationFontFamily = "Sans";

// The family that draws text of the font number: for a classic number the first of its
// families that fontconfig holds (else the closest match fontconfig finds), for an assigned
// number the family it was assigned to, and the application family for NilI, 0, 1 and any
// number that stands for nothing. Resolved once per number.
std::string FontFamilyForNumber(Int fontNumber);
// The name a font number is stored under: the classic name of a classic number ("Courier"),
// the family of an assigned number, the application family for any other.
std::string FontNameForNumber(Int fontNumber);
// The number of a family name (case ignored): a classic number, or the one assigned to it.
// NilI for an empty name.
Int FontNumberForFamily(const std::string& family);
// The number of a family this machine can draw under its own name: a classic or the application
// name, or a family fontconfig holds; NilI for any other name.
Int InstalledFontNumberForFamily(const std::string& family);
// The families fontconfig holds, each once, in name order (case ignored).
std::vector<std::string> InstalledFontFamilies();

}  // namespace ZOV
