/*
 * Holds the process-wide pointer to the installed calendar host, null until set.
 */
#include "database/formula/IFormulaWrkCalHost.h"

namespace {
const IFormulaWrkCalHost* gHours = nullptr;
}  // namespace

void FormulaWrkCalHost_Set(const IFormulaWrkCalHost* hours) { gHours = hours; }

const IFormulaWrkCalHost* FormulaWrkCalHost_Get() { return gHours; }
