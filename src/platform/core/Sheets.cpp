/*
 * Starts the desktop's sheets through the backend and counts the open ones per window, so that a
 * window showing one refuses another. The completion given to the backend is wrapped: the count
 * drops first, then the caller's own completion runs. The default IBackend versions run the panel
 * or alert to its end at once and answer through RunLater, so the caller still hears only after
 * its call has returned.
 */
#include "platform/core/Sheets.h"

#include <map>
#include <set>
#include <utility>

#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"

namespace plat {

namespace {

// Desktop sheets open per window (null: those without one).
std::map<const Window*, Long>& OpenSheets() {
    static std::map<const Window*, Long> open;
    return open;
}

void Opened(const Window* window) { ++OpenSheets()[window]; }

// The entry goes when its count reaches zero, because WindowHasSheet asks only whether an entry
// exists. Sheets without a window share the null entry, which can count above one.
void Closed(const Window* window) {
    auto it = OpenSheets().find(window);
    if (it == OpenSheets().end()) return;
    if (--it->second <= 0) OpenSheets().erase(it);
}

struct rLater {
    std::function<void()> call;
};

// Calls still waiting when the loop ends (a quit from inside one of them) stay here, never run:
// what they hold must not be released once the platform is gone.
std::set<rLater*>& PendingLater() {
    static auto* pending = new std::set<rLater*>;
    return *pending;
}

// The timer, the pending entry and the record are all gone before the call runs, since the call
// may quit or run a loop of its own. Nothing here is touched after it.
void FireLater(EventLoopTimerRef timer, void* data) {
    auto* later = static_cast<rLater*>(data);
    RemoveEventLoopTimer(timer);
    PendingLater().erase(later);
    std::function<void()> call = std::move(later->call);
    delete later;
    if (call) call();
}

OSStatus CheckWindow(Window* window) {
    if (!window) return noErr;
    if (!IsValidWindowPtr(window)) return paramErr;
    return WindowHasSheet(window) ? OSStatus(-1) : noErr;
}

}  // namespace

// If no timer can be installed the call runs at once, before RunLater returns, so a caller must
// not hold state that the call would upset.
void RunLater(std::function<void()> call) {
    auto* later = new rLater{std::move(call)};
    EventLoopTimerRef timer = nullptr;
    if (InstallEventLoopTimer(0, 0, &FireLater, later, &timer) == noErr) {
        PendingLater().insert(later);
    } else {
        std::function<void()> now = std::move(later->call);
        delete later;
        if (now) now();
    }
}

bool WindowHasSheet(const Window* window) {
    if (!window) return false;
    // The pointer may be stale, so it is checked before the window is asked. The count below needs
    // only the address.
    if (IsValidWindowPtr(window) && window->ActiveSheet()) return true;
    return OpenSheets().count(window) != 0;
}

Long OpenDesktopSheets() {
    Long n = 0;
    for (const auto& [window, count] : OpenSheets()) n += count;
    return n;
}

OSStatus BeginSavePanelSheet(Window* window, const SavePanelRequest& request, SavePanelDone done) {
    if (const OSStatus st = CheckWindow(window)) return st;
    Opened(window);
    // The window may be disposed meanwhile: only its address is kept, to be forgotten.
    CurrentBackend().BeginSavePanel(window, request,
                                    [window, done](bool ok, const std::string& path, Int type) {
                                        // Cleared first, so that the completion may begin the next
                                        // sheet on the same window.
                                        Closed(window);
                                        if (done) done(ok, path, type);
                                    });
    return noErr;
}

OSStatus BeginAlertSheet(Window* window, const AlertRequest& alert, AlertSheetDone done) {
    if (const OSStatus st = CheckWindow(window)) return st;
    Opened(window);
    CurrentBackend().BeginAlertSheet(window, alert, [window, done](Int button) {
        Closed(window);
        if (done) done(button);
    });
    return noErr;
}

void IBackend::BeginSavePanel(Window*, const SavePanelRequest& request,
                              std::function<void(bool, const std::string&, Int)> done) {
    std::string path;
    const bool ok = PutFile(request.options, path);
    // PutFile is given no list of types, so the answer names the entry chosen at first.
    const Int type = request.initialType;
    RunLater([done, ok, path, type] { done(ok, path, type); });
}

void IBackend::BeginAlertSheet(Window*, const AlertRequest& alert, std::function<void(Int)> done) {
    const Int button = RunAlert(alert);
    RunLater([done, button] { done(button); });
}

}  // namespace plat
