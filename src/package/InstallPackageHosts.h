// Installs what the document-on-disk library implements of the hosts declared below it.
#pragma once

void InstallPackageHosts();
