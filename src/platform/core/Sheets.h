// Window-modal sheets that the desktop draws itself: the save panel and the question alerts.
// Begun on a window, they answer later, on the main thread, through their completion; until
// then the window counts as showing a sheet. Without a window they run application-modal and
// still answer through the completion, after the call that began them has returned.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Panels.h"
#include "platform/core/PlatTypes.h"
#include "storage/pkg/IFileDialogHost.h"

namespace plat {

class Window;

// One entry of the save panel's file-type list: its label and the one extension it allows
// (without the dot).
struct SaveFileType {
    std::u16string label;
    std::string extension;
};

struct SavePanelRequest {
    rFileDialogOptions options;
    // One entry: the panel allows that type only and shows no list; more: the user chooses.
    std::vector<SaveFileType> types;
    // The entry chosen at first.
    Int initialType = 0;
    // Shown before the list of types, when there is a choice.
    std::u16string typesLabel;
};

// ok false: cancelled. The path is absolute (UTF-8); typeIndex the entry of types chosen last.
using SavePanelDone = std::function<void(bool ok, const std::string& path, Int typeIndex)>;
// The index of the button pressed, from 0.
using AlertSheetDone = std::function<void(Int button)>;

// -1 when the window shows a sheet already (the completion is then never called), -50 for a
// window that is not valid.
OSStatus BeginSavePanelSheet(Window* window, const SavePanelRequest& request, SavePanelDone done);
OSStatus BeginAlertSheet(Window* window, const AlertRequest& alert, AlertSheetDone done);

// Whether a sheet is open on the window: a drawn one (ShowSheetWindow) or one of the desktop's.
bool WindowHasSheet(const Window* window);
// Desktop sheets open now, over every window (and those without one).
Long OpenDesktopSheets();

// Calls the function on the main thread once the running event handler has returned.
void RunLater(std::function<void()> call);

}  // namespace plat
