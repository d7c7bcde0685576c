// What the document needs of the application-wide autosave and auto-archive preferences. The
// document-on-disk library installs the real one at start-up; without a host a document is
// never asked for its properties before a save, archives on close, uses the initial interval,
// and has no archive folder (so it makes no archive copies).
#pragma once

#include "core/cTypes.h"

class IFilePkg;
class cStr;
class cVPlnDB;

class IAutoSettingsHost {
public:
    virtual ~IAutoSettingsHost() = default;

    // Whether the document properties dialog comes before the first save of a document.
    virtual bool promptForPropertiesOnSave() = 0;
    // Whether a document that takes part in archiving is archived when it is closed.
    virtual bool autoArchiveOnClose() = 0;
    // Ticks (1/60 s) between interval archives.
    virtual Long autoArchiveIntervalTicks() = 0;
    // The application's archive folder, a path ending with "/"; empty when it has none.
    virtual void autoArchiveLocationPath(cStr& out) = 0;
    // The archive folder a fresh installation starts with; false (out unchanged) when it
    // cannot be made.
    virtual bool initialDefaultLocationPath(cStr& out) = 0;
    // Changes name (the document's file name) into the next archive name that no item of the
    // folder (a path) has, from the document's next archive count and the current time; false
    // when no free name was found.
    virtual bool nextArchiveFileName(cVPlnDB& document, cStr& name, const cStr& folder) = 0;
    // Whether the user chose this archive folder (a canonical path) on this machine, and noting
    // that they did. A folder read from a document is not trusted until then.
    virtual bool archiveFolderChosenHere(const cStr& folder) = 0;
    virtual void noteArchiveFolderChosen(const cStr& folder) = 0;
    // What the document file package keeps (its password) goes with an archive copy's new
    // package; called before the copy's own file is set, so copying the file info is harmless.
    virtual void copyPackageInfo(IFilePkg& /*from*/, IFilePkg& /*to*/) {}
};

// Installs the host (not owned); null removes it.
void AutoSettingsHost_Set(IAutoSettingsHost* host);
IAutoSettingsHost* AutoSettingsHost_Get();
