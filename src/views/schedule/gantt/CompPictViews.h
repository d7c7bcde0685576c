// The Gantt view as the composite pictures see it: the editor that shows a document's picture
// items, found for each picture and answering its requests (new items, entered items, sizes).
#pragma once

// Installs the host that finds the view of a document's composite pictures; null removes it.
void InstallCompPictViewHost();
void UninstallCompPictViewHost();

class cVPlnSRE;
class ICompPictView;

// The print preview over the editor answers for the document's composite pictures while the
// editor itself is not shown; a null view removes it. The view is not owned.
void CompPictViews_Set_PrintPreview(const cVPlnSRE* editor, ICompPictView* view);
