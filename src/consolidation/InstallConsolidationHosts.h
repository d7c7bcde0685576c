// Start-up: the consolidation library fills the consolidation host of the document layer.
#pragma once

void InstallConsolidationHosts();
