/*
 * Makes one ConsolidationRun, built on the first call, serve both as the current run and as the
 * document layer's consolidation host.
 */
#include "consolidation/InstallConsolidationHosts.h"

#include "consolidation/ConsolidationRun.h"
#include "document/consolidation/IConsolidationHost.h"

void InstallConsolidationHosts() {
    static ConsolidationRun run;
    ConsolidationRun_Set(&run);
    ConsolidationHost_Set(&run);
}
