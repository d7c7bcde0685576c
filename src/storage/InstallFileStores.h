// Makes the file layer the program's own: the standard folders are built, and the
// application-data store and the strings' file access are installed. The application calls
// it at start-up, tests after pointing HOME and XDG_* at a folder of their own.
#pragma once

void InstallFileStores();
// Removes the store and the file access again and releases the standard folders.
void UninstallFileStores();
