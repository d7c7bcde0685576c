// Installs the seams through which the views, the shell and the file layer open the dialogs of
// this library. Called by the start-up after the shell's hosts; the uninstall puts the stand-ins
// back before the shell goes down.
#pragma once

void InstallDialogsHosts();
void UninstallDialogsHosts();
