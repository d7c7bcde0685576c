/*
 * Holds a data line's look and sizes in one attribute record and uses it to draw the line's title
 * cell and timeline part, report its heights and mark changed areas for repainting. The record can
 * be written to and read from a stream, compared with another record and overlaid with the set
 * fields of one. Compare marks differing fields with the unset values of the empty record, and
 * Compare_Set skips Int fields holding those markers, so both must agree on them. Drawing and
 * invalidation take gridline switches, line counts and time units from the view model, reached
 * through the cRsrcSRE passed in.
 */
#include "views/resource/line/cRsrcDataView.h"

#include <algorithm>

#include "core/date/cDateTime.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "viewengine/font/cFontMgr.h"
#include "viewengine/text/TextAttributes.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/ResourceViewGeometry.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/row/cRsrcData.h"

namespace {

constexpr cZOVColor RsrcView_Rgb8(UInt r, UInt g, UInt b) { return cZOVColor(r, g, b, false); }

// Doubles as the placeholder colour in the empty record, next to Int fields that hold their unset
// markers.
const cZOVColor kRsrcViewBlack8 = RsrcView_Rgb8(0, 0, 0);

rTInfo RsrcView_Style(Char vAlign, Int hAlign) {
    rTInfo t;
    t.font = 0;
    t.size = 9;
    t.style = 0;
    t.vAlign = vAlign;
    t.hAlign = hAlign;
    t.lineSpacing = 0;
    t.color = RsrcView_Rgb8(0, 0, 0);
    return t;
}

// The outline takes the fill's colour, with outline pattern 0 and outline width 25; callers choose
// the fill pattern and the outline value.
rGraphAttr RsrcView_Band(cZOVColor c, Int pattern, Int outline) {
    return rGraphAttr{c, pattern, outline, c, 0, 25};
}

// The outline value is unset at -1, while the patterns and the width are unset at NilI.
// RsrcDataView_Compare_Set tests for exactly these markers, so a change here must be made there
// too.
rGraphAttr RsrcView_EmptyBand() { return rGraphAttr{kRsrcViewBlack8, NilI, -1, kRsrcViewBlack8, NilI, NilI}; }

bool RsrcView_IsNil(const rTInfo& t) { return EQUAL_TInfo(t, NIL_TInfo()); }

// Keeps a value both sides share and otherwise falls back to the unset one: expanded heights 50
// and 50 give 50, while 50 and 30 give NilI.
template <typename T>
void RsrcView_Common(T& out, const T& a, const T& b, const T& empty) {
    out = a == b ? a : empty;
}

// One line's height of a style, as the data lines measure their texts.
Int RsrcView_OneLineHeight(ZOV::TextLayoutManager& layout, const rTInfo& style, Int extraIndent) {
    const rEInfo metrics = CALC_EInfo(layout, style, 0, extraIndent, 1, 0, false, false, false);
    return Calc_EInfo_LineHth(&metrics, 1);
}

// The view model's horizontal gridline switches: in the column area and in the timeline area.
bool RsrcView_GridSwitch(const cRsrcSRE* sre) {
    // Without a view model the switch counts as off.
    cRsrcSRpt* model = RsrcRow_Model(sre);
    return model && model->SRpt_GridlineFlag(2);
}
bool RsrcView_TimelineSwitch(const cRsrcSRE* sre) {
    cRsrcSRpt* model = RsrcRow_Model(sre);
    return model && model->SRpt_GridlineFlag(3);
}
// Data lines count from 1, so with four lines number 4 is the last. Without a model each line
// counts as last, and the drawing methods then leave out its bottom line.
bool RsrcView_IsLastShown(const cRsrcSRE* sre, Long dataLine) {
    cRsrcSRpt* model = RsrcRow_Model(sre);
    return !model || dataLine >= model->RsrcSRpt_NumDataLines();
}

void RsrcView_Line(ZOV::DrawingContext& dc, float x1, float y1, float x2, float y2) {
    dc.strokeLine(ZOV::Point2D(x1, y1), ZOV::Point2D(x2, y2));
}

}  // namespace

// Gives the record plain zero values, not a usable look; heights, colours and styles become
// meaningful through RsrcDataView_Dflt_Attr, RsrcDataView_Empty_Attr or a stream read.
rRsrcDataViewAttr::rRsrcDataViewAttr()
    : mExpandedHeight(0), mCompactedHeight(0), mCompacted(0), mDefaultHeight(0), mMinExpandedHeight(0),
      mMinCompactedHeight(0), mPageBreak(0), mBackgroundOption(0), mBackgroundColor(0, 0, 0, false),
      mBackgroundPattern(0), mBottomLineOption(0), mBottomLineColor(0, 0, 0, false), mBottomLinePattern(0),
      mBottomLineSize(0), m100LineColor(0, 0, 0, false), m100LineWidth(0) {
    for (rTInfo* t : {&mTitleStyle, &mDataStyle, &mScale.mScaleStyle}) {
        t->font = 0;
        t->hAlign = 0;
        t->color = cZOVColor(0, 0, 0, false);
    }
    for (rGraphAttr* g : {&mUnder100, &mOver100, &mNonWork, &mVacation}) {
        g->mColor = cZOVColor(0, 0, 0, false);
        g->mOutColor = cZOVColor(0, 0, 0, false);
    }
    for (cZOVColor* c : {&mScale.mScaleColor1, &mScale.mScaleColor2, &mScale.mScaleColor3})
        *c = cZOVColor(0, 0, 0, false);
}

// Stores the owner and nothing more. The attributes stay at their zero values until
// initializeDataViewAfterConstruction or Obj_GetFrom_RWBf fills them.
cRsrcDataView::cRsrcDataView(cRsrcData* owner) : mOwner(owner) {}
cRsrcDataView::~cRsrcDataView() = default;

Int cRsrcDataView::ObjectType() const { return kObjectType; }

// Stored form: object header (Long 0, Int object type), Int class version (2), then the
// attribute record field by field in declaration order.
Int cRsrcDataView::Obj_ApndTo_RWBf(cRWBf* stream) {
    // The base header goes first and the first error ends the write, so a failed stream can hold a
    // partial record. Obj_GetFrom_RWBf reads in the same order, and the two must change together.
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_Int(kClassVersion))) return err;
    return RsrcDataView_Attr_ApndTo_RWBf(&mAttr, stream);
}

Int cRsrcDataView::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    // The version is kept in mVersion; the attribute fields that follow are read in the same way
    // whatever its value.
    if ((err = stream->RWBf_Get_Int(mVersion))) return err;
    return RsrcDataView_Attr_GetFrom_RWBf(&mAttr, stream);
}

namespace {

// The attribute record's stream sequence, the same for writing and reading: Int members as
// Int, the compacted flag as Bool, colours in their 9-byte form, styles in their 19-byte form.
template <typename Io>
Int RsrcView_AttrSequence(rRsrcDataViewAttr& a, Io& io) {
    // Once err is set, each later step is skipped and that first error is returned. After a failed
    // read the fields before the failure hold new values and the rest keep their old ones.
    Int err = 0;
    // Tests err before each field itself, so the calls below need no check of their own.
    auto band = [&](rGraphAttr& g) {
        if (!err) err = io.color(g.mColor);
        if (!err) err = io.i(g.mPattern);
        if (!err) err = io.i(g.mOutline);
        if (!err) err = io.color(g.mOutColor);
        if (!err) err = io.i(g.mOutPattern);
        if (!err) err = io.i(g.mOutWidth);
    };
    // The order of the pointers in this list is the order in the stream; rearranging them changes
    // the stored form.
    for (Int* v : {&a.mExpandedHeight, &a.mCompactedHeight})
        if (!err) err = io.i(*v);
    if (!err) err = io.b(a.mCompacted);
    for (Int* v : {&a.mDefaultHeight, &a.mMinExpandedHeight, &a.mMinCompactedHeight, &a.mPageBreak,
                   &a.mBackgroundOption})
        if (!err) err = io.i(*v);
    if (!err) err = io.color(a.mBackgroundColor);
    if (!err) err = io.i(a.mBackgroundPattern);
    if (!err) err = io.i(a.mBottomLineOption);
    if (!err) err = io.color(a.mBottomLineColor);
    if (!err) err = io.i(a.mBottomLinePattern);
    if (!err) err = io.i(a.mBottomLineSize);
    if (!err) err = io.t(a.mTitleStyle);
    if (!err) err = io.t(a.mDataStyle);
    band(a.mUnder100);
    band(a.mOver100);
    band(a.mNonWork);
    band(a.mVacation);
    if (!err) err = io.color(a.m100LineColor);
    if (!err) err = io.i(a.m100LineWidth);
    rGraphScaleAttr& s = a.mScale;
    if (!err) err = io.i(s.mShowScale);
    if (!err) err = io.t(s.mScaleStyle);
    if (!err) err = io.i(s.mScaleValue1);
    if (!err) err = io.color(s.mScaleColor1);
    if (!err) err = io.i(s.mScaleValue2);
    if (!err) err = io.color(s.mScaleColor2);
    if (!err) err = io.i(s.mScaleValue3);
    if (!err) err = io.color(s.mScaleColor3);
    if (!err) err = io.i(s.mScaleValue4);
    return err;
}

// Takes non-const references so that one sequence template serves writer and reader alike; the
// writer just passes the values on to the stream.
struct RsrcViewAttrWriter {
    cRWBf* s;
    Int i(Int& v) { return s->RWBf_Apnd_Int(v); }
    Int b(Bool& v) { return s->RWBf_Apnd_Bool(v); }
    Int color(cZOVColor& c) { return s->RWBf_Apnd_Color(c); }
    Int t(rTInfo& t) { return s->RWBf_Apnd_TInfo(t); }
};

struct RsrcViewAttrReader {
    cRWBf* s;
    Int i(Int& v) { return s->RWBf_Get_Int(v); }
    Int b(Bool& v) { return s->RWBf_Get_Bool(v); }
    Int color(cZOVColor& c) { return s->RWBf_Get_Color(c); }
    Int t(rTInfo& t) { return s->RWBf_Get_TInfo(t); }
};

}  // namespace

Int cRsrcDataView::RsrcDataView_Attr_ApndTo_RWBf(rRsrcDataViewAttr* attr, cRWBf* stream) {
    // A null record or stream gives NilI before anything is written; the read counterpart does the
    // same.
    if (!attr || !stream) return NilI;
    RsrcViewAttrWriter w{stream};
    return RsrcView_AttrSequence(*attr, w);
}

Int cRsrcDataView::RsrcDataView_Attr_GetFrom_RWBf(rRsrcDataViewAttr* attr, cRWBf* stream) {
    if (!attr || !stream) return NilI;
    RsrcViewAttrReader r{stream};
    return RsrcView_AttrSequence(*attr, r);
}

rRsrcDataViewAttr cRsrcDataView::RsrcDataView_Dflt_Attr() {
    rRsrcDataViewAttr a;
    a.mExpandedHeight = 50;
    a.mCompactedHeight = 30;
    // The line starts compacted, so RsrcDataView_Cur_Height gives 30 at first and 50 once
    // RsrcDataView_Flag_Compacted(false) has been called.
    a.mCompacted = true;
    a.mDefaultHeight = 30;
    a.mMinExpandedHeight = 30;
    a.mMinCompactedHeight = 30;
    a.mPageBreak = 0;
    // Option 1 matches none of the fill tests, which look for 2, 3 and 4, so the white set below
    // is not painted until the option changes.
    a.mBackgroundOption = 1;
    a.mBackgroundColor = RsrcView_Rgb8(255, 255, 255);
    a.mBackgroundPattern = 1;
    // Option 1 ties the bottom line to the view model's gridline switches instead of the colour
    // and size given here.
    a.mBottomLineOption = 1;
    a.mBottomLineColor = RsrcView_Rgb8(0, 0, 0);
    a.mBottomLinePattern = 1;
    a.mBottomLineSize = 2;
    a.mTitleStyle = RsrcView_Style(1, 0);
    a.mDataStyle = RsrcView_Style(1, 0);
    a.mUnder100 = RsrcView_Band(RsrcView_Rgb8(58, 142, 229), 145, 1);
    a.mOver100 = RsrcView_Band(RsrcView_Rgb8(244, 107, 130), 145, 0);
    a.mNonWork = RsrcView_Band(RsrcView_Rgb8(237, 237, 237), 1, 0);
    a.mVacation = RsrcView_Band(RsrcView_Rgb8(1, 209, 188), 145, 1);
    a.m100LineColor = RsrcView_Rgb8(255, 128, 128);
    a.m100LineWidth = 25;
    rGraphScaleAttr& s = a.mScale;
    s.mShowScale = 1;
    s.mScaleStyle = RsrcView_Style(127, 1);
    s.mScaleValue1 = 1;
    s.mScaleColor1 = RsrcView_Rgb8(255, 255, 255);
    s.mScaleValue2 = 0;
    s.mScaleColor2 = RsrcView_Rgb8(0, 0, 0);
    s.mScaleValue3 = 25;
    s.mScaleColor3 = RsrcView_Rgb8(255, 0, 0);
    s.mScaleValue4 = 25;
    return a;
}

// Builds a record in which Int fields mean "no value": NilI for most, -1 for the page break, the
// scale flag and the band outlines. The compacted flag and the default and minimum heights get
// plain false and 0, because neither Compare nor Compare_Set carries them over.
rRsrcDataViewAttr cRsrcDataView::RsrcDataView_Empty_Attr() {
    rRsrcDataViewAttr a;
    a.mExpandedHeight = NilI;
    a.mCompactedHeight = NilI;
    a.mCompacted = false;
    a.mDefaultHeight = 0;
    a.mMinExpandedHeight = 0;
    a.mMinCompactedHeight = 0;
    a.mPageBreak = -1;
    a.mBackgroundOption = NilI;
    a.mBackgroundColor = kRsrcViewBlack8;
    a.mBackgroundPattern = NilI;
    a.mBottomLineOption = NilI;
    a.mBottomLineColor = kRsrcViewBlack8;
    a.mBottomLinePattern = NilI;
    a.mBottomLineSize = NilI;
    a.mTitleStyle = NIL_TInfo();
    a.mDataStyle = NIL_TInfo();
    a.mUnder100 = a.mOver100 = a.mNonWork = a.mVacation = RsrcView_EmptyBand();
    a.m100LineColor = kRsrcViewBlack8;
    a.m100LineWidth = NilI;
    rGraphScaleAttr& s = a.mScale;
    s.mShowScale = -1;
    s.mScaleStyle = NIL_TInfo();
    s.mScaleValue1 = s.mScaleValue2 = s.mScaleValue3 = s.mScaleValue4 = NilI;
    s.mScaleColor1 = s.mScaleColor2 = s.mScaleColor3 = kRsrcViewBlack8;
    return a;
}

// Returns the values a and b have in common. With heights or graph false those groups are copied
// from a uncompared, whereas with pageBreak false the page break stays unset at -1. The compacted
// flag and the default and minimum heights always come back as false and 0, so the result cannot
// stand in for a full record.
rRsrcDataViewAttr cRsrcDataView::RsrcDataView_Compare(const rRsrcDataViewAttr* a, const rRsrcDataViewAttr* b,
                                                      bool graph, bool heights, bool pageBreak) {
    rRsrcDataViewAttr out = RsrcDataView_Empty_Attr();
    if (!a || !b) return out;
    // A separate copy of the unset values is needed because out is overwritten field by field
    // below.
    const rRsrcDataViewAttr e = out;
    if (heights) {
        RsrcView_Common(out.mExpandedHeight, a->mExpandedHeight, b->mExpandedHeight, e.mExpandedHeight);
        RsrcView_Common(out.mCompactedHeight, a->mCompactedHeight, b->mCompactedHeight, e.mCompactedHeight);
    } else {
        out.mExpandedHeight = a->mExpandedHeight;
        out.mCompactedHeight = a->mCompactedHeight;
    }
    if (pageBreak) RsrcView_Common(out.mPageBreak, a->mPageBreak, b->mPageBreak, e.mPageBreak);
    RsrcView_Common(out.mBackgroundOption, a->mBackgroundOption, b->mBackgroundOption, e.mBackgroundOption);
    RsrcView_Common(out.mBackgroundColor, a->mBackgroundColor, b->mBackgroundColor, e.mBackgroundColor);
    RsrcView_Common(out.mBackgroundPattern, a->mBackgroundPattern, b->mBackgroundPattern,
                    e.mBackgroundPattern);
    RsrcView_Common(out.mBottomLineOption, a->mBottomLineOption, b->mBottomLineOption, e.mBottomLineOption);
    RsrcView_Common(out.mBottomLineColor, a->mBottomLineColor, b->mBottomLineColor, e.mBottomLineColor);
    RsrcView_Common(out.mBottomLinePattern, a->mBottomLinePattern, b->mBottomLinePattern,
                    e.mBottomLinePattern);
    RsrcView_Common(out.mBottomLineSize, a->mBottomLineSize, b->mBottomLineSize, e.mBottomLineSize);
    out.mTitleStyle = COMPARE_TInfo(a->mTitleStyle, b->mTitleStyle);
    // A nil data style does not count as a difference: the other side's style is taken whole. The
    // title style has no such exception and goes straight to COMPARE_TInfo.
    if (RsrcView_IsNil(a->mDataStyle))
        out.mDataStyle = b->mDataStyle;
    else if (RsrcView_IsNil(b->mDataStyle))
        out.mDataStyle = a->mDataStyle;
    else
        out.mDataStyle = COMPARE_TInfo(a->mDataStyle, b->mDataStyle);
    if (!graph) {
        out.mUnder100 = a->mUnder100;
        out.mOver100 = a->mOver100;
        out.mNonWork = a->mNonWork;
        out.mVacation = a->mVacation;
        out.m100LineColor = a->m100LineColor;
        out.m100LineWidth = a->m100LineWidth;
        out.mScale = a->mScale;
        return out;
    }
    // Each field is compared by itself, so two bands with the same colour but different patterns
    // still keep the colour.
    auto band = [](rGraphAttr& o, const rGraphAttr& x, const rGraphAttr& y, const rGraphAttr& empty) {
        RsrcView_Common(o.mColor, x.mColor, y.mColor, empty.mColor);
        RsrcView_Common(o.mPattern, x.mPattern, y.mPattern, empty.mPattern);
        RsrcView_Common(o.mOutline, x.mOutline, y.mOutline, empty.mOutline);
        RsrcView_Common(o.mOutColor, x.mOutColor, y.mOutColor, empty.mOutColor);
        RsrcView_Common(o.mOutPattern, x.mOutPattern, y.mOutPattern, empty.mOutPattern);
        RsrcView_Common(o.mOutWidth, x.mOutWidth, y.mOutWidth, empty.mOutWidth);
    };
    band(out.mUnder100, a->mUnder100, b->mUnder100, e.mUnder100);
    band(out.mOver100, a->mOver100, b->mOver100, e.mOver100);
    band(out.mNonWork, a->mNonWork, b->mNonWork, e.mNonWork);
    band(out.mVacation, a->mVacation, b->mVacation, e.mVacation);
    RsrcView_Common(out.m100LineColor, a->m100LineColor, b->m100LineColor, e.m100LineColor);
    RsrcView_Common(out.m100LineWidth, a->m100LineWidth, b->m100LineWidth, e.m100LineWidth);
    const rGraphScaleAttr &x = a->mScale, &y = b->mScale, &es = e.mScale;
    rGraphScaleAttr& o = out.mScale;
    RsrcView_Common(o.mShowScale, x.mShowScale, y.mShowScale, es.mShowScale);
    o.mScaleStyle = COMPARE_TInfo(x.mScaleStyle, y.mScaleStyle);
    RsrcView_Common(o.mScaleValue1, x.mScaleValue1, y.mScaleValue1, es.mScaleValue1);
    RsrcView_Common(o.mScaleColor1, x.mScaleColor1, y.mScaleColor1, es.mScaleColor1);
    RsrcView_Common(o.mScaleValue2, x.mScaleValue2, y.mScaleValue2, es.mScaleValue2);
    RsrcView_Common(o.mScaleColor2, x.mScaleColor2, y.mScaleColor2, es.mScaleColor2);
    RsrcView_Common(o.mScaleValue3, x.mScaleValue3, y.mScaleValue3, es.mScaleValue3);
    RsrcView_Common(o.mScaleColor3, x.mScaleColor3, y.mScaleColor3, es.mScaleColor3);
    RsrcView_Common(o.mScaleValue4, x.mScaleValue4, y.mScaleValue4, es.mScaleValue4);
    return out;
}

// Overlays the set fields of source on target and leaves the others as they were. For the numbers
// and colours, true means that something was written, even if the value was already the same; it
// does not prove a change. The compacted flag and the default and minimum heights are not
// transferred.
bool cRsrcDataView::RsrcDataView_Compare_Set(rRsrcDataViewAttr* target, const rRsrcDataViewAttr* source,
                                             bool styles) {
    if (!target || !source) return false;
    bool set = false;
    // An Int member counts as set unless it holds its unset marker.
    auto i = [&](Int& t, Int s, Int unset = NilI) {
        // Zero is a real value here: a source mShowScale of 0 is copied, while -1 leaves the
        // target's flag alone.
        if (s == unset) return;
        t = s;
        set = true;
    };
    auto c = [&](cZOVColor& t, const cZOVColor& s) {
        if (s.IsNull()) return;
        t = s;
        set = true;
    };
    auto band = [&](rGraphAttr& t, const rGraphAttr& s) {
        c(t.mColor, s.mColor);
        i(t.mPattern, s.mPattern);
        // The outline needs -1 as its marker because that is what RsrcView_EmptyBand stores; with
        // the NilI default an unset outline would overwrite the target's.
        i(t.mOutline, s.mOutline, -1);
        c(t.mOutColor, s.mOutColor);
        i(t.mOutPattern, s.mOutPattern);
        i(t.mOutWidth, s.mOutWidth);
    };
    // Both heights are written as given, whichever state the line is in and without a comparison
    // with the minimum heights.
    i(target->mExpandedHeight, source->mExpandedHeight);
    i(target->mCompactedHeight, source->mCompactedHeight);
    i(target->mPageBreak, source->mPageBreak, -1);
    i(target->mBackgroundOption, source->mBackgroundOption);
    c(target->mBackgroundColor, source->mBackgroundColor);
    i(target->mBackgroundPattern, source->mBackgroundPattern);
    i(target->mBottomLineOption, source->mBottomLineOption);
    c(target->mBottomLineColor, source->mBottomLineColor);
    i(target->mBottomLinePattern, source->mBottomLinePattern);
    i(target->mBottomLineSize, source->mBottomLineSize);
    band(target->mUnder100, source->mUnder100);
    band(target->mOver100, source->mOver100);
    band(target->mNonWork, source->mNonWork);
    band(target->mVacation, source->mVacation);
    c(target->m100LineColor, source->m100LineColor);
    i(target->m100LineWidth, source->m100LineWidth);
    rGraphScaleAttr& t = target->mScale;
    const rGraphScaleAttr& s = source->mScale;
    i(t.mShowScale, s.mShowScale, -1);
    i(t.mScaleValue1, s.mScaleValue1);
    c(t.mScaleColor1, s.mScaleColor1);
    i(t.mScaleValue2, s.mScaleValue2);
    c(t.mScaleColor2, s.mScaleColor2);
    i(t.mScaleValue3, s.mScaleValue3);
    c(t.mScaleColor3, s.mScaleColor3);
    i(t.mScaleValue4, s.mScaleValue4);
    // With styles false the title, data and scale styles stay untouched and do not affect the
    // result.
    if (styles) {
        if (COMPARE_SET_TInfo(&target->mTitleStyle, &source->mTitleStyle, 1)) set = true;
        if (COMPARE_SET_TInfo(&target->mDataStyle, &source->mDataStyle, 1)) set = true;
        if (COMPARE_SET_TInfo(&t.mScaleStyle, &s.mScaleStyle, 1)) set = true;
    }
    return set;
}

Int cRsrcDataView::RsrcDataView_Cur_Height() const {
    return mAttr.mCompacted ? mAttr.mCompactedHeight : mAttr.mExpandedHeight;
}

// Changes the height of the present state alone. On a default record, which is compacted, setting
// 40 makes the compacted height 40 and leaves the expanded height at 50. RsrcDataView_Min_Height
// is not applied here.
void cRsrcDataView::RsrcDataView_Set_Cur_Height(Int height) {
    (mAttr.mCompacted ? mAttr.mCompactedHeight : mAttr.mExpandedHeight) = height;
}

// Replaces the whole record, so it has to run before a stream read or any attribute change that is
// meant to last.
void cRsrcDataView::initializeDataViewAfterConstruction() { mAttr = RsrcDataView_Dflt_Attr(); }

Int cRsrcDataView::RsrcDataView_Min_Height() {
    return mAttr.mCompacted ? mAttr.mMinCompactedHeight : mAttr.mMinExpandedHeight;
}
// A width of 0 means no strip: RsrcDataView_MultiPurpose_Rect becomes zero wide, and the strip
// adjustments in the title cell drawing have no effect. A line with something in its strip
// overrides this.
Int cRsrcDataView::RsrcDataView_MultiPurpose_Width(const cRsrcSRE*) { return 0; }
Int cRsrcDataView::RsrcDataView_Dflt_Height() { return mAttr.mDefaultHeight; }
Int cRsrcDataView::RsrcDataView_TE_Height(const cRsrcSRE*) const { return 0; }
// Switches which of the two stored heights is in force; both keep their values, so switching back
// restores the earlier height.
void cRsrcDataView::RsrcDataView_Flag_Compacted(bool compact) { mAttr.mCompacted = compact; }
rTInfo cRsrcDataView::RsrcDataView_Data_TInfo() const { return mAttr.mDataStyle; }

// A compacted line gives its full compacted height. An expanded one gives the height of one text
// line, from mDataLineHeight if RsrcDataView_Set_Data_TInfo has measured it. While that is NilI
// the height is measured anew on each call, since this const method does not store it.
Int cRsrcDataView::RsrcDataView_Summary_Height(ZOV::TextLayoutManager& layout) const {
    if (mAttr.mCompacted) return mAttr.mCompactedHeight;
    if (mDataLineHeight != NilI) return mDataLineHeight;
    return RsrcView_OneLineHeight(layout, RsrcDataView_Data_TInfo(), 1);
}

// The plain data line has no items to hit, track, select or delete, so these hooks do nothing or
// answer false; kinds of line with items or an active strip override the ones they need.
bool cRsrcDataView::RsrcDataView_PtIn_Item(Point, cRsrcSRE*, rSREA*, UInt, Int*, Rect) { return false; }
void cRsrcDataView::RsrcDataView_Process_ToolTips(cRsrcSRE*, UInt, rSREA*, Rect) {}
void cRsrcDataView::RsrcDataView_Track_Item(Point, cRsrcSRE*, UInt, rSREA) {}
bool cRsrcDataView::RsrcDataView_Inval_For_ModBarStyle(cRsrcSRE*, UInt, UInt) { return false; }
void cRsrcDataView::RsrcDataView_Sel_Items_In_Rect(cRsrcSRE*, UInt, Rect, Long, Long, Rect) {}
void cRsrcDataView::RsrcDataView_Delete_Selected_Item(cRsrcSRE*, UInt, rSelTL) {}
void cRsrcDataView::RsrcDataView_Track_MultiPur(cRsrcSRE*, Point, rSREA) {}
bool cRsrcDataView::RsrcDataView_Create_Rezuzuve(cRsrcSRE*, cRezuzuveMon*, char*) { return false; }
void cRsrcDataView::drawSelectedItemOverlay(ZOV::DrawingContext&, const cRsrcSRE*, UInt,
                                            const ZOV::Rectangle&, UInt, const ZOV::Rectangle&) const {}

void cRsrcDataView::RsrcDataView_Select_RsrcDataSummary(cRsrcSRE* sre, Long line, Long dataLine) {
    // The row's line and the data line within it together form the selected cell. Without sre
    // nothing is selected.
    if (sre) sre->SRE_Sel_Item(21, 2, Cell_SelTL(line, UInt(dataLine)));
}

// Takes top and bottom from r but left and right from the owner's title cell, leaving one pixel
// free at the cell's right edge. With a cell ending at 200 and a strip 16 wide, the result runs
// from 183 to 199.
Rect cRsrcDataView::RsrcDataView_MultiPurpose_Rect(cRsrcSRE* sre, Long line, Rect r) {
    if (!mOwner) return Rect{0, 0, 0, 0};
    const Rect cell = mOwner->RsrcData_TitleCell_Rect(sre, line);
    const Int w = RsrcDataView_MultiPurpose_Width(sre);
    return Rect{r.top, Int(cell.right - w - 1), r.bottom, Int(cell.right - 1)};
}

bool cRsrcDataView::RsrcDataView_Set_Data_TInfo(ZOV::TextLayoutManager& layout, rTInfo style, cFontMap* map,
                                                Int mode) {
    const bool changed = cFontMgr::FontMgr_Compare_and_Set_TInfo(style, &mAttr.mDataStyle, map, mode);
    // Measured again even when the style did not change, so that RsrcDataView_Summary_Height has a
    // height for the layout passed in.
    mDataLineHeight = RsrcView_OneLineHeight(layout, style, 1);
    return changed;
}

// Mode 2 turns font numbers into font map ids and mode 1 turns ids back into numbers; other modes
// leave the fonts alone. The direction must fit what the styles hold, since both forms share the
// same font field.
void cRsrcDataView::RsrcDataView_VDate_TInfo(cVPlnSRpt* model, Int mode) {
    cFontMap* map = model ? model->SRpt_FontMap() : nullptr;
    if (!map) return;
    for (rTInfo* t : {&mAttr.mTitleStyle, &mAttr.mDataStyle, &mAttr.mScale.mScaleStyle}) {
        if (mode == 2) {
            // The old number is saved first because FontMap_Inc_ID needs it together with the new
            // id, which overwrites it.
            const Int font = t->font;
            t->font = map->FontMap_New_TFont_ID(font);
            map->FontMap_Inc_ID(t->font, font);
        } else if (mode == 1) {
            t->font = map->FontMap_FontNum(t->font);
        }
    }
}

// Does the work of mode 2 above for a map passed in directly. Each of the three styles adds its
// own count to the map, even when they share a font, and RsrcDataView_VDate_TInfo_For_Delete takes
// one off per style.
void cRsrcDataView::RsrcDataView_VDate_TInfo_For_OldVal(cFontMap* map) {
    if (!map) return;
    for (rTInfo* t : {&mAttr.mTitleStyle, &mAttr.mDataStyle, &mAttr.mScale.mScaleStyle}) {
        const Int font = t->font;
        t->font = map->FontMap_New_TFont_ID(font);
        map->FontMap_Inc_ID(t->font, font);
    }
}

void cRsrcDataView::RsrcDataView_VDate_TInfo_For_Delete(cVPlnSRpt* model) {
    cFontMap* map = model ? model->SRpt_FontMap() : nullptr;
    if (!map) return;
    for (rTInfo* t : {&mAttr.mTitleStyle, &mAttr.mDataStyle, &mAttr.mScale.mScaleStyle}) {
        // The id is kept because the field is overwritten with the font number before the count is
        // lowered. The number is looked up while this style still counts as a user of the id.
        const Int id = t->font;
        t->font = map->FontMap_FontNum(id);
        map->FontMap_Dec_ID(id);
    }
}

// The rectangle passed in ends where the strip begins. It is widened by the strip for clip and
// background, then narrowed again so that the title text stays out of the strip.
void cRsrcDataView::RsrcDataView_Draw_Title_Cell_Contents(ZOV::DrawingContext& dc, const cRsrcSRE* sre,
                                                          UInt rsrc, Rect line, Rect maxView, Long dataLine) {
    cRsrcSRpt* model = RsrcRow_Model(sre);
    const Long id = model ? model->RsrcSRpt_DataLineDisTbl_DataID(dataLine) : NilL;
    const Int strip = RsrcDataView_MultiPurpose_Width(sre);
    Rect r = line;
    r.right = Int(r.right + strip);
    dc.saveState();
    dc.clipToRectangle(ZOV::Rectangle(r));
    dc.resetBrushState();
    // Option 2 fills the title cell, 3 the timeline part and 4 both; RsrcDataView_Draw_Background
    // tests for 3 and 4.
    if (mAttr.mBackgroundOption == 2 || mAttr.mBackgroundOption == 4) {
        Rect fill = r;
        // On the last line the fill stops one pixel short: a bottom of 130 becomes 129, and that
        // row is left unpainted here.
        if (RsrcView_IsLastShown(sre, dataLine)) fill.bottom = Int(fill.bottom - 1);
        if (!RsrcGeom_Empty(fill)) {
            dc.setLegacyColor(mAttr.mBackgroundColor, 1.0f);
            dc.setFillLegacyPattern(mAttr.mBackgroundPattern);
            dc.fillRectangle(ZOV::Rectangle(fill));
        }
    }
    // With NilUI as the resource the cell gets its background but no title.
    if (rsrc != NilUI) {
        r.right = Int(r.right - strip);
        RsrcDataView_Draw_TitleCell_Data(dc, sre, rsrc, id, r, maxView);
    }
    dc.restoreState();
}

void cRsrcDataView::RsrcDataView_Draw_TitleCell_Data(ZOV::DrawingContext& dc, const cRsrcSRE* sre, UInt,
                                                     Long id, Rect line, Rect maxView) {
    cStr title;
    cRsrcData::RsrcData_RsrcDataView_Str(Int(id), &title, RsrcRow_Model(sre));
    // An id without a title text draws nothing, and leaving early saves the text measuring.
    if (title.Str_Empty()) return;
    rEInfo metrics = CALC_EInfo(dc, mAttr.mTitleStyle, 0, 4, 1, 0, false, false, false);
    metrics.afterLineBreaks = 3;
    cTE::TE_Draw_TE_Text(dc, mAttr.mTitleStyle, metrics, line, maxView, false, &title);
}

// Draws the cell's horizontal lines. The first data line draws one at its top; the others rely on
// the bottom line of the line above. Colour and width depend on the bottom line option, the column
// gridline switch and whether the target is a bitmap.
void cRsrcDataView::RsrcDataView_Frame_Title_Cell(ZOV::DrawingContext& dc, const cRsrcSRE* sre, Rect line,
                                                  Long dataLine) {
    cRsrcSRpt* model = RsrcRow_Model(sre);
    const Long id = model ? model->RsrcSRpt_DataLineDisTbl_DataID(dataLine) : NilL;
    const Int strip = RsrcDataView_MultiPurpose_Width(sre);
    Rect r = line;
    // The assignment-bars line's strip holds a scroll bar: its lines stop where the strip begins.
    if (id != cRsrcData::kAssignmentBars) r.right = Int(r.right + strip);
    dc.saveState();
    dc.clipToRectangle(ZOV::Rectangle(r));
    // Widened after the clip is set, so the lines are aimed at the full cell edge but cut off at
    // the strip. With a right edge of 180 and a strip of 16, they are drawn to 195 and show up to
    // 180.
    if (id == cRsrcData::kAssignmentBars) r.right = Int(r.right + strip);
    dc.resetBrushState();
    const bool grid = RsrcView_GridSwitch(sre);
    const bool bitmap = dc.hasBitmapDestination();
    if (dataLine == 1 && grid) {
        if (bitmap) {
            dc.setLegacyColor(cZOVColor::lightGray, 1.0f);
        } else {
            dc.setLegacyColor(cZOVColor::black, 1.0f);
            dc.setLineWidth(0.25f);
        }
        RsrcView_Line(dc, r.left, r.top, r.right - 1, r.top);
    }
    bool draw = true;
    // Options 2 and 4 use the line's own colour and size in the title cell; 3 and 4 do so for the
    // colour in the timeline part.
    if (mAttr.mBottomLineOption == 2 || mAttr.mBottomLineOption == 4) {
        dc.setLegacyColor(mAttr.mBottomLineColor, 1.0f);
        // The size counts in hundredths, so 25 gives a width of 0.25 and 50 gives 0.5.
        dc.setLineWidth(mAttr.mBottomLineSize == 25 ? 0.25f : float(mAttr.mBottomLineSize) / 100.0f);
    } else {
        dc.setLegacyColor(cZOVColor::lightGray, 1.0f);
    }
    // Only option 1 follows the switch: off means no line, on means thin black when the target is
    // not a bitmap and the light gray set above when it is.
    if (mAttr.mBottomLineOption == 1) {
        if (grid && !bitmap) {
            dc.setLegacyColor(cZOVColor::black, 1.0f);
            dc.setLineWidth(0.25f);
        } else if (!grid) {
            draw = false;
        }
    }
    // The last data line gets no bottom line from here, whatever the option.
    if (draw && !RsrcView_IsLastShown(sre, dataLine))
        RsrcView_Line(dc, r.left, r.bottom - 1, r.right - 1, r.bottom - 1);
    dc.restoreState();
}

void cRsrcDataView::RsrcDataView_Draw_Schedule_Line(ZOV::DrawingContext& dc, const cRsrcSRE* sre, Long, UInt,
                                                    Rect r, Long dataLine) {
    // Leaves before any state is saved if the line is empty or outside the area being drawn, which
    // spares work when a small part is repainted.
    if (RsrcGeom_Empty(r) || !dc.rectangleIntersectsCurrentDrawingArea(ZOV::Rectangle(r))) return;
    // The clip is cut to the view's content area, while the lines below still use r, so their ends
    // do not move when part of the line is scrolled out. Without sre, r itself is the clip.
    const Rect clip = sre ? RsrcGeom_Intersect(r, sre->SRE_ContRect()) : r;
    if (RsrcGeom_Empty(clip)) return;
    const bool grid = RsrcView_GridSwitch(sre);
    const bool timeline = RsrcView_TimelineSwitch(sre);
    const bool bitmap = dc.hasBitmapDestination();
    dc.saveState();
    dc.clipToRectangle(ZOV::Rectangle(clip));
    // The timeline switch decides whether this top line appears; the column switch and the kind of
    // target decide only its colour and width.
    if (dataLine == 1 && timeline) {
        if (grid && !bitmap) {
            dc.setLegacyColor(cZOVColor::black, 1.0f);
            dc.setLineWidth(0.25f);
        } else {
            dc.setLegacyColor(cZOVColor::lightGray, 1.0f);
        }
        // The line starts one pixel in and ends two short of the right edge: from 100 to 500 it is
        // drawn from 101 to 498.
        RsrcView_Line(dc, r.left + 1, r.top, r.right - 2, r.top);
    }
    dc.resetBrushState();
    bool draw = true;
    if (mAttr.mBottomLineOption == 3 || mAttr.mBottomLineOption == 4) {
        dc.setLegacyColor(mAttr.mBottomLineColor, 1.0f);
        // The width is fixed here; mBottomLineSize applies to the title cell alone.
        dc.setLineWidth(0.25f);
    } else {
        dc.setLegacyColor(cZOVColor::lightGray, 1.0f);
    }
    if (mAttr.mBottomLineOption == 1) {
        if (grid && !bitmap) {
            dc.setLegacyColor(cZOVColor::black, 1.0f);
            dc.setLineWidth(0.25f);
        }
        // Under option 1 the timeline switch has the last word: with the column switch on and this
        // one off, black is chosen above but no line is drawn.
        if (!timeline) draw = false;
    }
    if (draw && !RsrcView_IsLastShown(sre, dataLine))
        RsrcView_Line(dc, r.left + 1, r.bottom - 1, r.right - 2, r.bottom - 1);
    dc.restoreState();
}

void cRsrcDataView::RsrcDataView_Draw_Background(ZOV::DrawingContext& dc, const cRsrcSRE*, UInt, Rect r) {
    if (RsrcGeom_Empty(r)) return;
    dc.saveState();
    dc.clipToRectangle(ZOV::Rectangle(r));
    if (mAttr.mBackgroundOption == 3 || mAttr.mBackgroundOption == 4) {
        dc.resetBrushState();
        dc.setLegacyColor(mAttr.mBackgroundColor, 1.0f);
        dc.setFillLegacyPattern(mAttr.mBackgroundPattern);
        dc.fillRectangle(ZOV::Rectangle(r));
    }
    dc.restoreState();
}

// Marks for repainting what a bar takes up in this resource's line. A compacted line invalidates
// just the time span of the bar, an expanded one its whole inner area. Nothing happens when skip
// is set, when sre is null, when the resource has no assignment table or when the bar is not in
// it.
void cRsrcDataView::RsrcDataView_Inval_Item(cRsrcSRE* sre, UInt rsrc, UInt bar, Rect r, bool skip,
                                            Long dataLine) {
    if (skip || !sre) return;
    cVPlnDB* db = sre->utilDB();
    cAssignDB* store = db ? db->getAssignDB() : nullptr;
    cRsrcAssTbl* table = store ? store->getAssignedTasks(rsrc) : nullptr;
    if (!table) return;
    const Rect content = sre->SRE_ContRect();
    // Leaves out a one-pixel border and whatever lies outside the visible content, so the line's
    // edges are not repainted.
    const Rect inner = RsrcGeom_Intersect(RsrcGeom_Inset(r, 1), content);
    cRsrcSRpt* model = sre->RsrcSRpt();
    bool done = false;
    // Table lines count from 1. The search goes on after a match, as the same bar may stand in
    // more than one line.
    for (Long n = 1; n <= table->mNumLines; ++n) {
        if (table->RsrcAssTbl_RsrcAssTL(n).bar != bar) continue;
        if (mAttr.mCompacted) {
            // Without a model there are no time units to round to, so nothing can be marked in the
            // compacted state.
            if (!model) continue;
            rMoment start, finish;
            db->getRevisedStartMoment(bar, start);
            db->getRevisedFinishMoment(bar, finish);
            const Int unit = model->SRpt_SchedUnits();
            // Both moments are rounded to the schedule's unit before they are turned into
            // coordinates, so the marked span follows units, not exact times.
            model->SRpt_Round_Moment(unit, &start, false);
            model->SRpt_Round_Moment(unit, &finish, false);
            // The range is built from the rounded finish, and its end gives the right edge; using
            // finish itself would leave out the unit that begins there.
            rMoment rangeStart = finish, rangeEnd;
            cDateTime::DateTime_Get_Range(unit, rangeStart, rangeEnd, true);
            const Int left = sre->SRE_xCoord_From_Moment(cSRE::kSectMain, start);
            const Int right = sre->SRE_xCoord_From_Moment(cSRE::kSectMain, rangeEnd);
            const Rect span = RsrcGeom_Intersect(Rect{r.top, left, r.bottom, right}, inner);
            if (!RsrcGeom_Empty(span)) sre->invalidateRect(span);
        } else if (!done) {
            if (!RsrcGeom_Empty(inner)) sre->invalidateRect(inner);
            // The scale may change with the values.
            const Rect strip = RsrcDataView_MultiPurpose_Rect(sre, dataLine, r);
            if (mAttr.mScale.mShowScale && !RsrcGeom_Empty(strip)) sre->invalidateRect(strip);
            done = true;
        }
    }
}
