#include "document/links/cLinkStyle.h"

#include "core/stream/cRWBf.h"

// Stored form after the object header, writer's byte order:
//   Int version (2), Char shape, Bool flag, Int line pattern, Int line width, colour line colour,
//   Double head angle, Int head length, Int head fill offset, Int fill pattern, colour fill
//   colour, Int arrowhead kind.
Int cLinkStyle::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_Int(kVersion);
    if (err == 0) err = stream->RWBf_Apnd_Char(mShape);
    if (err == 0) err = stream->RWBf_Apnd_Bool(Bool(mFlag ? 1 : 0));
    if (err == 0) err = stream->RWBf_Apnd_Int(mLinePattern);
    if (err == 0) err = stream->RWBf_Apnd_Int(mLineWidth);
    if (err == 0) err = stream->RWBf_Apnd_Color(mLineColor);
    if (err == 0) err = stream->RWBf_Apnd_Double(mArrowHead.halfAngle);
    if (err == 0) err = stream->RWBf_Apnd_Int(mArrowHead.length);
    if (err == 0) err = stream->RWBf_Apnd_Int(mArrowHead.notch);
    if (err == 0) err = stream->RWBf_Apnd_Int(mFillPattern);
    if (err == 0) err = stream->RWBf_Apnd_Color(mFillColor);
    if (err == 0) err = stream->RWBf_Apnd_Int(mArrowKind);
    return err;
}

Int cLinkStyle::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    Int version = 0;
    if (err == 0) err = stream->RWBf_Get_Int(version);
    if (err == 0) err = stream->RWBf_Get_Char(mShape);
    if (err == 0) err = stream->RWBf_Get_Bool(mFlag);
    if (err == 0) err = stream->RWBf_Get_Int(mLinePattern);
    if (err == 0) err = stream->RWBf_Get_Int(mLineWidth);
    if (err == 0) err = stream->RWBf_Get_Color(mLineColor);
    if (err == 0) err = stream->RWBf_Get_Double(mArrowHead.halfAngle);
    if (err == 0) err = stream->RWBf_Get_Int(mArrowHead.length);
    if (err == 0) err = stream->RWBf_Get_Int(mArrowHead.notch);
    if (err == 0) err = stream->RWBf_Get_Int(mFillPattern);
    if (err == 0) err = stream->RWBf_Get_Color(mFillColor);
    if (err == 0) err = stream->RWBf_Get_Int(mArrowKind);
    return err;
}

void cLinkStyle::LinkStyle_Set_Default() {
    const cLinkStyle defaults;
    *this = defaults;
}

cLinkStyle* cLinkStyle::LinkStyle_Duplicate() const { return static_cast<cLinkStyle*>(Clone()); }

bool cLinkStyle::operator==(const cLinkStyle& o) const {
    return mShape == o.mShape && mFlag == o.mFlag && mLinePattern == o.mLinePattern &&
           mLineWidth == o.mLineWidth && mLineColor == o.mLineColor && mArrowHead == o.mArrowHead &&
           mFillPattern == o.mFillPattern && mFillColor == o.mFillColor && mArrowKind == o.mArrowKind;
}
