// The view engine's share of the heartbeat, one function per cadence, so that each entry point
// of the view engine is called from one place.
#pragma once

// Every tick: the caret of the current cell text editor (unless a modal window is in front) and
// the glowing selections of the front window's main view.
void Heartbeat_EveryTick_ViewEngine();
// Every fourth tick: the hover-box monitor's pointer check and the pending drop.
void Heartbeat_EveryFourthTick_ViewEngine();
// The end of start-up: the hover-box monitor is started here.
void Heartbeat_Start_ViewEngine();
