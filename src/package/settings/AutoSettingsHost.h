// The document's view of the application-wide autosave and auto-archive preferences, over
// cAutoSave and cAutoArchive.
#pragma once

#include "document/IAutoSettingsHost.h"

class cAutoSettingsHost : public IAutoSettingsHost {
public:
    bool promptForPropertiesOnSave() override;
    bool autoArchiveOnClose() override;
    Long autoArchiveIntervalTicks() override;
    void autoArchiveLocationPath(cStr& out) override;
    bool initialDefaultLocationPath(cStr& out) override;
    bool nextArchiveFileName(cVPlnDB& document, cStr& name, const cStr& folder) override;
    bool archiveFolderChosenHere(const cStr& folder) override;
    void noteArchiveFolderChosen(const cStr& folder) override;
    // The archive copy gets the document's file info and a copy of its password.
    void copyPackageInfo(IFilePkg& from, IFilePkg& to) override;
};

// The host the package library installs.
cAutoSettingsHost& AutoSettingsHost_Package();
