// Closing documents: the ask-save-changes sheet on a document window, and what the document's
// closing asks of the shell (its windows, the quit's flags, saving before closing).
#pragma once

#include "core/cTypes.h"

class IDocumentCloseHost;
class IFilePkg;
class cDocumentWindow;
class cStr;
class cVPlnDB;

// The question whether to save the document's changes, as a sheet on the window (application-
// modal without one): Save and Don't Save, and Cancel between them when closing. It answers
// later through AskSaveChangesSheetDelegate; this answers 0 at once. The name is not shown.
Int FilePkg_ShowAskSaveChangesSheet(IFilePkg* package, cVPlnDB* document, cStr* displayName, bool closing,
                                    cDocumentWindow* window);

// The shell's close host (one for the program); InstallShellHosts installs it.
IDocumentCloseHost& ShellDocumentCloseHost();
