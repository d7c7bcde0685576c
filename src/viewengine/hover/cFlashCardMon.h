// The entry points of the global hover-box monitor: made once at start-up and polled by the
// application's heartbeat every fourth tick.
#pragma once

#include "viewengine/hover/cRezuzuveMon.h"

// Makes the global cFlashCardMon when there is none, active when asked.
void INIT_Rezuzuves(bool activate);
// One heartbeat step of the global monitor, when it exists and is active.
void PROCESS_FlashCardMon();
// Deletes the global monitor at program exit.
void DISP_Rezuzuves();
