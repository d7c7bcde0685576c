#include "viewmodel/vplan/cSchedSRpt.h"

cSchedSRpt::cSchedSRpt() = default;

cSchedSRpt::~cSchedSRpt() = default;

void cSchedSRpt::updateReport(cLRBf*) {}
