// The program entry: options, signals, the application object, its start-up and its loop.
#pragma once

class ILibraryStartup;

// The program: the files named open in document windows (or go to the copy that runs already);
// with --print each prints into a PDF file and the program ends. The exit status: 0 after a
// normal run (also after a quit by signal) and after a print run that printed every file, 1 when
// the program could not start, 2 for a usage error or an output that would replace a file to
// print, 3 when a file to print could not be opened or printed.
int VantrelMain(int argc, char** argv, ILibraryStartup& libraries);

// What --version prints: the program's version text, as (800, 2) ships it.
const char* ProgramVersionText();
// KillHandler's line for a signal, as it is written to the standard error stream.
const char* KillHandlerText(int signal);
// Installs KillHandler: SIGINT, SIGQUIT, SIGTERM and SIGHUP reach the main loop through a
// self-pipe and start the quit; after SIGILL, SIGBUS, SIGSEGV and SIGABRT the signal's default
// action runs. SIGXFSZ is ignored: a write past a file-size limit fails instead of ending the
// program.
void InstallKillHandler();
// A signal that asked to quit and was not yet taken; 0 when none. Called on the main thread.
int TakeQuitSignal();
