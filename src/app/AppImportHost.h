// The program around the importers: new documents from the user's default files, document
// windows, the front editors' fit and the status bar's progress meter.
#pragma once

class IImportHost;

IImportHost& AppImportHost();

// Installs the import host; Uninstall removes it when it is still installed.
void InstallAppImportHost();
void UninstallAppImportHost();
