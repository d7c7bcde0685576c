// Shared pieces of the formula tests: the English formula texts (cached for the whole run
// before any test starts, so the database tests' own text source stays installed) and
// evaluation of a formula text without a database.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"

class cCalculation;
class cObj;

namespace formulatest {

std::string Utf8(const cStr& s);
cStr Text(const char* utf8);

// The outcome of compiling and evaluating a formula.
struct rEval {
    Int buildErr = 0;
    bool ok = false;
    Int err = 0;
    Int type = 0;
    Double value = 0.0;
    std::string text;
    Long errStart = 0;
    Long errEnd = 0;
};

// Compiles the formula text and evaluates it once (on calc, or a new base formula).
rEval Eval(const char* formula, cCalculation* calc = nullptr);
// Compiles and finds the result type; the type, or 0 with err set.
rEval TypeOf(const char* formula);

// The object record that obj writes into a native memory stream.
std::vector<char> Written(cObj* obj);
// Reads an object record (its 6-byte header skipped) from bytes of the machine type into obj.
Int ReadInto(const std::vector<char>& bytes, MachineType type, cObj* obj);

}  // namespace formulatest
