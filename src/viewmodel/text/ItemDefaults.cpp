#include "viewmodel/text/ItemDefaults.h"

#include <cstring>

#include "core/color/cZOVColor.h"
#include "core/stream/rTInfo.h"
#include "document/styles/rBarStyle.h"
#include "viewmodel/text/TInfoUtils.h"
#include "viewmodel/text/rItemBorder.h"

namespace {

template <class T>
void ItemDefaultsPut(Char* out, Long at, T v) {
    std::memcpy(out + at, &v, sizeof v);
}

// Colour, 8 bytes: UInt red, green, blue, Char 16-bit flag, Char null flag.
void PutColor(Char* at, const cZOVColor& c) {
    UInt r = 0, g = 0, b = 0;
    c.GetRGBColor(&r, &g, &b, c.Is16Bit());
    ItemDefaultsPut(at, 0, r);
    ItemDefaultsPut(at, 2, g);
    ItemDefaultsPut(at, 4, b);
    at[6] = c.Is16Bit() ? 1 : 0;
    at[7] = c.IsNull() ? 1 : 0;
}

// Point appearance: size at 0, fill colour 20, line colour 28. Body: height at 0, fill colour
// 16, line colour 24.
void SetPoint(Char* p, Int size, const cZOVColor& c) {
    ItemDefaultsPut(p, 0, size);
    PutColor(p + 20, c);
    PutColor(p + 28, c);
}
void SetBody(Char* p, Int height, const cZOVColor& c) {
    ItemDefaultsPut(p, 0, height);
    PutColor(p + 16, c);
    PutColor(p + 24, c);
}

}  // namespace

void ItemBorder_To_Bytes(const rItemBorder& border, Char out[44]) {
    // 0 Long, 4 Int margin, 6 Int line width, 8 Long, 12 Int corner radius, 14 Int shadow offset,
    // 16 Long, 20 fill colour, 28 frame colour, 36 shadow colour.
    std::memset(out, 0, 44);
    ItemDefaultsPut(out, 4, border.backMargin);
    ItemDefaultsPut(out, 6, border.lineSize);
    ItemDefaultsPut(out, 12, border.cornerRadius);
    ItemDefaultsPut(out, 14, border.shadowSize);
    PutColor(out + 20, border.backColor);
    PutColor(out + 28, border.lineColor);
    PutColor(out + 36, border.shadowColor);
}

void TInfo_To_Bytes(const rTInfo& t, Char out[24]) {
    // Form "iicciiCiA": font, size, style, vertical and horizontal alignment, line spacing, six
    // bytes carried (zero here), colour.
    std::memset(out, 0, 24);
    ItemDefaultsPut(out, 0, t.font);
    ItemDefaultsPut(out, 2, t.size);
    out[4] = t.style;
    out[5] = t.vAlign;
    ItemDefaultsPut(out, 6, t.hAlign);
    ItemDefaultsPut(out, 8, t.lineSpacing);
    PutColor(out + 16, t.color);
}

void GET_DEFAULT_BarAlignment(rBarAlignment* alignment) {
    if (!alignment) return;
    alignment->first = 0;
    alignment->second = 3;
    alignment->bits = UInt((alignment->bits & 0x0FFF) | 0xE000);
}

void GET_DEFAULT_BarStyle(rBarStyle* style) {
    if (!style) return;
    *style = rBarStyle();
    Char* h = style->header;
    ItemDefaultsPut(h, 0, Int(kBarStyle_Bar));
    h[2] = 1;                 // revised: a separate bar
    h[3] = Char(int8_t(-8));  // 8 pixels below the centre
    h[4] = 2;                 // actual: progress inside the bar
    h[5] = 0;
    h[6] = 0;
    rBarAlignment a;
    GET_DEFAULT_BarAlignment(&a);
    ItemDefaultsPut(h, 14, a.first);
    ItemDefaultsPut(h, 16, a.second);
    ItemDefaultsPut(h, 18, a.bits);
    for (rCOMPONENTPARTDef& part : style->parts) GET_DEFAULT_COMPONENTPARTDef(&part);

    const cZOVColor revised(127, 207, 183, false);
    rCOMPONENTPARTDef& r = style->parts[1];
    SetPoint(r.startAppearance, 7, revised);
    SetPoint(r.endAppearance, 7, revised);
    SetBody(r.bodyAppearance, 7, revised);

    const cZOVColor actual(226, 98, 120, false);
    rCOMPONENTPARTDef& act = style->parts[2];
    act.startShape = 0;
    SetPoint(act.startAppearance, 7, actual);
    SetPoint(act.endAppearance, 5, actual);
    SetBody(act.bodyAppearance, 7, actual);
    style->color = cZOVColor::black;
}

void GET_DFLT_SchedItem(void* item, Int size) {
    if (!item || size < 60) return;
    auto* out = static_cast<Char*>(item);
    std::memset(out, 0, size_t(size));
    rItemBorder border;
    GET_DFLT_ItemBorder(&border);
    ItemBorder_To_Bytes(border, out);
    // Height and width (less one), placement 0 (on the schedule), then -1 and two Longs 0.
    ItemDefaultsPut(out, 44, Int(80));
    ItemDefaultsPut(out, 46, Int(100));
    ItemDefaultsPut(out, 48, Int(0));
    ItemDefaultsPut(out, 50, Int(-1));
}

void GET_DFLT_TxtItem(void* item) {
    if (!item) return;
    GET_DFLT_SchedItem(item, 88);
    rTInfo t;
    SET_TInfo(t, 0, 10, 0, 0, 0, cZOVColor::black);
    TInfo_To_Bytes(t, static_cast<Char*>(item) + 60);
}
