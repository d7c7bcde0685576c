// What the resource view's commands open outside this library: the resource view format dialog
// (the dialogs library), the people picker that makes resources (the exchange library) and the
// application's project menu (the shell). Each library installs its part when it builds it;
// until then the dialog answers as cancelled, the picker makes no resource and the project menu
// has no outline submenu, each with a debug-log line naming it.
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"
#include "views/schedule/IScheduleDialogs.h"

class cRsrcSRE;
class cVPlnDB;

class IResourceViewDialogs {
public:
    virtual ~IResourceViewDialogs() = default;
    // True when the dialog (kFormatResource) is built; an installed launcher has it unless it
    // says otherwise, the stand-in has not.
    virtual bool Dialog_Built(eViewDialog) const { return true; }
    // The resource view format dialog on a tab (1 display, 2 range, 3 datelines, 4 gridlines);
    // true when the user confirmed.
    virtual bool ShowFormatResource(cRsrcSRE& view, Int tab) = 0;
};

// Not owned; null removes it.
void ResourceViewDialogs_Set(IResourceViewDialogs* dialogs);
IResourceViewDialogs* ResourceViewDialogs_Get();
// The installed launcher; without one, a launcher that answers as cancelled.
IResourceViewDialogs& ResourceViewDialogs();

class IPeoplePickerHost {
public:
    virtual ~IPeoplePickerHost() = default;
    // The user picks people and one resource of the document is made per person; their ids go
    // into made, in the order made, and their number is answered (0 when the picker was
    // cancelled).
    virtual Long CreateResourcesFromAddressBook(cVPlnDB& document, std::vector<UInt>& made) = 0;
};

void PeoplePickerHost_Set(IPeoplePickerHost* host);
IPeoplePickerHost* PeoplePickerHost_Get();

class IProjectMenuHost {
public:
    virtual ~IProjectMenuHost() = default;
    // The title of the project menu's outline submenu.
    virtual std::wstring outlineMenuName() = 0;
    // The application's resource outline menu, shown as that submenu (not owned).
    virtual void* sharedResourceOutlineMenu() = 0;
};

void ProjectMenuHost_Set(IProjectMenuHost* host);
IProjectMenuHost* ProjectMenuHost_Get();
