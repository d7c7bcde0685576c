// What the MPX export and the conversion alerts need of the program around them: the front
// schedule view's document, its pending edit and selection, and the desktop's web browser.
// Without one installed (MPXHost_Set) the current document is taken, nothing is pending, and an
// address to open is only recorded.
#pragma once

#include <string>
#include <vector>

class cStr;
class cVPlnDB;

class IMPXHost {
public:
    virtual ~IMPXHost() = default;
    // The document of the front schedule view; null when there is none.
    virtual cVPlnDB* frontScheduleDocument();
    // Lets the current view enter its pending edit; false when it refuses.
    virtual bool commitCurrentEdit() { return true; }
    // Clears the current view's selection.
    virtual void clearCurrentSelection() {}
    // Opens a web address (https only: anything else has been refused before).
    virtual void openWebAddress(const std::string& address);
};

// Installs the host (not owned); null goes back to the default.
void MPXHost_Set(IMPXHost* host);
IMPXHost& MPXHost();
// The addresses the default host was asked to open, oldest first.
const std::vector<std::string>& MPXHost_RecordedAddresses();
