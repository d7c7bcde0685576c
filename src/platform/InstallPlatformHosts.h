// Start-up: installs the platform's view-object factory (the window side) and the hosts of the
// lower libraries that the desktop answers: screens, cursor, input, front window, clipboard,
// colour picker and file panels. The backend is chosen on first use.
#pragma once

void InstallPlatformHosts();
void UninstallPlatformHosts();
