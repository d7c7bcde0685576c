/*
 * Keeps a master document's sub-project files in a map by GUID, with a separate list for their
 * order, and writes and reads both. Inserting, erasing and clearing change the two together, so a
 * GUID gets one place in the order. Reading fills them independently from two counts in the
 * stream, and issue993Fix empties both when their sizes differ. Adding, removing and merging the
 * files themselves is passed on to an installed host, which receives this table.
 */
#include "document/consolidation/ConsolidationManager.h"

#include <iterator>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "document/consolidation/IConsolidationHost.h"

namespace {

// A stored string is at least a UInt version and a Long byte count.
constexpr Long kMinStrBytes = 6;
// Four strings, two Longs and two Moments.
constexpr Long kMinEntryBytes = 4 * kMinStrBytes + 4 + 4 + 6 + 6;

Int AppendWide(cRWBf* stream, const std::wstring& text) {
    cStr s;
    s.Str_Cpy(text);
    return s.Str_ApndTo_RWBf(stream);
}

// On an error text keeps its old value.
Int ReadWide(cRWBf* stream, std::wstring& text) {
    cStr s;
    Int err = s.Str_GetFrom_RWBf(stream);
    if (err) return err;
    s.Str_Get(text);
    return 0;
}

// A count read from the stream: not negative and small enough for the bytes left.
Int ConsolidationManagerCheckCount(cRWBf* stream, Long count, Long minBytesEach) {
    // Dividing the bytes left avoids the overflow that multiplying a huge count could cause. With
    // 100 bytes left and 6 bytes each, 100 / 6 gives 16: a count of 16 passes and 17 is refused
    // before any element is read.
    if (count < 0 || (count > 0 && count > stream->RWBf_Bytes_Left() / minBytesEach)) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    return 0;
}

}  // namespace

Int ConsolidationManager::ObjectType() const { return kObjectType; }

// Stored form (no object header):
//   Int version (2), Bool separate projects, Long n, n strings (the file order),
//   Long m, m entries in GUID order: string key, string GUID, string path, string name,
//   Long summary activity id, Long project calendar id (version 2 on), Moment start,
//   Moment finish.
Int ConsolidationManager::Obj_ApndTo_RWBf(cRWBf* stream) {
    // The current version is written whatever version was read, so the fields below must match
    // that version's layout.
    Int err = stream->RWBf_Apnd_Int(kVersion);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mSeparateProjects)))) return err;
    if ((err = stream->RWBf_Apnd_Long(Long(mOrder.size())))) return err;
    for (const std::wstring& guid : mOrder)
        if ((err = AppendWide(stream, guid))) return err;
    if ((err = stream->RWBf_Apnd_Long(Long(mFiles.size())))) return err;
    for (const auto& [key, info] : mFiles) {
        if ((err = AppendWide(stream, key))) return err;
        // The GUID is stored twice, as key and as field; insertFile makes the two equal.
        if ((err = AppendWide(stream, info.fileGUID))) return err;
        if ((err = AppendWide(stream, info.path))) return err;
        if ((err = AppendWide(stream, info.name))) return err;
        if ((err = stream->RWBf_Apnd_Long(info.summaryActivityId))) return err;
        if ((err = stream->RWBf_Apnd_Long(info.projectCalendarId))) return err;
        if ((err = stream->RWBf_Apnd_Moment(info.projectStart))) return err;
        if ((err = stream->RWBf_Apnd_Moment(info.projectFinish))) return err;
    }
    return 0;
}

// Expects an empty table: GUIDs are appended to the order already held. The first error returns at
// once, and what was read until then stays in the table.
Int ConsolidationManager::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int version = 0;
    Int err = stream->RWBf_Get_Int(version);
    if (err) return err;
    if ((err = stream->RWBf_Get_Bool(mSeparateProjects))) return err;
    Long n = 0;
    if ((err = stream->RWBf_Get_Long(n))) return err;
    if ((err = ConsolidationManagerCheckCount(stream, n, kMinStrBytes))) return err;
    for (Long i = 0; i < n; ++i) {
        std::wstring guid;
        if ((err = ReadWide(stream, guid))) return err;
        mOrder.push_back(std::move(guid));
    }
    Long m = 0;
    if ((err = stream->RWBf_Get_Long(m))) return err;
    // The smallest entry is 4 * 6 + 4 + 4 + 6 + 6 = 44 bytes; before version 2 the calendar id is
    // absent, which leaves 40.
    if ((err = ConsolidationManagerCheckCount(stream, m, kMinEntryBytes - (version >= 2 ? 0 : 4))))
        return err;
    for (Long i = 0; i < m; ++i) {
        std::wstring key;
        FileInfo info;
        if ((err = ReadWide(stream, key))) return err;
        if ((err = ReadWide(stream, info.fileGUID))) return err;
        if ((err = ReadWide(stream, info.path))) return err;
        if ((err = ReadWide(stream, info.name))) return err;
        if ((err = stream->RWBf_Get_Long(info.summaryActivityId))) return err;
        // An older entry keeps the default 0 here until convertToVrl10 fills it in.
        if (version >= 2 && (err = stream->RWBf_Get_Long(info.projectCalendarId))) return err;
        if ((err = stream->RWBf_Get_Moment(info.projectStart))) return err;
        if ((err = stream->RWBf_Get_Moment(info.projectFinish))) return err;
        // A key that occurs twice keeps its last entry, so the map can end up smaller than the
        // count read.
        mFiles[key] = std::move(info);
    }
    return 0;
}

void ConsolidationManager::convertToVrl10(cVPlnDB* document) {
    if (!document) return;
    // The document's own project calendar is the one its calendar table names.
    const Long id = document->getWorkCalendarDB()->getProjectCalendarId();
    // Overwrites the ids already held as well, not just those that are 0.
    for (auto& entry : mFiles) entry.second.projectCalendarId = id;
}

void ConsolidationManager::issue993Fix(cVPlnDB*) {
    // Just the sizes are compared: 3 entries with 2 GUIDs in the order empty both, while equal
    // sizes leave the table alone.
    if (mFiles.size() != mOrder.size()) clear();
}

void ConsolidationManager::clear() {
    mFiles.clear();
    mOrder.clear();
}

bool ConsolidationManager::insertFile(const std::wstring& guid, const FileInfo& info) {
    if (guid.empty()) return false;
    // The entry being replaced is skipped, so it may keep its own path. Empty paths are exempt and
    // may occur in several entries.
    for (const auto& [key, other] : mFiles)
        if (key != guid && other.path == info.path && !info.path.empty()) return false;
    FileInfo stored = info;
    // The key wins over whatever GUID the caller left in info, so key and field agree.
    stored.fileGUID = guid;
    // The second member is true just for a new key; a replaced entry keeps its place and is not
    // listed twice.
    if (mFiles.insert_or_assign(guid, std::move(stored)).second) mOrder.push_back(guid);
    return true;
}

bool ConsolidationManager::eraseFile(const std::wstring& guid) {
    if (mFiles.erase(guid) == 0) return false;
    // Must follow the map's erase, or the sizes would differ and issue993Fix would empty the
    // table.
    mOrder.remove(guid);
    return true;
}

bool ConsolidationManager::hasFile(const std::wstring& path) const {
    // Walks the entries, as the map is keyed by GUID and not by path.
    for (const auto& entry : mFiles)
        if (entry.second.path == path) return true;
    return false;
}

bool ConsolidationManager::getFileInfo(const std::wstring& guid, FileInfo& info) const {
    auto it = mFiles.find(guid);
    if (it == mFiles.end()) return false;
    info = it->second;
    return true;
}

ConsolidationManager::FileInfo& ConsolidationManager::getFileInfo(const std::wstring& guid) {
    auto it = mFiles.find(guid);
    if (it == mFiles.end())
        throw VADIZ::cZOVException("ConsolidationManager::getFileInfo: invalid key", "ConsolidationManager",
                                   __LINE__);
    // The reference stays valid until this entry is erased or the table cleared. Changes made
    // through it bypass insertFile's path check and its setting of the GUID.
    return it->second;
}

void ConsolidationManager::getFileGUID(Long n, std::wstring& guid) const {
    guid.clear();
    if (n < 1 || n > Long(mOrder.size())) return;
    // The list is walked from its front, n - 1 steps: n = 1 gives the first GUID and n = 3 steps
    // twice.
    guid = *std::next(mOrder.begin(), n - 1);
}

namespace {
IConsolidationHost* gConsolidationHost = nullptr;

// Callers must test the result: null means that the operation was logged and is to be skipped.
IConsolidationHost* ConsolidationHostOrLog(const char* operation) {
    if (!gConsolidationHost) W_Bug_Str("ConsolidationManager: no consolidation host for", operation);
    return gConsolidationHost;
}
}  // namespace

// The pointer is kept as given, so the host must live until another one or null is set.
void ConsolidationHost_Set(IConsolidationHost* host) { gConsolidationHost = host; }
IConsolidationHost* ConsolidationHost_Get() { return gConsolidationHost; }

// No result comes back, so a caller that needs to know whether a host is there asks
// ConsolidationHost_Get first.
void ConsolidationManager::addFile(const std::wstring& path, const std::wstring& name) {
    if (IConsolidationHost* host = ConsolidationHostOrLog("addFile")) host->addFile(*this, path, name);
}

void ConsolidationManager::removeFile(const std::wstring& guid) {
    if (IConsolidationHost* host = ConsolidationHostOrLog("removeFile")) host->removeFile(*this, guid);
}

void ConsolidationManager::getUpdate(const std::wstring& guid) {
    if (IConsolidationHost* host = ConsolidationHostOrLog("getUpdate")) host->getUpdate(*this, guid);
}

void ConsolidationManager::getUpdates() {
    if (IConsolidationHost* host = ConsolidationHostOrLog("getUpdates")) host->getUpdates(*this);
}
