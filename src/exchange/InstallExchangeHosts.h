// Installs what the exchange formats implement of the hosts declared below them. None yet: the
// start-up calls it in its place so that the first one needs no change there.
#pragma once

void InstallExchangeHosts();
