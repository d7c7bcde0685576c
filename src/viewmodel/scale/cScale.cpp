/*
 * Holds the lines of one time scale as fixed-size records in a table, numbered from 1, and saves,
 * edits and fits them. Saving and loading run through a matched pair of helpers that must handle
 * the same fields in the same order, and loaded date styles are adapted to the current date order.
 * The editing methods work directly on the table's storage, so a pointer to a line must not be
 * kept across an insert, delete or move. The fitting functions shorten a line's label style until
 * it fits a cell width, changing the line they are given.
 */
#include "viewmodel/scale/cScale.h"

#include <algorithm>
#include <cstring>

#include "core/date/ITextLineWidth.h"
#include "core/log/W_Bug.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "viewmodel/scale/rScaleLine.h"

namespace {

// The fewest bytes one stored line can take: kind, height, attributes, generic flag, no
// display, grid line (style, colour, width) and the three flags.
constexpr Long kMinStoredLine = 2 + 2 + 19 + 1 + 2 + 9 + 2 + 3;

// The field is cleared whole first, so whatever follows a shorter text is zero. The limit of 14
// keeps the last of the 15 places free for the terminator.
void StoreAffix(char16_t (&field)[15], const cStr& text) {
    std::memset(field, 0, sizeof field);
    text.Str_Get(field, 14, true);
}

cStr AffixStr(const char16_t (&field)[15]) {
    char16_t buf[15];
    std::memcpy(buf, field, sizeof buf);
    // The terminator is forced in a copy, so a field without one still reads as at most 14
    // characters and the line itself is not changed.
    buf[14] = 0;
    return cStr(buf);
}

// Writes one line in the order GetLine reads it; a field added here must be added there at the
// same place, and counted in kMinStoredLine if each line has it. After the first error nothing
// more is written.
Int ApndLine(cRWBf* s, rScaleLine& l) {
    Int err = s->RWBf_Apnd_Int(l.mKind);
    if (err == 0) err = s->RWBf_Apnd_Int(l.mHeight);
    if (err == 0) err = s->RWBf_Apnd_TInfo(l.mTInfo);
    if (err == 0) err = s->RWBf_Apnd_Bool(l.mGeneric);
    rScaleDisp& d = l.mDisp;
    if (err == 0 && l.mGeneric) {
        err = s->RWBf_Apnd_Int(d.generic.start);
        if (err == 0) err = s->RWBf_Apnd_Int(d.generic.step);
        if (err == 0) err = s->RWBf_Apnd_Int(d.generic.end);
        if (err == 0) err = s->RWBf_Apnd_Int(d.generic.restart);
        if (err == 0) err = AffixStr(d.generic.prefix).Str_ApndTo_RWBf(s);
        if (err == 0) err = AffixStr(d.generic.suffix).Str_ApndTo_RWBf(s);
    } else if (err == 0) {
        switch (l.mKind) {
        case kScaleKindHours:
            err = cDateTime::DateTime_TimeStl_AppndTo_RWBf(s, &d.time);
            break;
        case kScaleKindDays:
        case kScaleKindMonths:
        case kScaleKindYears:
            err = cDateTime::DateTime_DateStl_AppndTo_RWBf(s, &d.date);
            break;
        case kScaleKindWeeks:
            err = cDateTime::DateTime_DateStl_AppndTo_RWBf(s, &d.date);
            if (err == 0) err = s->RWBf_Apnd_Bool(d.weekNumbers);
            break;
        case kScaleKindQuarters:
            err = cDateTime::DateTime_QuartStl_AppndTo_RWBf(s, &d.quarter);
            break;
        case kScaleKindFiscalQuarters:
            err = cDateTime::DateTime_FQrtStl_AppndTo_RWBf(s, &d.quarter);
            if (err == 0) err = s->RWBf_Apnd_Int(d.fiscalMonth);
            break;
        case kScaleKindFiscalYears:
            err = cDateTime::DateTime_FYStl_AppndTo_RWBf(s, &d.fiscalYear);
            if (err == 0) err = s->RWBf_Apnd_Int(d.fiscalMonth);
            break;
        // Other kinds write no display at all. GetLine skips it in the same way, so the grid line
        // that follows is still read from the right place.
        default:
            break;
        }
    }
    if (err == 0) err = s->RWBf_Apnd_Int(l.mGridline.style);
    if (err == 0) err = s->RWBf_Apnd_Color(l.mGridline.color);
    if (err == 0) err = s->RWBf_Apnd_Int(l.mGridline.width);
    if (err == 0) err = s->RWBf_Apnd_Bool(l.mSeparator);
    if (err == 0) err = s->RWBf_Apnd_Bool(l.mLineFlag);
    if (err == 0) err = s->RWBf_Apnd_Bool(l.mMaster);
    return err;
}

// Kind and generic flag have to be read before the display, since they decide which of its forms
// comes next. On an error the line is left partly filled and the caller must not use it.
Int GetLine(cRWBf* s, rScaleLine& l) {
    Int err = s->RWBf_Get_Int(l.mKind);
    if (err == 0) err = s->RWBf_Get_Int(l.mHeight);
    if (err == 0) err = s->RWBf_Get_TInfo(l.mTInfo);
    if (err == 0) err = s->RWBf_Get_Bool(l.mGeneric);
    rScaleDisp& d = l.mDisp;
    if (err == 0 && l.mGeneric) {
        err = s->RWBf_Get_Int(d.generic.start);
        if (err == 0) err = s->RWBf_Get_Int(d.generic.step);
        if (err == 0) err = s->RWBf_Get_Int(d.generic.end);
        if (err == 0) err = s->RWBf_Get_Int(d.generic.restart);
        cStr text;
        if (err == 0) err = text.Str_GetFrom_RWBf(s);
        // Stored strings can be of any length, so this cuts them to what the fixed field holds.
        if (err == 0) StoreAffix(d.generic.prefix, text);
        if (err == 0) err = text.Str_GetFrom_RWBf(s);
        if (err == 0) StoreAffix(d.generic.suffix, text);
    } else if (err == 0) {
        switch (l.mKind) {
        case kScaleKindHours:
            err = cDateTime::DateTime_TimeStl_GetFrom_RWBf(s, &d.time);
            break;
        case kScaleKindDays:
        case kScaleKindMonths:
        case kScaleKindYears:
            err = cDateTime::DateTime_DateStl_GetFrom_RWBf(s, &d.date);
            // The style was stored with the date order of the writer's settings; here it is
            // changed to the order in use now.
            if (err == 0) cScale::Scale_VDate_Display_DateDisp_With_DateTime(&d.date);
            break;
        case kScaleKindWeeks:
            err = cDateTime::DateTime_DateStl_GetFrom_RWBf(s, &d.date);
            if (err == 0) err = s->RWBf_Get_Bool(d.weekNumbers);
            // The week number flag is stored after the style, so it is read before the style is
            // adapted; the adaptation does not touch the stream.
            if (err == 0) cScale::Scale_VDate_Display_DateDisp_With_DateTime(&d.date);
            break;
        case kScaleKindQuarters:
            err = cDateTime::DateTime_QuartStl_GetFrom_RWBf(s, &d.quarter);
            break;
        case kScaleKindFiscalQuarters:
            err = cDateTime::DateTime_FQrtStl_GetFrom_RWBf(s, &d.quarter);
            if (err == 0) err = s->RWBf_Get_Int(d.fiscalMonth);
            break;
        case kScaleKindFiscalYears:
            err = cDateTime::DateTime_FYStl_GetFrom_RWBf(s, &d.fiscalYear);
            if (err == 0) err = s->RWBf_Get_Int(d.fiscalMonth);
            break;
        default:
            break;
        }
    }
    if (err == 0) err = s->RWBf_Get_Int(l.mGridline.style);
    if (err == 0) err = s->RWBf_Get_Color(l.mGridline.color);
    if (err == 0) err = s->RWBf_Get_Int(l.mGridline.width);
    if (err == 0) err = s->RWBf_Get_Bool(l.mSeparator);
    if (err == 0) err = s->RWBf_Get_Bool(l.mLineFlag);
    if (err == 0) err = s->RWBf_Get_Bool(l.mMaster);
    return err;
}

}  // namespace

// The row size is that of the whole struct: lines are kept as plain copies, and Scale_LinePtr
// reads a row back as an rScaleLine.
cScale::cScale() : mLines(new cVLT(Int(sizeof(rScaleLine)))) {}

cScale::~cScale() { DISP_Obj(mLines); }

// Scale record after the object header, writer's byte order:
//   UInt class version (102), Int unit, Long line count, then per line:
//   Int kind, Int height, text attributes, Bool generic;
//   generic: Int start, Int step, Int end, Int restart, prefix and suffix as stored strings;
//   else by kind: 1 time style; 2, 4, 6 date style; 3 date style and Bool week numbers;
//   5 quarter style; 7 fiscal-quarter style and Int fiscal start month; 8 fiscal-year style
//   and Int fiscal start month; other kinds nothing;
//   then Int grid-line style, colour, Int grid-line width, Bool separator, Bool line flag,
//   Bool master.
Int cScale::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_UInt(kVersion);
    if (err == 0) err = stream->RWBf_Apnd_Int(mUnit);
    const Long n = Scale_NumLines();
    if (err == 0) err = stream->RWBf_Apnd_Long(n);
    for (Long i = 1; i <= n && err == 0; ++i) {
        rScaleLine line;
        // Works on a copy, as ApndLine takes a line it could modify.
        mLines->Get_LData(i, &line);
        err = ApndLine(stream, line);
    }
    return err;
}

// With a bad count the present lines stay, though mUnit has already been read. If a single line
// fails, the table is still replaced, by the lines read before it, and the error is returned.
Int cScale::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    UInt version = 0;
    if (err == 0) err = stream->RWBf_Get_UInt(version);
    if (err == 0) err = stream->RWBf_Get_Int(mUnit);
    Long n = 0;
    if (err == 0) err = stream->RWBf_Get_Long(n);
    if (err) return err;
    // A damaged count is caught before anything is allocated for it. A line takes at least 40
    // bytes, so with 400 bytes left a count of 11 is refused.
    if (n < 0 || n > MaxI || n > stream->RWBf_Bytes_Left() / kMinStoredLine) {
        W_BUG("cScale::Obj_GetFrom_RWBf - bad line count", 1, n);
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    auto* lines = new cVLT(Int(sizeof(rScaleLine)));
    for (Long i = 1; i <= n && err == 0; ++i) {
        rScaleLine line;
        err = GetLine(stream, line);
        // Inserting at MaxL appends, which keeps the lines in their stored order.
        if (err == 0) lines->Ins_LDataPtr(MaxL, &line);
    }
    DISP_Obj(mLines);
    mLines = lines;
    return err;
}

Long cScale::Scale_NumLines() const { return mLines ? mLines->mNumLines : 0; }

// The pointer leads into the table's storage, so writing through it edits the scale directly.
// Callers treat null as no such line.
rScaleLine* cScale::Scale_LinePtr(Long n) const {
    return mLines ? reinterpret_cast<rScaleLine*>(mLines->Line_Ptr(n)) : nullptr;
}

Long cScale::Scale_TotHth() const {
    Long total = 0;
    for (Long i = 1; i <= Scale_NumLines(); ++i) total += Scale_LinePtr(i)->mHeight;
    return total;
}

// Gives the first line marked as master, or 0 if there is none, which callers take as nothing to
// walk.
Long cScale::Scale_MstrScale_LineNum() const {
    for (Long i = 1; i <= Scale_NumLines(); ++i)
        if (Scale_LinePtr(i)->mMaster) return i;
    return 0;
}

void cScale::Scale_Insert_ScaleLine(Long n, const rScaleLine& line) {
    if (mLines) mLines->Ins_LDataPtr(n, &line);
}

void cScale::Scale_VDate_HthLines(Long h) {
    const Long n = Scale_NumLines();
    if (n < 1) return;
    Long below = 0;
    for (Long i = n; i >= 1; --i) {
        rScaleLine* line = Scale_LinePtr(i);
        if (below + line->mHeight > h) {
            // This line gets what is left and the ones before it get nothing: for h 20, two lines
            // of 24 become 0 and 20. The lower bound of 0 keeps a negative h from giving a
            // negative height.
            line->mHeight = Int(std::max<Long>(h - below, 0));
            for (Long j = i - 1; j >= 1; --j) Scale_LinePtr(j)->mHeight = 0;
            return;
        }
        below += line->mHeight;
    }
    rScaleLine* first = Scale_LinePtr(1);
    // Reached when all the lines fit. below includes the first line's old height, so it is taken
    // out before the rest is given to that line.
    first->mHeight = Int(h - (below - first->mHeight));
}

// The master line cannot be deleted, so a scale that has one keeps it. The callers rely on false
// to leave the font count alone.
bool cScale::Scale_Delete_ScaleLine(Long n) {
    rScaleLine* line = Scale_LinePtr(n);
    if (!line || line->mMaster) return false;
    mLines->Del_Line(n);
    return true;
}

// to names the gap before a line, counted before the move, and n + 1 is the gap after the last. Of
// four lines, moving 2 to 5 puts it last, at place 4; moving 3 to 1 puts it first.
bool cScale::Scale_Move_ScaleLine(Long from, Long to) {
    const Long n = Scale_NumLines();
    if (from < 1 || from > n) return false;
    const Long target = std::clamp<Long>(to, 1, n + 1);
    // Taking the line out shifts the later ones down by one, so a target behind it drops by one.
    // Moving 2 to 3 thus gives place 2, which is no move.
    const Long place = target > from ? target - 1 : target;
    if (place == from) return false;
    mLines->Move_LData(from, place);
    return true;
}

// Rearranges the separators of a date style for the current date order. The middle one stays and
// the outer two may swap. A month and year style of order 1 with separators "", "" and " " becomes
// " ", "" and "" in order 2, which is what the default scales use there.
void cScale::Scale_VDate_Display_DateDisp_With_DateTime(cDateTime::rDateStl* stl) {
    if (!stl) return;
    const Int order = cDateTime::mOrder;
    const Int own = stl->order;
    const bool f1 = stl->weekDay != 0;
    // Copied out of the style because the final call writes to that same style.
    const cStr a(stl->sep[0]), b(stl->sep[1]), c(stl->sep[2]), none;
    const cStr *x = nullptr, *y = &b, *z = nullptr;
    // Which texts go first and last when the order changes; without a weekday (f1) the text
    // that belonged to it is left out.
    enum { kSame, kReverse, kReverseNoLast, kForward, kForwardNoFirst, kReverseNoFirst } form = kSame;
    if (own == 1) {
        if (order == 2)
            form = f1 ? kReverse : kReverseNoLast;
        else if (order != 1)
            form = f1 ? kForward : kForwardNoFirst;
    } else if (own == 2) {
        // Order 2 runs opposite to the other orders, so leaving it reverses the separators
        // whichever order comes next.
        if (order != 2) form = f1 ? kReverse : kReverseNoFirst;
    } else {
        if (order == 1)
            form = f1 ? kForward : kForwardNoFirst;
        else if (order == 2)
            form = f1 ? kReverse : kReverseNoLast;
    }
    switch (form) {
    case kSame:
        return;
    case kReverse:
        x = &c, z = &a;
        break;
    case kReverseNoLast:
        x = &c, z = &none;
        break;
    case kReverseNoFirst:
        x = &none, z = &a;
        break;
    case kForward:
        x = &a, z = &c;
        break;
    case kForwardNoFirst:
        x = &none, z = &c;
        break;
    }
    // The forms of weekday, month, day and year are handed back unchanged; just the order and the
    // separators differ.
    cDateTime::DateTime_Set_DateStl(stl, order, stl->weekDay, stl->month, stl->day, stl->year, *x, *y, *z);
}

// Replaces whatever out held. Prefix "W", number 3 and no suffix give "W3".
cStr* GENERICSTR_FROM_GEN_STL(Long n, const rGenericDisp& disp, cStr* out) {
    out->Str_Cpy("");
    if (disp.prefix[0]) {
        const cStr prefix = AffixStr(disp.prefix);
        out->Str_Cat(&prefix);
    }
    out->Str_Cat_Long(n);
    if (disp.suffix[0]) {
        const cStr suffix = AffixStr(disp.suffix);
        out->Str_Cat(&suffix);
    }
    return out;
}

// Shortens a generic label by dropping its affixes, the wider first. Each pass clears one, so the
// text is measured three times at most. False means that even the bare number is too wide, and by
// then both affixes are gone from the line.
bool VDATE_GenericStl_FOR_UseWth(const ZOV::ITextLineWidth& layout, rScaleLine& line, Int width) {
    rGenericDisp& g = line.mDisp.generic;
    for (;;) {
        cStr sample;
        // The sample number has two digits, so a label that reaches three digits may still be
        // wider than the cell.
        GENERICSTR_FROM_GEN_STL(88, g, &sample);
        if (layout.stringLineWidth(sample, 0, 0xFFFFFFFF) < float(width)) return true;
        if (!g.prefix[0] && !g.suffix[0]) return false;
        const float prefixWidth =
            g.prefix[0] ? layout.stringLineWidth(AffixStr(g.prefix), 0, 0xFFFFFFFF) : -1;
        const float suffixWidth =
            g.suffix[0] ? layout.stringLineWidth(AffixStr(g.suffix), 0, 0xFFFFFFFF) : -1;
        // A missing affix counts as -1 wide, so it is not picked while the other is present. With
        // a prefix 30 wide and a suffix 12 wide the prefix goes first; on a tie the suffix goes.
        if (suffixWidth >= prefixWidth)
            std::memset(g.suffix, 0, sizeof g.suffix);
        else
            std::memset(g.prefix, 0, sizeof g.prefix);
    }
}

// Chooses the fitting routine by the style the line's kind uses. The style is shortened in place,
// so a caller that wants to keep the full style must pass a copy of the line.
bool cScale::Scale_VDate_Display_For_UseWth(const ZOV::ITextLineWidth& layout, rScaleLine& line, Int width) {
    if (line.mGeneric) return VDATE_GenericStl_FOR_UseWth(layout, line, width);
    rScaleDisp& d = line.mDisp;
    switch (line.mKind) {
    case kScaleKindHours:
        return cDateTime::DateTime_VDate_TimeStl_For_UseWth(layout, &d.time, width);
    case kScaleKindDays:
    case kScaleKindWeeks:
        // Week numbers are different text from dates, so they have a fitting routine of their own
        // although both use the date style.
        if (d.weekNumbers) return cDateTime::DateTime_VDate_WeekNumStl_For_UseWth(layout, &d.date, width);
        return cDateTime::DateTime_VDate_DateStl_For_UseWth(layout, &d.date, width);
    case kScaleKindMonths:
    case kScaleKindYears:
        return cDateTime::DateTime_VDate_DateStl_For_UseWth(layout, &d.date, width);
    case kScaleKindQuarters:
        return cDateTime::DateTime_VDate_QuartStl_For_UseWth(layout, &d.quarter, width);
    case kScaleKindFiscalQuarters:
        return cDateTime::DateTime_VDate_FSQuartStl_For_UseWth(layout, d.fiscalMonth, &d.quarter, width);
    case kScaleKindFiscalYears:
        return cDateTime::DateTime_VDate_FYStl_For_UseWth(layout, &d.fiscalYear, width);
    default:
        // A kind without a label style has nothing to shorten and counts as fitting.
        return true;
    }
}
