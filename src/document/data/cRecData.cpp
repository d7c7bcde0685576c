#include "document/data/cRecData.h"

#include <typeinfo>

#include "core/stream/cRWBf.h"
#include "graphics/draw/DrawingContext.h"

cRecData::cRecData(Int lineHeight) : mLineHeight(lineHeight) {}

Int cRecData::ObjectType() const { return kObjectType; }

cObj* cRecData::NewSameClassObject() const { return new cRecData(mLineHeight); }

// Every new activity row clones the default row data, and enters a clone of that: a copy costs
// far less than writing and reading a stream.
cObj* cRecData::Clone() const {
    if (typeid(*this) != typeid(cRecData)) return cObj::Clone();
    auto* copy = new cRecData(*this);
    copy->RecData_Set_As_Read();
    return copy;
}

void cRecData::RecData_Set_As_Read() {
    static const cRecData kNew;
    mVersion = kClassVersion;
    mBackColor.SetNull(kNew.mBackColor.IsNull());
    mBotLineColor.SetNull(kNew.mBotLineColor.IsNull());
}

void cRecData::RecData_Copy_Settings(const cRecData& o) {
    mPageBreak = o.mPageBreak;
    mLineHeight = o.mLineHeight;
    mBackColor = o.mBackColor;
    mBackPattern = o.mBackPattern;
    mBotLineColor = o.mBotLineColor;
    mValueC = o.mValueC;
    mBotLineWidth = o.mBotLineWidth;
    mBackMode = o.mBackMode;
    mLineMode = o.mLineMode;
    mFlagF = o.mFlagF;
}

void cRecData::RecData_Set_LineHth(Int height, Int* old) {
    if (old) *old = mLineHeight;
    mLineHeight = height;
}

bool cRecData::RecData_Set_BotLinePen(ZOV::DrawingContext& context) const {
    bool set = false;
    if (!mBotLineColor.IsNull()) {
        context.setLegacyColor(mBotLineColor, 1.0f);
        set = true;
    }
    if (mBotLineWidth != NilI) {
        context.setLineWidth(float(mBotLineWidth) / 100.0f);
        set = true;
    }
    return set;
}

bool cRecData::RecData_Drawn_From_Data() const {
    return mBackMode == 2 || mBackMode == 4 || mLineMode == 2 || mLineMode == 4;
}

// Stored form after the object header:
//   Int version (2), Bool page break, Int line height, colour background (9 bytes),
//   Int background pattern, colour bottom line, Int value C, Int bottom-line width,
//   Int background mode, Int line mode, Bool flag F.
Int cRecData::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_Int(kClassVersion))) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mPageBreak)))) return err;
    if ((err = stream->RWBf_Apnd_Int(mLineHeight))) return err;
    if ((err = mBackColor.ApndTo_RWBf(stream))) return err;
    if ((err = stream->RWBf_Apnd_Int(mBackPattern))) return err;
    if ((err = mBotLineColor.ApndTo_RWBf(stream))) return err;
    if ((err = stream->RWBf_Apnd_Int(mValueC))) return err;
    if ((err = stream->RWBf_Apnd_Int(mBotLineWidth))) return err;
    if ((err = stream->RWBf_Apnd_Int(mBackMode))) return err;
    if ((err = stream->RWBf_Apnd_Int(mLineMode))) return err;
    return stream->RWBf_Apnd_Bool(Bool(mFlagF));
}

void cRecData::RecData_Get_Loaded(cRWBfLoaded& in) {
    mVersion = in.Get<Int>();
    mPageBreak = in.GetBool();
    mLineHeight = in.Get<Int>();
    mBackColor.GetFrom_Loaded(in);
    mBackPattern = in.Get<Int>();
    mBotLineColor.GetFrom_Loaded(in);
    mValueC = in.Get<Int>();
    mBotLineWidth = in.Get<Int>();
    mBackMode = in.Get<Int>();
    mLineMode = in.Get<Int>();
    mFlagF = in.GetBool();
}

Int cRecData::Obj_GetFrom_RWBf(cRWBf* stream) {
    // A document reads one of these for every activity row: the record's bytes taken at once
    // where the loaded block holds them.
    if (const char* bytes = stream->RWBf_Take_Loaded(kStoredBytes)) {
        cRWBfLoaded in(bytes, *stream);
        RecData_Get_Loaded(in);
        return 0;
    }
    Int err = stream->RWBf_Get_Int(mVersion);
    if (err) return err;
    if ((err = stream->RWBf_Get_Bool(mPageBreak))) return err;
    if ((err = stream->RWBf_Get_Int(mLineHeight))) return err;
    if ((err = mBackColor.GetFrom_RWBf(stream))) return err;
    if ((err = stream->RWBf_Get_Int(mBackPattern))) return err;
    if ((err = mBotLineColor.GetFrom_RWBf(stream))) return err;
    if ((err = stream->RWBf_Get_Int(mValueC))) return err;
    if ((err = stream->RWBf_Get_Int(mBotLineWidth))) return err;
    if ((err = stream->RWBf_Get_Int(mBackMode))) return err;
    if ((err = stream->RWBf_Get_Int(mLineMode))) return err;
    return stream->RWBf_Get_Bool(mFlagF);
}
