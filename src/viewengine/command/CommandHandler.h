// Base of every object that receives commands (views, document windows, the document,
// application and text-editing handlers): one virtual execute/update pair per command whose
// base bodies pass the call on along the chain, and the static map from command id to pair.
#pragma once

#include <cstddef>

#include "core/cTypes.h"
#include "core/obj/cObj.h"

class CommandHandler;

// A command id's four characters, the first in the most significant byte ("quit" 0x71756974).
consteval ULong CommandID(const char (&s)[5]) {
    return (ULong(static_cast<unsigned char>(s[0])) << 24) | (ULong(static_cast<unsigned char>(s[1])) << 16) |
           (ULong(static_cast<unsigned char>(s[2])) << 8) | ULong(static_cast<unsigned char>(s[3]));
}

// Name one virtual operation, so that calling through it runs the callee's own override.
using CommandExecuteRef = void (CommandHandler::*)(void* argument);
using CommandUpdateRef = void (CommandHandler::*)(bool& checked, bool& enabled, void* argument) const;

class cCommandMap;

class CommandHandler : public cObj {
public:
    enum TOOL_ID : Int {
        kArrowTool = 1,
        kBarTool = 2,
        kLinkTool = 3,
        kReviseTool = 4,
        kPercentTool = 5,
        kTextBoxTool = 6,
        kHandTool = 7,
        kZoomTool = 8,
    };

    CommandHandler() = default;
    ~CommandHandler() override;

    // The map, built completely on the first call.
    static const cCommandMap& CommandDispatchMap();
    // Enters every command of the vocabulary and registers the selectors of the 241 pairs.
    static void RegisterCommands();
    // Sets the entry of the id, replacing an earlier one.
    static void RegisterCommandID(ULong id, CommandExecuteRef execute, CommandUpdateRef update);
    static bool isValidCommandID(ULong id);
    // The first handler of the chain: the text-editing handler while a text is edited, else
    // the front document window's view (or the window), else the application handler.
    static CommandHandler* currentCommandHandler();

    virtual CommandHandler* nextCommandHandler() const;
    // The base asks the next handler; true when there is none.
    virtual bool textEditorIsEditable() const;
    // True for every id with an execute entry, whether or not a handler carried it out.
    virtual bool executeCommand(ULong id, void* argument);
    // False, with checked false and enabled true, for an id without an update entry.
    virtual bool updateCommand(ULong id, bool& checked, bool& enabled, void* argument) const;

#define VE_COMMAND(id, name)                                                                                 \
    virtual void name(void* argument);                                                                       \
    virtual void name(bool& checked, bool& enabled, void* argument) const;
#define VE_POPULATE(id, name)
#include "viewengine/command/CommandList.def"
#undef VE_COMMAND
#undef VE_POPULATE

#define VE_COMMAND(id, name)
#define VE_POPULATE(id, name) virtual void name(void* argument);
#include "viewengine/command/CommandList.def"
#undef VE_COMMAND
#undef VE_POPULATE

    // With no next handler the command is logged as unhandled and nothing else happens.
    void executeWithNextCommandHandler(CommandExecuteRef execute, void* argument) const;
    // With no next handler both flags become false, so the item shows disabled.
    void updateWithNextCommandHandler(CommandUpdateRef update, bool& checked, bool& enabled,
                                      void* argument) const;
};

// One line of the command vocabulary, in the order of the virtual pairs.
struct rCommandName {
    ULong id;
    const char* operation;
    // The selector registered for the command ("operation:"); null for the populate commands.
    const char* selector;
};

const rCommandName* CommandNames_Table();
size_t CommandNames_Count();
