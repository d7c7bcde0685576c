#include "shell/app/cConsoleBackend.h"

#include <time.h>

#include <cstdio>
#include <string>

#include "platform/core/EventLoop.h"
#include "platform/core/Panels.h"

namespace {

double Monotonic() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

std::string Utf8(const std::u16string& s) {
    std::string out;
    for (char16_t c : s) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

cConsoleBackend::cConsoleBackend() : mStart(Monotonic()) { SetCancelsUnansweredPanels(true); }

double cConsoleBackend::Now() { return Monotonic() - mStart; }

bool cConsoleBackend::WaitForInput(double timeout) {
    if (plat::ModalWindow()) return false;
    double wait = timeout;
    const double next = plat::NextTimerFireTime();
    if (next >= 0) {
        const double due = next > Now() ? next - Now() : 0;
        wait = wait < 0 ? due : (due < wait ? due : wait);
    }
    // Without a timer the loop would sleep for ever; a second at a time lets it look again.
    if (wait < 0 || wait > 1) wait = 1;
    // A call that comes over the session bus wakes it early.
    if (wait > 0) plat::WaitForWake(wait);
    plat::FireDueTimers();
    return true;
}

Int cConsoleBackend::RunAlert(const plat::AlertRequest& alert) {
    // One line per alert: the headline, when there is one, then the text.
    std::string line = Utf8(alert.message);
    if (!line.empty() && !alert.informative.empty()) line += " ";
    line += Utf8(alert.informative);
    std::fprintf(stderr, "[alert] %s\n", line.c_str());
    std::fflush(stderr);
    return 0;
}
