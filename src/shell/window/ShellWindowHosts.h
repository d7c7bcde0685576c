// What the document windows answer for the lower libraries: the document's windows (proxy file,
// modified mark, showing a document), the heartbeat's window side, the command chain's head and
// window links, and the windows, undo and quitting that closing a document asks for.
#pragma once

class CommandHandler;

// The last link of the command chain: the application's handler.
CommandHandler& ShellApplicationHandler();

// Installs the document window host, the heartbeat's window host, the command chain host (unless
// one is installed already) and the document close host; Uninstall removes those still installed.
void InstallShellWindowHosts();
void UninstallShellWindowHosts();
