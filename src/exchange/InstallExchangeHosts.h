// Installs what the exchange formats implement of the hosts declared below them: the importers
// of foreign files by file kind, which the document manager's open path calls.
#pragma once

void InstallExchangeHosts();
