/*
 * Hands out the addresses of two function-local statics, which stay valid after it returns.
 */
#include "database/InstallDatabaseHosts.h"

#include "database/db/cDBMgr.h"
#include "database/formula/cEngineFormulaWrkCal.h"

void InstallDatabaseHosts() {
    static cDBMgrCurrencyHost currency;
    static const cEngineFormulaWrkCal hours;
    DocCurrencyHost_Set(&currency);
    FormulaWrkCalHost_Set(&hours);
}
