// The report's time scales: the default scales of a new report, heading heights, the edits of
// scale lines and the bands they take.
#include <algorithm>

#include "core/log/W_Bug.h"
#include "core/table/cVLT.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/scale/cScale.h"
#include "viewmodel/scale/rScaleLine.h"
#include "viewmodel/text/TInfoUtils.h"

namespace {

// Default lines of the top scale of each timeline unit.
constexpr Int kDfltTopLines[7] = {0, 2, 4, 2, 2, 2, 1};

bool ImperialEras() { return cDateTime::DateTime_CanDo_ImperialEras(); }

// f1 to f4 are the forms of weekday, month, day and year, where 0 leaves the field out; a, b and c
// are the three separators. The style takes the date order current at the time of the call, so
// callers choose separators to suit that order.
void SetDate(rScaleDisp& d, Int f1, Int f2, Int f3, Int f4, const char* a, const char* b, const char* c) {
    cDateTime::DateTime_Set_DateStl(&d.date, cDateTime::mOrder, f1, f2, f3, f4, cStr(a), cStr(b), cStr(c));
}

// Gives null for a missing table or an object that is not a cScale, so callers must test the
// result.
cScale* ScaleOf(cIOT* table, Int unit) {
    // A table read from a file may hold objects of another class.
    return table ? dynamic_cast<cScale*>(table->Get_Obj(unit)) : nullptr;
}

}  // namespace

// Replaces both tables, dropping all edits made to the old scales. The entries are keyed by
// timeline unit, 1 to 6.
void cSRpt::SRpt_Build_Scales() {
    DISP_Obj(mTopScales);
    DISP_Obj(mBotScales);
    mTopScales = new cIOT;
    mBotScales = new cIOT;
    for (Int u = 1; u <= 6; ++u) {
        auto* top = new cScale;
        auto* bot = new cScale;
        top->mUnit = bot->mUnit = u;
        for (Int k = 1; k <= kDfltTopLines[u]; ++k) {
            rScaleLine line = SRpt_Dflt_ScaleLine(u);
            SRpt_VDate_ScaleLine_For_SLNum(line, u, k);
            top->Scale_Insert_ScaleLine(MaxL, line);
        }
        if (const rScaleLine* first = top->Scale_LinePtr(1)) {
            rScaleLine copy = *first;
            copy.mLineFlag = 0;
            bot->Scale_Insert_ScaleLine(MaxL, copy);
        }
        mTopScales->Put_Obj(u, top);
        mBotScales->Put_Obj(u, bot);
    }
}

cScale* cSRpt::SRpt_Cur_Top_Scale() const { return ScaleOf(mTopScales, SRpt_SchedUnits()); }

// While mirroring, this is the same object as the top scale, so an edit through either one changes
// the same lines.
cScale* cSRpt::SRpt_Cur_Bot_Scale() const {
    return mBotMirrorsTop ? SRpt_Cur_Top_Scale() : ScaleOf(mBotScales, SRpt_SchedUnits());
}

Long cSRpt::SRpt_Top_MstrScale_LineNum() const {
    const cScale* s = SRpt_Cur_Top_Scale();
    return s ? s->Scale_MstrScale_LineNum() : 0;
}

Long cSRpt::SRpt_Bot_MstrScale_LineNum() const {
    const cScale* s = SRpt_Cur_Bot_Scale();
    return s ? s->Scale_MstrScale_LineNum() : 0;
}

void cSRpt::SRpt_VDate_Hth_Top_Scale() {
    if (cScale* s = SRpt_Cur_Top_Scale()) s->Scale_VDate_HthLines(mHthTopHdgs);
}

// Looks the scale up in the bottom table instead of using SRpt_Cur_Bot_Scale, because with
// mirroring on, that would squeeze the top scale's lines into the bottom heading height.
void cSRpt::SRpt_VDate_Hth_Bot_Scale() {
    if (cScale* s = ScaleOf(mBotScales, SRpt_SchedUnits())) s->Scale_VDate_HthLines(mHthBotHdgs);
}

// Here the heading height leads and the lines are refitted to it. SRpt_Set_Top_ScaleLineHth works
// the other way round, from one line's height to the heading.
void cSRpt::SRpt_Set_HthTopHdgs(Int h, bool refresh) {
    if (h == mHthTopHdgs) return;
    mHthTopHdgs = h;
    SRpt_Flag_Mod();
    SRpt_VDate_Hth_Top_Scale();
    if (refresh) SRpt_VDate_All_SREs(1, 1);
}

void cSRpt::SRpt_Set_HthBotHdgs(Int h, bool refresh) {
    if (h == mHthBotHdgs) return;
    mHthBotHdgs = h;
    SRpt_Flag_Mod();
    SRpt_VDate_Hth_Bot_Scale();
    if (refresh) SRpt_VDate_All_SREs(1, 1);
}

void cSRpt::SRpt_Set_Top_ScaleLineHth(Long n, Int h, bool refresh) {
    cScale* s = SRpt_Cur_Top_Scale();
    rScaleLine* line = s ? s->Scale_LinePtr(n) : nullptr;
    if (!line || line->mHeight == h) return;
    line->mHeight = h;
    SRpt_Flag_Mod();
    SRpt_VDate_HthTopHdgs();
    if (refresh) SRpt_VDate_All_SREs(1, 1);
}

void cSRpt::SRpt_Set_Bot_ScaleLineHth(Long n, Int h, bool refresh) {
    cScale* s = SRpt_Cur_Bot_Scale();
    rScaleLine* line = s ? s->Scale_LinePtr(n) : nullptr;
    if (!line || line->mHeight == h) return;
    line->mHeight = h;
    SRpt_Flag_Mod();
    SRpt_VDate_HthBotHdgs();
    if (refresh) SRpt_VDate_All_SREs(1, 1);
}

// The new line has the unit's own kind and no master mark, so the existing master line keeps its
// role. pos is handed on unchecked to the scale.
void cSRpt::SRpt_Insert_Top_ScaleLine(Long pos) {
    cScale* s = SRpt_Cur_Top_Scale();
    if (!s) return;
    s->Scale_Insert_ScaleLine(pos, SRpt_Dflt_ScaleLine(s->mUnit));
    SRpt_Flag_Mod();
    SRpt_VDate_HthTopHdgs();
    SRpt_VDate_All_SREs(1, 1);
}

void cSRpt::SRpt_Insert_Bot_ScaleLine(Long pos) {
    cScale* s = SRpt_Cur_Bot_Scale();
    if (!s) return;
    s->Scale_Insert_ScaleLine(pos, SRpt_Dflt_ScaleLine(s->mUnit));
    SRpt_Flag_Mod();
    SRpt_VDate_HthBotHdgs();
    SRpt_VDate_All_SREs(1, 1);
}

void cSRpt::SRpt_Delete_TScaleLine(Long n, bool refresh) {
    cScale* s = SRpt_Cur_Top_Scale();
    const rScaleLine* line = s ? s->Scale_LinePtr(n) : nullptr;
    if (!line) return;
    // Read before the delete, because line points into the scale's own storage and is not valid
    // once the row is gone.
    const Int font = line->mTInfo.font;
    // The master line is refused. Leaving here keeps the font's use count unchanged, since the
    // line still uses it.
    if (!s->Scale_Delete_ScaleLine(n)) return;
    mFontMap->FontMap_Dec_ID(font);
    SRpt_Flag_Mod();
    SRpt_VDate_HthTopHdgs();
    if (refresh) SRpt_VDate_All_SREs(1, 1);
}

void cSRpt::SRpt_Delete_BScaleLine(Long n, bool refresh) {
    cScale* s = SRpt_Cur_Bot_Scale();
    const rScaleLine* line = s ? s->Scale_LinePtr(n) : nullptr;
    if (!line) return;
    const Int font = line->mTInfo.font;
    if (!s->Scale_Delete_ScaleLine(n)) return;
    mFontMap->FontMap_Dec_ID(font);
    SRpt_Flag_Mod();
    SRpt_VDate_HthBotHdgs();
    if (refresh) SRpt_VDate_All_SREs(1, 1);
}

// A move changes the order but not the sum of the heights, so the heading height needs no update.
// A move that would leave the line in place returns false and does not mark the report as
// modified.
bool cSRpt::SRpt_Move_TScaleLine(Long from, Long to, bool refresh) {
    cScale* s = SRpt_Cur_Top_Scale();
    if (!s || !s->Scale_Move_ScaleLine(from, to)) return false;
    SRpt_Flag_Mod();
    if (refresh) SRpt_VDate_All_SREs(1, 1);
    return true;
}

bool cSRpt::SRpt_Move_BScaleLine(Long from, Long to, bool refresh) {
    cScale* s = SRpt_Cur_Bot_Scale();
    if (!s || !s->Scale_Move_ScaleLine(from, to)) return false;
    SRpt_Flag_Mod();
    if (refresh) SRpt_VDate_All_SREs(1, 1);
    return true;
}

Rect cSRpt::SRpt_TopScale_Line_Rect(const Rect& rect, Int yOffset, Long n) const {
    const cScale* s = SRpt_Cur_Top_Scale();
    Rect band{0, 0, 0, 0};
    if (!s || n < 1 || n > s->Scale_NumLines()) return band;
    Long y = Long(rect.top) - yOffset + mHthTopHdgs;
    Long previous = y;
    for (Long i = 1; i <= n; ++i) {
        previous = y;
        y -= s->Scale_LinePtr(i)->mHeight;
    }
    band.left = rect.left;
    band.right = rect.right;
    band.top = Int(std::clamp<Long>(y, NilI, MaxI));
    // The extra pixel makes neighbouring bands share one row.
    band.bottom = Int(std::clamp<Long>(previous + 1, NilI, MaxI));
    return band;
}

Rect cSRpt::SRpt_BotScale_Line_Rect(const Rect& rect, Int yOffset, Long n) const {
    const cScale* s = SRpt_Cur_Bot_Scale();
    Rect band{0, 0, 0, 0};
    if (!s || n < 1 || n > s->Scale_NumLines()) return band;
    Long y = Long(rect.top) - yOffset;
    for (Long i = 1; i < n; ++i) y += s->Scale_LinePtr(i)->mHeight;
    band.left = rect.left;
    band.right = rect.right;
    band.top = Int(std::clamp<Long>(y, NilI, MaxI));
    band.bottom = Int(std::clamp<Long>(y + s->Scale_LinePtr(n)->mHeight + 1, NilI, MaxI));
    return band;
}

bool cSRpt::SRpt_Center_Scales() const { return PageOptionsType != 1; }

// Brings the stored date styles into the current date order, to be run after cDateTime::mOrder
// changes. It covers the scales of all six units in both tables, not just the current ones; a
// style already in that order is left alone.
void cSRpt::SRpt_VDate_Scale_Display_DateDisp_With_DateTime() {
    for (cIOT* table : {mTopScales, mBotScales}) {
        for (Int u = 1; u <= 6; ++u) {
            cScale* s = ScaleOf(table, u);
            if (!s) continue;
            for (Long i = 1; i <= s->Scale_NumLines(); ++i) {
                rScaleLine* l = s->Scale_LinePtr(i);
                // These four kinds are the ones whose labels use a date style; hours and the
                // quarter and fiscal kinds hold other styles that have no date order.
                const bool dated = l->mKind == kScaleKindDays || l->mKind == kScaleKindWeeks ||
                                   l->mKind == kScaleKindMonths || l->mKind == kScaleKindYears;
                if (!l->mGeneric && dated) cScale::Scale_VDate_Display_DateDisp_With_DateTime(&l->mDisp.date);
            }
        }
    }
}

// Timeline units 1 to 6 have the same numbers as the line kinds, so u serves as both. Two lines of
// 24 for units 1 and 3 to 5, or the one line of 48 for unit 6, make a default heading of 48.
rScaleLine cSRpt::SRpt_Dflt_ScaleLine(Int u) {
    rScaleLine line;
    line.mKind = u;
    switch (u) {
    case 1:
    case 3:
    case 4:
    case 5:
        line.mHeight = 24;
        break;
    case 2:
        line.mHeight = 16;
        break;
    default:
        line.mHeight = 48;
        break;
    }
    line.mTInfo = Make_TInfo(0, 9, 0, 0, 1, cZOVColor::black);
    line.mDisp = SRpt_Dflt_ScaleDisp(u, false);
    line.mGeneric = 0;
    line.mGridline.style = NilI;
    line.mGridline.color = cZOVColor::black;
    line.mGridline.width = NilI;
    line.mSeparator = 1;
    line.mLineFlag = 0;
    line.mMaster = 0;
    return line;
}

// u is a line kind here, so 7 and 8 are accepted as well as the six units. A generic display
// ignores u and counts 1, 2, 3 from its start and step.
rScaleDisp cSRpt::SRpt_Dflt_ScaleDisp(Int u, bool generic) {
    rScaleDisp d;
    if (generic) {
        d.generic.start = 1;
        d.generic.step = 1;
        d.generic.end = NilI;
        d.generic.restart = NilI;
        return d;
    }
    const Int order = cDateTime::mOrder;
    switch (u) {
    case 1:
        d.time = cDateTime::mTimeStl;
        break;
    case 2:
    case 3:
        SetDate(d, 0, 0, 1, 0, "", "", "");
        break;
    case 4:
        SetDate(d, 0, order == 2 ? 2 : 5, 0, 0, "", "", "");
        break;
    case 5:
        d.quarter.number = 3;
        d.quarter.label = 2;
        break;
    case 6:
        // The era form of the year is chosen just when the date order is 2 and the platform can
        // show imperial eras.
        SetDate(d, 0, 0, 0, order == 2 && ImperialEras() ? 3 : 2, "", "", "");
        break;
    case 7:
        d.quarter.number = 3;
        d.quarter.label = 2;
        // Fiscal years start in October unless the line says otherwise.
        d.fiscalMonth = 10;
        break;
    case 8:
        d.fiscalYear.label = 2;
        d.fiscalYear.year = 2;
        d.fiscalMonth = 10;
        break;
    default:
        break;
    }
    return d;
}

// Recasts a line for position n of unit u. Both marks are written for every n, so a line that was
// first loses its master mark when it is recast for a higher position.
void cSRpt::SRpt_VDate_ScaleLine_For_SLNum(rScaleLine& line, Int u, Int n) {
    line.mMaster = line.mLineFlag = n == 1;
    if (n >= 2) {
        switch (u) {
        case 1:
            line.mKind = kScaleKindDays;
            break;
        case 2:
            if (n == 3) {
                line.mKind = kScaleKindMonths;
            } else if (n == 4) {
                // The fourth line of a day timeline brings its own grey grid line and sets the
                // line flag again, which the first statement had just cleared for n above 1.
                line.mKind = kScaleKindWeeks;
                line.mSeparator = 1;
                line.mLineFlag = 1;
                line.mGridline.style = 1;
                line.mGridline.color = cZOVColor(128, 128, 128, false);
                line.mGridline.width = 1;
            } else {
                line.mKind = kScaleKindDays;
            }
            break;
        case 3:
            line.mKind = kScaleKindMonths;
            break;
        case 4:
        case 5:
            line.mKind = kScaleKindYears;
            break;
        default:
            // Leaves before the display and text steps, so such a line keeps the ones it came
            // with.
            line.mKind = NilI;
            return;
        }
    }
    SRpt_VDate_ScaleDisp_For_SLNum(line.mDisp, u, n);
    SRpt_VDate_ScaleLineTInfo_For_SLNum(line.mTInfo, u, n);
}

void cSRpt::SRpt_VDate_ScaleDisp_For_SLNum(rScaleDisp& d, Int u, Int n) {
    // The first line keeps the display of its unit, as set by SRpt_Dflt_ScaleDisp.
    if (n == 1) return;
    d = rScaleDisp();
    const Int order = cDateTime::mOrder;
    const bool eras = ImperialEras();
    if (u == 1 && n == 2) {
        if (order == 1)
            SetDate(d, 2, 4, 2, 2, ", ", " ", " ");
        else if (order == 2)
            SetDate(d, 0, 2, 2, eras ? 3 : 2, " ", " ", "");
        else
            SetDate(d, 2, 4, 2, 2, ", ", " ", ", ");
    } else if (u == 2 && n == 2) {
        SetDate(d, 3, 0, 0, 0, "", "", "");
    } else if (u == 2 && n == 3) {
        // With just month and year shown, one separator is enough, and its slot depends on the
        // order: the third for order 1, the first for order 2, the second otherwise. The week
        // timeline's second line below follows the same pattern.
        if (order == 1)
            SetDate(d, 0, 5, 0, 2, "", "", " ");
        else if (order == 2)
            SetDate(d, 0, 2, 0, eras ? 3 : 2, " ", "", "");
        else
            SetDate(d, 0, 5, 0, 2, "", " ", "");
    } else if (u == 2 && n == 4) {
        SetDate(d, 0, 0, 1, 0, "", "", "");
    } else if (u == 3 && n == 2) {
        if (order == 1)
            SetDate(d, 0, 4, 0, 1, "", "", " ");
        else if (order == 2)
            SetDate(d, 0, 2, 0, eras ? 3 : 1, " ", "", "");
        else
            SetDate(d, 0, 4, 0, 1, "", " ", "");
    } else if ((u == 4 || u == 5) && n == 2) {
        SetDate(d, 0, 0, 0, order == 2 && eras ? 3 : 2, "", "", "");
    }
}

// Replaces all text attributes, font included, so formatting set earlier on the line is lost. A
// unit outside 1 to 6 gets zeroed fields instead of the defaults.
void cSRpt::SRpt_VDate_ScaleLineTInfo_For_SLNum(rTInfo& t, Int u, Int n) {
    if (u < 1 || u > 6) {
        t.font = t.size = t.hAlign = t.lineSpacing = 0;
        t.style = t.vAlign = 0;
        t.color = cZOVColor(0, 0, 0, false);
        return;
    }
    const bool larger =
        (n == 2 && (u == 1 || u == 3 || u == 4 || u == 5)) || (n == 3 && u == 2) || (n == 1 && u == 6);
    t = Default_TInfo();
    t.size = larger ? 10 : 9;
    t.hAlign = 0;
    t.vAlign = 1;
}
