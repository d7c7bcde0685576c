// What the command chain needs of the windows and handlers of the application shell: the
// handlers at the head of the chain and the table of Cocoa selectors. Without a host the
// chain is an application handler with no view that overrides no command.
#pragma once

#include "core/cTypes.h"

class CommandHandler;

class ICommandChainHost {
public:
    virtual ~ICommandChainHost() = default;
    // The text-editing handler while a text is being edited, else null.
    virtual CommandHandler* TextEditingHandler() = 0;
    // The front document window, or null when none is open.
    virtual CommandHandler* FrontDocumentWindow() = 0;
    // The view the window displays, or null when it shows none.
    virtual CommandHandler* DisplayedMainUtil(CommandHandler* window) = 0;
    virtual CommandHandler* ApplicationHandler() = 0;
    // Binds the selector (the operation's name and a colon) to the command id.
    virtual void registerCocoaCommand(const char* selector, ULong id) = 0;
};

// Installs the host (not owned); null removes it.
void CommandChainHost_Set(ICommandChainHost* host);
ICommandChainHost* CommandChainHost_Get();
