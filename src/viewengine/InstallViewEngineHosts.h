// Installs what the view engine implements of the hosts declared below it.
#pragma once

void InstallViewEngineHosts();
