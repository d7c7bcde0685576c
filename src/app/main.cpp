#include "app/Startup.h"
#include "shell/app/ShellMain.h"
#include "shell/app/cVPlnApp.h"

namespace {

// The libraries come up in their order before the application's own start-up steps.
class cProgramLibraries : public ILibraryStartup {
public:
    bool Startup(cUApp* app) override { return Vantrel_Startup(app); }
    void Shutdown() override { Vantrel_Shutdown(); }
};

}  // namespace

int main(int argc, char** argv) {
    cProgramLibraries libraries;
    return VantrelMain(argc, argv, libraries);
}
