// The open documents as the background task sees them, in the database manager's position
// order: whether each is changed, its autosave and its automatic archive. The program's own
// answers come from the database manager; tests install theirs.
#pragma once

#include <cstdint>

#include "core/cTypes.h"

class IBackgroundDocuments {
public:
    virtual ~IBackgroundDocuments() = default;
    virtual Long count() = 0;
    // Documents from 1.
    virtual bool isModified(Long i) = 0;
    // False when the save failed.
    virtual bool autoSave(Long i, bool prompt) = 0;
    virtual bool autoArchiveOn(Long i) = 0;
    // Seconds since 1970 of the next archive.
    virtual int64_t nextAutoArchiveTime(Long i) = 0;
    virtual bool autoArchive(Long i) = 0;
};

// Installs the documents (not owned); null goes back to the database manager's.
void BackgroundDocuments_Set(IBackgroundDocuments* documents);
IBackgroundDocuments& BackgroundDocuments();
