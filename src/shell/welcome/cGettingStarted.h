#pragma once

// The welcome window's entry point for the rest of the program: showing it, and the start-up
// choice it switches on or off.
class cGettingStarted {
public:
    // Runs the welcome window modally until it closes.
    static void Show();
    // True when the start-up choice is the welcome window.
    static bool ShowGettingStartedOnStartup();
    // On: the welcome window at start-up; off: a new document at start-up. Saves the preferences.
    static void SetShowGettingStartedOnStartup(bool show);
};
