#include "document/links/cLinkStyleTbl.h"

#include <cstring>

#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/stream/cRWBf.h"
#include "document/links/cLinkStyle.h"

namespace {

constexpr Long kLinkStyleTblSlotBytes = 4;

}  // namespace

// Body after the object header: Int version (1), Long slot count n, then per slot a 4-byte
// presence value (0: empty) and, for a present slot, the style's object record.
Int cLinkStyleTbl::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_Int(kVersion);
    if (err == 0) err = stream->RWBf_Apnd_Long(mNumLines);
    for (Long i = 1; err == 0 && i <= mNumLines; ++i) {
        cObj* style = Get_Obj(i);
        err = stream->RWBf_Apnd_DataRef(style);
        if (err == 0 && style) err = style->Obj_ApndTo_RWBf(stream);
    }
    return err;
}

Int cLinkStyleTbl::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    Disp_Lines();
    Int version = 0;
    Long n = 0;
    if ((err = stream->RWBf_Get_Int(version))) return err;
    if ((err = stream->RWBf_Get_Long(n))) return err;
    if (n < 0 || n > stream->RWBf_Bytes_Left() / kLinkStyleTblSlotBytes) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    // New lines hold whatever the memory held: clear them before objects go in.
    Set_NumLines(n);
    if (n > 0) std::memset(mLinesHdl, 0, size_t(n) * size_t(mSizeLine));
    for (Long i = 1; i <= n; ++i) {
        Long present = 0;
        if ((err = stream->RWBf_Get_DataRef(present))) return err;
        if (present == 0) continue;
        cObj* style = stream->RWBf_Get_Obj(new cLinkStyle);
        if (!style) return stream->RWBf_Last_Err() ? stream->RWBf_Last_Err() : RWBf_Err_BadClass;
        Put_Obj(i, style);
    }
    return 0;
}

void cLinkStyleTbl::LinkStyleTbl_Init_LinkStyles() {
    struct Standard {
        cZOVColor color;
        Int width;
        Int arrowKind;
    };
    const Standard standard[] = {
        {cZOVColor::black, 1, 3},
        {cZOVColor::black, 1, 3},
        {cZOVColor(255, 0, 0, false), 2, 1},
        {cZOVColor(0, 255, 0, false), 2, 1},
        {cZOVColor(0, 0, 255, false), 2, 1},
        {cZOVColor(0, 255, 255, false), 2, 1},
        {cZOVColor(255, 0, 255, false), 2, 1},
        {cZOVColor(255, 255, 0, false), 2, 1},
    };
    for (const Standard& s : standard) {
        auto* style = new cLinkStyle;
        style->mLineColor = s.color;
        style->mLineWidth = s.width;
        style->mArrowKind = s.arrowKind;
        Put_Obj(mNumLines + 1, style);
    }
}

Long cLinkStyleTbl::LinkStyleTbl_Add_Dflt_LinkStyle() {
    Put_Obj(mNumLines + 1, new cLinkStyle);
    return mNumLines;
}

cLinkStyle* cLinkStyleTbl::LinkStyleTbl_LinkStyle(Long n) const {
    if (n < 1) return nullptr;
    return static_cast<cLinkStyle*>(Get_Obj(n <= mNumLines ? n : kFallbackStyle));
}

// Through the stream form: the line table's own copy would share the styles.
cLinkStyleTbl* cLinkStyleTbl::LinkStyleTbl_Duplicate() const {
    auto stream =
        ZOV::RetainPointer<cRWBf>::Adopt(INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native));
    if (!stream || !stream->RWBf_Data()) return nullptr;
    if (const_cast<cLinkStyleTbl*>(this)->Obj_ApndTo_RWBf(stream.get()) != 0) return nullptr;
    stream->RWBf_Set_Position(0);
    return static_cast<cLinkStyleTbl*>(stream->RWBf_Get_Obj(new cLinkStyleTbl));
}
