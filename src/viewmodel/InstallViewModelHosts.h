// Installs what the view model implements of the hosts declared below it, and its own print port:
// the drawing layer's font-map lookups answer from the report font maps, and printing goes to PDF
// files. Start-up calls it after the drawing layer's hosts; it keeps the rest of the drawing host
// installed then.
#pragma once

void InstallViewModelHosts();
