// The program's start-up and shut-down: every library comes up in its order, its stored types
// registered and its hosts installed. main() and the start-up test run the same sequence.
#pragma once

class cUApp;

// Brings the libraries up; false when the resources cannot be found.
bool Vantrel_Startup(cUApp* app);
void Vantrel_Shutdown();
// Closes every document window and then every document, as quitting leaves them before the
// shut-down.
void Vantrel_CloseAll();
