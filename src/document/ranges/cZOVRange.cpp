#include "document/ranges/cZOVRange.h"

#include "core/date/cDateTime.h"
#include "core/stream/cRWBf.h"

namespace {

// The name every master range carries.
constexpr Long kRangeNames = 671;

}  // namespace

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

Int cZOVRange::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = stream->RWBf_Get_UInt(mVersion);
    if (err) return err;
    if ((err = stream->RWBf_Get_Moment(mCustomStart))) return err;
    if ((err = stream->RWBf_Get_Moment(mCustomFinish))) return err;
    if ((err = stream->RWBf_Get_Int(mDaysAfter))) return err;
    if ((err = stream->RWBf_Get_Int(mDaysBefore))) return err;
    if (mVersion >= 4 && (err = stream->RWBf_Get_Int(mNamedRange))) return err;
    if ((err = stream->RWBf_Get_Int(mKind))) return err;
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
    mScope = kScopeView;
    if (mVersion >= 2 && (err = stream->RWBf_Get_Int(mScope))) return err;
    mMaster = false;
    if (mVersion >= 3 && (err = stream->RWBf_Get_Bool(mMaster))) return err;
    if (mMaster) {
        const cStr masterName(kRangeNames, 1, cStr::kXMLStrings);
        if (mName.Str_nCmp(&masterName, mName.Str_Length()) != 0) mName = masterName;
    }
    return 0;
}
