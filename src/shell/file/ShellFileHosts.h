// What the shell's file commands answer for the lower libraries: the recent-files menu brings an
// open document's window forward and opens a listed schedule file as the Open command does.
#pragma once

class IRecentFilesHost;

// The shell's recent-files host (one for the program).
IRecentFilesHost& ShellRecentFilesHost();

// Installs the recent-files host; Uninstall removes it when it is still installed.
void InstallShellFileHosts();
void UninstallShellFileHosts();
