/*
 * Takes the program from its command line to its exit status. Help, version and usage errors are
 * answered first, then the files are offered to a running copy; only if none takes them are the
 * backend and the application object made and the events processed. A quit signal travels as one
 * byte through gPipe: KillHandler writes it, and a timer on the main loop reads it with
 * TakeQuitSignal and starts the quit. Fault signals do not take that path and end the process by
 * the signal itself.
 */
#include "shell/app/ShellMain.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "platform/InstallPlatformHosts.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/SingleInstance.h"
#include "platform/core/Window.h"
#include "shell/alerts/cShellPromptHost.h"
#include "shell/app/cConsoleBackend.h"
#include "shell/app/cVPlnApp.h"
#include "shell/launch/Launch.h"
#include "shell/window/cDocumentWindow.h"
#include "ui/except/HandleMacException.h"

namespace {

// Read end, then write end; both are -1 while there is no pipe.
int gPipe[2] = {-1, -1};

constexpr const char* kUsage = "Usage: vantrel-schedule [OPTION]... [FILE]...\n"
                               "Plans and schedules projects; opens the files named.\n"
                               "\n"
                               "      --print         print each file into a PDF file beside it and end\n"
                               "      --output PDF    with --print and one file: the PDF file to write\n"
                               "  -h, --help          show this help and end\n"
                               "      --version       show the program's version and end\n";

constexpr int kQuitSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
constexpr int kFaultSignals[] = {SIGILL, SIGABRT, SIGBUS, SIGSEGV};

// Only async-signal-safe calls here: write(2), signal(2), raise(3).
void KillHandler(int sig) {
    // The signals for which KillHandlerText has a complete line, so this list must match its
    // cases. For others the number is appended: SIGHUP ends in "signal id = 1".
    static constexpr int kNamed[] = {SIGINT, SIGQUIT, SIGILL, SIGABRT, SIGBUS, SIGSEGV, SIGTERM};
    const char* text = KillHandlerText(sig);
    char line[128];
    size_t n = 0;
    // The 16 bytes held back leave room for a sign, at most 11 digits and the newline.
    for (const char* p = text; *p && n < sizeof line - 16; ++p) line[n++] = *p;
    bool named = false;
    for (int s : kNamed) named = named || s == sig;
    if (!named) {
        // The number is converted by hand because printf functions are not async-signal-safe. The
        // digits come out lowest first and are copied backwards.
        char digits[12];
        int d = 0;
        unsigned v = sig < 0 ? unsigned(-sig) : unsigned(sig);
        do {
            digits[d++] = char('0' + v % 10);
            v /= 10;
        } while (v && d < 11);
        if (sig < 0) line[n++] = '-';
        while (d) line[n++] = digits[--d];
    }
    line[n++] = '\n';
    ssize_t ignored = ::write(STDERR_FILENO, line, n);
    (void)ignored;
    for (int quit : kQuitSignals)
        if (sig == quit) {
            const unsigned char byte = static_cast<unsigned char>(sig);
            // The pipe does not block, so when it is full the byte is dropped and the handler
            // still returns; the bytes already waiting ask for the quit anyway.
            ignored = ::write(gPipe[1], &byte, 1);
            return;
        }
    // A fault would only come again: the default action ends the program by the signal.
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

// Turns a signal that asked to quit into the quit, with the saving option 'ask '.
void QuitSignalTimer(plat::EventLoopTimerRef, void*) {
    // This empties the pipe even when a quit is under way, so a second Ctrl+C does not start
    // another one.
    if (TakeQuitSignal() == 0) return;
    if (cVPlnApp* app = cVPlnApp::Get())
        if (!app->mQuitting) app->UApp_Quit_With_Option(FOUR_CC("ask "));
}

// The desktop's backend when a display can be opened, else the console's.
void ChooseBackend() {
    // A backend that is already set is kept.
    if (plat::HasBackend()) return;
    InstallPlatformHosts();
    if (std::strcmp(plat::CurrentBackend().Name(), "headless") == 0) {
        // Static, because the backend must outlive this function.
        static cConsoleBackend console;
        plat::SetBackend(&console);
    }
}

bool VisibleDocumentWindow() {
    for (plat::Window* w : plat::WindowList())
        if (w->IsVisible() && dynamic_cast<cDocumentWindow*>(cMacDocumentWindow::FromWindowRef(w)))
            return true;
    return false;
}

}  // namespace

// Built in, so that the answer needs neither the data folder nor a start that writes settings.
const char* ProgramVersionText() { return "Vantrel " VANTREL_VERSION; }

// Returns string literals only, so the signal handler can call it. The default text is left open
// for the number that KillHandler appends.
const char* KillHandlerText(int sig) {
    switch (sig) {
    case SIGINT:
        return "[VRL ERROR] KillHander signaled with SIGINT [interrupt]";
    case SIGQUIT:
        return "[VRL ERROR] KillHander signaled with SIGQUIT [quit]";
    case SIGILL:
        return "[VRL ERROR] KillHander signaled with SIGILL [illegal instruction (not reset when caught)]";
    case SIGABRT:
        return "[VRL ERROR] KillHander signaled with SIGABRT [abort()]";
    case SIGBUS:
        return "[VRL ERROR] KillHander signaled with SIGBUS [bus error]";
    case SIGSEGV:
        return "[VRL ERROR] KillHander signaled with SIGSEGV [segmentation violation]";
    case SIGTERM:
        return "[VRL ERROR] KillHander signaled with SIGTERM [software termination signal from kill]";
    default:
        return "[VRL ERROR] KillHander signaled with signal id = ";
    }
}

void InstallKillHandler() {
    // The pipe is made before the handlers, so a signal that arrives at once finds it. A second
    // call keeps the existing pipe. If it cannot be made, both ends stay -1 and TakeQuitSignal
    // returns 0.
    if (gPipe[0] < 0 && ::pipe2(gPipe, O_NONBLOCK | O_CLOEXEC) != 0) gPipe[0] = gPipe[1] = -1;
    struct sigaction action {};
    action.sa_handler = &KillHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : kQuitSignals) ::sigaction(sig, &action, nullptr);
    for (int sig : kFaultSignals) ::sigaction(sig, &action, nullptr);
    // Past a file-size limit a write then fails with EFBIG, which a save reports as a full disk;
    // the signal's default action would end the program with the work unsaved.
    ::signal(SIGXFSZ, SIG_IGN);
}

// Reads until the pipe is empty and returns the last byte: SIGINT followed by SIGTERM gives
// SIGTERM, and both are used up.
int TakeQuitSignal() {
    if (gPipe[0] < 0) return 0;
    unsigned char byte = 0;
    int taken = 0;
    while (::read(gPipe[0], &byte, 1) == 1) taken = byte;
    return taken;
}

int VantrelMain(int argc, char** argv, ILibraryStartup& libraries) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(argv[i]);
    for (const std::string& arg : arguments) {
        // After "--" the arguments are file names, so a file called --help can still be opened.
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("%s\n", ProgramVersionText());
            return 0;
        }
    }
    std::string usageError;
    const std::vector<plat::AppleEvent> events = plat::AppleEventsFromCommandLine(arguments, &usageError);
    if (events.empty()) {
        std::fprintf(stderr, "vantrel-schedule: %s\n", usageError.c_str());
        std::fputs(kUsage, stderr);
        return 2;
    }
    const bool printRun = events.front().eventID == FOUR_CC("pdoc");
    // Points into events, which stays unchanged until the function returns.
    const char* first = events.front().files.empty() ? nullptr : events.front().files.front().c_str();
    InstallKillHandler();
    // A copy that runs already takes the files (or is activated) and answers for them.
    int handedStatus = 0;
    if (plat::HandToRunningInstance(kApplicationId, events, &handedStatus)) return handedStatus;
    // Set before the application object is made, so that prompts during start-up already reach the
    // message boxes.
    PromptHost_Set(&cShellPromptHost::Shared());
    ChooseBackend();
    // Declared outside the try: after an exception in start-up or in the loop the object still
    // exists while the code at the end runs, and it is destroyed on return.
    std::unique_ptr<cVPlnApp> app;
    bool serving = false;
    try {
        app = std::make_unique<cVPlnApp>(&libraries);
        if (!app->UApp_Init(first)) return 1;
        // A print run ends when it has printed: later starts do not come to it.
        serving = !printRun && plat::ServeAsRunningInstance(kApplicationId);
        int status = 0;
        for (const plat::AppleEvent& event : events) {
            plat::AEDesc reply;
            const plat::OSStatus st = plat::AEProcessAppleEvent(event, &reply);
            // The reply's status is the exit status, with 3 as the fallback when the event itself
            // failed and 0 when it did not.
            if (event.eventID == FOUR_CC("pdoc")) status = plat::AEReplyStatus(reply, st == 0 ? 0 : 3);
        }
        if (printRun) {
            cVPlnApp::UApp_Dispose_UpdateChecker();
            app.reset();
            return status;
        }
        plat::EventLoopTimerRef quitTimer = nullptr;
        // The pipe is looked at every 0.05 seconds from the main loop, so the quit runs as
        // ordinary code and not inside a signal handler.
        plat::InstallEventLoopTimer(0.05, 0.05, &QuitSignalTimer, nullptr, &quitTimer);
        if (std::strcmp(plat::CurrentBackend().Name(), "console") == 0 && !VisibleDocumentWindow()) {
            std::printf("Vantrel Schedule is running without a document window; Ctrl+C ends it.\n");
            std::fflush(stdout);
        }
        W_Bug("main() - Event Processing begins (initialization sequence is complete)...");
        app->Run();
        W_Bug("main() - Event processing is finished, program exiting normally (AMAZING, isn't it!)");
        plat::RemoveEventLoopTimer(quitTimer);
        // Serving stops before the application object goes, so that a later start does not hand
        // its files to a copy that is ending.
        if (serving) plat::StopServingAsRunningInstance();
        cVPlnApp::UApp_Dispose_UpdateChecker();
        app.reset();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "[VRL ERROR] Exception Caught in main(): \"%s\"\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "[VRL ERROR] Exception Caught in main(): \"%s\"\n", "error and type unknown");
    }
    // serving is true only if the exception came after this copy began to take files from later
    // starts.
    if (serving) plat::StopServingAsRunningInstance();
    std::fflush(stderr);
    VADIZ::HandleMacException();
    cVPlnApp::UApp_Dispose_UpdateChecker();
    return 1;
}
