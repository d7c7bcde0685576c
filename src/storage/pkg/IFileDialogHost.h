// The open, save and choose-folder dialogs of the program, which the user-interface layer
// supplies (the desktop's file chooser); without a host every dialog is cancelled.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "core/text/cStr.h"

// What a dialog is asked to be.
struct rFileDialogOptions {
    Int kind = 0;
    // Where the dialog remembers its last folder ('Open', 'Arch', 'ADoc', ...).
    ULong preferenceKey = 0;
    bool typePopup = false;
    bool translate = false;
    bool previews = false;
    bool multipleSelection = false;
    bool appModal = true;
    // The application's name, shown by the dialog.
    cStr clientName;
    // The proposed name of a save dialog.
    cStr proposedName;
    // The folder a save dialog starts in (POSIX, UTF-8); empty for the one the host used last.
    std::string startFolder;
};

// Decides which files an open dialog lists (folders are always listed).
class IFileDialogFilter {
public:
    virtual ~IFileDialogFilter() = default;
    virtual bool FileDialog_Shows(const std::string& path) = 0;
};

// Each dialog answers true with the chosen path (POSIX, UTF-8), false when cancelled; a failure
// may be thrown, and is taken as a cancel.
class IFileDialogHost {
public:
    virtual ~IFileDialogHost() = default;
    // filter is null when every file is listed.
    virtual bool FileDialog_GetFile(const rFileDialogOptions& options, IFileDialogFilter* filter,
                                    std::string& path) = 0;
    virtual bool FileDialog_PutFile(const rFileDialogOptions& options, std::string& path) = 0;
    virtual bool FileDialog_ChooseFolder(const rFileDialogOptions& options, std::string& path) = 0;
    // Asks for the user's attention when the program is not in front.
    virtual void FileDialog_BounceAppIcon() {}
};

// Installs the host (not owned); null removes it.
void FileDialogHost_Set(IFileDialogHost* host);
IFileDialogHost* FileDialogHost_Get();

// Start-up: installs the dialog filter (once).
void INIT_FilePkg();
// Whether the dialog callbacks are used on a system of that version (major * 10000 + minor * 100
// + maintenance) and dialog library version.
bool ZOV_WantsNavServices(Long systemVersion, ULong libraryVersion);
// A user action of a dialog, logged (1 cancel, 2 open, 3 save as, 6 save changes, 7 don't save;
// 0 the end of the dialog).
void NavDialog_Event_Prc(Long action);
// Whether an open dialog is running (the modal flag the shell reads).
bool FilePkg_ModalDialogIsRunning();
// Sets the modal flag for another dialog or platform sheet (the printing dialogs); the old value.
bool FilePkg_Set_ModalDialogIsRunning(bool on);
// The default codes of a kind: a creator or type of 0 or 'ANON' replaced.
void FilePkg_Default_Codes(Int kind, ULong& creator, ULong& type);
