#include "document/data/cActData.h"

#include <typeinfo>

#include "core/stream/cRWBf.h"

cActData::cActData(Int lineHeight) : cRecData(lineHeight), mCollapsedLineHeight(lineHeight) {}

Int cActData::ObjectType() const { return kObjectType; }

cObj* cActData::NewSameClassObject() const { return new cActData(20); }

cObj* cActData::Clone() const {
    if (typeid(*this) != typeid(cActData)) return cObj::Clone();
    auto* copy = new cActData(*this);
    copy->RecData_Set_As_Read();
    copy->mVersion = kClassVersion;
    return copy;
}

void cActData::RecData_Set_LineHth(Int height, Int* old) {
    if (!mCollapsed) {
        cRecData::RecData_Set_LineHth(height, old);
        return;
    }
    if (old) *old = mCollapsedLineHeight;
    mCollapsedLineHeight = height;
}

// Stored form after the row-data part:
//   ULong version (4), Int master summary option, Bool collapsed, Int collapsed line height,
//   Int outline level, Int value G, UInt summary bar style, UInt summary milestone style,
//   then from version 4: Int per-style summary option, Int summary milestone option,
//   Int value J, Int milestone style option.
Int cActData::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cRecData::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_ULong(kClassVersion))) return err;
    if ((err = stream->RWBf_Apnd_Int(mMasterSumOption))) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mCollapsed)))) return err;
    if ((err = stream->RWBf_Apnd_Int(mCollapsedLineHeight))) return err;
    if ((err = stream->RWBf_Apnd_Int(mLevel))) return err;
    if ((err = stream->RWBf_Apnd_Int(mValueG))) return err;
    if ((err = stream->RWBf_Apnd_UInt(mSumBarStyle))) return err;
    if ((err = stream->RWBf_Apnd_UInt(mSumMileStone))) return err;
    if ((err = stream->RWBf_Apnd_Int(mPerStyleSumOption))) return err;
    if ((err = stream->RWBf_Apnd_Int(mSumMileStoneOption))) return err;
    if ((err = stream->RWBf_Apnd_Int(mValueJ))) return err;
    return stream->RWBf_Apnd_Int(mMileStoneStyleOption);
}

Int cActData::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = 0;
    // A document reads one of these for every activity: the row data's bytes and the ones that
    // follow them here in every version taken at once where the loaded block holds them.
    constexpr Long kOwnBytes = 17;
    if (const char* bytes = stream->RWBf_Take_Loaded(kStoredBytes + kOwnBytes)) {
        cRWBfLoaded in(bytes, *stream);
        RecData_Get_Loaded(in);
        mVersion = in.Get<ULong>();
        mMasterSumOption = in.Get<Int>();
        mCollapsed = in.GetBool();
        mCollapsedLineHeight = in.Get<Int>();
        mLevel = in.Get<Int>();
        mValueG = in.Get<Int>();
        mSumBarStyle = in.Get<UInt>();
        mSumMileStone = in.Get<UInt>();
    } else {
        if ((err = cRecData::Obj_GetFrom_RWBf(stream))) return err;
        if ((err = stream->RWBf_Get_ULong(mVersion))) return err;
        if ((err = stream->RWBf_Get_Int(mMasterSumOption))) return err;
        if ((err = stream->RWBf_Get_Bool(mCollapsed))) return err;
        if ((err = stream->RWBf_Get_Int(mCollapsedLineHeight))) return err;
        if ((err = stream->RWBf_Get_Int(mLevel))) return err;
        if ((err = stream->RWBf_Get_Int(mValueG))) return err;
        if ((err = stream->RWBf_Get_UInt(mSumBarStyle))) return err;
        if ((err = stream->RWBf_Get_UInt(mSumMileStone))) return err;
    }
    if (mVersion > 3) {
        if ((err = stream->RWBf_Get_Int(mPerStyleSumOption))) return err;
        if ((err = stream->RWBf_Get_Int(mSumMileStoneOption))) return err;
        if ((err = stream->RWBf_Get_Int(mValueJ))) return err;
        return stream->RWBf_Get_Int(mMileStoneStyleOption);
    }
    // Older rows kept one summary option; derive the newer ones from it.
    if (mMasterSumOption != 1) {
        if (mValueG == 1) {
            mMasterSumOption = 1;
            mPerStyleSumOption = 2;
            mValueJ = 1;
        } else {
            mMasterSumOption = 2;
        }
    }
    return 0;
}
