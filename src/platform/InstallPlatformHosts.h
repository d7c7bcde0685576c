// Start-up: installs the platform's view-object factory (the window side) and the hosts of the
// lower libraries that the desktop answers: screens, cursor, input, front window, clipboard,
// colour picker and file panels. The backend is chosen on first use.
#pragma once

void InstallPlatformHosts();
void UninstallPlatformHosts();
// After the program's hosts: when the desktop's backend runs, its page-setup and print dialogs
// and printers take the place of the program's own minimal print dialog.
void InstallDesktopPrinting();
