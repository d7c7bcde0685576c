/*
 * Turns a command id into a virtual call and passes unhandled calls along a chain of handlers. The
 * id is looked up in a map shared by all handlers, which is filled on first use from
 * CommandList.def; the entry's member pointer is then called on the receiving object. An override
 * ends the search there, while a generated base body repeats the same call on nextCommandHandler
 * until a handler overrides it or the chain ends. The list file is included several times under
 * different macros, so table, registration and base bodies stay in step.
 */
#include "viewengine/command/CommandHandler.h"

#include "core/log/W_Bug.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/command/cCommandMap.h"

namespace {

// Null until CommandDispatchMap first runs; never freed or replaced afterwards.
cCommandMap* commandDispatcher = nullptr;

// Stands in for the application handler until the shell installs the chain: it has no next
// handler and overrides nothing, so commands end at the base rule.
CommandHandler& FallbackApplicationHandler() {
    // Never deleted, so the returned pointer stays valid until the program ends.
    static CommandHandler* handler = new CommandHandler;
    return *handler;
}

// A listed name X yields the strings "X" and "X:"; populate entries get no selector.
const rCommandName kCommandNames[] = {
#define VE_COMMAND(id, name) {CommandID(id), #name, #name ":"},
#define VE_POPULATE(id, name) {CommandID(id), #name, nullptr},
#include "viewengine/command/CommandList.def"
#undef VE_COMMAND
#undef VE_POPULATE
};

}  // namespace

const rCommandName* CommandNames_Table() { return kCommandNames; }
size_t CommandNames_Count() { return sizeof kCommandNames / sizeof kCommandNames[0]; }

CommandHandler::~CommandHandler() = default;

const cCommandMap& CommandHandler::CommandDispatchMap() {
    if (!commandDispatcher) {
        // Stored before the registration, which asks for the map again for every command.
        commandDispatcher = new cCommandMap;
        // Runs inside the first lookup, so callers see a filled map.
        RegisterCommands();
    }
    return *commandDispatcher;
}

void CommandHandler::RegisterCommands() {
    // Read once per run: selectors reach only a host that is already set when the map is built.
    ICommandChainHost* host = CommandChainHost_Get();
// Execute and update share one name, so the typed locals select the overload.
#define VE_COMMAND(id, name)                                                                                 \
    {                                                                                                        \
        CommandExecuteRef execute = &CommandHandler::name;                                                   \
        CommandUpdateRef update = &CommandHandler::name;                                                     \
        RegisterCommandID(CommandID(id), execute, update);                                                   \
        if (host) host->registerCocoaCommand(#name ":", CommandID(id));                                      \
    }
// Populate commands have no update operation; the null makes updateCommand take its default
// branch.
#define VE_POPULATE(id, name) RegisterCommandID(CommandID(id), &CommandHandler::name, nullptr);
#include "viewengine/command/CommandList.def"
#undef VE_COMMAND
#undef VE_POPULATE
}

void CommandHandler::RegisterCommandID(ULong id, CommandExecuteRef execute, CommandUpdateRef update) {
    // Makes sure the map exists before the pointer is used, even when this is the first call of
    // all.
    CommandDispatchMap();
    commandDispatcher->Set(id, execute, update);
}

bool CommandHandler::isValidCommandID(ULong id) { return CommandDispatchMap().Find(id) != nullptr; }

CommandHandler* CommandHandler::currentCommandHandler() {
    if (ICommandChainHost* host = CommandChainHost_Get()) {
        if (CommandHandler* editing = host->TextEditingHandler()) return editing;
        if (CommandHandler* window = host->FrontDocumentWindow()) {
            // A window without a displayed view receives the command itself; the application
            // handler is tried only when no window is in front.
            CommandHandler* view = host->DisplayedMainUtil(window);
            return view ? view : window;
        }
        if (CommandHandler* application = host->ApplicationHandler()) return application;
    }
    // Keeps the result non-null, with or without a host.
    return &FallbackApplicationHandler();
}

// Ends the chain; a handler that has a successor overrides this.
CommandHandler* CommandHandler::nextCommandHandler() const { return nullptr; }

bool CommandHandler::textEditorIsEditable() const {
    const CommandHandler* next = nextCommandHandler();
    return next ? next->textEditorIsEditable() : true;
}

bool CommandHandler::executeCommand(ULong id, void* argument) {
    const rCommandEntry* entry = CommandDispatchMap().Find(id);
    // The call below goes through a virtual member pointer, so the override of this object's class
    // runs.
    if (!entry || !entry->execute) return false;
    (this->*entry->execute)(argument);
    return true;
}

bool CommandHandler::updateCommand(ULong id, bool& checked, bool& enabled, void* argument) const {
    const rCommandEntry* entry = CommandDispatchMap().Find(id);
    if (!entry || !entry->update) {
        checked = false;
        enabled = true;
        // Here false means no update operation was found; an update that reaches the end of the
        // chain returns true with enabled false.
        return false;
    }
    (this->*entry->update)(checked, enabled, argument);
    return true;
}

void CommandHandler::executeWithNextCommandHandler(CommandExecuteRef execute, void* argument) const {
    // If a view lacks an override and its next handler is a window that has one, this call runs
    // the window's version; otherwise the window's base body arrives here again with the window's
    // own successor.
    if (CommandHandler* next = nextCommandHandler()) {
        (next->*execute)(argument);
        return;
    }
    W_Bug("CommandHandler::executeWithNextCommandHandler: Trying to execute a command that no one would "
          "handle");
}

void CommandHandler::updateWithNextCommandHandler(CommandUpdateRef update, bool& checked, bool& enabled,
                                                  void* argument) const {
    if (const CommandHandler* next = nextCommandHandler()) {
        (next->*update)(checked, enabled, argument);
        return;
    }
    checked = false;
    enabled = false;
}

// Base bodies for every listed command: each names its own operation, so the next handler gets the
// same command.
#define VE_COMMAND(id, name)                                                                                 \
    void CommandHandler::name(void* argument) {                                                              \
        executeWithNextCommandHandler(&CommandHandler::name, argument);                                      \
    }                                                                                                        \
    void CommandHandler::name(bool& checked, bool& enabled, void* argument) const {                          \
        CommandUpdateRef update = &CommandHandler::name;                                                     \
        updateWithNextCommandHandler(update, checked, enabled, argument);                                    \
    }
#define VE_POPULATE(id, name)                                                                                \
    void CommandHandler::name(void* argument) {                                                              \
        executeWithNextCommandHandler(&CommandHandler::name, argument);                                      \
    }
#include "viewengine/command/CommandList.def"
#undef VE_COMMAND
#undef VE_POPULATE
