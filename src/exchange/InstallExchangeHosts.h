// Installs what the exchange formats implement of the hosts declared below them: the importers
// of foreign files by file kind (Project XML; MPP, MPT, XER and MPX through the Java conversion
// host), which the document manager's open path calls, and their exporters.
#pragma once

void InstallExchangeHosts();
