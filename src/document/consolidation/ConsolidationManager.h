// The table of sub-project files of a master document: for each file its GUID, where it lies,
// its name and what the last merge carried over. Written inside the document's own section.
#pragma once

#include <list>
#include <map>
#include <string>

#include "core/date/rMoment.h"
#include "core/obj/cObj.h"

class cVPlnDB;

class ConsolidationManager : public cObj {
public:
    static constexpr Int kObjectType = 766;
    static constexpr Int kVersion = 2;

    struct FileInfo {
        std::wstring fileGUID;
        std::wstring path;
        std::wstring name;
        // Record id of the activity that stands for the sub-project; 0 before the first merge.
        Long summaryActivityId = 0;
        Long projectCalendarId = 0;
        rMoment projectStart;
        rMoment projectFinish;

        bool operator==(const FileInfo&) const = default;
    };

    ConsolidationManager() = default;
    ConsolidationManager(const ConsolidationManager&) = delete;
    ConsolidationManager& operator=(const ConsolidationManager&) = delete;

    Int ObjectType() const override;
    // The document's own section: no object record header.
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // Every entry takes the document's own project calendar (sections of version 7 and older).
    void convertToVrl10(cVPlnDB* document);
    // Empties a table whose entry count disagrees with its file order (sections of version 8).
    void issue993Fix(cVPlnDB* document);
    // Empties the table and the order; the flag stays.
    void clear();

    // Adds an entry under its GUID at the end of the file order, or replaces the entry of that
    // GUID in place. False (nothing changed) for the empty GUID or a path another entry has.
    bool insertFile(const std::wstring& guid, const FileInfo& info);
    // Removes the entry and its place in the order; false when the GUID is not held.
    bool eraseFile(const std::wstring& guid);

    bool hasFileGUID(const std::wstring& guid) const { return mFiles.count(guid) != 0; }
    // A sub-project's summary activity carries the file's GUID as its own.
    bool isSummaryActivity(const std::wstring& guid) const { return hasFileGUID(guid); }
    // Case-sensitive.
    bool hasFile(const std::wstring& path) const;
    // False, with info untouched, for a GUID the table does not hold.
    bool getFileInfo(const std::wstring& guid, FileInfo& info) const;
    // Throws VADIZ::cZOVException "ConsolidationManager::getFileInfo: invalid key" for an unknown GUID.
    FileInfo& getFileInfo(const std::wstring& guid);
    // The n-th GUID of the file order, from 1; empty for an n outside 1..getFileCount().
    void getFileGUID(Long n, std::wstring& guid) const;
    Long getFileCount() const { return Long(mFiles.size()); }

    // Add a sub-project file, remove one with the items merged from it, merge one file or all of
    // them into the current document, through the consolidation host.
    void addFile(const std::wstring& path, const std::wstring& name);
    void removeFile(const std::wstring& guid);
    void getUpdate(const std::wstring& guid);
    void getUpdates();

    // Each source file gets a project finish of its own when set.
    bool isSeperateProjects() const { return mSeparateProjects; }
    void setSeperateProjects(bool on) { mSeparateProjects = on; }

    const std::map<std::wstring, FileInfo>& files() const { return mFiles; }
    const std::list<std::wstring>& fileOrder() const { return mOrder; }

private:
    std::map<std::wstring, FileInfo> mFiles;
    std::list<std::wstring> mOrder;
    bool mSeparateProjects = false;
};
