/*
 * Keeps a document's date ranges in two tables: mRanges holds the range objects with the line
 * number as id, and mPositions holds those ids in list order. A lookup by position first turns the
 * position into an id and then the id into the object, so reordering touches mPositions alone and
 * ids stay stable. Adding and deleting must change both tables together. Applying a range passes
 * it, or its start and finish, to the one installed views host, and does nothing while none is
 * installed.
 */
#include "document/ranges/cZOVRangeMgr.h"

#include "core/date/rMoment.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "document/ranges/cZOVRange.h"

namespace {

constexpr Long kZOVRangeMgrRangeNames = 671;
// Item 101 names a new range.
constexpr Long kNewRangeNames = 3695;
constexpr Long kNewRangeName = 101;

IRangeViewsHost* gViewsHost = nullptr;

// Also records the error on the stream, so a reader can fail in a single return statement; an
// unknown line marker is reported this way too.
Int BadCount(cRWBf* stream) {
    stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
    return RWBf_Err_BadCount;
}

}  // namespace

cZOVRangeMgr::cZOVRangeMgr()
    : mRanges(ZOV::RetainPointer<cIOT>::Adopt(new cIOT)),
      mPositions(ZOV::RetainPointer<cVLT>::Adopt(new cVLT(sizeof(Long)))) {}

cZOVRangeMgr::~cZOVRangeMgr() = default;

Int cZOVRangeMgr::ObjectType() const { return kObjectType; }

cObj* cZOVRangeMgr::NewSameClassObject() const { return new cZOVRangeMgr; }

// Stored form after the object header:
//   UInt version (2), Long n, n x Long range id (list order), Long m, then per line 1..m of the
//   range table an Int marker: 0x8301 followed by the range record, or 0x8300 for an empty line.
Int cZOVRangeMgr::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    // The current class version is written, not mVersion: a document read as version 1 has had its
    // master range built by then and must not get a second one on the next read.
    if ((err = stream->RWBf_Apnd_UInt(kClassVersion))) return err;
    if ((err = stream->RWBf_Apnd_Long(mPositions->mNumLines))) return err;
    for (Long i = 1; i <= mPositions->mNumLines; ++i) {
        Long id = 0;
        mPositions->Get_LData(i, &id);
        if ((err = stream->RWBf_Apnd_Long(id))) return err;
    }
    if ((err = stream->RWBf_Apnd_Long(mRanges->mNumLines))) return err;
    // Empty lines are written as well, because the reader takes the line number as the range id.
    for (Long i = 1; i <= mRanges->mNumLines; ++i) {
        cObj* range = mRanges->Get_Obj(i);
        if ((err = stream->RWBf_Apnd_Int(range ? kRangeLine : kEmptyLine))) return err;
        if (range && (err = range->Obj_ApndTo_RWBf(stream))) return err;
    }
    return 0;
}

// The stream must already be past the object header, which is written first but not read here. An
// error part way leaves the manager with what was read so far.
Int cZOVRangeMgr::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = stream->RWBf_Get_UInt(mVersion);
    if (err) return err;
    Long n = 0;
    if ((err = stream->RWBf_Get_Long(n))) return err;
    // Bounds the count by the data before anything is inserted: if a Long takes 4 bytes and 40
    // bytes are left, a count of 11 is refused.
    if (n < 0 || (n > 0 && n > stream->RWBf_Bytes_Left() / Long(sizeof(Long)))) return BadCount(stream);
    mPositions->Set_NumLines(0);
    for (Long i = 0; i < n; ++i) {
        Long id = 0;
        if ((err = stream->RWBf_Get_Long(id))) return err;
        mPositions->Ins_LDataPtr(0, &id);
    }
    Long m = 0;
    if ((err = stream->RWBf_Get_Long(m))) return err;
    // A line takes at least its marker, so the marker size gives the upper limit for the count.
    if (m < 0 || (m > 0 && m > stream->RWBf_Bytes_Left() / Long(sizeof(Int)))) return BadCount(stream);
    mRanges->Disp_Lines();
    for (Long i = 1; i <= m; ++i) {
        Int marker = 0;
        if ((err = stream->RWBf_Get_Int(marker))) return err;
        // Skipping still uses up the number: markers range, empty, range give ids 1 and 3, and id
        // 2 stays free.
        if (marker == kEmptyLine) continue;
        if (marker != kRangeLine) return BadCount(stream);
        // The line number is the range id; the record is read in place.
        cObj* range = stream->RWBf_Get_Obj(new cZOVRange);
        // A null object without a stream error must still come back as a failure, not as 0.
        if (!range) return stream->RWBf_Last_Err() ? stream->RWBf_Last_Err() : RWBf_Err_BadCount;
        mRanges->Put_Obj(i, range);
    }
    // Comes after both tables are filled, so that the new range gets an id no stored range uses.
    if (mVersion <= 1) ZOVRangeMgr_Build_MasterRange();
    return 0;
}

void cZOVRangeMgr::ZOVRangeMgr_Build_MasterRange() {
    // Name and kind are replaced below; the window scope set by ZOVRangeMgr_Create_New_Range
    // stays.
    cZOVRange* range = ZOVRangeMgr_Create_New_Range();
    range->ZOVRange_Set_Name(cStr(kZOVRangeMgrRangeNames, 1, cStr::kXMLStrings));
    range->ZOVRange_Set_Kind(cZOVRange::kCustom);
    range->ZOVRange_Set_DaysAfter(13);
    range->ZOVRange_Set_DaysBefore(0);
    range->ZOVRange_Set_Master(true);
    ZOVRangeMgr_AddRange(range, 0);
}

cZOVRange* cZOVRangeMgr::ZOVRangeMgr_Create_New_Range() {
    auto* range = new cZOVRange;
    range->ZOVRange_Set_Name(cStr(kNewRangeNames, kNewRangeName, cStr::kXMLStrings));
    range->ZOVRange_Set_Kind(cZOVRange::kNamedRange);
    range->ZOVRange_Set_NamedRange(10);
    range->ZOVRange_Set_Scope(cZOVRange::kScopeWindow);
    return range;
}

Long cZOVRangeMgr::ZOVRangeMgr_NumRanges() const { return mPositions->mNumLines; }

Long cZOVRangeMgr::ZOVRangeMgr_ID_From_Position(Long position) const {
    Long id = 0;
    // New ids start at 1, so 0 can stand for no range.
    return mPositions->Get_LData(position, &id) ? id : 0;
}

Long cZOVRangeMgr::ZOVRangeMgr_Position_From_ID(Long id) const {
    for (Long i = 1; i <= mPositions->mNumLines; ++i)
        if (ZOVRangeMgr_ID_From_Position(i) == id) return i;
    return 0;
}

cZOVRange* cZOVRangeMgr::ZOVRangeMgr_GetRange(Long position) const {
    // A position out of range becomes id 0, which ZOVRangeMgr_GetRange_FromID turns into null, so
    // callers need only test the result.
    return ZOVRangeMgr_GetRange_FromID(ZOVRangeMgr_ID_From_Position(position));
}

cZOVRange* cZOVRangeMgr::ZOVRangeMgr_GetRange_FromID(Long id) const {
    return id > 0 ? dynamic_cast<cZOVRange*>(mRanges->Get_Obj(id)) : nullptr;
}

Long cZOVRangeMgr::ZOVRangeMgr_AddRange(cZOVRange* range, Long position) {
    if (!range) return 0;
    // Gaps left by deleted ranges are filled first: with ids 1 and 3 in use the new range gets 2,
    // with 1 and 2 in use it gets 3, one past the end.
    Long id = 1;
    while (id <= mRanges->mNumLines && mRanges->Get_Obj(id)) ++id;
    mRanges->Put_Obj(id, range);
    // With three positions, -1 and 4 append, 0 and 1 both insert at the front, and 3 makes the
    // range third and moves the old third down.
    if (position < 0 || position > mPositions->mNumLines)
        mPositions->Ins_LDataPtr(0, &id);
    else
        mPositions->Ins_LDataPtr(position == 0 ? 1 : position, &id);
    return id;
}

bool cZOVRangeMgr::ZOVRangeMgr_DeleteRange(Long position) {
    if (position < 1 || position > mPositions->mNumLines) return false;
    // The id has to be fetched before the position is deleted, since afterwards the same position
    // names the next range.
    const Long id = ZOVRangeMgr_ID_From_Position(position);
    cZOVRange* range = ZOVRangeMgr_GetRange_FromID(id);
    if (range && range->ZOVRange_Master()) return false;
    mPositions->Del_Line(position);
    // The line is emptied, not removed; removing it would shift the later ranges to other ids
    // while mPositions still held the old ones.
    if (id > 0 && id <= mRanges->mNumLines) mRanges->Put_Obj(id, nullptr);
    return true;
}

cZOVRange* cZOVRangeMgr::ZOVRangeMgr_GetRange(const cStr& name, Long* position) const {
    if (position) *position = 0;
    for (Long i = 1; i <= mPositions->mNumLines; ++i) {
        cZOVRange* range = ZOVRangeMgr_GetRange(i);
        if (range && range->ZOVRange_Equal_Name(name)) {
            if (position) *position = i;
            return range;
        }
    }
    return nullptr;
}

Long cZOVRangeMgr::ZOVRangeMgr_Get_Range_Position(const cZOVRange* range) const {
    for (Long i = 1; i <= mPositions->mNumLines; ++i) {
        const cZOVRange* r = ZOVRangeMgr_GetRange(i);
        if (!r) continue;
        // A given range is matched by identity, so a copy with the same name is not found.
        if (range ? r == range : r->ZOVRange_Master()) return i;
    }
    return 0;
}

bool cZOVRangeMgr::ZOVRangeMgr_Shift_Range(Long from, Long to) {
    if (from < 1 || from > mPositions->mNumLines) return false;
    Long id = ZOVRangeMgr_ID_From_Position(from);
    mPositions->Del_Line(from);
    // The target counts in the list without the moved id. From A B C D, moving 1 to 3 gives B C A
    // D; moving 1 to 4 exceeds the three left and appends, giving B C D A. Here 0 appends too,
    // unlike in ZOVRangeMgr_AddRange.
    if (to < 1 || to > mPositions->mNumLines)
        mPositions->Ins_LDataPtr(0, &id);
    else
        mPositions->Ins_LDataPtr(to, &id);
    return true;
}

void cZOVRangeMgr::ZOVRangeMgr_Set_MasterRange(const rMoment& start, const rMoment& finish, bool apply) {
    // Null asks for the first master range; without one the position is 0 and the lookup below
    // yields null.
    const Long position = ZOVRangeMgr_Get_Range_Position(nullptr);
    cZOVRange* master = ZOVRangeMgr_GetRange(position);
    if (!master) return;
    master->ZOVRange_Set_CustomStartMom(start);
    master->ZOVRange_Set_CustomFinishMom(finish);
    if (apply) ZOVRangeMgr_Apply_Range(position);
}

// The host's results are dropped, so a kind of view that is absent does not keep the others from
// being changed.
void cZOVRangeMgr::ZOVRangeMgr_Apply_Range(Long position) {
    const cZOVRange* range = ZOVRangeMgr_GetRange(position);
    if (!range) return;
    const bool front = range->ZOVRange_Scope() == cZOVRange::kScopeView;
    VPlnRangeMgr_Apply_Range_CalView(range, front);
    VPlnRangeMgr_Apply_Range_SchedSRE(range, front);
    VPlnRangeMgr_Apply_Range_RsrcSRE(range, front);
}

void cZOVRangeMgr::VPlnRangeMgr_Apply_Range_CalView(const cZOVRange* range, bool front) {
    if (range && gViewsHost) gViewsHost->applyRangeToCalendarView(*range, front);
}

void cZOVRangeMgr::VPlnRangeMgr_Apply_Range_SchedSRE(const cZOVRange* range, bool front) {
    if (!range || !gViewsHost) return;
    rMoment start, finish;
    range->ZOVRange_Get_StartMom(start);
    range->ZOVRange_Get_FinishMom(finish);
    gViewsHost->applyRangeToScheduleView(start, finish, front);
}

void cZOVRangeMgr::VPlnRangeMgr_Apply_Range_RsrcSRE(const cZOVRange* range, bool front) {
    if (!range || !gViewsHost) return;
    rMoment start, finish;
    range->ZOVRange_Get_StartMom(start);
    range->ZOVRange_Get_FinishMom(finish);
    gViewsHost->applyRangeToResourceView(start, finish, front);
}

bool cZOVRangeMgr::VPlnRangeMgr_Apply_Range(const cStr& name) {
    Long position = 0;
    if (!ZOVRangeMgr_GetRange(name, &position)) return false;
    ZOVRangeMgr_Apply_Range(position);
    // True means that the name was found, even if no view changed.
    return true;
}

// Only the bare pointer is kept, so a host must be removed with null before it is destroyed.
void RangeViewsHost_Set(IRangeViewsHost* host) { gViewsHost = host; }
IRangeViewsHost* RangeViewsHost_Get() { return gViewsHost; }
