// Start-up: installs what the application shell answers for the lower libraries: the prompt
// host (message boxes) and the autosave schedule, and the heartbeat's glow phase for drawing.
#pragma once

void InstallShellHosts();
void UninstallShellHosts();
