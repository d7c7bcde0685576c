// Installs the drawing layer's host over the program's resource folder (the pattern masks and
// named images). Start-up calls it after the storage hosts; calling it again looks for the
// folder again.
#pragma once

void InstallGraphicsHosts();
