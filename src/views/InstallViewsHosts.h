// Installs what the views implement of the hosts declared below them: the legend's sample bars.
// Start-up calls it after the view engine's hosts.
#pragma once

void InstallViewsHosts();
