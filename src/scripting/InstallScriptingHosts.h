// Installs what the macros implement of the hosts declared below them: a macro manager for
// every document, the QwikSteps of the built-in content builder and of template clearing, the
// document's QwikSteps commands, and what a macro run shows.
#pragma once

void InstallScriptingHosts();
void UninstallScriptingHosts();
