#include <string>
#include <vector>

#include "core/text/cStr.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/links/LinkFieldParser.h"

namespace {

void ToTyped(const LinkFieldParser::LinkInfoList& list, std::vector<rTypedLink>& out) {
    out.clear();
    out.reserve(list.size());
    for (const auto& l : list) out.push_back(rTypedLink{l.rowId, l.barId, l.linkType, l.lag, l.lagUnit});
}

}  // namespace

IEngineDocument* cSchedLRBf::getEngineDocument() const { return getDB(); }

UInt cSchedLRBf::getRowRecordID() const { return LRBf_MasterRecID(); }

bool cSchedLRBf::readRowLinks(UInt field, std::vector<rTypedLink>& typed, std::vector<rTypedLink>& stored) {
    typed.clear();
    stored.clear();
    cVPlnDB* db = getDB();
    if (!db || LRBf_MasterFile() != kBarsFile) return false;
    cStr typedText, storedText;
    getValue(kBarsFile, field, nullptr, &typedText);
    if (const UInt bar = getRowRecordID())
        db->DB_Cpy_ValueStr(kBarsFile, kBarsFile, field, bar, nullptr, &storedText);
    LinkFieldParser::LinkInfoList typedList, storedList;
    // Unreadable text leaves its list empty: the links named before stay untouched.
    if (LinkFieldParser::Tokenize(typedText, typedList) != LinkFieldParser::kErr_None) return false;
    LinkFieldParser::Tokenize(storedText, storedList);
    ToTyped(typedList, typed);
    ToTyped(storedList, stored);
    return true;
}

Double cSchedLRBf::getLinkLagMinutes(const rTypedLink& link, Long calendarId) {
    cVPlnDB* db = getDB();
    if (!db) return 0.0;
    LinkFieldParser::LinkInfo info;
    info.rowId = link.rowId;
    info.barId = link.barId;
    info.linkType = link.linkType;
    info.lag = link.lag;
    info.lagUnit = link.lagUnit;
    return info.getLagMinutes(*db, calendarId);
}

// The resources text has no reader in the document yet: no entries either way.
bool cSchedLRBf::readRowResources(std::vector<rTypedResource>& typed, std::vector<rTypedResource>& stored) {
    typed.clear();
    stored.clear();
    return false;
}
