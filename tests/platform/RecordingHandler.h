// A command handler that records what it is asked to execute and answers updates from a table,
// the chain host that makes it the current handler, and a font manager that records the text
// attributes sent to the selection.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/stream/rTInfo.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/font/cFontMgr.h"

class cRecordingHandler : public CommandHandler {
public:
    struct Executed {
        ULong id;
        void* argument;
    };
    struct Answer {
        bool mark = false;
        bool enabled = true;
        // Fills the value the argument points to.
        std::function<void(void*)> fill;
    };
    bool executeCommand(ULong id, void* argument) override {
        executed.push_back({id, argument});
        auto it = onExecute.find(id);
        if (it != onExecute.end()) it->second(argument);
        return true;
    }
    bool updateCommand(ULong id, bool& mark, bool& enabled, void* argument) const override {
        auto it = answers.find(id);
        if (it == answers.end()) return CommandHandler::updateCommand(id, mark, enabled, argument);
        mark = it->second.mark;
        enabled = it->second.enabled;
        if (it->second.fill && argument) it->second.fill(argument);
        return true;
    }
    int Count(ULong id) const {
        int n = 0;
        for (const Executed& e : executed) n += e.id == id;
        return n;
    }

    std::vector<Executed> executed;
    std::map<ULong, Answer> answers;
    std::map<ULong, std::function<void(void*)>> onExecute;
};

class cRecordingChain : public ICommandChainHost {
public:
    explicit cRecordingChain(CommandHandler* application) : app(application) { CommandChainHost_Set(this); }
    ~cRecordingChain() override { CommandChainHost_Set(nullptr); }
    CommandHandler* TextEditingHandler() override { return editing; }
    CommandHandler* FrontDocumentWindow() override { return nullptr; }
    CommandHandler* DisplayedMainUtil(CommandHandler*) override { return nullptr; }
    CommandHandler* ApplicationHandler() override { return app; }
    void registerCocoaCommand(const char*, ULong) override {}
    void UApp_TE_Key(cTE*) override { ++typingSteps; }

    CommandHandler* app;
    CommandHandler* editing = nullptr;
    int typingSteps = 0;
};

class cRecordingFontMgr : public cFontMgr {
public:
    void FontMgr_SendTInfo(const rTInfo& change, Int) override { sent.push_back(change); }
    std::vector<rTInfo> sent;
};

// Makes the manager the application's (null: none), dropping the test's reference.
inline void InstallFontMgr(cFontMgr* manager) {
    UApp_Set_FontMgr(manager);
    if (manager) DISP_Obj(manager);
}
