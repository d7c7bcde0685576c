// Installs the database's implementations of the hosts that lower libraries declare (the number
// library's document currency) and of its own hosts that it can serve itself (the formula
// functions' working hours over the engine's calendars). Start-up calls it; calling it again is
// harmless.
#pragma once

void InstallDatabaseHosts();
