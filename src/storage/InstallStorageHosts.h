// Makes the file layer the program's own: the standard folders are built, and the
// application-data store, the strings' file access and the dialog strings read from the
// application's resources are installed. The application calls it at start-up, tests after
// pointing HOME and XDG_* at a folder of their own.
#pragma once

void InstallStorageHosts();
// Removes the hosts again and releases the standard folders.
void UninstallStorageHosts();
