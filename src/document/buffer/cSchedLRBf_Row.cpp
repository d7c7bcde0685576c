/*
 * Links the schedule row to the value validators. Typed durations and link text are checked before
 * they reach the row, and the link and resource columns are turned into lists. Each read gives two
 * lists, one from the row's present text and one from the stored bar, so that the two can be
 * compared. The reads need a row whose master is a bar and return false for others.
 */
#include <string>
#include <vector>

#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/field/ResourceNameFieldParser.h"
#include "document/field/cBarRsrcListFld.h"
#include "document/links/LinkFieldParser.h"

namespace {

void ToTyped(const LinkFieldParser::LinkInfoList& list, std::vector<rTypedLink>& out) {
    out.clear();
    out.reserve(list.size());
    for (const auto& l : list) out.push_back(rTypedLink{l.rowId, l.barId, l.linkType, l.lag, l.lagUnit});
}

}  // namespace

IEngineDocument* cSchedLRBf::getEngineDocument() const { return getDB(); }

namespace {

// These two columns hold the links as text; the link tables are the separate fields 57 and 58.
constexpr UInt kPredecessorsColumn = 49;
constexpr UInt kSuccessorsColumn = 50;

// The scheduled, revised and actual durations. setRowDouble and acceptText share this test, so the
// length limit covers the same fields for set values and for typed text.
bool IsBarDuration(UInt field) { return field == 5 || field == 10 || field == 15; }

}  // namespace

bool cSchedLRBf::setBarDuration(UInt field, Double d) { return setDuration(kBarsFile, field, d); }

// Duration fields go through setBarDuration, which keeps the length limit; other fields are
// written directly.
void cSchedLRBf::setRowDouble(UInt field, Double v) {
    if (IsBarDuration(field))
        setBarDuration(field, v);
    else
        setDouble(kBarsFile, field, v);
}

bool cSchedLRBf::acceptText(UInt file, UInt field, const cStr* text) {
    cVPlnDB* db = getDB();
    if (file != kBarsFile || !text || !db) return true;
    if (IsBarDuration(field)) {
        cFld* f = db->DB_Fld(kBarsFile, field);
        rValue value;
        // Text that is no number is the field's own to refuse.
        if (!f || !f->Fld_Conv_Str_To_Value(text, nullptr, &value)) return true;
        // Emptiness is tested before the conversion to a number, so clearing a duration is
        // accepted.
        if (f->Fld_Value_Empty(value) || !db->VPlnDB_Is_Duration_Too_Long(f->Fld_Conv_Val_To_Dbl(value)))
            return true;
        cVPlnDB::VPlnDB_Alert_DurationTooLong();
        // Called just where an alert was shown, to mark the refusal as already explained to the
        // user.
        noteRefusalTold();
        return false;
    }
    if (field == kPredecessorsColumn || field == kSuccessorsColumn) {
        LinkFieldParser::LinkInfoList list;
        Int err = LinkFieldParser::Tokenize(*text, list);
        // Lags are checked only once the text has been split without error, because the list is
        // reliable only then.
        if (err == LinkFieldParser::kErr_None) err = LinkFieldParser::CheckLags(*db, list);
        if (err == LinkFieldParser::kErr_None) return true;
        // Unreadable text is refused without a word (the entry that typed it says so); a lag
        // beyond the range has a reason of its own.
        if (err == LinkFieldParser::kErr_LagTooLong) {
            LinkFieldParser::AlertError(err);
            noteRefusalTold();
        }
        return false;
    }
    return true;
}

UInt cSchedLRBf::getRowRecordID() const { return LRBf_MasterRecID(); }

// The result and the lists mean different things. True with an empty typed list says that the text
// names no links; false says that the text could not be read or the row is no stored or new bar,
// and both lists are then empty.
bool cSchedLRBf::readRowLinks(UInt field, std::vector<rTypedLink>& typed, std::vector<rTypedLink>& stored) {
    typed.clear();
    stored.clear();
    cVPlnDB* db = getDB();
    if (!db || LRBf_MasterFile() != kBarsFile) return false;
    cStr typedText, storedText;
    getValue(kBarsFile, field, nullptr, &typedText);
    // A new bar has record id 0, so its stored list stays empty and its typed links all count as
    // new.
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

// Rebuilds the parser's link from the validator's form, the reverse of ToTyped, so that the unit
// conversion stays with the parser. The calendar is passed on because the conversion takes it into
// account. Without a document the lag is 0.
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

namespace {

// Replaces what out held and keeps the order of the list, as the overload for links does.
void ToTyped(const ResourceNameFieldParser::ResourceInfoList& list, std::vector<rTypedResource>& out) {
    out.clear();
    out.reserve(list.size());
    for (const auto& r : list) out.push_back(rTypedResource{r.name, Int(r.workContour), r.percentEffort});
}

}  // namespace

// Works like readRowLinks, but the stored side is built from the bar's assignments instead of
// being copied from the field.
bool cSchedLRBf::readRowResources(std::vector<rTypedResource>& typed, std::vector<rTypedResource>& stored) {
    typed.clear();
    stored.clear();
    cVPlnDB* db = getDB();
    if (!db || LRBf_MasterFile() != kBarsFile) return false;
    constexpr UInt kResourcesColumn = 21;
    cStr typedText, storedText;
    getValue(kBarsFile, kResourcesColumn, nullptr, &typedText);
    // For a new bar, or a column of another field class, the stored text stays empty.
    if (const UInt bar = getRowRecordID()) {
        // The stored text is the one the bar's assignments give now.
        if (auto* column = dynamic_cast<cBarRsrcListFld*>(db->DB_Fld(kBarsFile, kResourcesColumn)))
            column->BarRsrcListFld_Get_Value(bar, storedText);
    }
    ResourceNameFieldParser::ResourceInfoList typedList, storedList;
    ResourceNameFieldParser::Tokenize(typedText, typedList);
    ResourceNameFieldParser::Tokenize(storedText, storedList);
    ToTyped(typedList, typed);
    ToTyped(storedList, stored);
    return true;
}
