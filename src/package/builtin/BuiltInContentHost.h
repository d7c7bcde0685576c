// The package's answer to the document's built-in content host: the builders of this folder.
#pragma once

class IBuiltInContentHost;

// The host that InstallPackageHosts installs; lives for the whole program.
IBuiltInContentHost& BuiltInContentHost_Package();
