// The program entry: options, signals, the application object, its start-up and its loop.
#pragma once

class ILibraryStartup;

// The program's exit status: 0 after a normal run (also after a quit by signal), 1 when the
// program could not start, 2 for an unknown option.
int VantrelMain(int argc, char** argv, ILibraryStartup& libraries);

// KillHandler's line for a signal, as it is written to the standard error stream.
const char* KillHandlerText(int signal);
// Installs KillHandler: SIGINT, SIGQUIT, SIGTERM and SIGHUP reach the main loop through a
// self-pipe and start the quit; after SIGILL, SIGBUS, SIGSEGV and SIGABRT the signal's default
// action runs.
void InstallKillHandler();
// A signal that asked to quit and was not yet taken; 0 when none. Called on the main thread.
int TakeQuitSignal();
