// The table of open files behind the 16-bit file reference numbers of the file layer.
#pragma once

#include <string>

#include "core/cTypes.h"

namespace FileRefNums {
// Opens a file: 0 and its number, or the error. Opening for writing takes an exclusive
// advisory lock without waiting (-49 when another writer holds it); folders give -1302.
Int Open(const std::string& path, bool write, bool create, Int* ref);
// Gives an open descriptor a number (the table closes it with the number); 0 or the error,
// the descriptor closed on failure.
Int Adopt(int fd, Int* ref);
// The descriptor of a number, -1 when none is open under it.
int Fd(Int ref);
Int Close(Int ref);
}  // namespace FileRefNums
