// Row ids, line numbers, the parent-tree and WBS texts and the link columns of the schedule view
// model. Every walk over the outline keeps its own stack: a deep or looping outline from a
// damaged file ends the walk, not the program.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "database/field/cCalcFld.h"
#include "database/field/cFld.h"
#include "database/field/cTxtFld.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "document/field/cMultFld.h"
#include "document/outline/cWBSProp.h"
#include "engine/links/rLink.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace {

constexpr UInt kActName = 2;
constexpr UInt kRowsActChildren = 5;
constexpr UInt kActRowID = 10;
constexpr UInt kActLineNum = 11;
constexpr UInt kActWBS = 16;
constexpr UInt kActParentTree = 17;
constexpr UInt kBarPredecessors = 49;
constexpr UInt kBarSuccessors = 50;

// Old-value recording is off for the guard's life, whatever way the walk ends.
class OldValsOff {
public:
    explicit OldValsOff(cVPlnDB* db) : mDB(db), mWas(db->VPlnDB_Recording_OldVals()) {
        mDB->VPlnDB_Activate_OldValMgr(false, false);
    }
    ~OldValsOff() { mDB->VPlnDB_Activate_OldValMgr(mWas, false); }
    OldValsOff(const OldValsOff&) = delete;
    OldValsOff& operator=(const OldValsOff&) = delete;

private:
    cVPlnDB* mDB;
    bool mWas;
};

void Append(std::u16string& out, const cStr& s) {
    const Long n = s.Str_Length();
    const char* units = s.Str_Get_DataPtr();
    if (s.Str_Kind() == cStr::kKindUTF16 && units && n > 0) {
        // The units as they lie, as Str_Chr_At_Pos reads them one by one.
        const size_t at = out.size();
        out.resize(at + size_t(n));
        std::memcpy(out.data() + at, units, size_t(n) * 2);
        return;
    }
    for (Long k = 0; k < n; ++k) out.push_back(char16_t(s.Str_Chr_At_Pos(k)));
}

// Writes a text value only when it differs from the stored one.
void PutText(cVPlnDB* db, cFld* f, UInt rec, const std::u16string& text) {
    const rValue stored = f->Fld_Get_Value(rec, false);
    const Long size = Long(text.size() * 2);
    const Long storedSize = stored.empty() ? 0 : (stored.size & ~Long(1));
    if (storedSize == size &&
        (size == 0 || std::char_traits<char>::compare(
                          stored.bytes(), reinterpret_cast<const char*>(text.data()), size_t(size)) == 0))
        return;
    db->DB_Put_Value(kActivitiesFile, f->Fld_ID(), rec, size ? rValue(text.data(), 0, size) : rValue());
}

// The children of a collapsed activity (activities field 5), copied: numbering writes to the
// activities file. False for an expanded one or one without children.
bool RowsChildren(cVPlnDB* db, UInt act, std::vector<UInt>& kids) {
    kids.clear();
    // The activity's data as the level look-ups take it: known by its class without the cast.
    const cActData* data = db->VPlnDB_ActData(act);
    if (!data || !data->ActData_Collapsed()) return false;
    rValue v;
    db->DB_Get_Value(kActivitiesFile, kActivitiesFile, kRowsActChildren, act, false, v);
    if (v.empty()) return false;
    kids.resize(size_t(v.size / 2));
    if (!kids.empty()) std::memcpy(kids.data(), v.bytes(), kids.size() * 2);
    return !kids.empty();
}

}  // namespace

UInt cSchedSRpt::getActivityID(Long row) const {
    return row >= 1 && row <= Long(mRowIDs.size()) ? mRowIDs[size_t(row - 1)] : 0;
}

Long cSchedSRpt::SchedSRpt_RowID_Of(UInt activity) const {
    return activity < mRowOf.size() ? mRowOf[activity] : 0;
}

bool cSchedSRpt::SRpt_DisColNum_Is_Main(Long r) {
    UInt file = 0, field = 0;
    SRpt_ColDis_FileID_FldID(r, &file, &field);
    return file == kActivitiesFile && field == 2;
}

Long cSchedSRpt::SRpt_Main_DisColNum() {
    Long from = 1;
    return SRpt_FileID_FldID_DisColNum(kActivitiesFile, 2, &from);
}

Long cSchedSRpt::getRowID(Long line) {
    const UInt act = SRpt_RecDisTbl_RecID(line);
    cVPlnDB* db = VPlnDB();
    if (act == 0 || !db) return NilUI;
    return db->DB_Get_Long(kActivitiesFile, kActivitiesFile, kActRowID, act);
}

void cSchedSRpt::renumberRowIDField() {
    cVPlnDB* db = VPlnDB();
    if (!db) return;
    OldValsOff off(db);
    cFld* rowField = db->DB_Fld(kActivitiesFile, kActRowID);
    if (!rowField) return;
    mRowIDs.clear();
    std::fill(mRowOf.begin(), mRowOf.end(), 0);
    Long counter = 0;
    // Numbers one activity; a damaged file may list an activity twice, or a child table may
    // lead back to an ancestor: each activity is numbered once.
    const auto number = [&](UInt act) -> bool {
        if (act == 0) return false;
        if (act >= mRowOf.size()) mRowOf.resize(size_t(act) + 1, 0);
        if (mRowOf[act] != 0) return false;
        mRowIDs.push_back(act);
        mRowOf[act] = ++counter;
        if (db->DB_Get_Long(kActivitiesFile, kActivitiesFile, kActRowID, act) != counter)
            db->DB_Set_Long(kActivitiesFile, kActRowID, act, counter);
        return true;
    };
    // Filtered or sorted: the full outline is the master record order's tree.
    if (mMstrRecDisTbl != mRecDisTbl) {
        RestoreRecordManagerIterator walk(mRestoreRecordManager.records());
        for (const RestoreRecordManager::Record* r = walk.begin(); r; r = walk.next()) number(r->id);
        return;
    }
    struct Frame {
        std::vector<UInt> kids;
        size_t next = 0;
    };
    std::vector<Frame> stack;
    std::vector<UInt> kids;
    const Long lines = SRpt_MstrRecDisTbl_NumLines();
    for (Long line = 1; line <= lines; ++line) {
        const UInt act = SRpt_MstrRecDisTbl_RecID_From_MstrDisLNum(line);
        if (!number(act)) continue;
        if (RowsChildren(db, act, kids)) stack.push_back({kids, 0});
        while (!stack.empty()) {
            Frame& f = stack.back();
            if (f.next >= f.kids.size()) {
                stack.pop_back();
                continue;
            }
            const UInt child = f.kids[f.next++];
            if (number(child) && RowsChildren(db, child, kids)) stack.push_back({kids, 0});
        }
    }
}

void cSchedSRpt::renumberLineNumField() {
    cVPlnDB* db = VPlnDB();
    if (!db) return;
    OldValsOff off(db);
    cFld* lineField = db->DB_Fld(kActivitiesFile, kActLineNum);
    cFileObj* file = db->DB_File(kActivitiesFile);
    if (!lineField || !file) return;
    // The same values as emptying the field and storing every shown line's number, with writes
    // only where a value changes.
    const UInt highest = file->File_Highest_RecID();
    std::vector<Long> lineOf(size_t(highest) + 1, NilL);
    const Long lines = SRpt_RecDisTbl_NumLines();
    for (Long n = 1; n <= lines; ++n)
        if (const UInt rec = SRpt_RecDisTbl_RecID(n); rec != 0 && rec <= highest) lineOf[rec] = n;
    // Counted wider than a record id: a file that holds id 65535 would never end the loop.
    for (Long r = 1; r <= Long(highest); ++r) {
        const UInt rec = UInt(r);
        if (file->File_Record_Free(rec, nullptr)) continue;
        const Long stored = db->DB_Get_Long(kActivitiesFile, kActivitiesFile, kActLineNum, rec);
        if (stored == lineOf[rec]) continue;
        if (lineOf[rec] == NilL)
            db->DB_Put_Value(kActivitiesFile, kActLineNum, rec, rValue());
        else
            db->DB_Set_Long(kActivitiesFile, kActLineNum, rec, lineOf[rec]);
    }
}

void cSchedSRpt::UpdateOutlineTexts(bool parentTree, bool wbs) {
    cVPlnDB* db = VPlnDB();
    if (!db) return;
    OldValsOff off(db);
    if (mRowIDs.empty() || mRowIDs[0] == 0) return;
    cFld* treeField = parentTree ? db->DB_Fld(kActivitiesFile, kActParentTree) : nullptr;
    cFld* wbsField = wbs ? db->DB_Fld(kActivitiesFile, kActWBS) : nullptr;
    cFld* nameField = db->DB_Fld(kActivitiesFile, kActName);
    if (!treeField && !wbsField) return;
    // Names of a text or notes field are copied as their units lie.
    const bool plainNames =
        nameField && (typeid(*nameField) == typeid(cTxtFld) || typeid(*nameField) == typeid(cNoteFld));
    cWBSProp noFormat;
    const cWBSProp& format = mWBSProp ? *mWBSProp : noFormat;

    // One frame per nested walk: the length of its parent texts in the two buffers (a nested
    // walk's parents extend its caller's), its level and its sibling counter.
    struct Frame {
        size_t tree;
        size_t code;
        Int level;
        Long counter;
    };
    std::vector<Frame> stack;
    std::u16string tree, code;
    cStr piece;
    // The separator before each level's part of a code, by level, as the format gives it.
    std::vector<std::u16string> separators;
    std::vector<bool> separated;
    // A name or a number part is written straight into its text, not through `piece`: what the
    // piece would hold after it, for the step that appends the piece as the step before left it.
    enum class Left { kPiece, kName, kNumber } left = Left::kPiece;
    UInt leftAct = 0, leftLevel = 0;
    Long leftNumber = 0;
    const auto holdPiece = [&] {
        if (left == Left::kName)
            nameField->Fld_Cpy_Value_To_Str(nameField->Fld_Get_Value(leftAct, false), nullptr, &piece);
        else if (left == Left::kNumber)
            format.getValue(leftLevel, leftNumber, &piece);
        left = Left::kPiece;
    };
    format.getPrefix(&piece);
    Append(code, piece);
    stack.push_back({0, code.size(), Int(db->VPlnDB_Activity_Level(mRowIDs[0])), 1});
    const Long last = getLastRowID();
    for (Long row = 1;;) {
        const UInt act = getActivityID(row);
        const Frame f = stack.back();
        if (treeField) {
            tree.resize(f.tree);
            if (f.level >= 2) tree.push_back(u':');
            if (plainNames) {
                // A text field's value holds its units as its text copies them.
                const rValue name = nameField->Fld_Get_Value(act, false);
                if (!name.empty() && name.size >= 2) {
                    const size_t at = tree.size();
                    tree.resize(at + size_t(name.size / 2));
                    std::memcpy(tree.data() + at, name.bytes(), size_t(name.size / 2) * 2);
                }
                left = Left::kName;
                leftAct = act;
            } else if (nameField) {
                nameField->Fld_Cpy_Value_To_Str(nameField->Fld_Get_Value(act, false), nullptr, &piece);
                Append(tree, piece);
                left = Left::kPiece;
            }
            PutText(db, treeField, act, tree);
        }
        if (wbsField) {
            code.resize(f.code);
            const UInt valueLevel = UInt(std::max<Int>(f.level, 0));
            // A sequence the format does not know gives no value: the piece is appended as the
            // step before left it, so that step is taken as it is.
            const UInt sequence = format.Get_Sequence(valueLevel);
            const bool valued = sequence >= cWBSProp::kSeq_Numbers && sequence <= cWBSProp::kSeq_Roman;
            if (f.level >= 2 && !valued) {
                format.getSeparator(UInt(f.level - 1), &piece);
                Append(code, piece);
                left = Left::kPiece;
            } else if (f.level >= 2) {
                const size_t at = size_t(f.level - 1);
                if (at >= separators.size()) {
                    separators.resize(at + 1);
                    separated.resize(at + 1, false);
                }
                if (!separated[at]) {
                    format.getSeparator(UInt(f.level - 1), &piece);
                    Append(separators[at], piece);
                    separated[at] = true;
                    left = Left::kPiece;
                }
                code += separators[at];
            }
            if (sequence == cWBSProp::kSeq_Numbers) {
                // The digits of the counter as the format's number text gives them, cut to the
                // level's length.
                char digits[16];
                size_t count = size_t(std::to_chars(digits, digits + sizeof digits, f.counter).ptr - digits);
                if (const ULong limit = format.Get_Length(valueLevel); limit < ULong(MaxL) && count > limit)
                    count = size_t(limit);
                // Widened one by one: a widening append would make a temporary text first.
                for (size_t k = 0; k < count; ++k) code.push_back(char16_t(digits[k]));
                left = Left::kNumber;
                leftLevel = valueLevel;
                leftNumber = f.counter;
            } else {
                if (!valued) holdPiece();
                format.getValue(valueLevel, f.counter, &piece);
                Append(code, piece);
                if (valued) left = Left::kPiece;
            }
            PutText(db, wbsField, act, code);
        }
        if (++row > last) break;
        const UInt next = getActivityID(row);
        if (next == 0) break;
        const Int level = db->VPlnDB_Activity_Level(next);
        if (level > f.level) {
            stack.push_back({tree.size(), code.size(), level, 1});
            continue;
        }
        // A shallower row ends the nested walks deeper than it; the walk it returns to goes on
        // with its next sibling. The outermost walk takes every row that is left.
        while (stack.size() > 1 && level < stack.back().level) stack.pop_back();
        ++stack.back().counter;
    }
}

namespace {

// Writes the bar's link column when the text worked out differs from the stored one: after a
// row moved most of them are as they were.
void SchedSRptRows_UpdateLinkText(cCalcFld* field, UInt bar, const rValue& v, std::vector<char>& made) {
    made.assign(v.bytes(), v.bytes() + (v.empty() ? 0 : v.size));
    const rValue stored = field->Fld_Get_Value(bar, false);
    const Long storedSize = stored.empty() ? 0 : stored.size;
    if (storedSize == Long(made.size()) &&
        (made.empty() || std::memcmp(stored.bytes(), made.data(), made.size()) == 0))
        return;
    field->Fld_Put_Value(bar, made.empty() ? rValue() : rValue(made.data(), 0, Long(made.size())));
}

// The link columns' fields, and the texts of both worked out for the bars of one sweep: by the
// sweep where a field is of the class it knows, else by the field itself.
struct SchedSRptRows_LinkColumns {
    explicit SchedSRptRows_LinkColumns(cVPlnDB& db)
        : sweep(db), fields{dynamic_cast<PredecessorsListFld*>(db.DB_Fld(kBarsFile, kBarPredecessors)),
                            dynamic_cast<SuccessorsListFld*>(db.DB_Fld(kBarsFile, kBarSuccessors))} {}

    void update(Int which, UInt bar) {
        cCalcFld* f = fields[which];
        const bool swept =
            which == 0 ? typeid(*f) == typeid(PredecessorsListFld) : typeid(*f) == typeid(SuccessorsListFld);
        const rValue v = !swept       ? f->CalcFld_Calculate_Value(bar, true, nullptr)
                         : which == 0 ? sweep.predecessors(bar)
                                      : sweep.successors(bar);
        SchedSRptRows_UpdateLinkText(f, bar, v, made);
    }

    LinkTextSweep sweep;
    cCalcFld* fields[2];
    std::vector<char> made;
};

}  // namespace

void cSchedSRpt::updateLinkColumnCalculations() {
    cVPlnDB* db = VPlnDB();
    cFileObj* bars = db ? db->DB_File(kBarsFile) : nullptr;
    if (!bars) return;
    // Every bar's links, bits, activity and row are read: through the lookups a hold makes once.
    struct Held {
        explicit Held(cVPlnDB& d) : db(d) { db.holdBarFields(true); }
        ~Held() { db.holdBarFields(false); }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        cVPlnDB& db;
    } held(*db);
    SchedSRptRows_LinkColumns columns(*db);
    // The bars in use, learnt run by run of free ids rather than asked bar by bar.
    std::vector<unsigned char> inUse;
    db->getBarsInUse(inUse);
    for (Int which = 0; which < 2; ++which) {
        if (!columns.fields[which]) continue;
        for (size_t b = 1; b < inUse.size(); ++b)
            if (inUse[b]) columns.update(which, UInt(b));
    }
}

void cSchedSRpt::updateLinkColumnCalculationsFromRow(Long row) {
    cVPlnDB* db = VPlnDB();
    cFileObj* bars = db ? db->DB_File(kBarsFile) : nullptr;
    if (!bars) return;
    const UInt highest = bars->File_Highest_RecID();
    // A bar's texts name the rows of the bars it is linked to: the bars of the rows from `row`
    // on and every bar linked to one of them.
    std::vector<char> marked(size_t(highest) + 1, 0);
    const auto mark = [&](UInt bar) {
        if (bar != 0 && bar <= highest) marked[bar] = 1;
    };
    for (Long r = std::max<Long>(row, 1); r <= getLastRowID(); ++r) {
        Long count = 0;
        const rRowItemTL* items = db->getActivityItemLines(getActivityID(r), count);
        for (Long i = 0; items && i < count; ++i) {
            if (items[i].file != kBarsFile) continue;
            const UInt bar = items[i].id;
            mark(bar);
            Long links = 0;
            if (const rPredLinkTL* preds = db->getPredecessorLines(bar, links))
                for (Long k = 0; k < links; ++k)
                    if (preds[k].file == kBarsFile) mark(preds[k].id);
            links = 0;
            if (const rSuccLinkTL* succs = db->getSuccessorLines(bar, links))
                for (Long k = 0; k < links; ++k) mark(succs[k].bar);
        }
    }
    SchedSRptRows_LinkColumns columns(*db);
    for (Int which = 0; which < 2; ++which) {
        if (!columns.fields[which]) continue;
        for (UInt bar = 1; bar != 0 && bar <= highest; ++bar)
            if (marked[bar] && !bars->File_Record_Free(bar, nullptr)) columns.update(which, bar);
    }
}
