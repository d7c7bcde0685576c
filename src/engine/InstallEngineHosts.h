// Installs the engine's implementations of the hosts that lower libraries declare: the date
// library's units and work-calendar arithmetic. Start-up calls it; calling it again is harmless.
#pragma once

void InstallEngineHosts();
