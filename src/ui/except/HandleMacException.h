// The last-chance handling of an exception that reached the top of the program, and the
// widening of C strings in the application's text encoding.
#pragma once

#include <string>

namespace VADIZ {

// Beeps and shows the localised alert (collection 500, text 71), or the built-in text when the
// strings cannot be read, with one button. Never throws.
void HandleMacException();

// The C string in the application's text encoding, each 16-bit unit one wide character.
std::wstring CharToWString(const char* text);

}  // namespace VADIZ
