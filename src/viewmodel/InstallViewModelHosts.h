// Installs what the view model implements of the hosts declared below it: the drawing layer's
// font-map lookups answer from the report font maps. Start-up calls it after the drawing
// layer's hosts; it keeps the rest of the drawing host installed then.
#pragma once

void InstallViewModelHosts();
