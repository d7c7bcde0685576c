#include <cstdio>

#include "app/Startup.h"
#include "core/app/cUApp.h"

// Until the application shell exists, the program brings up the libraries in their start-up
// order, reports what is missing, and ends.
int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    cUApp app;
    Vantrel_Startup(&app);
    std::printf("Vantrel Schedule: the libraries started; the application shell, its windows and views "
                "are not built yet.\n");
    Vantrel_Shutdown();
    return 0;
}
