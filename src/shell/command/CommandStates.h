// The two fixed answers of a command's update, shared by the shell's command handlers.
#pragma once

// Always available: never checked, always enabled.
inline void AlwaysEnabled(bool& checked, bool& enabled) {
    checked = false;
    enabled = true;
}

// The work behind the command has not been built yet: its item shows disabled until it is.
inline void NotYetAvailable(bool& checked, bool& enabled) {
    checked = false;
    enabled = false;
}
