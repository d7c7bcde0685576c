// Start-up: installs what the application shell answers for the lower libraries: the prompt
// host (message boxes) and the autosave schedule, the heartbeat's glow phase for drawing, and
// the document windows' hosts (showing and closing documents, the command chain).
#pragma once

void InstallShellHosts();
void UninstallShellHosts();
