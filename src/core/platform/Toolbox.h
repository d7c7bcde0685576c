// The cursor, keyboard and mouse state, delays and the last mouse click, through PlatformHosts.
#pragma once

#include "core/cTypes.h"

#include <memory>

class IPlatformEvent;

// Marks the cursor as shown; run during start-up.
void INIT_LIB();
// Shows or hides the cursor only when that changes the remembered state.
void SHOWHIDE_CURSOR(bool show);
// 0 the arrow; 503 open hand, 506 I-beam, 511 crosshair, 525 pointing hand, 538 closed hand are
// theme cursors (the arrow when the desktop lacks one); 4 changes nothing; any other code is a
// cursor resource (the arrow, and the code not remembered, when there is none).
void SET_CURSOR(Int code);
// The last code set.
Int GET_CURSOR();

// Codes 55 to 59 (command, shift, caps lock, option, control) through the current event's
// modifiers; any other virtual key code through the keyboard.
bool KEY_DOWN(Int code);
// The modifier part of KEY_DOWN: false for other codes.
bool CUREVENT_KEY_DOWN(Int code);
// The current event's modifiers as bits: 1 command, 2 option, 4 shift, 8 control, 16 caps lock.
UInt KEY_BITS();
UInt CUREVENT_KEY_BITS();
// The mouse in screen coordinates, fractions cut off.
void GET_MOUSE_GLOBAL(Point* p);

// Waits that many ticks of 1/60 s.
void DELAY(Long ticks);
// The desktop's alert sound through the beep host; silent without one.
void Sys_Beep();

// Keeps the event (and lets go of the one kept before).
void setLastMouseClickEvent(std::shared_ptr<IPlatformEvent> event);
std::shared_ptr<IPlatformEvent> getLastMouseClickEvent();
