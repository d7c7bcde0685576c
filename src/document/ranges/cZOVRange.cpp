/*
 * Holds a date range and works out the days it covers at the moment of asking. The kind decides
 * which fields count: day offsets around today, a named range number, or the custom dates; start
 * and finish are resolved by separate calls that branch the same way. Reading accepts older stored
 * versions and converts them to the present kinds, while writing uses the present layout.
 * Duplication goes through the same write and read, so a field missing from either is not copied.
 */
#include "document/ranges/cZOVRange.h"

#include "core/date/cDateTime.h"
#include "core/stream/cExpRWBf.h"
#include "core/stream/cRWBf.h"

namespace {

// The name every master range carries.
constexpr Long kRangeNames = 671;

}  // namespace

// The finish day counts in full, so the default covers seven days: from day 100 to the end of day
// 106.
cZOVRange::cZOVRange() {
    mCustomStart = cDateTime::DateTime_Cur_Moment();
    mCustomFinish = rMoment(mCustomStart.day + 6, mCustomStart.minute);
}

Int cZOVRange::ObjectType() const { return kObjectType; }

cObj* cZOVRange::NewSameClassObject() const { return new cZOVRange; }

// Stored form after the object header:
//   UInt version (4), Moment custom start, Moment custom finish, Int days after today,
//   Int days before today, Int named range (version 4 on), Int kind, Bool in menu,
//   Bool separator after, string name, Int scope (version 2 on), Bool master (version 3 on).
Int cZOVRange::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    // Writes the class version and not mVersion, which may still hold an older number from the
    // last read; the fields below follow the present layout.
    if ((err = stream->RWBf_Apnd_UInt(kClassVersion))) return err;
    if ((err = stream->RWBf_Apnd_Moment(mCustomStart))) return err;
    if ((err = stream->RWBf_Apnd_Moment(mCustomFinish))) return err;
    if ((err = stream->RWBf_Apnd_Int(mDaysAfter))) return err;
    if ((err = stream->RWBf_Apnd_Int(mDaysBefore))) return err;
    if ((err = stream->RWBf_Apnd_Int(mNamedRange))) return err;
    if ((err = stream->RWBf_Apnd_Int(mKind))) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mInMenu)))) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mSeparatorAfter)))) return err;
    if ((err = mName.Str_ApndTo_RWBf(stream))) return err;
    if ((err = stream->RWBf_Apnd_Int(mScope))) return err;
    return stream->RWBf_Apnd_Bool(Bool(mMaster));
}

// Starts at the version, so the object header must already have been consumed. An error returns at
// once and leaves the fields read so far replaced.
Int cZOVRange::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = stream->RWBf_Get_UInt(mVersion);
    if (err) return err;
    if ((err = stream->RWBf_Get_Moment(mCustomStart))) return err;
    if ((err = stream->RWBf_Get_Moment(mCustomFinish))) return err;
    if ((err = stream->RWBf_Get_Int(mDaysAfter))) return err;
    if ((err = stream->RWBf_Get_Int(mDaysBefore))) return err;
    if (mVersion >= 4 && (err = stream->RWBf_Get_Int(mNamedRange))) return err;
    if ((err = stream->RWBf_Get_Int(mKind))) return err;
    // The kind numbers changed meaning with version 4: a stored 0 was the current month and would
    // now read as relative to today. Old kind 1 becomes named range 9, the current week. An
    // unknown kind stays as it is and is later resolved like a custom range.
    if (mVersion < 4) {
        // Older kinds: 0 the current month, 1 the current week, 2 relative, 3 custom.
        switch (mKind) {
        case 0:
            mKind = kNamedRange, mNamedRange = 10;
            break;
        case 1:
            mKind = kNamedRange, mNamedRange = 9;
            break;
        case 2:
            mKind = kRelativeToToday, mNamedRange = 0;
            break;
        case 3:
            mKind = kCustom, mNamedRange = 0;
            break;
        default:
            break;
        }
    }
    if ((err = stream->RWBf_Get_Bool(mInMenu))) return err;
    if ((err = stream->RWBf_Get_Bool(mSeparatorAfter))) return err;
    if ((err = mName.Str_GetFrom_RWBf(stream))) return err;
    // Scope and master are set before their version checks because the object read into may
    // already hold values, which an older stream would otherwise leave in place.
    mScope = kScopeView;
    if (mVersion >= 2 && (err = stream->RWBf_Get_Int(mScope))) return err;
    mMaster = false;
    if (mVersion >= 3 && (err = stream->RWBf_Get_Bool(mMaster))) return err;
    // Comes last because it needs both the name and the master flag; ranges stored before version
    // 3 are never masters and keep their own name.
    if (mMaster) {
        const cStr masterName(kRangeNames, 1, cStr::kXMLStrings);
        if (mName.Str_nCmp(&masterName, mName.Str_Length()) != 0) mName = masterName;
    }
    return 0;
}

void cZOVRange::ZOVRange_Get_StartMom(rMoment& out) const {
    rMoment finish;
    switch (mKind) {
    case kRelativeToToday:
        // The clock is read on each call, so the range moves along as days pass. The offset is
        // subtracted, so a positive count reaches back: 3 days before on day 100 starts at day 97,
        // minute 0.
        out = rMoment(cDateTime::DateTime_Cur_Moment().day - mDaysBefore, 0);
        break;
    case kNamedRange:
        ZOVRange_Get_NamedRange_Moments(mNamedRange, out, finish);
        break;
    default:
        out = rMoment(mCustomStart.day, 0);
        break;
    }
}

void cZOVRange::ZOVRange_Get_FinishMom(rMoment& out) const {
    rMoment start;
    switch (mKind) {
    case kRelativeToToday:
        // Minute 1440 is the end of the day, so today is included even with 0 days after.
        out = rMoment(cDateTime::DateTime_Cur_Moment().day + mDaysAfter, 1440);
        break;
    case kNamedRange:
        ZOVRange_Get_NamedRange_Moments(mNamedRange, start, out);
        break;
    default:
        out = rMoment(mCustomFinish.day, 1440);
        break;
    }
}

void cZOVRange::ZOVRange_Get_NamedRange_Moments(Int namedRange, rMoment& start, rMoment& finish) {
    start = cDateTime::DateTime_Cur_Moment();
    finish = start;
    static constexpr Long kNextDays[4] = {7, 14, 30, 90};
    // Each block of six is shifted down to the same units 1 to 6: 16 becomes 16 - 12 = 4, the next
    // month. 19 to 22 index the day table instead, so 21 takes entry 2, 30 days.
    if (namedRange >= 1 && namedRange <= 6)
        cDateTime::DateTime_Get_Range_Last(namedRange, start, finish, true);
    else if (namedRange >= 7 && namedRange <= 12)
        cDateTime::DateTime_Get_Range(Int(namedRange - 6), start, finish, true);
    else if (namedRange >= 13 && namedRange <= 18)
        cDateTime::DateTime_Get_Range_Next(Int(namedRange - 12), start, finish, true);
    else if (namedRange >= 19 && namedRange <= 22)
        cDateTime::DateTime_Get_Range_Next_nDays(kNextDays[namedRange - 19], start, finish, true);
    else
        cDateTime::DateTime_Get_Range(4, start, finish, true);
}

bool cZOVRange::ZOVRange_Equal_Name(const cStr& name) const {
    // The lengths are compared first because the character comparison covers only the given count;
    // without that, "Week" would match the start of "Week 2".
    return mName.Str_Length() == name.Str_Length() && mName.Str_nCmp(&name, name.Str_Length()) == 0;
}

// Returns a given target even when the copy failed, so the result does not tell whether it worked.
cZOVRange* cZOVRange::ZOVRange_Duplicate(cZOVRange* target) const {
    if (!target) return nullptr;
    cExpRWBf stream;
    if (!INIT_NEW_RWBf(&stream, 512, true, MachineType_Native)) return target;
    if (const_cast<cZOVRange*>(this)->Obj_ApndTo_RWBf(&stream) != 0) return target;
    stream.RWBf_Flush_Blk();
    stream.RWBf_Set_Position(0);
    stream.RWBf_Set_Last_Err(0);
    // The target is the caller's: read into it without giving it up on failure.
    target->retain();
    // No release on this path: the failed read has already given up the reference added above.
    // After a successful read that extra reference is dropped here, leaving the caller's count
    // unchanged.
    if (!stream.RWBf_Get_Obj(target)) return target;
    target->release();
    return target;
}
