/*
 * Forwards questions about saving and archiving to the static members of cAutoSave and
 * cAutoArchive, and copies package information between two file packages. The getters that read a
 * static value call the matching Init function first, so callers need no set-up of their own.
 */
#include "package/settings/AutoSettingsHost.h"

#include "core/text/cStr.h"
#include "package/cVPlnDBFilePkg.h"
#include "package/settings/cAutoArchive.h"
#include "package/settings/cAutoSave.h"

bool cAutoSettingsHost::promptForPropertiesOnSave() {
    cAutoSave::AutoSave_Init();
    return cAutoSave::sPromptForPropertiesOnSave;
}

bool cAutoSettingsHost::autoArchiveOnClose() {
    cAutoArchive::AutoArchive_Init();
    return cAutoArchive::sAutoArchiveOnClose;
}

Long cAutoSettingsHost::autoArchiveIntervalTicks() {
    cAutoArchive::AutoArchive_Init();
    return cAutoArchive::sAutoArchiveIntervalTicks;
}

void cAutoSettingsHost::autoArchiveLocationPath(cStr& out) {
    cAutoArchive::AutoArchive_GetAutoArchiveLocationPath(out);
}

bool cAutoSettingsHost::initialDefaultLocationPath(cStr& out) {
    return cAutoArchive::AutoArchive_GetInitialDefaultLocationPath(out);
}

bool cAutoSettingsHost::nextArchiveFileName(cVPlnDB& document, cStr& name, const cStr& folder) {
    return cAutoArchive::AutoArchive_GetNextMangledArchiveFileName(document, name, folder);
}

bool cAutoSettingsHost::archiveFolderChosenHere(const cStr& folder) {
    return cAutoArchive::AutoArchive_FolderWasChosen(folder);
}

void cAutoSettingsHost::noteArchiveFolderChosen(const cStr& folder) {
    cAutoArchive::AutoArchive_NoteChosenFolder(folder);
}

cAutoSettingsHost& AutoSettingsHost_Package() {
    // Constructed on the first call; later calls return the same object, which lives until the
    // program ends.
    static cAutoSettingsHost host;
    return host;
}

void cAutoSettingsHost::copyPackageInfo(IFilePkg& from, IFilePkg& to) {
    // The casts give null for a package of another class. Unless both are cVPlnDBFilePkg, nothing
    // is copied and the caller is not told.
    auto* source = dynamic_cast<cVPlnDBFilePkg*>(&from);
    auto* copy = dynamic_cast<cVPlnDBFilePkg*>(&to);
    if (source && copy) copy->VPlnDBFilePkg_Copy_Info(source);
}
