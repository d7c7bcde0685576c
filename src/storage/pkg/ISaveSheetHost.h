// The save panel of a save as, which the user-interface layer shows as a sheet on the document's
// window: the package hands it the proposed name, the folder and the file types, and learns the
// chosen file later, on the main thread. Without a host no save panel runs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/cTypes.h"
#include "core/text/cStr.h"
#include "storage/pkg/IFileDialogHost.h"
#include "storage/pkg/cFilePkg.h"

class cDB;
class cDocumentWindow;

// One entry of the panel's list of file types: its text and the one extension it allows (with
// its leading dot; empty allows any name).
struct rSaveFileType {
    cStr label;
    cStr extension;
};

struct rSavePanel {
    // The proposed name and the start folder among them.
    rFileDialogOptions options;
    // One entry: the panel allows that type only; more: the user chooses among them.
    std::vector<rSaveFileType> types;
    // The entry chosen at first.
    Int initialType = 0;
    // The label the list of types is shown with, when there is a choice.
    cStr typesLabel;
};

// ok false: cancelled. The path is absolute (UTF-8); typeIndex the entry of the types chosen.
using SaveSheetDone = std::function<void(bool ok, const std::string& path, Int typeIndex)>;

class ISaveSheetHost {
public:
    virtual ~ISaveSheetHost() = default;
    // Begins the panel, on the window when one is given (else application-modal); done is called
    // later in both cases. False when it could not begin (done is then never called).
    virtual bool SaveSheet_Begin(cDocumentWindow* window, const rSavePanel& panel, SaveSheetDone done) = 0;
    // The document's front window, the one its save panel goes on; null when it has none.
    virtual cDocumentWindow* SaveSheet_FrontWindow(cDB* document) = 0;
    // Whether the window is still open on the document (it may have gone while the panel was up).
    virtual bool SaveSheet_IsDocumentWindow(cDB* document, cDocumentWindow* window) = 0;
    // The completion of save-as requests, which reads the request from the package.
    virtual FilePkgSaveCallback SaveSheet_SaveAsCompletion() = 0;
    // The save-error alert of the package's error code.
    virtual void SaveSheet_ShowSaveError(Int error) = 0;
    // Closes the document after the save that closing asked for (window may be null).
    virtual void SaveSheet_CloseDocument(cDB* document, cDocumentWindow* window) = 0;
    // A close waited for the panel's save, and the panel was cancelled or its save failed: the
    // document stays open, and whatever asked for the close (a quit) stops.
    virtual void SaveSheet_CloseStopped(cDB* /*document*/, cDocumentWindow* /*window*/) {}
};

// Installs the host (not owned); null removes it.
void SaveSheetHost_Set(ISaveSheetHost* host);
ISaveSheetHost* SaveSheetHost_Get();

// The file types of a save panel's list id (texts (501, n), extensions (817, m)), the first
// being the one chosen at first; isTemplate chooses the template extension for list 19, which
// otherwise allows the document extension.
std::vector<rSaveFileType> FilePkg_SaveFileTypes(Int listID, bool isTemplate);
// The name a save panel's chosen file gets: '/' and ':' become '-', and a name whose extension is
// none of the types' gets that of the chosen type appended.
cStr FilePkg_SaveChosenName(const std::string& leaf, const std::vector<rSaveFileType>& types, Int typeIndex);
