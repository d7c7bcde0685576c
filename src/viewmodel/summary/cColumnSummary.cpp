/*
 * Calculates, stores and draws the statistics shown under a report's columns, and handles the
 * mouse over them. Records live in a table by column id. A calculation runs as Init, Add for each
 * line, End: meanwhile working copies stand in front of the table, and End writes the finished
 * values back. Value options decide which statistics a column shows, and a record that loses its
 * last one is deleted. Recalculated cells carry a changed mark that limits redrawing and is
 * cleared when the cell is drawn. While suspended, no value is added and the cells show asterisks.
 */
#include "viewmodel/summary/cColumnSummary.h"

#include <cmath>

#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"
#include "core/platform/Toolbox.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "graphics/draw/DrawingContext.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/summary/ISummaryEditor.h"
#include "viewmodel/summary/cColSumTbl.h"
#include "viewmodel/summary/rColSumTL.h"
#include "viewmodel/text/TInfoUtils.h"

namespace {

// The labels of the statistics: three forms of each, form 1 the longest.
constexpr Long kColSumLabelStrings = 684;

constexpr UInt kSumBarsFile = 1;
constexpr UInt kSumActivitiesFile = 4;
constexpr UInt kBarActivity = 27;
constexpr UInt kActDisplayData = 1;
constexpr Int kColumnSummaryBarBitSummary = 4;
constexpr Int kBarBitMasterSummary = 16;

// Print order k holds option kPrintOrder[k - 1].
constexpr Int kPrintOrder[6] = {2, 3, 6, 4, 5, 1};

bool ColumnSummaryIsNil(Double d) { return d == NilD || IS_NilD(d); }

bool AnyBit(const Char bits[2]) { return bits[0] != 0 || bits[1] != 0; }

bool IsColSumTbl(const cObj* obj) {
    return obj && obj->ObjectType() == cIB::kObjectType && dynamic_cast<const cIB*>(obj);
}

}  // namespace

// One column's working copy during a calculation. Until the end, tl.stdDev holds the plain sum of
// squares rather than a deviation. summed counts the values that have a number and can be lower
// than tl.count, which for types other than Double also counts values without one.
struct cColumnSummary::CalcCol {
    UInt colID = 0;
    UInt file = 0;
    UInt fld = 0;
    cFld* field = nullptr;
    Int dataType = 0;
    rColSumTL tl;
    // The deviation's sums are taken about the first value (shift): summing squares of the raw
    // values cancels catastrophically when they lie far from 0 (1,000 equal values of 100,000.10
    // gave 0.0084).
    bool running = false;
    Long summed = 0;
    Double shift = 0, sumShifted = 0, sumShiftedSquares = 0;
};

cColumnSummary::cColumnSummary() : mTbl(new cColSumTbl) {}

cColumnSummary::~cColumnSummary() {
    delete mCalc;
    DISP_Obj(mTbl);
}

// Stored form: the object record header, UInt class version (2), then the entry table as a
// complete block-store object (type 15) whose blocks are the 78-byte records.
Int cColumnSummary::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_UInt(kVersion);
    if (err == 0) err = APND_Obj(mTbl, stream);
    return err;
}

// Builds the new table completely before it replaces the old one, so a failed read leaves the
// current entries in place. The block number is the column id, so blocks keep their numbers and
// empty ones are skipped.
Int cColumnSummary::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    UInt version = 0;
    if (err == 0) err = stream->RWBf_Get_UInt(version);
    if (err) return err;
    cObj* read = stream->RWBf_Read_Obj(IsColSumTbl);
    if (!read) {
        err = stream->RWBf_Last_Err();
        return err ? err : RWBf_Err_BadClass;
    }
    auto* blocks = static_cast<cIB*>(read);
    // Column ids are 16-bit and every record is exactly one record long: anything else is damage.
    bool sound = blocks->IB_Num_Blks() <= Long(MaxUI);
    auto* tbl = new cColSumTbl;
    for (Long i = 1; sound && i <= blocks->IB_Num_Blks(); ++i) {
        char* p = nullptr;
        Long len = 0;
        blocks->IB_Get_Blk(i, false, nullptr, &p, &len);
        if (len == 0) continue;
        if (len != kColSumTLSize) {
            W_BUG("cColumnSummary::Obj_GetFrom_RWBf - bad record size", 2, i, len);
            sound = false;
            break;
        }
        tbl->IB_Add_Blk(i, false, p, 0, len);
    }
    DISP_Obj(read);
    if (!sound) {
        DISP_Obj(tbl);
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    if (!stream->Swap_Type_Changes_Nothing(kColSumTLSwap, false)) tbl->IB_Swap_BlkData(stream, kColSumTLSwap);
    DISP_Obj(mTbl);
    mTbl = tbl;
    return 0;
}

// ---- Option numbering ----

Int cColumnSummary::ColSum_Opt_From_Print_Order(Int order) {
    return order >= 1 && order <= 6 ? kPrintOrder[order - 1] : Int(0);
}

// The inverse lookup: option 6 gives place 3, and option 1 comes last at place 6. An unknown
// option gives 0.
Int cColumnSummary::ColSum_Print_Order_From_Opt(Int option) {
    for (Int k = 1; k <= 6; ++k)
        if (kPrintOrder[k - 1] == option) return k;
    return 0;
}

// Tells whether a field's data type can have a statistic. Doubles allow all six, dates and times
// leave out the sum and the deviation, and other types allow just the count. A type of 0 or less
// is read from the field; without a field nothing is allowed.
bool cColumnSummary::ColSum_VDate_Fld_For_Val(cDB* db, UInt file, UInt fld, Int option, cFld* field,
                                              Int type) {
    if (!field && db) field = db->DB_Fld(file, fld);
    if (!field) return false;
    if (type <= 0) type = field->FieldDataType();
    if (option < 1 || option > 6) return false;
    switch (type) {
    case DTyp_Double:
        return true;
    case DTyp_Date:
    case DTyp_Time:
        return option == kOptCount || option == kOptAverage || option == kOptMinimum || option == kOptMaximum;
    default:
        return option == kOptCount;
    }
}

// ---- Records ----

bool cColumnSummary::GetTL(UInt colID, bool create, rColSumTL* out) {
    // An open calculation's copy wins over the table, so callers see the values as far as they
    // have been added.
    if (mCalc)
        if (CalcCol* c = CalcEntry(colID)) {
            if (out) *out = c->tl;
            return true;
        }
    return mTbl->ColSumTbl_GetTL(colID, create, out);
}

// Writes to the working copy as well as the table; otherwise the end of the calculation would put
// the older record back over this change.
void cColumnSummary::PutTL(UInt colID, const rColSumTL& r) {
    if (mCalc)
        if (CalcCol* c = CalcEntry(colID)) c->tl = r;
    mTbl->ColSumTbl_PutTL(colID, r);
}

std::vector<UInt> cColumnSummary::DisplayedColIDs() const {
    std::vector<UInt> ids;
    if (!mSRpt || !mSRpt->SRpt_ColDisTbl()) return ids;
    for (Long r = 1; r <= mSRpt->SRpt_NumRptColumns(); ++r) ids.push_back(mSRpt->SRpt_ColDisTbl_ColID(r));
    return ids;
}

bool cColumnSummary::ColSum_Has_Entry(UInt colID) { return mTbl->ColSumTbl_Has_TL(colID); }

bool cColumnSummary::ColSum_Has_Val_Opt(UInt colID, Int option) {
    rColSumTL r;
    return GetTL(colID, false, &r) && ColSumTL_Bit(r.valOpts, option);
}

bool cColumnSummary::ColSum_Has_Disp_Opt(UInt colID, Int option) {
    rColSumTL r;
    // A column without a record answers as the default record would: display option 1 on, the
    // others off.
    if (!GetTL(colID, false, &r)) return option == 1;
    return ColSumTL_Bit(r.dispOpts, option);
}

// Packs display options 1 and 2 into a number from 0 to 3. Drawing takes 0 as no label and
// otherwise as the first label form to try.
Int cColumnSummary::ColSum_Label_Disp(UInt colID) {
    return Int((ColSum_Has_Disp_Opt(colID, 1) ? 1 : 0) + (ColSum_Has_Disp_Opt(colID, 2) ? 2 : 0));
}

bool cColumnSummary::ColSum_AnyHave_Val_Opt(Int option) {
    for (UInt id : DisplayedColIDs())
        if (ColSum_Has_Val_Opt(id, option)) return true;
    return false;
}

bool cColumnSummary::ColSum_Has_Sums() const {
    for (Long i = 1; i <= mTbl->IB_Num_Blks(); ++i)
        if (mTbl->ColSumTbl_Has_TL(UInt(i))) return true;
    return false;
}

// Switching an option on creates the record when there is none; switching one off never does.
void cColumnSummary::ColSum_Set_Val_Opt(UInt colID, Int option, bool on) {
    rColSumTL r;
    if (option < 1 || option > 16 || !GetTL(colID, on, &r)) return;
    ColSumTL_Set_Bit(r.valOpts, option, on);
    // A record without value options has nothing to show, so it goes together with its font use.
    if (!AnyBit(r.valOpts)) {
        PutTL(colID, r);
        ColSum_Delete(colID);
        return;
    }
    PutTL(colID, r);
}

void cColumnSummary::ColSum_Set_Disp_Opt(UInt colID, Int option, bool on) {
    rColSumTL r;
    if (option < 1 || option > 16 || !GetTL(colID, on, &r)) return;
    ColSumTL_Set_Bit(r.dispOpts, option, on);
    PutTL(colID, r);
    // A display option does not keep a record alive. On a column without value options the record
    // is created, changed and deleted again, so set a value option first.
    if (!AnyBit(r.valOpts)) ColSum_Delete(colID);
}

// The reverse of ColSum_Label_Disp: the bit worth 1 is display option 1 and the bit worth 2 is
// option 2. Style 2 therefore clears option 1 and sets option 2.
void cColumnSummary::ColSum_Set_Label_Disp(UInt colID, Int style) {
    ColSum_Set_Disp_Opt(colID, 1, (style & 1) != 0);
    ColSum_Set_Disp_Opt(colID, 2, (style & 2) != 0);
}

void cColumnSummary::ColSum_Delete(UInt colID) {
    W_Bug("cColumnSummary::ColSum_Delete - deleting this one");
    rColSumTL r;
    if (!mTbl->ColSumTbl_GetTL(colID, false, &r)) return;
    // Only attributes of the summary's own hold a font use; those taken from the column do not.
    if (!EQUAL_TInfo(r.tInfo, NIL_TInfo()) && r.tInfo.font > 0 && mSRpt && mSRpt->SRpt_FontMap())
        mSRpt->SRpt_FontMap()->FontMap_Dec_ID(r.tInfo.font);
    // Emptied rather than removed, because the block number is the column id.
    mTbl->IB_Clr_Blk(colID);
    // Without this the end of an open calculation would write the deleted record back.
    if (mCalc)
        for (size_t k = 0; k < mCalc->size(); ++k)
            if ((*mCalc)[k].colID == colID) {
                mCalc->erase(mCalc->begin() + long(k));
                break;
            }
}

// Follows a change to a field through each displayed column that shows it. Deletion removes the
// summary; modification tests each switched-on option against the field's current type and
// switches off those it no longer allows, which deletes the record if none remains.
void cColumnSummary::ColSum_VDate_For_Mod_Field(UInt file, UInt fld, Int, bool modified, bool deleted) {
    if ((!modified && !deleted) || !mSRpt) return;
    Long from = 1;
    while (Long pos = mSRpt->SRpt_FileID_FldID_DisColNum(file, fld, &from)) {
        const UInt id = mSRpt->SRpt_ColDisTbl_ColID(pos);
        if (ColSum_Has_Entry(id)) {
            if (deleted) {
                ColSum_Delete(id);
            } else {
                for (Int o = 1; o <= 6; ++o)
                    if (ColSum_Has_Val_Opt(id, o))
                        ColSum_Set_Val_Opt(
                            id, o, ColSum_VDate_Fld_For_Val(mSRpt->Rpt_DB(), file, fld, o, nullptr, 0));
            }
        }
        from = pos + 1;
    }
}

// ---- Text attributes ----

bool cColumnSummary::ColSum_Has_TInfo(UInt colID, rTInfo* out) {
    rColSumTL r;
    // Attributes equal to the nil value mean that the summary follows its column; out receives nil
    // then.
    const bool own = GetTL(colID, false, &r) && !EQUAL_TInfo(r.tInfo, NIL_TInfo());
    if (out) *out = own ? r.tInfo : NIL_TInfo();
    return own;
}

rTInfo cColumnSummary::ColSum_Get_TInfo(UInt colID) {
    rTInfo t;
    if (ColSum_Has_TInfo(colID, &t)) return t;
    const Long pos = mSRpt ? mSRpt->SRpt_DisColNum_From_ColID(colID) : 0;
    if (pos > 0) return mSRpt->SRpt_Column_TInfo(pos, 0, 0);
    return Default_TInfo();
}

bool cColumnSummary::ColSum_Set_TInfo(UInt colID, const rTInfo& attrs, cFontMgr*, Int mode) {
    if (colID == 0) return false;
    cFontMap* map = mSRpt ? mSRpt->SRpt_FontMap() : nullptr;
    rTInfo stored;
    ColSum_Has_TInfo(colID, &stored);
    rTInfo cur;
    // The merge moves a font use from the old font to the new, so a summary that followed its
    // column first needs a use of its own. With column font 4 and a change to 7, font 4 gains and
    // loses one and 7 gains one. If the result equals the column's attributes, the use is given
    // back below.
    if (!ColSum_Has_TInfo(colID, &cur)) {
        cur = ColSum_Get_TInfo(colID);
        if (map && cur.font > 0) map->FontMap_Inc_ID(cur.font, map->FontMap_FontNum(cur.font));
    }
    SumHost_Compare_and_Set_TInfo(attrs, &cur, map, mode);
    const Long pos = mSRpt ? mSRpt->SRpt_DisColNum_From_ColID(colID) : 0;
    const rTInfo column = pos > 0 ? mSRpt->SRpt_Column_TInfo(pos, 0, 0) : Default_TInfo();
    if (EQUAL_TInfo(cur, column)) {
        // The summary follows its column again.
        if (map && cur.font > 0) map->FontMap_Dec_ID(cur.font);
        cur = NIL_TInfo();
    }
    rColSumTL r;
    if (!GetTL(colID, true, &r)) {
        W_Bug("cColumnSummary::ColSum_Set_TInfo - aColSumTLPtr == NULL");
        return false;
    }
    r.tInfo = cur;
    PutTL(colID, r);
    if (EQUAL_TInfo(stored, cur)) return false;
    if (mSRpt) {
        mSRpt->SRpt_VDate_HthBotHdgs();
        mSRpt->SRpt_VDate_All_SREs(1, 1);
    }
    return true;
}

// ---- Values ----

cColumnSummary::CalcCol* cColumnSummary::CalcEntry(UInt colID) {
    // The pointer stays valid only until a column is added to or erased from the calculation.
    if (!mCalc) return nullptr;
    for (CalcCol& c : *mCalc)
        if (c.colID == colID) return &c;
    return nullptr;
}

// Recalculates one column, or all displayed ones for id 0. The three steps must run in this order;
// a suspended summary keeps its old values.
void cColumnSummary::ColSum_Calc_Vals(UInt colID) {
    if (mSuspended) return;
    ColSum_Init_Calc(colID);
    const Long n = mSRpt ? mSRpt->SRpt_RecDisTbl_NumLines() : 0;
    for (Long line = 1; line <= n; ++line) ColSum_Add_Val(line, colID);
    ColSum_End_Calc(colID);
}

void cColumnSummary::ColSum_Init_Calc(UInt colID) {
    if (!mCalc) mCalc = new std::vector<CalcCol>;
    std::vector<UInt> ids;
    if (colID == 0)
        ids = DisplayedColIDs();
    else
        ids.push_back(colID);
    cDB* db = mSRpt ? mSRpt->Rpt_DB() : nullptr;
    for (UInt id : ids) {
        rColSumTL r;
        // Columns already being calculated keep their sums, and columns without a record take no
        // part.
        if (CalcEntry(id) || !mTbl->ColSumTbl_GetTL(id, false, &r)) continue;
        CalcCol c;
        c.colID = id;
        mSRpt->SRpt_ColID_FileID_FldID(id, &c.file, &c.fld);
        c.field = db ? db->DB_Fld(c.file, c.fld) : nullptr;
        c.dataType = c.field ? c.field->FieldDataType() : Int(0);
        // Clears the values but keeps the options and text attributes. A nil sum marks that no
        // value has arrived yet.
        r.count = 0;
        r.sum = r.average = r.minimum = r.maximum = r.stdDev = NilD;
        // Option 3 is the changed mark that ColSum_Inval looks for and drawing clears.
        ColSumTL_Set_Bit(r.dispOpts, 3, true);
        c.tl = r;
        c.running = true;
        mCalc->push_back(c);
    }
}

void cColumnSummary::ColSum_Add_Val(Long line, UInt colID) {
    if (!mSRpt || !mSRpt->SRpt_ColDisTbl() || !mSRpt->SRpt_ColTbl() || !mCalc) return;
    const UInt rec = mSRpt->SRpt_RecDisTbl_RecID(line);
    if (rec == 0) return;
    for (size_t k = 0; k < mCalc->size(); ++k) {
        CalcCol& c = (*mCalc)[k];
        if (colID != 0 && c.colID != colID) continue;
        // For the report's own file the line's record is the value's record. A column of another
        // file goes through the records linked to the line, so a line with three linked records
        // can add three values.
        if (c.file == mSRpt->Rpt_FileID()) {
            ProcessInto(c, rec);
            continue;
        }
        cVLT ids(2);
        mSRpt->SRpt_Build_ColID_RevLinkTbl(line, c.colID, &ids);
        for (Long i = 1; i <= ids.mNumLines; ++i) {
            UInt id = 0;
            ids.Get_LData(i, &id);
            if (id != 0) ProcessInto((*mCalc)[k], id);
        }
    }
}

void cColumnSummary::ColSum_Process_Val(UInt file, UInt fld, UInt rec, UInt colID) {
    CalcCol* running = CalcEntry(colID);
    CalcCol c;
    if (running) {
        c = *running;
    } else {
        // Outside a calculation the value adds to the sums the record holds.
        if (!mTbl->ColSumTbl_GetTL(colID, false, &c.tl)) return;
        c.colID = colID;
    }
    if (!running || c.file != file || c.fld != fld) {
        cDB* db = mSRpt ? mSRpt->Rpt_DB() : nullptr;
        c.file = file;
        c.fld = fld;
        c.field = db ? db->DB_Fld(file, fld) : nullptr;
        c.dataType = c.field ? c.field->FieldDataType() : Int(0);
    }
    ProcessInto(c, rec);
    if (running)
        running->tl = c.tl;
    else
        mTbl->ColSumTbl_PutTL(colID, c.tl);
}

void cColumnSummary::ProcessInto(CalcCol& c, UInt rec) {
    cDB* db = mSRpt ? mSRpt->Rpt_DB() : nullptr;
    if (!db || mSuspended || !ColSum_Allow_Process_Val(c.file, c.fld, rec, c.colID)) return;
    if (db->DB_Value_Empty(c.file, c.file, c.fld, rec) || !c.field) return;
    rColSumTL& r = c.tl;
    // Doubles count only when they hold a number, so they wait for the nil test below. Values of
    // other types count as soon as they are not empty.
    if (c.dataType != DTyp_Double) ++r.count;
    const Double x = db->DB_Get_Val_As_Dbl(c.file, c.file, c.fld, rec);
    if (ColumnSummaryIsNil(x)) return;
    if (c.dataType == DTyp_Double) ++r.count;
    if (c.running) {
        if (c.summed++ == 0) c.shift = x;
        const Double d = x - c.shift;
        c.sumShifted += d;
        c.sumShiftedSquares += d * d;
    }
    // A nil sum means this is the first value, which sets the sum and both limits at once; adding
    // to nil would spoil the sum. stdDev collects squares here.
    if (ColumnSummaryIsNil(r.sum)) {
        r.stdDev = x * x;
        r.sum = r.minimum = r.maximum = x;
    } else {
        r.stdDev += x * x;
        r.sum += x;
        if (x < r.minimum) r.minimum = x;
        if (x > r.maximum) r.maximum = x;
    }
}

void cColumnSummary::ColSum_End_Calc(UInt colID) {
    if (!mCalc) return;
    for (CalcCol& c : *mCalc) {
        if (colID != 0 && c.colID != colID) continue;
        rColSumTL& r = c.tl;
        const Double n = Double(r.count);
        // The deviation divides by the number of values less one, so it needs two or more. For
        // 100, 102 and 104 the shift is 100, the shifted sum 6 and the squares 20, giving (20 - 36
        // / 3) / 2 = 4 and a deviation of 2.
        if (r.count > 1 && !ColumnSummaryIsNil(r.sum)) {
            // Rounding can make the variance of values that are nearly equal a little below 0.
            const Double variance =
                c.summed > 1 ? (c.sumShiftedSquares - c.sumShifted * c.sumShifted / Double(c.summed)) /
                                   (Double(c.summed) - 1)
                             : (n * r.stdDev - r.sum * r.sum) / (n * (n - 1));
            r.stdDev = variance > 0 ? std::sqrt(variance) : 0.0;
        } else {
            r.stdDev = NilD;
        }
        r.average = !ColumnSummaryIsNil(r.sum) && r.count > 0 ? r.sum / n : NilD;
        mTbl->ColSumTbl_PutTL(c.colID, r);
    }
    if (colID == 0) {
        mCalc->clear();
    } else {
        for (size_t k = 0; k < mCalc->size(); ++k)
            if ((*mCalc)[k].colID == colID) {
                mCalc->erase(mCalc->begin() + long(k));
                break;
            }
    }
    // Freeing the list ends the calculation: from here on GetTL reads the table again. Other
    // columns still open keep it alive.
    if (mCalc->empty()) {
        delete mCalc;
        mCalc = nullptr;
    }
}

bool cColumnSummary::ColSum_Allow_Process_Val(UInt file, UInt, UInt rec, UInt) {
    cDB* db = mSRpt ? mSRpt->Rpt_DB() : nullptr;
    if (!db) return false;
    // Just the bar file is filtered. A bar must belong to an activity that has display data, and a
    // bar without the summary bit then counts.
    if (file != kSumBarsFile) return true;
    auto* doc = dynamic_cast<cVPlnDB*>(db);
    if (!doc) return false;
    const UInt activity = db->DB_Get_UInt(kSumBarsFile, kSumBarsFile, kBarActivity, rec);
    if (activity == 0) return false;
    auto* data = dynamic_cast<cActData*>(doc->VPlnDB_RecData(kSumActivitiesFile, kActDisplayData, activity));
    if (!data) return false;
    const Int bits = doc->VPlnDB_BarBits(rec);
    if ((bits & kColumnSummaryBarBitSummary) == 0) return true;
    // A summary bar stands for its hidden children only while its activity is collapsed.
    return data->ActData_Collapsed() && (bits & kBarBitMasterSummary) != 0;
}

Double cColumnSummary::ColSum_Get_Val_Dbl(UInt colID, Int option) {
    rColSumTL r;
    // An option that is not switched on gives NilD even when the record holds its value.
    if (option < 1 || option > 6 || !GetTL(colID, false, &r) || !ColSumTL_Bit(r.valOpts, option)) return NilD;
    switch (option) {
    case kOptCount:
        return Double(r.count);
    case kOptSum:
        return r.sum;
    case kOptAverage:
        return r.average;
    case kOptMinimum:
        return r.minimum;
    case kOptMaximum:
        return r.maximum;
    default:
        return r.stdDev;
    }
}

// Gives asterisks while suspended and an empty text when the option is off or has no value. The
// count is formatted as a plain number; the others go through the field and the column's display
// format, so the average of a date column reads as a date.
void cColumnSummary::ColSum_Get_Val_Str(UInt colID, Int option, cStr* out) {
    if (!out) return;
    out->Str_Cpy();
    if (mSuspended) {
        out->Str_Cpy("***");
        return;
    }
    if (!ColSum_Has_Val_Opt(colID, option)) return;
    const Double d = ColSum_Get_Val_Dbl(colID, option);
    if (ColumnSummaryIsNil(d)) return;
    if (option == kOptCount) {
        cNumLib::NumLib_NumStr_From_Double(d, out, true, cNumLib::NumLib_NumDispFormat(0), nullptr, nullptr,
                                           false);
        return;
    }
    rColTL* col = mSRpt ? mSRpt->SRpt_ColID_ColPtr(colID) : nullptr;
    cFld* fld = mSRpt ? mSRpt->SRpt_ColID_Fld(colID) : nullptr;
    if (!col || !fld) {
        W_Bug("cColumnSummary::ColSum_Get_Val_Str - NULL here");
        return;
    }
    fld->Fld_Cpy_Value_To_Str(fld->Fld_Conv_Dbl_To_Val(d), &col->mFldDisp, out);
}

// Resuming lifts the flag first, because the calculation returns at once while it is set;
// suspending sets it last, so a requested recalculation still runs. Redrawing follows the
// recalculation, which marks the cells to redraw.
void cColumnSummary::ColSum_Set_Suspended(bool suspended, bool recalculate, bool redraw) {
    if (suspended == mSuspended) return;
    if (!suspended) mSuspended = false;
    if (recalculate) ColSum_Calc_Vals(0);
    if (redraw) ColSum_Inval(true);
    if (suspended) mSuspended = true;
}

// ---- Geometry ----

Rect cColumnSummary::ColSum_ColSum_ColRect(UInt colID, bool inset, bool flag) {
    Rect r{0, 0, 0, 0};
    const Long pos = mSRpt ? mSRpt->SRpt_DisColNum_From_ColID(colID) : 0;
    if (!mSRE || pos < 1) return r;
    Int left = 0, right = 0;
    if (!mSRE->SRE_Column_LRRect(mSRpt->SRpt_ActCRptCNum_ColNum(pos), flag, &left, &right)) return r;
    // Top and bottom come from the summary's own rectangle, left and right from the column. The
    // result stays all zero without an editor or when the column is not displayed.
    r = mRect;
    r.left = left;
    r.right = right;
    if (inset && !Empty_Rect(r)) INSET_RECT(&r, 1, 1);
    return r;
}

void cColumnSummary::ColSum_Inval(bool onlyChanged) {
    if (!mSRE) return;
    for (UInt id : DisplayedColIDs()) {
        rColSumTL r;
        if (!GetTL(id, false, &r)) continue;
        if (onlyChanged && !ColSumTL_Bit(r.dispOpts, 3)) continue;
        const Rect cell = ColSum_ColSum_ColRect(id, true, false);
        if (!Empty_Rect(cell)) mSRE->invalidateRect(cell);
    }
}

Long cColumnSummary::ColSum_Hth(UInt colID) {
    ZOV::TextLayoutManager* layout = mSRE ? mSRE->asyncTextLayoutManager() : nullptr;
    if (!layout || !mSRpt) return 20;
    Long options = 0;
    for (Int o = 1; o <= 6; ++o) options += ColSum_Has_Val_Opt(colID, o) ? 1 : 0;
    const rCellEInfo info = mSRpt->SRpt_EInfo(*layout, ColSum_Get_TInfo(colID), mSRpt->SRpt_ColID_Fld(colID));
    // Three options at a line height of 14 take (14 + 1) * 3 = 45.
    return (Long(info.lineHeight) + 1) * options;
}

Long cColumnSummary::ColSum_TotHth() {
    if (!mSRpt || !mSRpt->SRpt_ColDisTbl()) {
        W_Bug("cColumnSummary::ColSum_TotHth - thing is nil");
        return 0;
    }
    Long most = 0;
    // All columns share one band, so the tallest decides its height.
    for (UInt id : DisplayedColIDs()) most = std::max(most, ColSum_Hth(id));
    return most;
}

// ---- Drawing ----

void cColumnSummary::ColSum_Draw_Contents(ZOV::DrawingContext& dc, const Rect& cell, const Rect&, UInt colID,
                                          const rTInfo& attrs) {
    rColSumTL r;
    // Drawing brings the cell up to date, so the changed mark is cleared here, before the exits
    // below.
    if (mTbl->ColSumTbl_GetTL(colID, false, &r) && ColSumTL_Bit(r.dispOpts, 3)) {
        ColSumTL_Set_Bit(r.dispOpts, 3, false);
        PutTL(colID, r);
    }
    if (!ColSum_Has_Entry(colID) || !dc.rectangleIntersectsCurrentDrawingArea(ZOV::Rectangle(cell))) return;
    ZOV::TextLayoutManager::StateSaver saved(dc);
    dc.resetBrushState();
    dc.clipToRectangle(ZOV::Rectangle(cell));
    const Int width = Int(cell.right - cell.left);
    if (width < 2) return;
    cFld* fld = mSRpt ? mSRpt->SRpt_ColID_Fld(colID) : nullptr;
    const Int lineHth =
        mSRpt ? mSRpt->SRpt_EInfo(dc, attrs, fld).lineHeight : Int(CALC_EInfo(dc, attrs).lineHeight);
    dc.setFontInfo(attrs);
    const Int style = ColSum_Label_Disp(colID);
    const auto vAlign =
        attrs.vAlign == 1 ? ZOV::kAlignMiddle : (attrs.vAlign == 2 ? ZOV::kAlignBottom : ZOV::kAlignTop);
    const auto hAlign =
        attrs.hAlign < 0 ? ZOV::kAlignLeft : (attrs.hAlign == 0 ? ZOV::kAlignCenter : ZOV::kAlignRight);
    Long top = cell.top;
    for (Int order = 1; order <= 6; ++order) {
        const Int o = ColSum_Opt_From_Print_Order(order);
        if (!ColSum_Has_Val_Opt(colID, o)) continue;
        cStr text;
        ColSum_Get_Val_Str(colID, o, &text);
        if (top > cell.bottom) break;
        const ZOV::Rectangle line(float(cell.left), float(top), float(cell.right), float(top + lineHth));
        if (style == 0) {
            if (text.Str_Length() > 0) dc.drawStringLineWithAlignment(text, line, hAlign, vAlign);
        } else {
            const float valueWidth = text.Str_Length() > 0 ? dc.stringLineWidth(text, 0, 0xFFFFFFFF) : 0.0f;
            // Starts at the form the style asks for and moves to shorter ones until label and
            // value fit side by side; if none fits, the value stands alone. Form 2 of option 3 is
            // string (2 - 1) * 6 + 3 = 9.
            for (Int form = style; form <= 3; ++form) {
                cStr label(kColSumLabelStrings, Long(form - 1) * 6 + o, cStr::kXMLStrings);
                label.Str_Cat(" ");
                if (dc.stringLineWidth(label, 0, 0xFFFFFFFF) + valueWidth <= float(width)) {
                    dc.drawStringLineWithAlignment(label, line, ZOV::kAlignLeft, vAlign);
                    break;
                }
            }
            if (text.Str_Length() > 0) dc.drawStringLineWithAlignment(text, line, ZOV::kAlignRight, vAlign);
        }
        top += lineHth;
    }
}

// ---- Hit testing and the mouse ----

bool cColumnSummary::ColSum_Analyze_Point(Point p, Int mode, rColSumA* hit) {
    if (!mSRE || !mSRpt || !hit || !PT_IN_RECT(p, mRect)) return false;
    *hit = rColSumA();
    hit->mode = mode;
    hit->keyBits = mSRE->SRE_Set_SREA_KeyBits(mode);
    const bool context = SumHost_ContextClick();
    for (UInt id : DisplayedColIDs()) {
        const Rect cell = ColSum_ColSum_ColRect(id, false, false);
        if (Empty_Rect(cell)) continue;
        const bool inRows = p.v >= cell.top && p.v < cell.bottom;
        const bool inCols = p.h >= cell.left && p.h < cell.right;
        // The edges are tested before the body, or the body would take their inner pixels. With a
        // right edge at 200 the resize zone is 198 to 202, so it reaches into the next column, and
        // the earlier column wins there. A context click skips both edges and hits the cell.
        if (!context && inRows && p.h >= cell.right - 2 && p.h <= cell.right + 2) {
            hit->cursor = 501;
            hit->actionType = 3;
        } else if (!context && inCols && p.v >= cell.top - 2 && p.v <= cell.top + 2) {
            hit->cursor = 502;
            hit->actionType = 2;
        } else if (inRows && inCols) {
            hit->cursor = 510;
            hit->actionType = 1;
        } else {
            continue;
        }
        hit->colID = id;
        return true;
    }
    return false;
}

bool cColumnSummary::ColSum_Cursor(Point p) {
    rColSumA hit;
    // Mode 1 takes the modifiers from the keyboard, as no click is involved; the mouse method uses
    // mode 2 for those of the current event.
    const bool in = ColSum_Analyze_Point(p, 1, &hit);
    if (in) SET_CURSOR(hit.cursor);
    return in;
}

bool cColumnSummary::ColSum_Mouse(Point p, UInt modifiers) {
    rColSumA hit;
    if (!ColSum_Analyze_Point(p, 2, &hit)) return false;
    const Long pos = mSRpt->SRpt_DisColNum_From_ColID(UInt(hit.colID));
    switch (hit.actionType) {
    case 3:
        mSRE->SRE_Track_SzRptCol(p, modifiers, 2, 3, mSRpt->SRpt_ActCRptCNum_ColNum(pos));
        break;
    case 2:
        ColSum_Track_SzColSum(p, hit);
        break;
    case 1:
        W_Bug("cColumnSummary::ColSum_Mouse - ATyp_ColSumSel");
        mSRE->SRE_Track_Sel_Item(p, modifiers, 13, pos, 0);
        break;
    default:
        break;
    }
    return true;
}

void cColumnSummary::ColSum_Track_SzColSum(Point p, const rColSumA&) {
    // The summary's height is dragged with the editor's bottom heading height.
    if (mSRE) mSRE->SRE_Track_HeaderHeight(true, p);
}

void cColumnSummary::ColSum_DblClick_SumCell(UInt) {
    if (mSRE) mSRE->SRE_Show_ColumnFormat(5);
}
