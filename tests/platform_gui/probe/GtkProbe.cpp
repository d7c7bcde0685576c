// A small program that stands for the schedule program where a test needs a process of its own.
// On the session bus: "serve" owns the id and writes each event that a later start or a bus call
// brings, one line each, until a quit comes; "hand" hands its events to the copy that runs, as a
// later start does. The loop is the console's (no display) or, with --gtk, the desktop
// backend's. "paint" (with --gtk) shows two document windows and ends once both have painted.
#include <gtk/gtk.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/InstallPlatformHosts.h"
#include "platform/core/AppleEvents.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/SingleInstance.h"
#include "platform/core/Window.h"
#include "platform/gtk/GtkBackend.h"
#include "shell/app/cConsoleBackend.h"

namespace {

std::string Code(ULong c) {
    std::string s;
    for (int shift = 24; shift >= 0; shift -= 8) s += char((c >> shift) & 0xFF);
    return s;
}

// Each event as one line; a print answers 40 plus its number of files, so that the caller can
// tell the status came from here.
plat::OSStatus Note(const plat::AppleEvent* e, plat::AEDesc* reply, void*) {
    std::string line = "event " + Code(e->eventID);
    for (const std::string& f : e->files) line += " " + f;
    if (!e->output.empty()) line += " output=" + e->output;
    if (e->saveOption) line += " saving='" + Code(e->saveOption) + "'";
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    if (e->eventID == FOUR_CC("pdoc")) plat::AESetReplyStatus(reply, Long(40 + e->files.size()));
    if (e->eventID == FOUR_CC("quit")) plat::QuitApplicationEventLoop();
    return plat::noErr;
}

plat::AppleEvent Event(ULong id, std::vector<std::string> files) {
    plat::AppleEvent e;
    e.descriptorType = e.eventClass = FOUR_CC("aevt");
    e.eventID = id;
    e.files = std::move(files);
    return e;
}

// Turns of the desktop's loop until every window shows and nothing waits to be drawn.
void SettleDesktop() {
    auto settled = [] {
        bool mapped = true;
        GList* tops = gtk_window_list_toplevels();
        for (GList* l = tops; l; l = l->next)
            if (gtk_widget_get_visible(GTK_WIDGET(l->data)) && !gtk_widget_get_mapped(GTK_WIDGET(l->data)))
                mapped = false;
        g_list_free(tops);
        return mapped && !gtk_events_pending();
    };
    for (int i = 0; i < 500 && !settled(); ++i) plat::CurrentBackend().WaitForInput(0.01);
    for (int i = 0; i < 5; ++i) plat::CurrentBackend().WaitForInput(0.01);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool gtk = false;
    if (!args.empty() && args[0] == "--gtk") {
        gtk = true;
        args.erase(args.begin());
    }
    if (args.empty() || (args.size() < 2 && args[0] != "paint")) {
        std::fprintf(stderr, "usage: gtk_probe [--gtk] serve|hand ID [--print] [FILE...] [--output PDF]\n"
                             "       gtk_probe --gtk paint [dialog]\n");
        return 2;
    }
    const std::string mode = args[0], id = args.size() > 1 ? args[1] : std::string();
    InstallPlatformHosts();
    static cConsoleBackend console;
    if (gtk) {
        plat::IBackend* desktop = plat::MakeGtkBackend();
        if (!desktop) {
            std::fprintf(stderr, "gtk_probe: no display\n");
            return 2;
        }
        plat::SetBackend(desktop);
    } else {
        plat::SetBackend(&console);
    }
    if (mode == "paint") {
        // A dialog first, then two document windows (none with "dialog"): only the first of these
        // reports.
        std::vector<ULong> kinds{plat::kMovableModalWindowClass};
        if (id != "dialog") kinds.insert(kinds.end(), 2, plat::kDocumentWindowClass);
        std::vector<plat::Window*> shown;
        for (ULong kind : kinds) {
            plat::Window* w =
                plat::CreateNewWindow(kind, plat::kWindowStandardHandlerAttribute,
                                      plat::MakeRect(100 + 60 * double(shown.size()), 100, 200, 150));
            plat::ShowWindow(w);
            shown.push_back(w);
            SettleDesktop();
        }
        for (plat::Window* w : shown) plat::DisposeWindow(w);
        return 0;
    }
    if (mode == "serve") {
        for (ULong e : {FOUR_CC("oapp"), FOUR_CC("rapp"), FOUR_CC("odoc"), FOUR_CC("pdoc"), FOUR_CC("quit")})
            plat::AEInstallEventHandler(FOUR_CC("aevt"), e, &Note, nullptr);
        if (!plat::ServeAsRunningInstance(id)) {
            std::printf("alone\n");
            return 0;
        }
        std::printf("serving on %s\n", plat::CurrentBackend().Name());
        std::fflush(stdout);
        plat::RunApplicationEventLoop();
        plat::StopServingAsRunningInstance();
        std::printf("stopped\n");
        return 0;
    }
    std::vector<std::string> files;
    std::string output;
    bool print = false;
    for (size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--print")
            print = true;
        else if (args[i] == "--output" && i + 1 < args.size())
            output = args[++i];
        else
            files.push_back(args[i]);
    }
    std::vector<plat::AppleEvent> events;
    if (files.empty())
        events.push_back(Event(FOUR_CC("oapp"), {}));
    else
        events.push_back(Event(print ? FOUR_CC("pdoc") : FOUR_CC("odoc"), files));
    events.back().output = output;
    int status = -1;
    if (!plat::HandToRunningInstance(id, events, &status)) {
        std::printf("alone\n");
        return 0;
    }
    std::printf("handed %d\n", status);
    return status;
}
