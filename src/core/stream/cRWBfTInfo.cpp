#include "core/color/cZOVColor.h"
#include "core/stream/cRWBf.h"
#include "core/stream/rTInfo.h"

rChangeTInfo& ChangeTInfo_OnSave() {
    static rChangeTInfo change;
    return change;
}

Int cRWBf::RWBf_Apnd_Color(const cZOVColor& c) { return c.ApndTo_RWBf(this); }

Int cRWBf::RWBf_Get_Color(cZOVColor& c) { return c.GetFrom_RWBf(this); }

// Text attributes, 19 bytes, writer's byte order:
//   0  Int   font
//   2  Int   size
//   4  Char  style
//   5  Char  vertical alignment
//   6  Int   horizontal alignment
//   8  Int   line spacing
//  10        colour (9 bytes: UInt 0, UInt red, UInt green, UInt blue, Bool 16-bit flag)
// Streams of format 138 and older carry 2 more bytes after the colour.
Int cRWBf::RWBf_Apnd_TInfo(rTInfo& t) {
    const rChangeTInfo& change = ChangeTInfo_OnSave();
    if (change.on) {
        if (change.font != NilI) t.font = change.font;
        if (change.sizeDelta != NilI && t.size + change.sizeDelta >= 2)
            t.size = Int(t.size + change.sizeDelta);
    }
    Int err = RWBf_Apnd_Int(t.font);
    if (err == 0) err = RWBf_Apnd_Int(t.size);
    if (err == 0) err = RWBf_Apnd_Char(t.style);
    if (err == 0) err = RWBf_Apnd_Char(t.vAlign);
    if (err == 0) err = RWBf_Apnd_Int(t.hAlign);
    if (err == 0) err = RWBf_Apnd_Int(t.lineSpacing);
    if (err == 0) err = RWBf_Apnd_Color(t.color);
    return err;
}

Int cRWBf::RWBf_Get_TInfo(rTInfo& t) {
    Int err = RWBf_Get_Int(t.font);
    if (err == 0) err = RWBf_Get_Int(t.size);
    if (err == 0) err = RWBf_Get_Char(t.style);
    if (err == 0) err = RWBf_Get_Char(t.vAlign);
    if (err == 0) err = RWBf_Get_Int(t.hAlign);
    if (err == 0) err = RWBf_Get_Int(t.lineSpacing);
    if (err == 0) err = RWBf_Get_Color(t.color);
    if (err == 0 && mVer.formatNum < RWBf_Cur_FormatNum) err = SkipBytes(2);
    return err;
}

void cRWBf::Swap_TInfo(rTInfo* t) {
    if (!t || !HasToSwapBytes()) return;
    Swap_Int(&t->font);
    Swap_Int(&t->size);
    Swap_Int(&t->hAlign);
    Swap_Int(&t->lineSpacing);
    const bool sixteen = t->color.Is16Bit(), isNull = t->color.IsNull();
    UInt r, g, b;
    t->color.GetRGBColor(&r, &g, &b, sixteen);
    Swap_UInt16(&r);
    Swap_UInt16(&g);
    Swap_UInt16(&b);
    t->color.SetRGBColor(r, g, b, sixteen);
    t->color.SetNull(isNull);
}
