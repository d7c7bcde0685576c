/*
 * Keeps the leaders that run from text blocks and pictures to bars or moments, and the link tables
 * between bars, and answers whether a schedule holds such items. Leaders live in two indexes, one
 * for each kind of item, whose lines are the item's record id and hold that item's table; the
 * stream functions write and read such an index. A leader to a bar is also mirrored as one line in
 * the bar's predecessor table, so putting or deleting leaders ends in the link table methods.
 * Those store the raw lines in a bar field and then refresh the matching link text, at once or,
 * while texts are deferred, when VPlnDB_Update_Deferred_Link_Texts is called.
 */
#include <algorithm>
#include <cstring>

#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/file/cFileObj.h"
#include "database/report/cRpt.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "document/detail/RecordWalk.h"
#include "document/items/cLeaderTbl.h"
#include "document/items/rSchdlItem.h"
#include "document/links/cLinkStyle.h"
#include "document/undo/cReLnkTbl.h"
#include "document/undo/cVPlnOldValMgr.h"
#include "engine/links/rLink.h"

using ZOV::RetainPointer;

namespace {

// Names of the link types 1 to 4.
constexpr Long kLinkTypeNames = 666;

constexpr UInt kItemAnchorDateFld = 1;
constexpr UInt kItemAnchorTimeFld = 2;
constexpr UInt kItemRecordFld = 4;
constexpr UInt kBarPredTblFld = 57;
constexpr UInt kBarSuccTblFld = 58;
constexpr UInt kBarPredTextFld = 49;
constexpr UInt kBarSuccTextFld = 50;

// Passed to RWBf_Read_Obj as the test for acceptable objects, which is what lets ReadLeader cast
// the result to cLinkStyle. A null object fails the test.
bool IsLinkStyle(const cObj* obj) { return dynamic_cast<const cLinkStyle*>(obj) != nullptr; }

// The fewest bytes a stored line can take: its presence word; a leader: its style record and kind.
constexpr Long kMinIndexLineBytes = 4;
constexpr Long kMinLeaderBytes = cLinkStyle::kStoredSize + 2;

// Grows a table read line by line so that a damaged count costs no more memory than the lines
// actually read (streams that load block by block cannot tell how many bytes are left).
void GrowFor(cVLT* table, Long line, Long count) {
    if (line <= table->mNumLines) return;
    table->Set_NumLines(std::min<Long>(count, std::max<Long>(16, line > MaxL / 2 ? count : 2 * line)));
}

// A count read from the stream: not negative and each of its lines able to fit in what is left.
Int CheckCount(cRWBf* stream, Long count, Long minLineBytes) {
    // Dividing the bytes left, rather than multiplying the count, keeps a huge count from
    // overflowing. With 40 bytes left and 4 bytes a line, a count of 10 passes and 11 is refused.
    // The error is both set on the stream and returned.
    if (count < 0 || count > stream->RWBf_Bytes_Left() / minLineBytes) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    return 0;
}

Int ApndLeader(cRWBf* stream, const rLeaderTL& line) {
    cLinkStyle fallback;
    // ReadLeader expects a style record in front of each leader, so a leader without a style is
    // written with a default one. The order of the writes here must stay the same as the order of
    // the reads there.
    Int err = (line.style ? line.style : &fallback)->Obj_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_Int(line.kind);
    if (err != 0) return err;
    if (line.kind == kLeader_ToItem) {
        err = stream->RWBf_Apnd_UInt(line.itemType);
        if (err == 0) err = stream->RWBf_Apnd_UInt(line.toItem.target);
        // The value is held unsigned but streamed as an Int; ReadLeader reads it into an Int and
        // casts it back.
        if (err == 0) err = stream->RWBf_Apnd_Int(Int(line.toItem.value));
        if (err == 0) err = stream->RWBf_Apnd_Int(line.toItem.side);
    } else if (line.kind == kLeader_ToMoment) {
        err = stream->RWBf_Apnd_UInt(line.row);
        if (err == 0) err = stream->RWBf_Apnd_Moment(line.moment());
        if (err == 0) err = stream->RWBf_Apnd_Int(line.toMoment.value);
    }
    return err;
}

// Reads one leader into line i of table; the style is put into the line as soon as it is read,
// so the table releases it whatever fails after.
Int ReadLeader(cRWBf* stream, cLeaderTbl* table, Long i) {
    // Line i must already exist; the caller makes it with GrowFor just before. After a failure the
    // line may be only partly filled, and the caller then gives up the whole index.
    rLeaderTL* line = table->Leader(i);
    line->style = static_cast<cLinkStyle*>(stream->RWBf_Read_Obj(IsLinkStyle));
    // The stream's own error is passed on if there is one. Without one, the missing object is
    // reported as a bad class, so a null style never counts as success.
    if (!line->style) return stream->RWBf_Last_Err() != 0 ? stream->RWBf_Last_Err() : RWBf_Err_BadClass;
    Int err = stream->RWBf_Get_Int(line->kind);
    if (err != 0) return err;
    if (line->kind == kLeader_ToItem) {
        Int value = 0;
        err = stream->RWBf_Get_UInt(line->itemType);
        if (err == 0) err = stream->RWBf_Get_UInt(line->toItem.target);
        if (err == 0) err = stream->RWBf_Get_Int(value);
        if (err == 0) err = stream->RWBf_Get_Int(line->toItem.side);
        line->toItem.value = UInt(value);
    } else if (line->kind == kLeader_ToMoment) {
        rMoment m;
        err = stream->RWBf_Get_UInt(line->row);
        if (err == 0) err = stream->RWBf_Get_Moment(m);
        if (err == 0) err = stream->RWBf_Get_Int(line->toMoment.value);
        line->setMoment(m);
    }
    return err;
}

}  // namespace

// Leader index, writer's byte order:
//   Long n, the index's line count; for each line a DataRef (0: no leaders), and for a present
//   table: Long m, then m leaders: the style's object record, Int kind, and then
//     kind 2: UInt item type, UInt target, Int value, Int side
//     kind 1: UInt row, Moment, Int value
//     other kinds: nothing more.
Int cVPlnDB::VPlnDB_Apnd_LeaderIndex(cRWBf* stream, cIOT* index) {
    // A null index is written as a count of 0 and so reads back as an empty index, not as null.
    const Long n = index ? index->mNumLines : 0;
    Int err = stream->RWBf_Apnd_Long(n);
    for (Long i = 1; err == 0 && i <= n; ++i) {
        auto* table = static_cast<cVLT*>(index->Get_Obj(i));
        err = stream->RWBf_Apnd_DataRef(table);
        // For an absent table the 0 reference just written is the whole entry, so nothing may
        // follow it. A table that exists but has no lines is written with a count of 0.
        if (err != 0 || !table) continue;
        err = stream->RWBf_Apnd_Long(table->mNumLines);
        for (Long k = 1; err == 0 && k <= table->mNumLines; ++k) {
            rLeaderTL line;
            table->Get_LData(k, &line);
            err = ApndLeader(stream, line);
        }
    }
    return err;
}

// Returns an index the caller owns, or null with err set. Line numbers are item record ids, so
// absent tables keep their empty line and must not be closed up.
cIOT* cVPlnDB::VPlnDB_Read_LeaderIndex(cRWBf* stream, Int& err) {
    // Held by a RetainPointer until the end, so that the error return lets go of the partly read
    // index.
    auto index = RetainPointer<cIOT>::Adopt(new cIOT);
    Long n = 0;
    err = stream->RWBf_Get_Long(n);
    if (err == 0) err = CheckCount(stream, n, kMinIndexLineBytes);
    for (Long i = 1; err == 0 && i <= n; ++i) {
        GrowFor(index.get(), i, n);
        Long present = 0;
        err = stream->RWBf_Get_DataRef(present);
        if (err != 0 || present == 0) continue;
        auto* table = new cLeaderTbl;
        // The table goes into the index before its leaders are read, so a failure further on
        // leaves it owned by the index instead of by nobody.
        index->Put_Obj(i, table);
        Long m = 0;
        err = stream->RWBf_Get_Long(m);
        if (err == 0) err = CheckCount(stream, m, kMinLeaderBytes);
        for (Long k = 1; err == 0 && k <= m; ++k) {
            GrowFor(table, k, m);
            err = ReadLeader(stream, table, k);
        }
        if (err == 0) table->Set_NumLines(m);
    }
    if (err != 0) return nullptr;
    index->Set_NumLines(n);
    return index.release();
}

// ---- Items ----

namespace {

// Copies the record's raw bytes into item, so T must be a plain struct laid out as stored. A value
// shorter than T is refused, a longer one is cut to T. With a null item it only tells whether a
// record of sufficient size is there.
template <class T>
bool GetItem(const cDB* db, UInt file, UInt id, T* item) {
    rValue v;
    db->DB_Get_Value(file, file, kItemRecordFld, id, false, v);
    if (v.empty() || v.size < Long(sizeof(T))) return false;
    if (item) std::memcpy(item, v.bytes(), sizeof(T));
    return true;
}

}  // namespace

bool cVPlnDB::VPlnDB_Get_TxtItem(UInt id, rTxtItem* item) { return GetItem(this, kTextBlocksFile, id, item); }

bool cVPlnDB::VPlnDB_Get_PictItem(UInt id, rPictItem* item) { return GetItem(this, kPicturesFile, id, item); }

bool cVPlnDB::getItemHeader(UInt file, UInt id, rSchdlItem& header) {
    if (file != kTextBlocksFile && file != kPicturesFile) return false;
    // Only the first bytes of the record are copied, so text block and picture records must both
    // begin with their header.
    return GetItem(this, file, id, &header);
}

// ---- Leaders ----

cVLT* cVPlnDB::VPlnDB_TxtBlkLinkTbl(UInt id) const {
    // The index exists only once it has been needed, so null here simply means no leaders.
    return mTxtBlkLeaders ? static_cast<cVLT*>(mTxtBlkLeaders->Get_Obj(id)) : nullptr;
}

cVLT* cVPlnDB::VPlnDB_PictBlkLinkTbl(UInt id) const {
    return mPictBlkLeaders ? static_cast<cVLT*>(mPictBlkLeaders->Get_Obj(id)) : nullptr;
}

cVLT* cVPlnDB::VPlnDB_BlkLinkTbl(UInt file, UInt id) const {
    if (file == kTextBlocksFile) return VPlnDB_TxtBlkLinkTbl(id);
    if (file == kPicturesFile) return VPlnDB_PictBlkLinkTbl(id);
    return nullptr;
}

namespace {

// Finds the item's table or makes it, and makes the index itself on first use. The index owns the
// table and the caller only borrows it.
cVLT* AddLeaderTable(ZOV::RetainPointer<cIOT>& index, UInt id) {
    if (id == 0) return nullptr;
    if (!index) index = RetainPointer<cIOT>::Adopt(new cIOT);
    if (auto* t = static_cast<cVLT*>(index->Get_Obj(id))) return t;
    auto* t = new cLeaderTbl;
    index->Put_Obj(id, t);
    // Reading the entry back shows whether the index really took the table; if not, the caller
    // gets null.
    return index->Get_Obj(id) == t ? t : nullptr;
}

}  // namespace

cVLT* cVPlnDB::VPlnDB_Add_TxtBlkLinkTbl(UInt id) { return AddLeaderTable(mTxtBlkLeaders, id); }

cVLT* cVPlnDB::VPlnDB_Add_PictBlkLinkTbl(UInt id) { return AddLeaderTable(mPictBlkLeaders, id); }

bool cVPlnDB::VPlnDB_Get_Item_Leader(UInt file, UInt id, Long n, rLeaderTL* leader) {
    const cVLT* t = VPlnDB_BlkLinkTbl(file, id);
    return t && t->Get_LData(n, leader);
}

void cVPlnDB::VPlnDB_Add_BlkLeader(UInt file, UInt id, Long displayLine) {
    if (file != kTextBlocksFile && file != kPicturesFile) return;
    const rMoment anchor(DB_Get_Long(file, file, kItemAnchorDateFld, id),
                         DB_Get_Int(file, file, kItemAnchorTimeFld, id));
    UInt row = 0;
    // The leader starts on the row four lines below the given one, made first when missing.
    if (IDocumentViewModel* vm = VPlnDB_SchedViewModel()) {
        const Long line = displayLine + 4;
        while (vm->lineCount() < line) {
            const Long before = vm->lineCount();
            VPlnDB_Add_Dflt_Record(vm, before + 1, false);
            // If adding a record did not make the list longer, stop, or the loop would never end.
            if (vm->lineCount() <= before) break;
        }
        row = vm->lineRecord(line);
    }
    // Leader number 0 matches no existing line, so this adds a new leader; the null style is
    // replaced by a default one. Without a view model the row stays 0.
    VPlnDB_Put_BlkLeader(file, id, 0, anchor, row, 0, nullptr);
}

// Takes over leader.style in every case, also when it fails, so the caller must not release it
// afterwards. A number from 1 to the line count replaces that leader; any other number adds one.
void cVPlnDB::VPlnDB_Put_BlkLeader(UInt file, UInt id, Long n, const rLeaderTL& leader) {
    ++mEditSerial;
    ++mLayoutSerial;
    cVLT* t = file == kTextBlocksFile ? VPlnDB_Add_TxtBlkLinkTbl(id)
              : file == kPicturesFile ? VPlnDB_Add_PictBlkLinkTbl(id)
                                      : nullptr;
    if (!t) {
        // No table will hold the leader, so its style has to be let go here.
        DISP_Obj(leader.style);
        return;
    }
    UInt replacedBar = 0;
    if (n < 1 || n > t->mNumLines) {
        t->Ins_LDataPtr(0, &leader);
    } else {
        // This points into the table itself, so the old target and style must be dealt with before
        // Put_LDataPtr overwrites the line.
        auto* old = reinterpret_cast<rLeaderTL*>(t->L_Ptr(n));
        if (old->kind == kLeader_ToItem && old->itemType == kLeaderTarget_Bar)
            replacedBar = old->toItem.target;
        // A caller may put a line back with the style it already had; disposing of it then would
        // leave the new line pointing at a dead object.
        if (old->style != leader.style) DISP_Obj(old->style);
        t->Put_LDataPtr(n, &leader);
    }
    // The bar the replaced line led to keeps its mirror only while another leader of the item
    // still leads to it.
    if (replacedBar != 0) VPlnDB_VDate_LFromTbl_For_Unlinked_ItemLeader(replacedBar, file, id);
    // A leader to a bar is mirrored once in the bar's predecessor table.
    if (leader.kind == kLeader_ToItem && leader.itemType == kLeaderTarget_Bar && leader.toItem.target != 0) {
        const UInt bar = leader.toItem.target;
        PredecessorsTable preds;
        getPredecessorsTable(bar, preds);
        // Two leaders from text block 7 to bar 12 share one line in bar 12's table. File and id
        // are both compared, since text block 7 and picture 7 are different items.
        for (Long i = 1; i <= preds.mNumLines; ++i) {
            const rPredLinkTL l = preds.Line(i);
            if (l.file == file && l.id == id) return;
        }
        rPredLinkTL line;
        line.file = file;
        line.id = id;
        preds.Append(line);
        setPredecessorsTable(bar, preds);
    }
}

// Builds a leader to a moment and hands it to the general method, which then owns the style. A
// null style is replaced by a new default one.
void cVPlnDB::VPlnDB_Put_BlkLeader(UInt file, UInt id, Long n, const rMoment& moment, UInt row, Int value,
                                   cLinkStyle* style) {
    rLeaderTL line;
    line.style = style ? style : new cLinkStyle;
    line.kind = kLeader_ToMoment;
    line.row = row;
    line.setMoment(moment);
    line.toMoment.value = value;
    VPlnDB_Put_BlkLeader(file, id, n, line);
}

void cVPlnDB::VPlnDB_Put_BlkLeader(UInt file, UInt id, Long n, UInt targetBar, Int value, Int side,
                                   cLinkStyle* style) {
    rLeaderTL line;
    line.style = style ? style : new cLinkStyle;
    line.kind = kLeader_ToItem;
    line.itemType = kLeaderTarget_Bar;
    line.toItem.target = targetBar;
    line.toItem.value = UInt(value);
    // NilI means the caller names no side, and 2 is used.
    line.toItem.side = side == NilI ? 2 : side;
    VPlnDB_Put_BlkLeader(file, id, n, line);
}

// The steps depend on their order: the undo entry is made while the leader still exists, then the
// line is removed, and only then is the bar's mirror checked, because that check searches the
// item's remaining leaders.
void cVPlnDB::VPlnDB_Delete_BlkLeader(UInt file, UInt id, Long n) {
    ++mEditSerial;
    ++mLayoutSerial;
    cIOT* index = file == kTextBlocksFile ? mTxtBlkLeaders.get()
                  : file == kPicturesFile ? mPictBlkLeaders.get()
                                          : nullptr;
    auto* t = index ? static_cast<cVLT*>(index->Get_Obj(id)) : nullptr;
    if (!t || n < 1 || n > t->mNumLines) return;
    rLeaderTL line;
    // A copy, because the target is still needed after the line, and perhaps the whole table, is
    // gone.
    t->Get_LData(n, &line);
    if (VPlnDB_Recording_OldVals() && mOldValMgr && mOldValMgr->OldValMgr_ReLnkTbl()) {
        // A leader to a moment has no target item, so MaxUI is recorded in place of one.
        const bool toMoment = line.kind == kLeader_ToMoment;
        mOldValMgr->OldValMgr_ReLnkTbl()->ReLnkTbl_AddBlkLeader(
            file, id, toMoment ? MaxUI : line.toItem.target, true, true, toMoment, n);
    }
    DISP_Obj(line.style);
    t->Del_Line(n);
    if (t->mNumLines == 0) {
        // The index keeps its line, null: cleared in place so the index does not shrink.
        std::memset(index->L_Ptr(id), 0, sizeof(cObj*));
        // Lets go of the reference the index held. The entry was cleared first, so the index no
        // longer points at the table, and t must not be used from here on.
        t->release();
    }
    if (line.kind == kLeader_ToItem)
        VPlnDB_VDate_LFromTbl_For_Unlinked_ItemLeader(line.toItem.target, file, id);
    DB_Flag_Mod(true, nullptr);
}

void cVPlnDB::VPlnDB_Delete_BlkLeaders(UInt file, UInt id) {
    ++mEditSerial;
    ++mLayoutSerial;
    // The table is fetched anew each time because deleting its last leader releases it.
    while (const cVLT* t = VPlnDB_BlkLinkTbl(file, id)) {
        // A table can exist without lines, for instance when read from a stream with a count of 0;
        // without this test the loop would not end.
        if (t->mNumLines < 1) break;
        VPlnDB_Delete_BlkLeader(file, id, t->mNumLines);
    }
}

void cVPlnDB::VPlnDB_UnLink_Child_BlkLeaders(UInt file, UInt id, Int itemType, UInt target) {
    const cVLT* t = VPlnDB_BlkLinkTbl(file, id);
    for (Long n = t ? t->mNumLines : 0; n >= 1; --n) {
        t = VPlnDB_BlkLinkTbl(file, id);
        if (!t || n > t->mNumLines) continue;
        rLeaderTL line;
        t->Get_LData(n, &line);
        if (line.kind == kLeader_ToItem && line.itemType == UInt(itemType) && line.toItem.target == target)
            VPlnDB_Delete_BlkLeader(file, id, n);
    }
}

// Call this after the leader has been removed or overwritten; if it were still in the table, the
// search would find it and keep the mirror line.
void cVPlnDB::VPlnDB_VDate_LFromTbl_For_Unlinked_ItemLeader(UInt bar, UInt file, UInt id) {
    if (const cVLT* t = VPlnDB_BlkLinkTbl(file, id)) {
        for (Long n = 1; n <= t->mNumLines; ++n) {
            rLeaderTL line;
            t->Get_LData(n, &line);
            if (line.kind == kLeader_ToItem && line.itemType == kLeaderTarget_Bar &&
                line.toItem.target == bar)
                return;
        }
    }
    PredecessorsTable preds;
    getPredecessorsTable(bar, preds);
    bool removed = false;
    for (Long i = preds.mNumLines; i >= 1; --i) {
        const rPredLinkTL l = preds.Line(i);
        if (l.file == file && l.id == id) {
            preds.Del_Line(i);
            removed = true;
        }
    }
    // Stored only after a real change, which spares the bar a needless write and text refresh.
    if (removed) setPredecessorsTable(bar, preds);
}

// ---- Link tables ----

namespace {

void LoadTable(const cDB* db, UInt field, UInt bar, cVLT& table) {
    rValue v;
    db->DB_Get_Value(kBarsFile, kBarsFile, field, bar, false, v);
    // Emptied first, so a bar without a stored value gives an empty table and not the lines the
    // caller's table had before.
    table.Set_NumLines(0);
    // Bytes that do not fill a whole line are cut off: with lines of 12 bytes, a value of 40 bytes
    // loads 36 of them, as 3 lines.
    if (!v.empty()) table.Set_LinesHdl_Data(v.data, v.offset, v.size - v.size % table.mSizeLine);
}

bool HasLines(const cDB* db, UInt field, UInt bar, Long lineSize) {
    rValue v;
    db->DB_Get_Value(kBarsFile, kBarsFile, field, bar, false, v);
    // Less than one full line counts as none, which agrees with what LoadTable would load.
    return !v.empty() && v.size >= lineSize;
}

}  // namespace

void cVPlnDB::getSuccessorsTable(UInt bar, SuccessorsTable& table) {
    LoadTable(this, kBarSuccTblFld, bar, table);
}

void cVPlnDB::getPredecessorsTable(UInt bar, PredecessorsTable& table) {
    LoadTable(this, kBarPredTblFld, bar, table);
}

namespace {

void UpdateLinkText(cVPlnDB* db, UInt bar, UInt textField) {
    if (IDocumentViewModel* vm = db->VPlnDB_SchedViewModel()) {
        // The text itself is updated before the calculations that depend on it.
        vm->updateCalculationValue(bar, kBarsFile, textField);
        vm->updateCalculationsForModifiedValue(bar, kBarsFile, textField);
    }
}

}  // namespace

// Both link fields are written through here, so the stored table and its text field stay together.
// A null table or one without lines stores an empty value, which is how the clear methods work.
Int cVPlnDB::storeLinkTable(UInt field, UInt textField, UInt bar, const cVLT* table) {
    const Long n = table ? table->mNumLines * table->mSizeLine : 0;
    const Int err = DB_Put_Value(kBarsFile, field, bar, n > 0 ? rValue(table->mLinesHdl, 0, n) : rValue());
    if (!mLinkTextsDeferred) {
        UpdateLinkText(this, bar, textField);
        return err;
    }
    // One bit for each text field of a bar: if both tables of bar 5 change, its mark becomes 3 and
    // two entries are queued. Further changes to bar 5 find their bit set and add nothing.
    const unsigned char mark = textField == kBarPredTextFld ? 1 : 2;
    if (bar >= mDeferredLinkTextMarks.size()) mDeferredLinkTextMarks.resize(size_t(bar) + 1, 0);
    if (!(mDeferredLinkTextMarks[bar] & mark)) {
        mDeferredLinkTextMarks[bar] = static_cast<unsigned char>(mDeferredLinkTextMarks[bar] | mark);
        mDeferredLinkTexts.emplace_back(bar, textField);
    }
    return err;
}

void cVPlnDB::VPlnDB_Update_Deferred_Link_Texts() {
    std::vector<std::pair<UInt, UInt>> left;
    // The queue is taken out and the marks cleared before any text is updated, so a table stored
    // during the updates can be queued afresh without disturbing this loop.
    left.swap(mDeferredLinkTexts);
    mDeferredLinkTextMarks.clear();
    for (const auto& [bar, textField] : left) UpdateLinkText(this, bar, textField);
}

namespace {

bool BarExists(const cDB* db, UInt bar) {
    const cFileObj* bars = db->DB_File(kBarsFile);
    // Ids run from 1 to the highest one given out, and ids in that range may be free again after a
    // deletion, so both tests are needed.
    return bars && bar != 0 && bar <= bars->File_Highest_RecID() && !bars->File_Record_Free(bar, nullptr);
}

}  // namespace

// A line naming the bar itself or a bar that does not exist refuses the whole table: storing it
// would link to nothing, or to whatever bar takes that id next.
Int cVPlnDB::setSuccessorsTable(UInt bar, const SuccessorsTable& table) {
    // The lines are all checked before anything is stored, so a refused table leaves the old one
    // as it was.
    for (Long i = 1; i <= table.mNumLines; ++i) {
        const UInt other = table.Line(i).bar;
        if (other == bar || !BarExists(this, other)) return kErr_BadLink;
    }
    return storeLinkTable(kBarSuccTblFld, kBarSuccTextFld, bar, &table);
}

Int cVPlnDB::setPredecessorsTable(UInt bar, const PredecessorsTable& table) {
    for (Long i = 1; i <= table.mNumLines; ++i) {
        const rPredLinkTL l = table.Line(i);
        // Only lines that name bars are checked. Lines from the text block or picture file mirror
        // leaders, and their ids count in another file: text block 12 in the table of bar 12 is no
        // link to itself.
        if (l.file == kBarsFile && (l.id == bar || !BarExists(this, l.id))) return kErr_BadLink;
    }
    return storeLinkTable(kBarPredTblFld, kBarPredTextFld, bar, &table);
}

Int cVPlnDB::clearSuccessorsTable(UInt bar) {
    return storeLinkTable(kBarSuccTblFld, kBarSuccTextFld, bar, nullptr);
}

Int cVPlnDB::clearPredecessorsTable(UInt bar) {
    return storeLinkTable(kBarPredTblFld, kBarPredTextFld, bar, nullptr);
}

bool cVPlnDB::hasSuccessors(UInt bar) {
    return HasLines(this, kBarSuccTblFld, bar, Long(sizeof(rSuccLinkTL)));
}

bool cVPlnDB::hasPredecessors(UInt bar) {
    return HasLines(this, kBarPredTblFld, bar, Long(sizeof(rPredLinkTL)));
}

// Column 1 gives the name of the link type, 2 the lag and 3 the duration, both converted from
// minutes to the document's duration units. Another column or a type out of range leaves the text
// empty.
void cVPlnDB::VPlnDB_Str_From_SuccTL(cStr* out, const rSuccLinkTL& line, Int column) {
    if (!out) return;
    out->Str_Cpy("");
    if (column == 1) {
        if (line.link.type >= kLink_FinishToStart && line.link.type <= kLink_StartToFinish)
            *out = cStr(kLinkTypeNames, line.link.type, cStr::kXMLStrings);
    } else if (column == 2 || column == 3) {
        const Long minutes = column == 2 ? line.link.lag : line.link.duration;
        // A link the last pass left out has no duration to show.
        if (column == 3 && minutes == kNoLinkDuration) return;
        out->Str_Cpy_Double(mUnits.getUnitsFromMinutes(Double(minutes), getDurationUnits()), 2, false, false);
    }
}

// ---- Queries ----

bool cVPlnDB::VPlnDB_Sched_Has_Links(Int) {
    // Successors are tested because predecessor tables also hold the mirror lines of leaders, so a
    // bar reached only by a leader would look linked.
    return AnyRecord(this, kBarsFile, [this](UInt bar) { return hasSuccessors(bar); });
}

bool cVPlnDB::VPlnDB_Sched_Has_TBlocks(Int kind) {
    return AnyRecord(this, kTextBlocksFile, [&](UInt id) {
        rTxtItem item;
        return VPlnDB_Get_TxtItem(id, &item) && item.header.placement == kind;
    });
}

namespace {

template <class Test>
bool AnyPicture(cVPlnDB* db, Int kind, Test test) {
    // A picture whose record cannot be read counts as no match, and test sees only pictures with
    // the wanted placement.
    return AnyRecord(db, kPicturesFile, [&](UInt id) {
        rPictItem item;
        return db->VPlnDB_Get_PictItem(id, &item) && item.header.placement == kind && test(item);
    });
}

}  // namespace

bool cVPlnDB::VPlnDB_Sched_Has_Picts(Int kind) {
    return AnyPicture(this, kind, [](const rPictItem&) { return true; });
}

bool cVPlnDB::VPlnDB_Sched_Has_Legends(Int kind) {
    return AnyPicture(this, kind, [](const rPictItem& p) { return p.kind == kPict_Composite; });
}

// The picture kind is signed as stored: platform pictures and composites are negative, embedded
// objects positive.
bool cVPlnDB::VPlnDB_Sched_Has_OLE(Int kind) {
    return AnyPicture(this, kind, [](const rPictItem& p) { return Int(p.kind) > 0; });
}

bool cVPlnDB::VPlnDB_Sched_Has_Pointers(Int) {
    auto hasLeaders = [this](UInt file) {
        return AnyRecord(this, file, [&](UInt id) {
            const cVLT* t = VPlnDB_BlkLinkTbl(file, id);
            // The line count matters as well as the table, since an index read from a stream may
            // hold tables without leaders.
            return t && t->mNumLines > 0;
        });
    };
    return hasLeaders(kTextBlocksFile) || hasLeaders(kPicturesFile);
}

bool cVPlnDB::VPlnDB_Sched_Has_Items() {
    const cFileObj* bars = DB_File(kBarsFile);
    // A single bar settles the answer from the record count, without walking the records of the
    // other files.
    if (bars && bars->File_NumRecords() > 0) return true;
    return VPlnDB_Sched_Has_Links(0) || VPlnDB_Sched_Has_TBlocks(0) || VPlnDB_Sched_Has_Picts(0) ||
           VPlnDB_Sched_Has_Legends(0) || VPlnDB_Sched_Has_OLE(0) || VPlnDB_Sched_Has_Pointers(0);
}
