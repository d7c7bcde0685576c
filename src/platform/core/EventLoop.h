// The event queue and the loops over it: the application loop, application-modal loops for a
// window, custom loops that read events themselves, and timers on the backend's monotonic clock.
// Raw input from the backend becomes events here and goes to its window.
#pragma once

#include <string>

#include "platform/core/EventTarget.h"

namespace plat {

class Window;
struct RawInput;
struct TimerRecord;
using EventLoopTimerRef = TimerRecord*;
using EventLoopTimerProc = void (*)(EventLoopTimerRef, void* userData);

double GetCurrentEventTime();
EventTarget* GetApplicationEventTarget();
// Dispatches an event to the target it was posted for, through the modal blocking.
EventTarget* GetEventDispatcherTarget();
// The event being dispatched by a loop now, or null.
EventRef GetCurrentEvent();

// Queues the event (retained) for the target, the application when null.
OSStatus PostEventToQueue(EventRef event, EventTarget* target);
// Removes the queued events of that class and kind (kind 0xFFFFFFFF: any); answers how many.
Long FlushEventsMatching(ULong eventClass, ULong eventKind);
Long CountQueuedEvents(ULong eventClass, ULong eventKind);
// Whether the user asked to cancel: a key press of Escape or Ctrl+period waiting in the queue,
// which is taken out. The backend first hands over the input it has pending.
bool CheckEventQueueForUserCancel();
// Waits for a queued event of one of the types (count 0: any) for at most timeout seconds; the
// caller releases the event it gets. -9875 on time-out, -9876 when the running loop was asked
// to quit or no input can come.
OSStatus ReceiveNextEvent(Long count, const EventTypeSpec* types, double timeout, bool pull, EventRef* out);

void RunApplicationEventLoop();
void QuitApplicationEventLoop();
OSStatus RunAppModalLoopForWindow(Window* window);
// -50 when no modal loop runs for the window.
OSStatus QuitAppModalLoopForWindow(Window* window);
// While a window holds the application-modal state, input for other windows is dropped; a press
// of the mouse among it is told to the modal window's target as kEventWindowModalClickOutside
// (its 'mloc', global), so that a window acting as a menu can close.
inline constexpr ULong kEventWindowModalClickOutside = 1101;
OSStatus BeginAppModalStateForWindow(Window* window);
OSStatus EndAppModalStateForWindow(Window* window);
Window* ModalWindow();
// Loops running now, the application loop included.
Long LoopDepth();
// For the one event handler or timer running now: whether it runs from the application loop
// itself (or with no loop) rather than inside another handler, a tracking or modal loop, or
// while a window holds the modal state.
bool AtOutermostLoop();
// A loop found no input left; every loop then unwinds.
bool EventLoopStarved();

// Fires first after delay seconds, then every interval seconds (0: once).
OSStatus InstallEventLoopTimer(double delay, double interval, EventLoopTimerProc proc, void* userData,
                               EventLoopTimerRef* out);
// A timer that fires on a wake fires at the next look once WakeEventLoop was called, whenever it
// was due.
OSStatus SetEventLoopTimerFiresOnWake(EventLoopTimerRef timer, bool fires);
// From any thread: a backend waiting in WaitForWake returns, and timers that fire on a wake fire.
void WakeEventLoop();
// For a backend without input of its own: sleeps for at most seconds, less when woken; true
// when woken.
bool WaitForWake(double seconds);
// Seconds from now; kEventDurationForever: never.
OSStatus SetEventLoopTimerNextFireTime(EventLoopTimerRef timer, double fromNow);
OSStatus RemoveEventLoopTimer(EventLoopTimerRef timer);
// The earliest fire time on the clock, or a negative number when no timer is due ever.
double NextTimerFireTime();
// Fires every timer due by the clock's now; answers how many fired.
Long FireDueTimers();

// Turns input into events and queues them for their windows.
void DeliverRawInput(const RawInput& input);
// Mouse tracking took a move or the release itself: the state changes, no event is queued.
void NoteTrackedMouse(const HIPoint& global, bool down);
// Where the mouse was last seen, in global coordinates, and whether its button is down.
HIPoint MouseLocation();
// Where the pointer is now, over a window: the desktop is asked (a pointer that rests sends no
// event), and the answer becomes the mouse's last place; else where it was last seen.
HIPoint CurrentMouseLocation(Window* window);
bool MouseButtonDown();
ULong CurrentModifiers();

// Empties the queue, ends the modal state and forgets the timers: a clean start for tests.
void ResetEventLoop();

}  // namespace plat
