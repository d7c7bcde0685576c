/*
 * Holds the process-wide pointer to the installed provider, null until set.
 */
#include "database/formula/IFormulaWrkCal.h"

namespace {
const IFormulaWrkCal* gHours = nullptr;
}  // namespace

void FormulaWrkCal_Set(const IFormulaWrkCal* hours) { gHours = hours; }

const IFormulaWrkCal* FormulaWrkCal() { return gHours; }
