// Makes the view models of a schedule document, whose classes live above the document: the view
// model library installs it. Without one a new document has no view models and its
// recalculation calls go nowhere.
#pragma once

class cVPlnDB;

class IViewModelHost {
public:
    virtual ~IViewModelHost() = default;
    // Gives a document that has no schedule view model (report 1) a new one; false when none
    // was made.
    virtual bool addScheduleViewModel(cVPlnDB& document) = 0;
};

// Installs the host (not owned); null removes it.
void ViewModelHost_Set(IViewModelHost* host);
IViewModelHost* ViewModelHost_Get();
