#include "document/field/cMultFld.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <typeinfo>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/server/cIDSrv.h"
#include "core/stream/cRWBf.h"
#include "core/table/cIB.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/buffer/cLRBf.h"
#include "database/field/cIntFld.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/detail/RecordWalk.h"
#include "document/field/cUniqueIDFld.h"
#include "document/links/LinkFieldParser.h"
#include "document/links/LinkText.h"
#include "engine/links/rLink.h"

namespace {

constexpr UInt kBarIdFld = 17;
constexpr UInt kMultFldBarPredTblFld = 57;
constexpr UInt kMultFldBarSuccTblFld = 58;
// The fewest bytes of a stored string (its kind and length).
constexpr Long kMinStringBytes = 6;

rValue MultFldTextValue(const std::u16string& text) {
    return text.empty() ? rValue() : rValue(text.data(), 0, Long(text.size() * 2));
}

// The row's value from the row buffer when one is given, else the record's from the database.
rValue RowValue(cVPlnDB* db, UInt field, UInt record, cLRBf* buffer) {
    rValue v;
    if (buffer)
        buffer->getValue(kBarsFile, field, false, v);
    else if (db)
        db->DB_Get_Value(kBarsFile, kBarsFile, field, record, false, v);
    return v;
}

LinkFieldParser::LinkInfo InfoOf(cVPlnDB* db, UInt other, const rLink& link) {
    LinkFieldParser::LinkInfo info;
    UInt activity = 0;
    db->getBarActivityID(other, activity);
    info.rowId = UInt(db->getRowID(activity));
    const Long barId = db->DB_Get_Long(kBarsFile, kBarsFile, kBarIdFld, other);
    info.barId = barId == NilL ? 0 : UInt(barId);
    info.linkType = link.type;
    info.lag = db->getUnitsManager().getUnitsFromMinutes(Double(link.lag), db->getDurationUnits());
    info.lagUnit = LinkFieldParser::kUnit_DocumentDuration;
    return info;
}

void Write(cVPlnDB* db, LinkFieldParser::LinkInfoList& list, cStr& text) {
    std::stable_sort(list.begin(), list.end(), LinkFieldParser::LinkInfoSortFunctor());
    LinkFieldParser::Stringenize(*db, list, text);
}

void PredecessorsText(cVPlnDB* db, const rValue& v, cStr& text) {
    text.Str_Cpy("");
    if (!db) return;
    LinkFieldParser::LinkInfoList list;
    constexpr Long kLine = Long(sizeof(rPredLinkTL));
    for (Long at = 0; v.data && at + kLine <= v.size; at += kLine) {
        rPredLinkTL line;
        std::memcpy(&line, v.bytes() + at, sizeof line);
        if (line.file != kBarsFile || db->isSummaryBar(line.id)) continue;
        list.push_back(InfoOf(db, line.id, line.link));
    }
    Write(db, list, text);
}

void SuccessorsText(cVPlnDB* db, const rValue& v, cStr& text) {
    text.Str_Cpy("");
    if (!db) return;
    LinkFieldParser::LinkInfoList list;
    constexpr Long kLine = Long(sizeof(rSuccLinkTL));
    for (Long at = 0; v.data && at + kLine <= v.size; at += kLine) {
        rSuccLinkTL line;
        std::memcpy(&line, v.bytes() + at, sizeof line);
        if (db->isSummaryBar(line.bar)) continue;
        list.push_back(InfoOf(db, line.bar, line.link));
    }
    Write(db, list, text);
}

Int ApndStr(cRWBf* stream, const std::u16string& s) {
    cStr text;
    text.Str_nCpy(s.data(), Long(s.size()));
    return text.Str_ApndTo_RWBf(stream);
}

// `text` holds the units read: a caller reading many keeps one for all.
Int GetStr(cRWBf* stream, std::u16string& s, cStr& text) {
    const Int err = text.Str_GetFrom_RWBf(stream);
    if (err == 0) LinkText_Units(&text, s);
    return err;
}

Int GetStr(cRWBf* stream, std::u16string& s) {
    cStr text;
    return GetStr(stream, s, text);
}

// Appends to out the units GetStr gives for the string it reads, in the same reads of the
// stream, without a text between them: a field's stored texts, one a bar.
Int AppendStr(cRWBf* stream, std::vector<char>& out) {
    UInt version = 0;
    Long n = 0;
    Int err = stream->RWBf_Get_UInt(version);
    if (err == 0) err = stream->RWBf_Get_Long(n);
    if (err) return err;
    const char* units = stream->RWBf_Take_Loaded(n);
    char* block = nullptr;
    if (!units) {
        if (n >= 1 && n > stream->RWBf_Bytes_Left()) {
            stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
            return RWBf_Err_BadCount;
        }
        block = n >= 1 ? stream->RWBf_Get_Hdl(n) : nullptr;
        if ((err = stream->RWBf_Last_Err())) {
            if (block) DISP_HDL(block);
            return err;
        }
        units = block;
    }
    // Whole UTF-16 units, in the reader's order.
    const Long bytes = units && n >= 1 ? (n & ~Long(1)) : 0;
    const size_t at = out.size();
    out.insert(out.end(), units, units + bytes);
    if (block) DISP_HDL(block);
    if (stream->HasToSwapBytes())
        for (size_t k = at; k + 1 < out.size(); k += 2) std::swap(out[k], out[k + 1]);
    return 0;
}

}  // namespace

// ---- cMultFld ----

cVPlnDB* cMultFld::MultFld_Document() const {
    cDB* db = Fld_DB();
    // Nearly always a schedule document itself, asked once a record: its class is compared
    // before the cast walks the class tree.
    if (db && typeid(*db) == typeid(cVPlnDB)) return static_cast<cVPlnDB*>(db);
    return dynamic_cast<cVPlnDB*>(db);
}

Int cMultFld::FieldDataType() const { return DTyp_Text; }

bool cMultFld::Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp*, rValue* out) {
    LinkText_Units(text, mText);
    if (out) *out = MultFldTextValue(mText);
    return true;
}

cStr* cMultFld::Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp*, cStr* out) {
    if (!out) return out;
    if (!value.data || value.size < 2)
        out->Str_Cpy("");
    else
        out->Str_nCpy(reinterpret_cast<const char16_t*>(value.bytes()), value.size / 2);
    return out;
}

rValue cMultFld::CalcFld_Calculate_Value(UInt record, bool, cLRBf* buffer) {
    mText.clear();
    cStr text;
    MultFld_Calculate_Str(record, text, buffer);
    LinkText_Units(&text, mText);
    return MultFldTextValue(mText);
}

void cMultFld::MultFld_Calculate_Str(UInt, cStr& text, cLRBf*) { text.Str_Cpy(""); }

// Stored form: the computed field's part, then Int version (1).
Int cMultFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cCalcFld::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    mMultVersion = kMultVersion;
    return stream->RWBf_Apnd_Int(mMultVersion);
}

Int cMultFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cCalcFld::Obj_GetFrom_RWBf(stream);
    return err ? err : stream->RWBf_Get_Int(mMultVersion);
}

Int cMultFld::CalcFld_ValBlk_ApndTo_RWBf(cRWBf* stream) {
    if (!MultFld_Keeps_Values()) return 0;
    const Long n = mValBlks ? mValBlks->IB_Num_Blks() : 0;
    Int err = stream->RWBf_Apnd_Long(n);
    std::u16string s;
    for (Long record = 1; err == 0 && record <= n; ++record) {
        rValue v;
        s.clear();
        if (CalcFld_Get_Value_ValBlk(UInt(record), false, &v) && v.data && v.size >= 2)
            s.assign(reinterpret_cast<const char16_t*>(v.bytes()), size_t(v.size / 2));
        err = ApndStr(stream, s);
    }
    return err;
}

Int cMultFld::CalcFld_ValBlk_GetFrom_RWBf(cRWBf* stream) {
    if (!MultFld_Keeps_Values()) return 0;
    Fld_Disp_Val();
    Long n = 0;
    Int err = stream->RWBf_Get_Long(n);
    if (err) return err;
    if (n < 0 || n > 65535 || n > stream->RWBf_Bytes_Left() / kMinStringBytes) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    if (n == 0) return 0;
    // The texts gathered, then stored at once: the records' store is made in one piece.
    std::vector<char> bytes;
    std::vector<Long> ends;
    ends.reserve(size_t(n) + 1);
    ends.push_back(0);
    for (Long record = 1; err == 0 && record <= n; ++record) {
        const size_t at = bytes.size();
        err = AppendStr(stream, bytes);
        if (err) bytes.resize(at);
        ends.push_back(Long(bytes.size()));
    }
    if (err) ends.pop_back();
    CalcFld_Store_Values_In_Order(bytes.data(), ends.data(), Long(ends.size()) - 1);
    return err;
}

// ---- Predecessors and successors ----

// Stored form: the cMultFld part, then Int version (0).
Int PredecessorsListFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cMultFld::Obj_ApndTo_RWBf(stream);
    return err ? err : stream->RWBf_Apnd_Int(0);
}

Int PredecessorsListFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cMultFld::Obj_GetFrom_RWBf(stream);
    Int version = 0;
    return err ? err : stream->RWBf_Get_Int(version);
}

void PredecessorsListFld::MultFld_Calculate_Str(UInt record, cStr& text, cLRBf* buffer) {
    cVPlnDB* db = MultFld_Document();
    PredecessorsText(db, RowValue(db, kMultFldBarPredTblFld, record, buffer), text);
}

void PredecessorsListFld::PredecessorsListFld_Get_Value(UInt bar, cStr& text) {
    MultFld_Calculate_Str(bar, text, nullptr);
}

Int SuccessorsListFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cMultFld::Obj_ApndTo_RWBf(stream);
    return err ? err : stream->RWBf_Apnd_Int(0);
}

Int SuccessorsListFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cMultFld::Obj_GetFrom_RWBf(stream);
    Int version = 0;
    return err ? err : stream->RWBf_Get_Int(version);
}

void SuccessorsListFld::MultFld_Calculate_Str(UInt record, cStr& text, cLRBf* buffer) {
    cVPlnDB* db = MultFld_Document();
    SuccessorsText(db, RowValue(db, kMultFldBarSuccTblFld, record, buffer), text);
}

void SuccessorsListFld::SuccessorsListFld_Get_Value(UInt bar, cStr& text) {
    MultFld_Calculate_Str(bar, text, nullptr);
}

// ---- Link texts of many bars ----

namespace {
constexpr Char kRowUnknown = 3;
}

LinkTextSweep::LinkTextSweep(cVPlnDB& db) : mDb(db), mDurationUnits(db.getDurationUnits()) {
    if (const cFileObj* bars = db.DB_File(kBarsFile)) mOthers.resize(size_t(bars->File_Highest_RecID()) + 1);
}

const LinkTextSweep::Other& LinkTextSweep::other(UInt bar) {
    Other& o = bar < mOthers.size() ? mOthers[bar] : mUncached;
    if (o.known && &o != &mUncached) return o;
    // As PredecessorsText and InfoOf read them.
    o.summary = mDb.isSummaryBar(bar);
    UInt activity = 0;
    mDb.getBarActivityID(bar, activity);
    o.rowId = UInt(mDb.getRowID(activity));
    rValue held;
    const Long barId = mDb.heldBarValue(kBarIdFld, bar, false, held)
                           ? Fld_Value_Long(held)
                           : mDb.DB_Get_Long(kBarsFile, kBarsFile, kBarIdFld, bar);
    o.barId = barId == NilL ? 0 : UInt(barId);
    o.known = true;
    return o;
}

Char LinkTextSweep::rowBars(UInt row) {
    if (row >= mRows.size()) mRows.resize(size_t(row) + 1, kRowUnknown);
    Char& state = mRows[row];
    if (state != kRowUnknown) return state;
    // As Stringenize counts them.
    const UInt activity = mDb.getRowActivityID(row);
    if (activity == 0) return state = 0;
    Long count = 0, bars = 0;
    const rRowItemTL* items = mDb.getActivityItemLines(activity, count);
    for (Long i = 0; items && i < count; ++i)
        if (items[i].file == 1 && !mDb.isSummaryBar(items[i].id)) ++bars;
    return state = bars >= 2 ? 2 : 1;
}

void LinkTextSweep::add(UInt bar, Long type, Long lagMinutes) {
    const Other& o = other(bar);
    if (o.summary) return;
    LinkFieldParser::LinkInfo info;
    info.rowId = o.rowId;
    info.barId = o.barId;
    info.linkType = type;
    info.lag = mDb.getUnitsManager().getUnitsFromMinutes(Double(lagMinutes), mDurationUnits);
    info.lagUnit = LinkFieldParser::kUnit_DocumentDuration;
    mList.push_back(info);
}

rValue LinkTextSweep::Lines(UInt field, UInt bar) const {
    // While the bar fields are held, the held view of the field's blocks gives what the
    // database's read gives.
    rValue v;
    if (!mDb.heldVarValue(kBarsFile, field, bar, v)) v = RowValue(&mDb, field, bar, nullptr);
    return v;
}

rValue LinkTextSweep::predecessors(UInt bar) {
    mList.clear();
    const rValue v = Lines(kMultFldBarPredTblFld, bar);
    constexpr Long kLine = Long(sizeof(rPredLinkTL));
    for (Long at = 0; v.data && at + kLine <= v.size; at += kLine) {
        rPredLinkTL line;
        std::memcpy(&line, v.bytes() + at, sizeof line);
        if (line.file == kBarsFile) add(line.id, line.link.type, line.link.lag);
    }
    return write();
}

rValue LinkTextSweep::successors(UInt bar) {
    mList.clear();
    const rValue v = Lines(kMultFldBarSuccTblFld, bar);
    constexpr Long kLine = Long(sizeof(rSuccLinkTL));
    for (Long at = 0; v.data && at + kLine <= v.size; at += kLine) {
        rSuccLinkTL line;
        std::memcpy(&line, v.bytes() + at, sizeof line);
        add(line.bar, line.link.type, line.link.lag);
    }
    return write();
}

// Write's order and Stringenize's text.
rValue LinkTextSweep::write() {
    // A stable insertion sort: a bar has few links, and a stable order under the same
    // comparison is the one stable_sort gives.
    const LinkFieldParser::LinkInfoSortFunctor before;
    for (size_t k = 1; k < mList.size(); ++k)
        for (size_t j = k; j > 0 && before(mList[j], mList[j - 1]); --j) std::swap(mList[j], mList[j - 1]);
    mText.clear();
    try {
        char digits[64];
        // ASCII characters widened one by one, without the temporary text a widening append makes.
        const auto widen = [&](const char* end) {
            for (const char* c = digits; c != end; ++c) mText.push_back(char16_t(*c));
        };
        const auto number = [&](Long n) { widen(std::to_chars(digits, digits + sizeof digits, n).ptr); };
        for (size_t k = 0; k < mList.size(); ++k) {
            const LinkFieldParser::LinkInfo& link = mList[k];
            if (k > 0) mText += u", ";
            number(link.rowId);
            const Char bars = rowBars(link.rowId);
            if (bars == 0) continue;
            if (bars == 2) {
                mText += u':';
                number(link.barId);
            }
            const Long word = link.linkType >= 2 && link.linkType <= 4 ? link.linkType
                              : link.lag != 0.0                        ? 1
                                                                       : 0;
            if (word != 0) {
                if (mTypeWords[word].empty()) mTypeWords[word] = LinkFieldParser::LinkTypeWord(word);
                mText += mTypeWords[word];
            }
            if (link.lag != 0.0) {
                if (link.lag > 0.0) mText += u'+';
                widen(
                    std::to_chars(digits, digits + sizeof digits, link.lag, std::chars_format::fixed, 2).ptr);
            }
        }
    } catch (...) {
        mText.clear();
    }
    return MultFldTextValue(mText);
}

// ---- Bar id text ----

// Four strings (prefix, two texts, separator), then two Bools.
Int rBarIDTextSettings::Apnd(cRWBf* stream) const {
    Int err = ApndStr(stream, prefix);
    if (err == 0) err = ApndStr(stream, text2);
    if (err == 0) err = ApndStr(stream, text3);
    if (err == 0) err = ApndStr(stream, separator);
    if (err == 0) err = stream->RWBf_Apnd_Bool(Bool(flag1 ? 1 : 0));
    if (err == 0) err = stream->RWBf_Apnd_Bool(Bool(flag2 ? 1 : 0));
    return err;
}

Int rBarIDTextSettings::Get(cRWBf* stream) {
    Int err = GetStr(stream, prefix);
    if (err == 0) err = GetStr(stream, text2);
    if (err == 0) err = GetStr(stream, text3);
    if (err == 0) err = GetStr(stream, separator);
    if (err == 0) err = stream->RWBf_Get_Bool(flag1);
    if (err == 0) err = stream->RWBf_Get_Bool(flag2);
    return err;
}

// Stored form: the cMultFld part, Int version (1), then the settings.
Int cBarRowIDFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cMultFld::Obj_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_Int(kVersion);
    return err ? err : mSettings.Apnd(stream);
}

Int cBarRowIDFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int version = 0;
    Int err = cMultFld::Obj_GetFrom_RWBf(stream);
    if (err == 0) err = stream->RWBf_Get_Int(version);
    return err ? err : mSettings.Get(stream);
}

// The text of MultFld_Calculate_Str, its digits written straight into the value's units: every
// bar's is worked out as a document is read.
rValue cBarRowIDFld::CalcFld_Calculate_Value(UInt record, bool, cLRBf* buffer) {
    mText.clear();
    if (record == 0 && !buffer) return rValue();
    return BarRowIDFld_Text(RowValue(MultFld_Document(), kBarIdFld, record, buffer));
}

// The bar id field looked up once for all the bars, not once a bar.
void cBarRowIDFld::CalcFld_Evaluate_All_Records() {
    cVPlnDB* db = MultFld_Document();
    cFld* ids = db ? db->DB_Fld(kBarsFile, kBarIdFld) : nullptr;
    // Every bar's text is worked out as a document is read, when this field holds none yet and
    // most bars have no id: the ids are then read from their value table where they lie, and
    // only a text is stored. An empty text stored while the field holds none stores nothing (a
    // later bar's empty text clears a block past the last one, which is none), so leaving those
    // out gives the same field.
    // The classes the bar id field is made of read a value from their table as it lies.
    const bool tabled = ids && (typeid(*ids) == typeid(cUniqueIDFld) || typeid(*ids) == typeid(cLIntFld));
    // An id field read without values keeps no table: it reads as an empty one.
    const cVLT noLines(4);
    const cVLT* table = tabled ? static_cast<cFixedFld*>(ids)->FixedFld_ValTbl() : nullptr;
    const cVLT* lines = table ? table : tabled ? &noLines : nullptr;
    cIDSrv* recIDs = mFile ? mFile->File_RecIDs() : nullptr;
    if (mValBlks || !lines || lines->mSizeLine != 4 || !recIDs) {
        CalcFld_Put_All_Records([this, ids](UInt record) {
            mText.clear();
            return BarRowIDFld_Text(ids ? ids->Fld_Get_Value(record, false) : rValue());
        });
        return;
    }
    // The records beyond the table's lines all read the field's empty value: one text for all.
    const Long stored = lines->mNumLines;
    const char* idsAt = lines->mLinesHdl;
    ForEachRecordRun(recIDs, recIDs->mHighID, [&](UInt first, UInt last) {
        Long id = first;
        for (; id <= Long(last) && id <= stored; ++id) {
            // A bar without an id has no text, as most bars.
            Long value;
            std::memcpy(&value, idsAt + (id - 1) * 4, 4);
            if (value == NilL) continue;
            mText.clear();
            const rValue text = BarRowIDFld_Text(rValue(idsAt, (id - 1) * 4, 4));
            if (!Fld_Value_Empty(text)) Fld_Put_Value(UInt(id), text);
        }
        if (id > Long(last)) return;
        mText.clear();
        const rValue text = BarRowIDFld_Text(ids->Fld_Get_Value(UInt(id), false));
        if (Fld_Value_Empty(text)) return;
        for (; id <= Long(last); ++id) Fld_Put_Value(UInt(id), text);
    });
    // Filled text by text: as CalcFld_Put_All_Records leaves its store.
    if (mValBlks) {
        mValBlks->IB_Fit();
        mValBlks->IB_Share_Equal_Blocks();
    }
}

rValue cBarRowIDFld::BarRowIDFld_Text(const rValue& v) {
    if (!v.data || v.size != 4) return rValue();
    Long id = 0;
    std::memcpy(&id, v.bytes(), 4);
    if (id == NilL) return rValue();
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, id).ptr;
    mText.assign(digits, end);
    return MultFldTextValue(mText);
}

void cBarRowIDFld::MultFld_Calculate_Str(UInt record, cStr& text, cLRBf* buffer) {
    text.Str_Cpy("");
    if (record == 0 && !buffer) return;
    const rValue v = RowValue(MultFld_Document(), kBarIdFld, record, buffer);
    if (!v.data || v.size != 4) return;
    Long id = 0;
    std::memcpy(&id, v.bytes(), 4);
    if (id != NilL) text.Str_Cat(id);
}

// ---- Read-only fields of version-9 documents ----

Int cBarLinkCalcFld_deprecatedV9::Obj_ApndTo_RWBf(cRWBf*) {
    W_Bug("cBarLinkCalcFld_deprecatedV9::Obj_ApndTo_RWBf: Tried to write deprecated field.");
    return 0;
}

// The cMultFld part, Int version and, from version 2, the settings.
Int cBarLinkCalcFld_deprecatedV9::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cMultFld::Obj_GetFrom_RWBf(stream);
    if (err == 0) err = stream->RWBf_Get_Int(mVersion9);
    if (err == 0 && mVersion9 >= 2) err = mSettings.Get(stream);
    return err;
}

Int cWBSCalcFld_deprecatedV9::Obj_ApndTo_RWBf(cRWBf*) {
    W_Bug("cWBSCalcFld_deprecatedV9::Obj_ApndTo_RWBf: Tried to write deprecated field.");
    return 0;
}

// The computed field's part (with the value block), then Int version.
Int cWBSCalcFld_deprecatedV9::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cCalcFld::Obj_GetFrom_RWBf(stream);
    return err ? err : stream->RWBf_Get_Int(mVersion9);
}

Int cParentTreeCalcFld_deprecatedV9::Obj_ApndTo_RWBf(cRWBf*) {
    W_Bug("cParentTreeCalcFld_deprecatedV9::Obj_ApndTo_RWBf: Tried to write deprecated field.");
    return 0;
}

Int cParentTreeCalcFld_deprecatedV9::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cCalcFld::Obj_GetFrom_RWBf(stream);
    return err ? err : stream->RWBf_Get_Int(mVersion9);
}
