#include <cstdio>
#include <exception>

#include "app/Startup.h"
#include "core/app/cUApp.h"
#include "ui/except/HandleMacException.h"

// Until the application shell exists, the program brings up the libraries in their start-up
// order, reports what is missing, and ends. An exception that reaches here is written to the
// standard error stream and shown in the last-chance alert.
int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    try {
        cUApp app;
        Vantrel_Startup(&app);
        std::printf("Vantrel Schedule: the libraries started; the application shell, its windows and views "
                    "are not built yet.\n");
        Vantrel_Shutdown();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Vantrel Schedule: %s\n", e.what());
        VADIZ::HandleMacException();
        return 1;
    } catch (...) {
        std::fprintf(stderr, "Vantrel Schedule: an unknown exception ended the program\n");
        VADIZ::HandleMacException();
        return 1;
    }
    return 0;
}
