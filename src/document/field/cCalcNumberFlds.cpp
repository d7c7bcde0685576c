/*
 * Turns a record into one double and that double into text. CalcFld_Calculate_Value calls the
 * virtual CalcNumberFld_Calculate and wraps its result, while Fld_Cpy_Value_To_Str filters out
 * NilD and passes the rest to the virtual CalcNumberFld_Number_Str; the derived classes supply the
 * calculation and, where needed, their own text. CalcFld_Add_ModUpdates registers source fields
 * with the calculation manager. The status builds on percent used and can ask that field directly
 * when no value is stored. Saved values travel as one block, read back into a byte buffer and
 * stored in a single call.
 */
#include "document/field/cCalcNumberFlds.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeinfo>
#include <vector>

#include "core/number/cNumLib.h"
#include "core/stream/cRWBf.h"
#include "core/table/cIB.h"
#include "core/text/cStr.h"
#include "database/buffer/cLRBf.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/field/cDblFld.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/calendar/cWrkCal.h"

namespace {

constexpr UInt kBarsFld_PercentComplete = 16;
constexpr UInt kBarsFld_ResourceCost = 23;
constexpr UInt kBarsFld_FixedCost = 46;
constexpr UInt kBarsFld_PercentUsed = 62;
constexpr UInt kBarsFld_RevisedStartDay = 6, kBarsFld_RevisedStartTime = 7;
constexpr UInt kBarsFld_RevisedFinishDay = 8, kBarsFld_RevisedFinishTime = 9;
constexpr UInt kBarsFld_RevisedDuration = 10;
// Unit names: collection 515, item unit + 78.
constexpr Long kUnitNames = 515;
// Unit 2, for example, takes its name from item 80.
constexpr Long kUnitNameOffset = 78;
constexpr Long kTaskStatusTexts = 678;
// Doubles of the value block.
constexpr Long kValueBytes = 8;

// Asked for every value these fields compute: the document is nearly always of exactly this class.
cVPlnDB* DocumentOf(const cFld* field) {
    // The exact type comparison lets the usual case use a plain static_cast. The dynamic_cast
    // accepts classes derived from cVPlnDB and gives null for a null or different database.
    cDB* db = field->Fld_DB();
    if (db && typeid(*db) == typeid(cVPlnDB)) return static_cast<cVPlnDB*>(db);
    return dynamic_cast<cVPlnDB*>(db);
}

// A flag of 0 or more is the index of a format flag to switch on; a negative one leaves the flags
// as NumLib_NumDispFormat made them.
rFldDisp NumberFormat(Int decimals, Int flag) {
    cNumLib::rNumFormat f = cNumLib::NumLib_NumDispFormat(decimals);
    if (flag >= 0) f.flags[flag] = true;
    return FldDisp_From_NumFormat(f);
}

// NilD, infinities and NaN all become 0, so that sums and comparisons work on ordinary numbers.
Double Or0(Double d) { return d == NilD || !std::isfinite(d) ? 0.0 : d; }

// The buffer takes precedence and the bar number is then not used, which is why callers accept bar
// 0 when they have a buffer.
Double BarDouble(cVPlnDB* db, UInt field, UInt bar, cLRBf* buffer) {
    if (buffer) return buffer->getDouble(kBarsFile, field);
    return db ? db->VPlnDB_Bar_Double(field, bar) : NilD;
}

// Cleared first, so that with neither buffer nor document the caller gets a cleared moment.
void BarMoment(cVPlnDB* db, UInt dayField, UInt timeField, UInt bar, cLRBf* buffer, rMoment& m) {
    m.clear();
    if (buffer)
        buffer->getMoment(kBarsFile, dayField, timeField, m);
    else if (db)
        // What getRevisedStartMoment and getRevisedFinishMoment read, without their virtual calls.
        db->getMoment(bar, kBarsFile, dayField, timeField, m);
}

// Reads the version to move past it; the number itself is dropped, so callers cannot branch on it.
Int GetVersion(cRWBf* stream) {
    Int version = 0;
    return stream->RWBf_Get_Int(version);
}

}  // namespace

// ---- cCalcNumberFld ----

Int cCalcNumberFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cCalcFld::Obj_ApndTo_RWBf(stream);
    if (!err) err = stream->RWBf_Apnd_Int(1);
    return err ? err : FldDisp_NumFormat_ApndTo_RWBf(stream, mFormat);
}

Int cCalcNumberFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cCalcFld::Obj_GetFrom_RWBf(stream);
    if (!err) err = GetVersion(stream);
    return err ? err : FldDisp_NumFormat_GetFrom_RWBf(stream, mFormat);
}

cStr* cCalcNumberFld::Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) {
    if (!out) return out;
    const Double d = Fld_Conv_Val_To_Dbl(value);
    if (d == NilD) {
        out->Str_Cpy("");
        return out;
    }
    return CalcNumberFld_Number_Str(d, format, out);
}

cStr* cCalcNumberFld::CalcNumberFld_Number_Str(Double d, const rFldDisp* format, cStr* out) {
    return Fld_Number_Str(d, format ? *format : mFormat, out);
}

char* cCalcNumberFld::Fld_Disp_SwapStr(char* out) {
    if (out) std::strcpy(out, "!8i");
    return out;
}

Double cCalcNumberFld::Fld_Conv_Val_To_Dbl(const rValue& value) {
    return Fld_Value_Empty(value) ? NilD : Fld_Value_Double(value);
}

// The number goes into a member because its address is handed to rValue, and a local would be gone
// on return. The next conversion by the same field overwrites these bytes.
rValue cCalcNumberFld::Fld_Conv_Dbl_To_Val(Double d) {
    if (d == NilD) return rValue();
    mScratch = d;
    return rValue(&mScratch, 0, kValueBytes);
}

// Reports success in every case; a missing text gives the empty value.
bool cCalcNumberFld::Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp*, rValue* out) {
    const Double d = text ? text->Str_Get_Double() : NilD;
    if (out) *out = Fld_Conv_Dbl_To_Val(d);
    return true;
}

rValue cCalcNumberFld::CalcFld_Calculate_Value(UInt record, bool, cLRBf* buffer) {
    return Fld_Conv_Dbl_To_Val(CalcNumberFld_Calculate(record, buffer));
}

Int cCalcNumberFld::CalcFld_ValBlk_ApndTo_RWBf(cRWBf* stream) {
    const Long n = mValBlks ? mValBlks->IB_Num_Blks() : 0;
    Int err = stream->RWBf_Apnd_Long(n);
    for (Long record = 1; err == 0 && record <= n; ++record) {
        rValue v;
        // No record numbers are written: the place in the sequence is the record number. A record
        // without a value must therefore still write NilD, or all later values would shift by one
        // record.
        Double d = NilD;
        if (CalcFld_Get_Value_ValBlk(UInt(record), false, &v)) d = Fld_Conv_Val_To_Dbl(v);
        err = stream->RWBf_Apnd_Double(d);
    }
    return err;
}

Int cCalcNumberFld::CalcFld_ValBlk_GetFrom_RWBf(cRWBf* stream) {
    Fld_Disp_Val();
    Long n = 0;
    Int err = stream->RWBf_Get_Long(n);
    if (err) return err;
    // Checked before the vectors are sized, so a damaged count cannot ask for memory the stream
    // could not fill. With 80 bytes left, at most 10 values are accepted. Dividing the bytes left
    // avoids an overflow that multiplying n could cause.
    if (n < 0 || n > 65535 || n > stream->RWBf_Bytes_Left() / kValueBytes) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    if (n == 0) return 0;
    // The values gathered, then stored at once: the records' store is made in one piece.
    std::vector<char> bytes(size_t(n) * size_t(kValueBytes));
    // ends[k] is the offset just past record k's bytes, and ends[0] is 0. An empty record adds no
    // bytes and repeats the previous end: the values 5, NilD, 7 give 0, 8, 8, 16.
    std::vector<Long> ends(size_t(n) + 1);
    Long at = 0, record = 0;
    const auto gather = [&](Double d) {
        if (d != NilD) {
            std::memcpy(bytes.data() + at, &d, size_t(kValueBytes));
            at += kValueBytes;
        }
        ends[size_t(++record)] = at;
    };
    // A null result means the block cannot be taken whole, and the else branch reads the doubles
    // one at a time.
    if (const char* loaded = n > 0 ? stream->RWBf_Take_Loaded(n * kValueBytes) : nullptr) {
        // All of them in the loaded block: taken as the reads one by one take them.
        const bool swapped = stream->HasToSwapBytes();
        for (Long k = 0; k < n; ++k) {
            unsigned char b[kValueBytes];
            // Copied bytewise since the loaded block need not be aligned for doubles. The order is
            // reversed while these are still plain bytes, before they are interpreted as a number.
            std::memcpy(b, loaded + k * kValueBytes, sizeof b);
            if (swapped) std::reverse(b, b + kValueBytes);
            Double d;
            std::memcpy(&d, b, sizeof d);
            gather(d);
        }
    } else {
        while (err == 0 && record < n) {
            Double d = NilD;
            if ((err = stream->RWBf_Get_Double(d)) == 0) gather(d);
        }
    }
    // After a failed read, record counts only the values gathered before it: a failure on the
    // third value stores two records, and the error is still returned.
    CalcFld_Store_Values_In_Order(bytes.data(), ends.data(), record);
    return err;
}

// ---- cBarRsrcTotFld ----

cBarRsrcTotFld::cBarRsrcTotFld(UInt totalKind) : mTotalKind(totalKind) {
    mFormat = NumberFormat(2, cNumLib::kFlagCurrency);
}

// Stored form: the computed field's part, then Int version (2), the number format, UInt total
// kind and the three values of the duration display.
Int cBarRsrcTotFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    // Calls cCalcFld's part and not cCalcNumberFld's, which would add a version and number format
    // of its own ahead of the ones written here.
    Int err = cCalcFld::Obj_ApndTo_RWBf(stream);
    if (!err) err = stream->RWBf_Apnd_Int(kVersion);
    if (!err) err = FldDisp_NumFormat_ApndTo_RWBf(stream, mFormat);
    if (!err) err = stream->RWBf_Apnd_UInt(mTotalKind);
    if (!err) err = stream->RWBf_Apnd_Int(mUnit);
    if (!err) err = stream->RWBf_Apnd_Int(mDecimals);
    if (!err) err = stream->RWBf_Apnd_Int(mThird);
    return err;
}

Int cBarRsrcTotFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cCalcFld::Obj_GetFrom_RWBf(stream);
    if (!err) err = GetVersion(stream);
    if (!err) err = FldDisp_NumFormat_GetFrom_RWBf(stream, mFormat);
    // Replaces the kind given to the constructor, and with it the answer of isWorkTotal, which
    // selects the display and field type.
    if (!err) err = stream->RWBf_Get_UInt(mTotalKind);
    if (!err) err = stream->RWBf_Get_Int(mUnit);
    if (!err) err = stream->RWBf_Get_Int(mDecimals);
    if (!err) err = stream->RWBf_Get_Int(mThird);
    return err;
}

char* cBarRsrcTotFld::Fld_Disp_SwapStr(char* out) {
    if (!isWorkTotal()) return cCalcNumberFld::Fld_Disp_SwapStr(out);
    if (out) std::strcpy(out, "iiii");
    return out;
}

// For work totals the display words hold unit, decimals and third value in place of a number
// format. Fld_Set_Dflt_FldDisp takes them back from the same positions, so the two must change
// together.
rFldDisp cBarRsrcTotFld::Fld_Dflt_FldDisp() {
    if (!isWorkTotal()) return mFormat;
    rFldDisp d;
    d.Set_Word(0, mUnit);
    d.Set_Word(1, mDecimals);
    d.Set_Word(2, mThird);
    return d;
}

void cBarRsrcTotFld::Fld_Set_Dflt_FldDisp(rFldDisp format) {
    if (!isWorkTotal()) {
        mFormat = format;
        return;
    }
    mUnit = format.Word(0);
    mDecimals = format.Word(1);
    mThird = format.Word(2);
}

cStr* cBarRsrcTotFld::CalcNumberFld_Number_Str(Double d, const rFldDisp* format, cStr* out) {
    if (!isWorkTotal()) return cCalcNumberFld::CalcNumberFld_Number_Str(d, format, out);
    // Only the decimals word shapes the digits. The unit word affects the column name in
    // Fld_Cpy_Dis_Name and does not convert the number here.
    const Int decimals = format ? format->Word(1) : mDecimals;
    return Fld_Number_Str(d, FldDisp_From_NumFormat(cNumLib::NumLib_NumDispFormat(decimals)), out);
}

cStr* cBarRsrcTotFld::Fld_Cpy_Dis_Name(const rFldDisp* format, cStr* out) {
    if (!out) return out;
    out->Str_Cpy(&Fld_Name());
    // Cost totals have no unit. For work totals a given format wins over the field's own unit, and
    // NilI leaves the name without a suffix; otherwise the unit name follows in parentheses.
    const Int unit = !isWorkTotal() ? NilI : format ? format->Word(0) : mUnit;
    if (unit != NilI) {
        cStr name;
        name.Str_Get_From_XML_StringCollection(kUnitNames, kUnitNameOffset + unit, cStr::kXMLStrings);
        out->Str_Cat(" (");
        out->Str_Cat(&name);
        out->Str_Cat(")");
    }
    return out;
}

void cBarRsrcTotFld::CalcFld_Add_ModUpdates(cDBCalcMgr* manager, UInt file, UInt field) {
    if (!manager) return;
    for (UInt source = 1; source <= 15; ++source)
        manager->DBCalcMgr_Add_ModUpdate(kBarsFile, source, file, field);
}

// The row buffer is ignored because totals come from the assignment store, so record 0 has no
// total even when a buffer is given.
Double cBarRsrcTotFld::CalcNumberFld_Calculate(UInt record, cLRBf*) {
    cVPlnDB* db = DocumentOf(this);
    cAssignDB* store = db ? db->getAssignDB() : nullptr;
    if (record == 0 || !store) return NilD;
    // The store counts work in minutes. NilD is passed through before the conversion, which would
    // otherwise treat the marker as a real amount.
    const auto inWorkUnits = [db](Double minutes) {
        return minutes == NilD ? NilD
                               : db->getUnitsManager().getUnitsFromMinutes(minutes, db->getWorkUnits());
    };
    // Kinds 7 and 8 take the record as a resource, 22 and 23 as a bar.
    switch (mTotalKind) {
    case 8:
        return store->getTotalResourceCost(record);
    case 7:
        return inWorkUnits(store->getResourceWorkMinutes(record));
    case 23:
        return store->getTotalTaskCost(record);
    case 22:
        return inWorkUnits(store->getTaskWorkMinutes(record));
    default:
        return NilD;
    }
}

// ---- cTotalCostCalcFld ----

cTotalCostCalcFld::cTotalCostCalcFld() { mFormat = NumberFormat(2, cNumLib::kFlagCurrency); }

void cTotalCostCalcFld::CalcFld_Add_ModUpdates(cDBCalcMgr* manager, UInt file, UInt field) {
    if (!manager) return;
    manager->DBCalcMgr_Add_ModUpdate(kBarsFile, kBarsFld_ResourceCost, file, field);
    manager->DBCalcMgr_Add_ModUpdate(kBarsFile, kBarsFld_FixedCost, file, field);
}

// An empty part counts as 0: no resource cost and a fixed cost of 150 give 150. Two empty parts
// give 0, not an empty value.
Double cTotalCostCalcFld::CalcNumberFld_Calculate(UInt record, cLRBf* buffer) {
    cVPlnDB* db = DocumentOf(this);
    if (record == 0 && !buffer) return NilD;
    return Or0(BarDouble(db, kBarsFld_ResourceCost, record, buffer)) +
           Or0(BarDouble(db, kBarsFld_FixedCost, record, buffer));
}

// ---- cPercentUsedCalcFld ----

cPercentUsedCalcFld::cPercentUsedCalcFld() { mFormat = NumberFormat(0, cNumLib::kFlagPercent); }

cStr* cPercentUsedCalcFld::CalcNumberFld_Number_Str(Double d, const rFldDisp* format, cStr* out) {
    const cStr none;
    return cNumLib::NumLib_NumStr_From_Double(d, out, true, FldDisp_To_NumFormat(format ? *format : mFormat),
                                              &none, &none, false);
}

void cPercentUsedCalcFld::CalcFld_Add_ModUpdates(cDBCalcMgr* manager, UInt file, UInt field) {
    if (!manager) return;
    for (UInt source : {kBarsFld_RevisedStartDay, kBarsFld_RevisedStartTime, kBarsFld_RevisedFinishDay,
                        kBarsFld_RevisedFinishTime})
        manager->DBCalcMgr_Add_ModUpdate(kBarsFile, source, file, field);
    // The result moves with the document's date even when no bar changes, so the date is
    // registered as a source too.
    manager->DBCalcMgr_Add_ModUpdate(0, kCurrentDateField, file, field);
}

Double cPercentUsedCalcFld::CalcNumberFld_Calculate(UInt record, cLRBf* buffer) {
    cVPlnDB* db = DocumentOf(this);
    if (!db || (record == 0 && !buffer)) return NilD;
    const rMoment now = db->DB_Moment();
    rMoment start, finish;
    BarMoment(db, kBarsFld_RevisedStartDay, kBarsFld_RevisedStartTime, record, buffer, start);
    BarMoment(db, kBarsFld_RevisedFinishDay, kBarsFld_RevisedFinishTime, record, buffer, finish);
    // An empty moment lies before every date.
    if (finish.isEmpty()) finish.clear();
    if (start.isEmpty()) start.clear();
    rMoment at = now;
    if (at.isEmpty()) at.clear();
    // The finish is tested before the start, so a bar whose start and finish both equal the
    // current moment gives 100 and not 0. A cleared finish also ends here.
    if (at >= finish) return 100.0;
    if (at <= start) return 0.0;
    // With a buffer the duration comes from the same row as the two moments, so that all three
    // describe one state of the bar.
    Double duration = buffer ? buffer->getDouble(kBarsFile, kBarsFld_RevisedDuration) : NilD;
    if (!buffer) db->getRevisedDuration(record, duration);
    // A bar of no length is used up as soon as it starts; this also keeps the quotient finite.
    if (duration == NilD || !(duration > 0.0)) return 100.0;
    cWrkCal* calendar = db->getWorkCalendar(Long(record));
    if (!calendar) return NilD;
    // Elapsed time is measured in the calendar's working minutes, then brought to the document's
    // duration units, since the quotient needs both sides in one unit. With 4 units used of a
    // duration of 10, the result is 40.
    const Double minutes = Double(calendar->workMinutesBetween(start, at));
    const Double used = db->getUnitsManager().getUnitsFromMinutes(minutes, db->getDurationUnits());
    return used / duration * 100.0;
}

// ---- cStatusCalcFld ----

// Stored form: the computed field's part, then Int version (1).
Int cStatusCalcFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    // cCalcFld's part is called directly: the cCalcNumberFld form would add a number format, which
    // a status shown as a word does not use.
    Int err = cCalcFld::Obj_ApndTo_RWBf(stream);
    return err ? err : stream->RWBf_Apnd_Int(1);
}

Int cStatusCalcFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cCalcFld::Obj_GetFrom_RWBf(stream);
    return err ? err : GetVersion(stream);
}

// The order of the tests matters, as each relies on the ones before. Complete and used give: 0 and
// 0, status 1; 0 and 30, status 2; 40 and 40, status 3; 60 and 40, status 4; 20 and 40, status 5;
// 100 and 100, status 6.
cStatusCalcFld::TASK_STATUS cStatusCalcFld::getTaskStatus(Double c, Double u) {
    c = Or0(c);
    u = Or0(u);
    if (c == 0.0 && u <= 0.0) return kNotStartedOnSchedule;
    if (c == 0.0) return kNotStartedBehindSchedule;
    // 100 is excluded so that a finished bar whose time is fully used falls through to complete.
    if (c == u && c != 100.0) return kOnSchedule;
    if (c > 0.0 && c < 100.0) return c > u ? kStartedAheadOfSchedule : kStartedBehindSchedule;
    return kComplete;
}

void cStatusCalcFld::getTaskStatusString(Int status, cStr& text) {
    // Fetched once for the life of the program.
    static cStr texts[7];
    static bool loaded = false;
    if (!loaded) {
        // Element 0 stays unused, so that a status is directly the index of its text.
        for (Long n = 1; n <= 6; ++n)
            texts[n].Str_Get_From_XML_StringCollection(kTaskStatusTexts, n, cStr::kXMLStrings);
        loaded = true;
    }
    if (status >= 1 && status <= 6)
        text.Str_Cpy(&texts[status]);
    else
        text.Str_Cpy("");
}

// Accepts the digit as well as the word, so "4" gives 4 whatever the words are. The lowest
// matching status wins.
Int cStatusCalcFld::getTaskStatusEnum(const cStr& text) {
    for (Int n = 1; n <= 6; ++n) {
        cStr s;
        getTaskStatusString(n, s);
        cStr number;
        number.Str_Cat(Long(n));
        if (text.Str_Cmp(&s) == 0 || text.Str_Cmp(&number) == 0) return n;
    }
    return 0;
}

cStr* cStatusCalcFld::CalcNumberFld_Number_Str(Double d, const rFldDisp*, cStr* out) {
    // Converting NaN or an infinity to an integer is undefined, so these are turned away first. A
    // finite number loses its fraction: 3.9 shows the text of status 3.
    if (!std::isfinite(d)) {
        out->Str_Cpy("");
        return out;
    }
    getTaskStatusString(Int(std::trunc(d)), *out);
    return out;
}

// Unknown or missing text is stored as the number 0, not as the empty value; getTaskStatusString
// shows 0 as the empty text.
bool cStatusCalcFld::Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp*, rValue* out) {
    const Int status = text ? getTaskStatusEnum(*text) : 0;
    if (out) *out = Fld_Conv_Dbl_To_Val(Double(status));
    return true;
}

void cStatusCalcFld::CalcFld_Add_ModUpdates(cDBCalcMgr* manager, UInt file, UInt field) {
    if (!manager) return;
    manager->DBCalcMgr_Add_ModUpdate(kBarsFile, kBarsFld_PercentUsed, file, field);
    manager->DBCalcMgr_Add_ModUpdate(kBarsFile, kBarsFld_PercentComplete, file, field);
}

Double cStatusCalcFld::CalcNumberFld_Calculate(UInt record, cLRBf* buffer) {
    cVPlnDB* db = DocumentOf(this);
    if (!db || (record == 0 && !buffer)) return NilD;
    Double c = BarDouble(db, kBarsFld_PercentComplete, record, buffer);
    Double u = BarDouble(db, kBarsFld_PercentUsed, record, buffer);
    // Done only without a buffer: a row's own percent used stands even when empty, and
    // getTaskStatus then counts it as 0.
    if (!buffer && u == NilD) {
        // Percent used is itself computed: ask its field when nothing is stored.
        if (auto* used = dynamic_cast<cPercentUsedCalcFld*>(db->DB_Fld(kBarsFile, kBarsFld_PercentUsed)))
            u = used->CalcNumberFld_Calculate(record, nullptr);
    }
    return Double(getTaskStatus(c, u));
}
