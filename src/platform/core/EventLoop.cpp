/*
 * Runs nested event loops over one queue. Raw input becomes events, PostEventToQueue writes the
 * target into them, and RunLoop takes them from ReceiveNextEvent and sends them through the
 * dispatcher target to the target they carry. Timers fire in ReceiveNextEvent too, before the
 * queue is searched. The loops share one State with the queue, the timers, the stack of modal
 * windows and the last seen mouse. Input for a window behind the modal one is swallowed on
 * dispatch. State has no lock; what another thread may set is kept apart in Wake.
 */
#include "platform/core/EventLoop.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include <algorithm>
#include <deque>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/core/HelpTag.h"
#include "platform/core/Menu.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/headless/HeadlessBackend.h"

namespace plat {

// One installed timer. Its address is the handle the caller gets, so a record must not move while
// it is in the list. Repeat n is due at firstFire + n * interval.
struct TimerRecord {
    double firstFire;
    double interval;
    Long fired = 0;
    // Negative: never.
    double next;
    EventLoopTimerProc proc;
    void* userData;
    bool removed = false;
    bool firesOnWake = false;
};

namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
// Clock values this close count as equal, so that a timer is never early by rounding.
constexpr double kClockSlack = 1e-9;

// Set by SetBackend or by the first call of CurrentBackend; nothing here deletes it.
IBackend* gBackend = nullptr;
IBackend* (*gDesktopMaker)() = nullptr;

// One run of RunLoop, living on the stack of the function that started it. A null modalFor marks
// an application loop.
struct Loop {
    Window* modalFor;
    bool quit = false;
};

// loops and modal are stacks with the innermost entry at the back. queue holds one reference to
// each event in it; current, modal and mouseWindow are plain pointers that keep nothing alive.
struct State {
    std::deque<EventRef> queue;
    std::vector<Loop*> loops;
    std::vector<Window*> modal;
    std::vector<std::unique_ptr<TimerRecord>> timers;
    EventRef current = nullptr;
    // The backend has no more input to give. While this is set, the running loops end one after
    // another.
    bool starved = false;
    HIPoint mouse;
    bool buttonDown = false;
    ULong modifiers = 0;
    Window* mouseWindow = nullptr;
    // Event handlers and timer procedures running now, one inside another.
    Long running = 0;
};

State& S() {
    static State s;
    return s;
}

// A wake from another thread: the waiting backend returns, and timers that fire on a wake are due.
struct Wake {
    std::mutex m;
    std::condition_variable cv;
    // Two flags, because a wake has two readers: WaitForWake clears pending under the lock, while
    // taken stays set until FireDueTimers picks it up.
    bool pending = false;
    std::atomic<bool> taken{false};
};
Wake& Woken() {
    static Wake w;
    return w;
}

struct Running {
    Long& count;
    explicit Running(Long& c) : count(c) { ++count; }
    ~Running() { --count; }
};

// A command key typed while no window holds the keys goes to the menu bar,
// as a window hands it on: the item is brought up to date and chosen when enabled.
OSStatus ApplicationMenuKey(EventRef e) {
    if (e->Class() != FOUR_CC("keyb") || e->Kind() != 1) return eventNotHandledErr;
    // A window's key has been offered to the menu bar by the window already.
    Window* w = nullptr;
    if (e->Get(FOUR_CC("wind"), FOUR_CC("wind"), w) == noErr && w) return eventNotHandledErr;
    ULong mods = 0;
    char16_t ch = 0;
    e->Get(FOUR_CC("kmod"), FOUR_CC("magn"), mods);
    e->Get(FOUR_CC("kuni"), FOUR_CC("utxt"), ch);
    MenuRef menu = nullptr;
    UInt index = 0;
    // The key must have the command modifier (0x100) and belong to an item whose command is not
    // zero; other keys stay unhandled.
    if (!(mods & 0x100) || !ch || !FindMenuItemForKey(GetRootMenu(), ch, mods, &menu, &index) ||
        !menu->Item(index)->command)
        return eventNotHandledErr;
    UpdateMenuItemStatus(menu, index);
    if (!IsMenuItemEnabled(menu, index)) return eventNotHandledErr;
    return ProcessMenuItemCommand(menu, index);
}

EventTarget& AppTarget() {
    static EventTarget target;
    // The initialiser runs on the first call only, so the handler is in place before anyone gets
    // the target.
    static bool once = [] {
        target.SetStandardHandler(ApplicationMenuKey);
        return true;
    }();
    (void)once;
    return target;
}

bool Matches(const Event& e, Long count, const EventTypeSpec* types) {
    // No types given means that any event will do.
    if (count == 0) return true;
    for (Long i = 0; i < count; ++i)
        if (types[i].eventClass == e.Class() && types[i].eventKind == e.Kind()) return true;
    return false;
}

bool IsUserInput(const Event& e) {
    return e.Class() == FOUR_CC("mous") || e.Class() == FOUR_CC("keyb") || e.Class() == FOUR_CC("text");
}

// The window an input event belongs to ('wind' parameter), or null.
Window* InputWindow(const Event& e) {
    Window* w = nullptr;
    e.Get(FOUR_CC("wind"), FOUR_CC("wind"), w);
    return w;
}

// Input for a window that the modal state holds back.
bool Blocked(const Event& e) {
    Window* modal = ModalWindow();
    if (!modal || !IsUserInput(e)) return false;
    Window* w = InputWindow(e);
    // Input that names no window passes, and so does input for the modal window itself.
    return w && w != modal;
}

// The notice goes to the modal window at once, not through the queue, and carries the global point
// of the click.
void TellClickOutside(const Event& e) {
    Window* modal = ModalWindow();
    if (!modal) return;
    HIPoint global{};
    e.Get(FOUR_CC("mloc"), FOUR_CC("hipt"), global);
    EventHolder notice(CreateEvent(FOUR_CC("wind"), kEventWindowModalClickOutside));
    notice->Set(FOUR_CC("----"), FOUR_CC("wind"), modal);
    notice->Set(FOUR_CC("mloc"), FOUR_CC("hipt"), global);
    SendEventToEventTarget(notice.get(), modal->Target());
}

// The events RunLoop takes pass through here. The handler reads the target from 'ptrg', falling
// back on the application target. Input that is held back is answered with noErr, so it counts as
// handled and goes no further.
EventTarget& DispatcherTarget() {
    static EventTarget target;
    static bool once = [] {
        target.SetStandardHandler([](EventRef e) -> OSStatus {
            EventTarget* to = nullptr;
            if (e->Get(FOUR_CC("ptrg"), FOUR_CC("etgt"), to) != noErr || !to) to = &AppTarget();
            if (Blocked(*e)) {
                if (e->Class() == FOUR_CC("mous") && e->Kind() == 1) TellClickOutside(*e);
                return noErr;
            }
            // A handler may run a loop of its own that dispatches further events. Putting the
            // previous event back keeps GetCurrentEvent right for the outer handler once that loop
            // has ended.
            EventRef previous = S().current;
            S().current = e;
            OSStatus status = DispatchToTarget(e, to, true);
            S().current = previous;
            return status;
        });
        return true;
    }();
    (void)once;
    return target;
}

// Of the quit flags only the innermost loop's counts: an outer loop that was told to quit ends
// after the loops inside it have ended.
bool LoopQuitting() {
    State& s = S();
    return s.starved || (!s.loops.empty() && s.loops.back()->quit);
}

std::string LoopName() {
    State& s = S();
    // The window holding the modal state names the run, a pop-up's own loop included.
    Window* w = ModalWindow();
    for (auto it = s.loops.rbegin(); !w && it != s.loops.rend(); ++it) w = (*it)->modalFor;
    if (!w) return "the application event loop";
    std::string title;
    // Units from 128 up become '?', which keeps the name in ASCII: "Café" gives "Caf?".
    for (char16_t c : w->Title()) title += c < 128 ? char(c) : '?';
    return "the modal run of window \"" + title + "\"";
}

// Handles one event at a time until the loop is told to quit, the input runs dry or
// ReceiveNextEvent answers an error. The loop is pushed first, since the quit functions can reach
// only loops on the stack.
void RunLoop(Loop& loop) {
    State& s = S();
    s.loops.push_back(&loop);
    while (!loop.quit && !s.starved) {
        EventRef e = nullptr;
        OSStatus status = ReceiveNextEvent(0, nullptr, kEventDurationForever, true, &e);
        if (status != noErr) break;
        {
            Running handling(s.running);
            SendEventToEventTarget(e, &DispatcherTarget());
        }
        // ReceiveNextEvent passed on the queue's reference; it ends here, after the handlers are
        // done with the event.
        ReleaseEvent(e);
    }
    s.loops.pop_back();
    // The flag has to last until the outermost loop is gone, or the outer loops would go on
    // waiting; cleared then, it does not stop a later run before it starts.
    if (s.loops.empty()) s.starved = false;
}

}  // namespace

void SetBackend(IBackend* backend) { gBackend = backend; }

bool HasBackend() { return gBackend != nullptr; }

void SetDesktopBackendMaker(IBackend* (*maker)()) { gDesktopMaker = maker; }

// The choice is made on first use and then kept: the backend that was set, else the one the
// desktop maker gives, else the headless one. A maker that answers null leads to the headless one
// as well.
IBackend& CurrentBackend() {
    if (!gBackend) {
        if (gDesktopMaker) gBackend = gDesktopMaker();
        if (!gBackend) {
            // The program without a desktop: nobody scripts its panels.
            static HeadlessBackend fallback;
            fallback.SetCancelsUnansweredPanels(true);
            gBackend = &fallback;
        }
    }
    return *gBackend;
}

double GetCurrentEventTime() { return CurrentBackend().Now(); }

EventTarget* GetApplicationEventTarget() { return &AppTarget(); }

EventTarget* GetEventDispatcherTarget() { return &DispatcherTarget(); }

EventRef GetCurrentEvent() { return S().current; }

// The target is written into the event itself, and a null target means the application's. The
// queue takes a reference of its own, so the caller still has to release the one it holds.
OSStatus PostEventToQueue(EventRef event, EventTarget* target) {
    if (!event) return paramErr;
    event->Set(FOUR_CC("ptrg"), FOUR_CC("etgt"), target ? target : &AppTarget());
    S().queue.push_back(RetainEvent(event));
    return noErr;
}

// Kind 0xFFFFFFFF stands for every kind of the class. Answers how many events were dropped.
Long FlushEventsMatching(ULong cls, ULong kind) {
    auto& q = S().queue;
    Long n = 0;
    for (auto it = q.begin(); it != q.end();) {
        if ((*it)->Class() == cls && (kind == 0xFFFFFFFF || (*it)->Kind() == kind)) {
            ReleaseEvent(*it);
            it = q.erase(it);
            ++n;
        } else {
            ++it;
        }
    }
    return n;
}

Long CountQueuedEvents(ULong cls, ULong kind) {
    const auto& q = S().queue;
    return Long(std::count_if(q.begin(), q.end(), [&](EventRef e) {
        return e->Class() == cls && (kind == 0xFFFFFFFF || e->Kind() == kind);
    }));
}

// Looks for Escape or Command-period among the queued key presses without dispatching anything.
// Only the first match is taken out, so a second one answers the next call; the other events keep
// their order.
bool CheckEventQueueForUserCancel() {
    // The search sees nothing but the queue, so input still waiting in the backend has to come
    // over first.
    CurrentBackend().DeliverPendingInput();
    constexpr char16_t kEscape = 0x1B;
    constexpr ULong kCommandModifier = 0x100;
    auto& q = S().queue;
    for (auto it = q.begin(); it != q.end(); ++it) {
        EventRef e = *it;
        if (e->Class() != FOUR_CC("keyb") || e->Kind() != 1) continue;
        ULong mods = 0;
        char16_t ch = 0;
        e->Get(FOUR_CC("kmod"), FOUR_CC("magn"), mods);
        e->Get(FOUR_CC("kuni"), FOUR_CC("utxt"), ch);
        if (ch != kEscape && !(ch == u'.' && (mods & kCommandModifier))) continue;
        q.erase(it);
        ReleaseEvent(e);
        return true;
    }
    return false;
}

// Each round looks for a quit, fires due timers, searches the queue and only then waits. A
// negative timeout sets no limit; with 0 there is one round, and eventLoopTimedOutErr when nothing
// in the queue matches. Events of other types stay queued in their order.
OSStatus ReceiveNextEvent(Long count, const EventTypeSpec* types, double timeout, bool pull, EventRef* out) {
    if (!out || count < 0 || (count && !types)) return paramErr;
    *out = nullptr;
    State& s = S();
    IBackend& b = CurrentBackend();
    const double deadline = timeout < 0 ? kForever : b.Now() + timeout;
    for (;;) {
        if (LoopQuitting()) return eventLoopQuitErr;
        FireDueTimers();
        // A timer that ended the loop ends it now, not once input comes.
        if (LoopQuitting()) return eventLoopQuitErr;
        for (auto it = s.queue.begin(); it != s.queue.end(); ++it) {
            if (!Matches(**it, count, types)) continue;
            EventRef e = *it;
            // Pulling hands the queue's reference to the caller, while peeking adds a new one.
            // Either way the caller has one reference to release.
            if (pull)
                s.queue.erase(it);
            else
                RetainEvent(e);
            *out = e;
            return noErr;
        }
        const double now = b.Now();
        if (now + kClockSlack >= deadline) return eventLoopTimedOutErr;
        // The backend wakes for the timers itself (NextTimerFireTime).
        const double wait = deadline == kForever ? -1.0 : std::max(0.0, deadline - now);
        // False from the backend together with an empty queue is taken as the end of all input.
        // starved is set before the backend is told, so the test of the modal window afterwards
        // can take it back.
        if (!b.WaitForInput(wait)) {
            if (s.queue.empty() && !s.starved) {
                Window* modal = ModalWindow();
                s.starved = true;
                b.Starved(LoopName() + " has no input left");
                // A backend that answered for the user took the modal state away (the program
                // without a desktop cancels the run): only that run ends, the loops around it
                // go on.
                if (modal && ModalWindow() != modal) s.starved = false;
            }
            // This ends the current run even if starved was just cleared; the loop around it then
            // goes on with its own call.
            if (s.queue.empty()) return eventLoopQuitErr;
        }
    }
}

void RunApplicationEventLoop() {
    Loop loop{nullptr};
    RunLoop(loop);
}

// The search starts at the outermost loop and marks the first one without a modal window. Modal
// runs inside it are not cut short.
void QuitApplicationEventLoop() {
    for (Loop* l : S().loops)
        if (!l->modalFor) {
            l->quit = true;
            return;
        }
}

// Returns only when the modal run is over. The window is retained meanwhile, because a handler may
// give up its reference while the pointer is still needed here.
OSStatus RunAppModalLoopForWindow(Window* w) {
    if (!IsValidWindowPtr(w)) return paramErr;
    RetainWindow(w);
    BeginAppModalStateForWindow(w);
    Loop loop{w};
    RunLoop(loop);
    // The answer is ignored, since the modal state may have been ended already during the run.
    EndAppModalStateForWindow(w);
    ReleaseWindow(w);
    return noErr;
}

// Searched from the innermost loop outwards, so of two runs for the same window the inner one is
// ended.
OSStatus QuitAppModalLoopForWindow(Window* w) {
    for (auto it = S().loops.rbegin(); it != S().loops.rend(); ++it)
        if ((*it)->modalFor == w) {
            (*it)->quit = true;
            return noErr;
        }
    return paramErr;
}

// Starts no loop. The states pile up: the window begun last is the modal one, and when its state
// ends the one before it is modal again.
OSStatus BeginAppModalStateForWindow(Window* w) {
    if (!IsValidWindowPtr(w)) return paramErr;
    S().modal.push_back(w);
    return noErr;
}

OSStatus EndAppModalStateForWindow(Window* w) {
    auto& m = S().modal;
    auto it = std::find(m.rbegin(), m.rend(), w);
    if (it == m.rend()) return paramErr;
    // base() of a reverse iterator lies one element further on, so next(it).base() is the element
    // found. With A, B, A on the stack, ending A removes the last entry and leaves A, B.
    m.erase(std::next(it).base());
    return noErr;
}

Window* ModalWindow() { return S().modal.empty() ? nullptr : S().modal.back(); }

Long LoopDepth() { return Long(S().loops.size()); }

// The caller usually runs inside a handler or timer procedure itself, which accounts for the one
// that is allowed; a count of two means it runs inside another.
bool AtOutermostLoop() {
    const State& s = S();
    return s.running <= 1 && s.loops.size() <= 1 && s.modal.empty();
}

bool EventLoopStarved() { return S().starved; }

// A negative delay counts as 0. With interval 0 the timer fires once and then rests with next at
// -1; it stays installed, so it can be set again until it is removed.
OSStatus InstallEventLoopTimer(double delay, double interval, EventLoopTimerProc proc, void* userData,
                               EventLoopTimerRef* out) {
    if (!proc || !out || interval < 0) return paramErr;
    const double first = GetCurrentEventTime() + std::max(0.0, delay);
    auto t = std::make_unique<TimerRecord>(TimerRecord{first, interval, 0, first, proc, userData});
    *out = t.get();
    S().timers.push_back(std::move(t));
    return noErr;
}

OSStatus SetEventLoopTimerFiresOnWake(EventLoopTimerRef timer, bool fires) {
    if (!timer || timer->removed) return paramErr;
    timer->firesOnWake = fires;
    return noErr;
}

void WakeEventLoop() {
    Wake& w = Woken();
    {
        std::lock_guard lock(w.m);
        w.pending = true;
    }
    w.taken = true;
    w.cv.notify_all();
}

// A wake that came before the call ends the wait at once, because pending stays set until a wait
// clears it. Answers false when the time ran out first.
bool WaitForWake(double seconds) {
    Wake& w = Woken();
    std::unique_lock lock(w.m);
    const bool woken =
        w.cv.wait_for(lock, std::chrono::duration<double>(std::max(0.0, seconds)), [&] { return w.pending; });
    w.pending = false;
    return woken;
}

// A negative time puts the timer to rest without removing it. Otherwise the repeats are counted
// anew from the new first firing: at time 10, with fromNow 2 and interval 5, it fires at 12, 17
// and 22.
OSStatus SetEventLoopTimerNextFireTime(EventLoopTimerRef timer, double fromNow) {
    if (!timer || timer->removed) return paramErr;
    if (fromNow < 0) {
        timer->next = -1;
        return noErr;
    }
    timer->firstFire = GetCurrentEventTime() + fromNow;
    timer->fired = 0;
    timer->next = timer->firstFire;
    return noErr;
}

OSStatus RemoveEventLoopTimer(EventLoopTimerRef timer) {
    auto& list = S().timers;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& t) { return t.get() == timer; });
    if (it == list.end()) return paramErr;
    // A timer removed while the list is being walked is dropped by that walk.
    (*it)->removed = true;
    (*it)->next = -1;
    return noErr;
}

// An absolute time on the backend's clock, not a delay; -1 when no timer is waiting.
double NextTimerFireTime() {
    double best = -1;
    for (auto& t : S().timers)
        if (!t->removed && t->next >= 0 && (best < 0 || t->next < best)) best = t->next;
    return best;
}

Long FireDueTimers() {
    State& s = S();
    const double now = GetCurrentEventTime();
    Long fired = 0;
    // The exchange uses up the wake, so one wake serves one pass. It brings the next firing
    // forward to now for timers that ask for it, and leaves resting ones at rest.
    if (Woken().taken.exchange(false))
        for (auto& t : s.timers)
            if (t->firesOnWake && !t->removed && t->next >= 0) t->next = std::min(t->next, now);
    // Walked by index, because a procedure may install timers and so move the vector's storage.
    // The records are allocated one by one and stay where they are.
    for (size_t i = 0; i < s.timers.size(); ++i) {
        TimerRecord* t = s.timers[i].get();
        if (t->removed || t->next < 0 || t->next > now + kClockSlack) continue;
        // With firstFire 10, interval 0.5 and now 11.2, a timer due at 10 steps past 10.5 and 11.0
        // to 11.5, and its procedure runs once.
        if (t->interval > 0) {
            // Fire times are counted from the first, so that they do not drift; missed ones are
            // skipped rather than replayed.
            do {
                ++t->fired;
                t->next = t->firstFire + double(t->fired) * t->interval;
            } while (t->next <= now + kClockSlack);
        } else {
            t->next = -1;
        }
        ++fired;
        Running firing(s.running);
        // next is settled before the call, so the procedure can set the timer anew without being
        // overruled, and a loop run inside it does not fire the same time again.
        t->proc(t, t->userData);
    }
    std::erase_if(s.timers, [](auto& t) { return t->removed; });
    return fired;
}

// Makes one event from the input, picks its target and queues it; handlers hear of it when a loop
// takes it. Mouse input goes to a window, the wheel to a view, and keys and text to the focus or
// else to the key window. Where there is no window, the null target makes it the application's.
void DeliverRawInput(const RawInput& in) {
    State& s = S();
    s.modifiers = in.modifiers;
    Window* w = in.window;
    EventRef e = nullptr;
    EventTarget* target = nullptr;
    switch (in.kind) {
    case RawInput::kMouseDown:
    case RawInput::kMouseUp:
    case RawInput::kMouseMoved:
    case RawInput::kMouseDragged:
    case RawInput::kWheel: {
        s.mouse = in.global;
        if (in.kind == RawInput::kMouseDown) s.buttonDown = true;
        if (in.kind == RawInput::kMouseUp) s.buttonDown = false;
        if (!w) w = FindWindowAt(in.global);
        // The window that took the press gets the drag and the release.
        if (in.kind == RawInput::kMouseDown) s.mouseWindow = w;
        if ((in.kind == RawInput::kMouseUp || in.kind == RawInput::kMouseDragged) &&
            IsValidWindowPtr(s.mouseWindow))
            w = s.mouseWindow;
        if (!IsValidWindowPtr(w)) w = nullptr;
        NoteInputForHelpTags(w, in.global, in.kind == RawInput::kMouseMoved);
        // Indexed by the raw kind, so the values of the first four mouse kinds must stay 0 to 3
        // and in step with this table.
        static const ULong kinds[] = {1, 2, 5, 6};
        const ULong kind = in.kind == RawInput::kWheel ? 10 : kinds[in.kind];
        e = CreateEvent(FOUR_CC("mous"), kind);
        e->Set(FOUR_CC("mloc"), FOUR_CC("hipt"), in.global);
        if (w) {
            e->Set(FOUR_CC("wind"), FOUR_CC("wind"), w);
            // 'wmou' is the point relative to the window's content: global (110, 70) over content
            // starting at (100, 50) gives (10, 20).
            const HIRect c = w->ContentBounds();
            e->Set(FOUR_CC("wmou"), FOUR_CC("hipt"),
                   HIPoint{in.global.x - c.origin.x, in.global.y - c.origin.y});
        }
        e->Set(FOUR_CC("mbtn"), FOUR_CC("mbtn"), in.button);
        e->Set(FOUR_CC("ccnt"), FOUR_CC("magn"), in.clickCount);
        e->Set(FOUR_CC("kmod"), FOUR_CC("magn"), in.modifiers);
        if (in.kind == RawInput::kWheel) {
            // With Shift held the wheel scrolls sideways, as everywhere on the desktop: away from
            // the user is to the left.
            const UInt axis = in.wheelAxis == 1 && (in.modifiers & 0x200) ? 0 : in.wheelAxis;
            e->Set(FOUR_CC("mwdl"), FOUR_CC("long"), in.wheelDelta);
            e->Set(FOUR_CC("mwax"), FOUR_CC("mwax"), axis);
            // The wheel goes to the view under the mouse and up through its parents.
            if (w) {
                const HIRect c = w->ContentBounds();
                View* v = w->Root()->FindViewAt({in.global.x - c.origin.x, in.global.y - c.origin.y});
                target = v ? v->Target() : w->Target();
            }
        } else if (w) {
            target = w->Target();
        }
        break;
    }
    case RawInput::kKeyDown: {
        NoteInputForHelpTags(nullptr, in.global, false);
        w = KeyWindow();
        e = CreateEvent(FOUR_CC("keyb"), 1);
        if (w) e->Set(FOUR_CC("wind"), FOUR_CC("wind"), w);
        e->Set(FOUR_CC("kcod"), FOUR_CC("magn"), in.keyCode);
        // 'kchr' holds a single byte, so characters from 128 up appear there as '?'; 'kuni'
        // carries the character itself.
        const char narrow = in.character < 128 ? char(in.character) : '?';
        e->Set(FOUR_CC("kchr"), FOUR_CC("TEXT"), narrow);
        e->Set(FOUR_CC("kuni"), FOUR_CC("utxt"), in.character);
        e->Set(FOUR_CC("kmod"), FOUR_CC("magn"), in.modifiers);
        // Keys go to the view holding the focus first, and travel up to the window from there.
        target = w ? (w->Focus() ? w->Focus()->Target() : w->Target()) : nullptr;
        break;
    }
    case RawInput::kText: {
        w = KeyWindow();
        e = CreateEvent(FOUR_CC("text"), 2);
        if (w) e->Set(FOUR_CC("wind"), FOUR_CC("wind"), w);
        // The size is in bytes, two for each UTF-16 unit: three units give 6.
        e->SetParameter(FOUR_CC("tstx"), FOUR_CC("utxt"), in.text.size() * 2, in.text.data());
        target = w && w->Focus() ? w->Focus()->Target() : (w ? w->Target() : nullptr);
        break;
    }
    case RawInput::kComposing: {
        // The active input area with nothing of it confirmed yet.
        w = KeyWindow();
        e = CreateEvent(FOUR_CC("text"), 1);
        if (w) e->Set(FOUR_CC("wind"), FOUR_CC("wind"), w);
        e->SetParameter(FOUR_CC("tsup"), FOUR_CC("utxt"), in.text.size() * 2, in.text.data());
        e->Set(FOUR_CC("fixl"), FOUR_CC("long"), Long(0));
        target = w && w->Focus() ? w->Focus()->Target() : (w ? w->Target() : nullptr);
        break;
    }
    case RawInput::kCloseRequest: {
        // A request for a window that is gone is dropped before an event is made.
        if (!IsValidWindowPtr(w)) return;
        e = CreateEvent(FOUR_CC("wind"), 72);
        e->Set(FOUR_CC("----"), FOUR_CC("wind"), w);
        target = w->Target();
        break;
    }
    }
    PostEventToQueue(e, target);
    ReleaseEvent(e);
}

// Changes what MouseLocation and MouseButtonDown answer without queuing an event.
void NoteTrackedMouse(const HIPoint& global, bool down) {
    S().mouse = global;
    S().buttonDown = down;
}

HIPoint MouseLocation() { return S().mouse; }

// HasBackend is asked first, since CurrentBackend would create a backend just to answer this. When
// the pointer can't be had, the last seen position is given.
HIPoint CurrentMouseLocation(Window* window) {
    HIPoint now;
    if (HasBackend() && CurrentBackend().PointerLocation(window, &now)) S().mouse = now;
    return S().mouse;
}
bool MouseButtonDown() { return S().buttonDown; }
ULong CurrentModifiers() { return S().modifiers; }

// The queue's references are given back before it is cleared. The stack of loops is left alone:
// its entries belong to runs still on the call stack, and each run pops its own.
void ResetEventLoop() {
    State& s = S();
    for (EventRef e : s.queue) ReleaseEvent(e);
    s.queue.clear();
    s.modal.clear();
    ResetHelpTags();
    s.timers.clear();
    s.starved = false;
    s.buttonDown = false;
    s.modifiers = 0;
    s.mouseWindow = nullptr;
}

}  // namespace plat
