// Installs the maker of the schedule and resource views' page editor, which their print-preview
// command asks for.
#pragma once

void InstallPageEditorHosts();
