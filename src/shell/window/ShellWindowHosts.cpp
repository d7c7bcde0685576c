#include "shell/window/ShellWindowHosts.h"

#include "viewengine/command/CommandHandler.h"

namespace {

// Until the application's own command handler comes, the chain ends in a handler that
// overrides nothing.
class cShellApplicationHandler : public CommandHandler {};

}  // namespace

CommandHandler& ShellApplicationHandler() {
    static cShellApplicationHandler* handler = new cShellApplicationHandler;
    return *handler;
}

void InstallShellWindowHosts() {}
void UninstallShellWindowHosts() {}
