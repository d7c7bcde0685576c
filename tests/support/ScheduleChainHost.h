// The shell's side of the command chain for the schedule views' tests: one front window, the
// view it shows and its schedule view; installed for the object's lifetime.
#pragma once

#include "viewengine/command/ICommandChainHost.h"

class cScheduleChainHost : public ICommandChainHost {
public:
    cScheduleChainHost() { CommandChainHost_Set(this); }
    ~cScheduleChainHost() override { CommandChainHost_Set(nullptr); }
    cScheduleChainHost(const cScheduleChainHost&) = delete;
    cScheduleChainHost& operator=(const cScheduleChainHost&) = delete;

    CommandHandler* TextEditingHandler() override { return nullptr; }
    CommandHandler* FrontDocumentWindow() override { return window; }
    CommandHandler* DisplayedMainUtil(CommandHandler* w) override { return w == window ? shown : nullptr; }
    CommandHandler* ScheduleReportEditor(CommandHandler* w) override {
        return w == window ? schedule : nullptr;
    }
    CommandHandler* ApplicationHandler() override { return nullptr; }
    void registerCocoaCommand(const char*, ULong) override {}

    CommandHandler* window = nullptr;
    CommandHandler* shown = nullptr;
    CommandHandler* schedule = nullptr;
};
