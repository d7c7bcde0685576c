// The Gantt view as the composite pictures see it: the editor that shows a document's picture
// items, found for each picture and answering its requests (new items, entered items, sizes).
#pragma once

// Installs the host that finds the view of a document's composite pictures; null removes it.
void InstallCompPictViewHost();
void UninstallCompPictViewHost();
