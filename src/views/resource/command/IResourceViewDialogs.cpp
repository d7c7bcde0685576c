/*
 * Keeps three launcher pointers, null until a library sets them, and hands them back without
 * owning them. Only the dialog launcher has a fallback object, so its reference getter can be
 * called at any time, while the picker and menu hosts come back as raw pointers that callers must
 * test for null.
 */
#include "views/resource/command/IResourceViewDialogs.h"

#include <string>

#include "core/log/W_Bug.h"

namespace {

class cLoggedResourceViewDialogs : public IResourceViewDialogs {
public:
    bool Dialog_Built(eViewDialog) const override { return false; }
    bool ShowFormatResource(cRsrcSRE&, Int tab) override {
        const std::string line =
            "Resource view format dialog (tab " + std::to_string(tab) + ") is not available";
        W_Bug(line.c_str());
        return false;
    }
};

IResourceViewDialogs* gResourceViewDialogs = nullptr;
IPeoplePickerHost* gPeoplePickerHost = nullptr;
IProjectMenuHost* gProjectMenuHost = nullptr;

}  // namespace

void ResourceViewDialogs_Set(IResourceViewDialogs* dialogs) { gResourceViewDialogs = dialogs; }
IResourceViewDialogs* ResourceViewDialogs_Get() { return gResourceViewDialogs; }
IResourceViewDialogs& ResourceViewDialogs() {
    static cLoggedResourceViewDialogs cancelled;
    // Decided on each call, so a launcher set or removed later counts from the next call on.
    return gResourceViewDialogs ? *gResourceViewDialogs : cancelled;
}

void PeoplePickerHost_Set(IPeoplePickerHost* host) { gPeoplePickerHost = host; }
IPeoplePickerHost* PeoplePickerHost_Get() { return gPeoplePickerHost; }

void ProjectMenuHost_Set(IProjectMenuHost* host) { gProjectMenuHost = host; }
IProjectMenuHost* ProjectMenuHost_Get() { return gProjectMenuHost; }
