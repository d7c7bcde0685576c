// The drawing of the resource histograms: the resource view's percent-usage and hour-usage
// lines and one resource's band of the schedule view's resource-usage graph. Colours and
// patterns come from the resource row's data-line attributes, measurements from
// AssignmentManagerUtils_Measure.cpp.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/color/cZOVColor.h"
#include "core/geom/Geometry.h"
#include "core/number/cNumLib.h"
#include "core/text/cStr.h"
#include "database/field/rEInfo.h"
#include "document/cVPlnDB.h"
#include "engine/IEngineDocument.h"
#include "engine/assign/cAssignDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/units/UnitsManager.h"
#include "graphics/draw/DrawingContext.h"
#include "viewengine/text/TextAttributes.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/graph/IResourceUsageHistogramHost.h"
#include "viewmodel/graph/ResourceUsageGraphData.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/histogram/AssignmentManagerUtils.h"
#include "views/resource/histogram/AssignmentManagerUtils_Periods.h"
#include "views/resource/line/cRsrcDataScale.h"
#include "views/resource/row/cRsrcData.h"
#include "views/resource/scale/cRDScale.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

using AssignMgr::rColumn;
using AssignMgr::rMeasure;
using AssignMgr::rPeriod;

// The percent-usage line's attributes style the resource-usage graph.
constexpr Long kAssignMgrDraw_PercentView = cRsrcData::kPercentUsage;
// Passed to each row call of DrawResourceWorkHistogram, so the text style, the compacted flag and
// the fills all come from the same data line.
constexpr Long kAssignMgrDraw_HourView = cRsrcData::kHourUsage;

// The clamp comes before the narrowing, so a coordinate far outside the window sticks at MaxI or
// -MaxI instead of wrapping round to the opposite side.
Int AssignMgrDraw_Clamp(Long v) { return Int(std::clamp<Long>(v, -MaxI, MaxI)); }

// The order is top, left, bottom, right, not x before y. Edges are not sorted: a span whose right
// lies before its left stays inverted, and the drawing helpers have to drop it.
Rect AssignMgrDraw_Rect(Long top, Long left, Long bottom, Long right) {
    return Rect{AssignMgrDraw_Clamp(top), AssignMgrDraw_Clamp(left), AssignMgrDraw_Clamp(bottom),
                AssignMgrDraw_Clamp(right)};
}

// A line through the pixels from (x1, y1) to (x2, y2), as a QuickDraw pen draws it.
void AssignMgrDraw_Line(ZOV::DrawingContext& dc, Long x1, Long y1, Long x2, Long y2) {
    // Whole coordinates lie on the corners between pixels. The half-pixel shift puts the stroke on
    // pixel centres, so a one-pixel line fills one row or column instead of straddling two. Both
    // ends are included, which is why callers pass right - 1 or bottom - 1.
    dc.strokeLine(ZOV::Point2D(float(x1) + 0.5f, float(y1) + 0.5f),
                  ZOV::Point2D(float(x2) + 0.5f, float(y2) + 0.5f));
}

// The resource's row (its display data, resources field 9); none for resource 0.
cRsrcData* AssignMgrDraw_Row(cAssignDB* assignDB, UInt resource) {
    // A missing store and a document of another type both end as a null db here. Callers have to
    // test the result, since a record without cRsrcData also gives null.
    auto* db = dynamic_cast<cVPlnDB*>(assignDB ? assignDB->getDocument() : nullptr);
    if (!db || resource == 0 || resource == NilUI) return nullptr;
    return dynamic_cast<cRsrcData*>(db->VPlnDB_RecData(kResourcesFile, cRsrcSRpt::kRecDataFld, resource));
}

// The bar span of a column: its edges inset by one pixel, cut to the schedule's start and finish
// where they fall inside a period that has available time; one pixel less on the right where
// the output is not pixels, so a printed bar keeps clear of the grid line.
void AssignMgrDraw_BarSpan(ZOV::DrawingContext& dc, const cVPlnSRE* editor, const rColumn& c,
                           const rPeriod& p, const rMeasure& m, Long* left, Long* right) {
    *left = c.left + 1;
    *right = c.right - 1;
    // Measure sets hasAvailable when the period overlaps the span of the measured schedule,
    // whatever the calendar offers there. A column from 100 to 121 gives a bar span of 101 to 120;
    // a schedule starting at x = 108 inside that period moves the left edge to 108.
    if (p.hasAvailable) {
        if (!m.scheduleStart.isEmpty() && c.start <= m.scheduleStart && m.scheduleStart < c.finish) {
            const Int x = editor->SRE_xCoord_From_Moment(c.section, m.scheduleStart);
            if (x != NilI) *left = std::max<Long>(*left, x);
        }
        // Both comparisons are strict, unlike the test for the start: a finish exactly on the
        // period's end leaves the whole column, and one exactly on its start belongs to the column
        // before.
        if (!m.scheduleFinish.isEmpty() && c.start < m.scheduleFinish && m.scheduleFinish < c.finish) {
            const Int x = editor->SRE_xCoord_From_Moment(c.section, m.scheduleFinish);
            if (x != NilI) *right = std::min<Long>(*right, x);
        }
    }
    // For a very short schedule the cuts can leave left at or past right, so callers test left <
    // right before they draw lines or bars.
    if (!dc.hasBitmapDestination()) *right -= 1;
}

// Fills r in one of the row's looks, then outlines it when the look has an outline.
template <class Look>
void AssignMgrDraw_Fill(ZOV::DrawingContext& dc, Look look, const Rect& r) {
    if (Empty_Rect(r)) return;
    // The look changes colours and patterns on the context; the saver undoes that on return, so
    // one column's look does not reach the next.
    ZOV::TextLayoutManager::StateSaver saved(dc);
    ZOV::Rectangle fill(r);
    // The look is asked twice, first for the fill and then for the outline, and a false answer
    // skips that step. Each pass gets its own copy of r, because the look receives the rectangle
    // by pointer and can adjust it.
    if (look(dc, false, &fill)) dc.fillRectangle(fill);
    ZOV::Rectangle frame(r);
    if (look(dc, true, &frame)) dc.strokeRectangle(frame);
}

// The available minutes of the period on the resource's calendar, counted as the drawing
// decides non-working time.
Long AssignMgrDraw_Available(const rMeasure& m, const rColumn& c, Int unit) {
    // Without a calendar the result stays 0, which the callers read as non-working time.
    Long minutes = 0;
    if (m.calendar) m.calendar->calculateAvailableMinutes(c.start, c.finish, unit, minutes);
    return minutes;
}

// The argument is a ratio, not a percentage: 1.25 is passed on as 125 before the sign is added.
cStr AssignMgrDraw_PercentText(Double utilization) {
    cStr text;
    text.Str_Cpy_Double(utilization * 100.0, 0, true, false);
    text.Str_Cat(&cNumLib::mPercentSign);
    return text;
}

void AssignMgrDraw_Text(ZOV::DrawingContext& dc, rTInfo style, const rEInfo& metrics, const Rect& box,
                        const Rect& clip, const cStr& text, bool alarm) {
    if (Empty_Rect(box) || text.Str_Empty()) return;
    // The style was passed by value, so the alarm colour ends with this call and the next column
    // starts from the row's own colour.
    if (alarm) style.color = cZOVColor::darkRed;
    cTE::TE_Draw_TE_Text(dc, style, metrics, box, clip, false, &text);
}

// The work of a period in the unit with the unit's name, or the number alone where the name
// would not fit the column.
cStr AssignMgrDraw_WorkText(ZOV::DrawingContext& dc, const rTInfo& style, IEngineDocument* doc, Double work,
                            Long unitType, const rColumn& c) {
    cStr text;
    UnitsManagerUtils::GetUnitsFromMinutesString(doc, work, unitType, cStr(" "), text);
    ZOV::TextLayoutManager::StateSaver saved(dc);
    dc.setFontInfo(style);
    // The width is measured with the font set just above, so setFontInfo has to come first. Four
    // pixels are kept free: a column from 100 to 141 allows 37 pixels. The shorter text is not
    // measured again and may still be too wide.
    if (dc.stringLineWidth(text, 0, ULong(text.Str_Length())) > float(c.right - c.left - 4))
        UnitsManagerUtils::GetUnitsFromMinutesString(doc, work, unitType, cStr(), text);
    return text;
}

// The 100-percent level of a graph area for the largest ratio M (at least 1).
Long AssignMgrDraw_Y100(const Rect& area, Double M) {
    // When nothing exceeds 100 percent the level is the top of the area, so a full bar uses the
    // whole height.
    if (!(M > 1.0)) return area.top;
    // With an area from 10 to 110 and M = 2, the level is 110 - 100 / 2 = 60, leaving the upper
    // half for work above 100 percent.
    return Long(std::trunc(Double(area.bottom) - Double(area.bottom - area.top) / M));
}

// A bar of ratio u from the graph's bottom, with the part above the 100-percent level in the
// over-100 look; then the 100-percent line across the column.
void AssignMgrDraw_PercentBar(ZOV::DrawingContext& dc, cRsrcData* row, Long id, const Rect& area, Long y100,
                              Long left, Long right, Double u) {
    if (u > 0.0 && left < right) {
        // Bars are scaled from the already truncated y100, so ratio 1 ends exactly on the line.
        // With bottom 110 and y100 60, a ratio of 0.5 gives a top of 85 and 1.5 gives 35.
        const Long top = Long(std::trunc(Double(area.bottom) - Double(area.bottom - y100) * u));
        // Truncating y100 can make the tallest bar overshoot. In an area from 0 to 100 with M = 3,
        // y100 is 66, and a ratio of 3 gives 100 - 34 * 3 = -2, which is held at -1.
        const Rect bar = AssignMgrDraw_Rect(std::max<Long>(top, area.top - 1), left, area.bottom, right);
        ZOV::TextLayoutManager::StateSaver saved(dc);
        dc.clipToRectangle(ZOV::Rectangle(bar));
        if (u > 1.0)
            AssignMgrDraw_Fill(
                dc,
                [&](ZOV::DrawingContext& d, bool outline, ZOV::Rectangle* r) {
                    return row->setContextForOver100(d, id, outline, r);
                },
                AssignMgrDraw_Rect(bar.top, left, y100, right));
        // The two parts meet at y100 without overlapping: a bar with its top at 35 and y100 at 60
        // has the over part from 35 to 60 and this one from 60 down. At or below 100 percent this
        // part is the whole bar.
        AssignMgrDraw_Fill(
            dc,
            [&](ZOV::DrawingContext& d, bool outline, ZOV::Rectangle* r) {
                return row->setContextForUnder100(d, id, outline, r);
            },
            AssignMgrDraw_Rect(std::max<Long>(bar.top, y100), left, area.bottom, right));
    }
    // The bar's clip ended with the block above, so the line is not cut to the bar. It is drawn
    // after the bar to stay visible, and also where the ratio is 0.
    ZOV::TextLayoutManager::StateSaver saved(dc);
    row->setContextFor100PercentLine(dc, id);
    if (left < right) AssignMgrDraw_Line(dc, left, y100, right - 1, y100);
}

void AssignMgrDraw_NonWork(ZOV::DrawingContext& dc, cRsrcData* row, Long id, const Rect& r) {
    AssignMgrDraw_Fill(
        dc,
        [&](ZOV::DrawingContext& d, bool outline, ZOV::Rectangle* rr) {
            return row->setContextForNonWork(d, id, outline, rr);
        },
        r);
}

}  // namespace

// Measures all visible columns first, because the scale depends on the largest utilization among
// them, and then draws column by column. rect is the graph; the values go into the band between
// rect.bottom and lineRect.bottom.
void AssignmentManagerUtils::DrawResourcePercentageHistogram(ZOV::DrawingContext& dc, const cVPlnSRE* editor,
                                                             cAssignDB* assignDB, UInt resource, Int unit,
                                                             Rect rect, Rect lineRect,
                                                             Double* maxUtilization) {
    // Set before the early return, so the caller gets a usable scale even when nothing is drawn.
    if (maxUtilization) *maxUtilization = 1.0;
    cRsrcData* row = AssignMgrDraw_Row(assignDB, resource);
    if (!editor || !row) return;
    rMeasure m;
    // No list of bars is given, so Measure takes the resource's whole schedule from the resource
    // index.
    AssignMgr::Measure(assignDB, editor, resource, nullptr, unit, m);
    const Double M = std::max(m.maxUtilization, 1.0);
    if (maxUtilization) *maxUtilization = M;
    const Long id = kAssignMgrDraw_PercentView;
    const bool compacted = row->RsrcData_RsrcDataLine_Compacted(id);
    // The same M was handed out through maxUtilization, so a scale built from that value matches
    // the level used here.
    const Long y100 = AssignMgrDraw_Y100(rect, M);
    rTInfo style;
    rEInfo metrics;
    row->RsrcData_View_TInfo_Data(dc, id, &style, &metrics);

    ZOV::TextLayoutManager::StateSaver saved(dc);
    for (size_t i = 0; i < m.columns.size(); ++i) {
        // Measure adds exactly one period for each column, so the same index fits both lists.
        const rColumn& c = m.columns[i];
        const rPeriod& p = m.periods[i];
        Long left = 0, right = 0;
        AssignMgrDraw_BarSpan(dc, editor, c, p, m, &left, &right);
        // Both tests are needed: work laid on non-working time still has to show a bar and a
        // value, so only a period with neither is shaded and skipped.
        if (AssignMgrDraw_Available(m, c, unit) == 0 && p.work == 0.0) {
            AssignMgrDraw_NonWork(dc, row, id, AssignMgrDraw_Rect(rect.top, left, rect.bottom, right));
            continue;
        }
        if (!compacted) AssignMgrDraw_PercentBar(dc, row, id, rect, y100, left, right, p.utilization);
        // An idle working period inside the schedule's span reads as 0 percent, while columns
        // before its start or after its finish stay blank.
        if (p.utilization > 0.0 || p.hasAvailable) {
            // The value sits in the line's summary band: the whole line when compacted.
            const Rect box = AssignMgrDraw_Rect(compacted ? lineRect.top : rect.bottom, c.left + 1,
                                                lineRect.bottom, c.right - 1);
            AssignMgrDraw_Text(dc, style, metrics, box, lineRect, AssignMgrDraw_PercentText(p.utilization),
                               p.utilization * 100.0 > 100.0);
        }
    }
}

// Draws on a scale of minutes rather than ratios: each column shows its work as a bar and its
// available time as a line. Unlike the percentage histogram, a period without available time is
// not skipped after shading, so any work there still gets its bar and text.
void AssignmentManagerUtils::DrawResourceWorkHistogram(ZOV::DrawingContext& dc, const cVPlnSRE* editor,
                                                       cAssignDB* assignDB, UInt resource, Int unit,
                                                       Long unitType, Rect rect, Rect lineRect) {
    cRsrcData* row = AssignMgrDraw_Row(assignDB, resource);
    if (!editor || !row) return;
    IEngineDocument* doc = assignDB->getDocument();
    rMeasure m;
    AssignMgr::Measure(assignDB, editor, resource, nullptr, unit, m);
    // The scale's maximum is the larger of the busiest visible period and the most time one period
    // of the schedule can offer. With 600 minutes of work against 480 available, S is 600 and the
    // available line lies at 80 percent of the height.
    const Double S = std::max(
        m.maxWork, AssignMgr::MaxAvailableMinutes(m.calendar, m.scheduleStart, m.scheduleFinish, unit));
    const Long id = kAssignMgrDraw_HourView;
    const bool compacted = row->RsrcData_RsrcDataLine_Compacted(id);
    const Double H = Double(rect.bottom - rect.top);
    const UnitsManager units(doc);
    const Long workUnits = doc ? doc->getWorkUnits() : Long(UnitsManager::kWorkHours);
    rTInfo style;
    rEInfo metrics;
    row->RsrcData_View_TInfo_Data(dc, id, &style, &metrics);
    // A level above the graph (more available than the scale's maximum) stays just outside it.
    const auto level = [&](Double minutes) {
        // Coordinates grow downwards, so more minutes give a smaller y. With rect from 0 to 100
        // and S = 600, 480 minutes lie at 20 and 240 at 60.
        return std::clamp<Long>(Long(std::trunc(Double(rect.bottom) - minutes / S * H)), rect.top - 1,
                                rect.bottom);
    };

    ZOV::TextLayoutManager::StateSaver saved(dc);
    for (size_t i = 0; i < m.columns.size(); ++i) {
        const rColumn& c = m.columns[i];
        const rPeriod& p = m.periods[i];
        Long left = 0, right = 0;
        AssignMgrDraw_BarSpan(dc, editor, c, p, m, &left, &right);
        // Rounds to whole minutes: 479.6 becomes 480, and less than half a minute counts as no
        // work, with no bar.
        const Double work = std::floor(p.work + 0.5);
        const Long available = AssignMgrDraw_Available(m, c, unit);
        // Drawn first, so that work laid on non-working time still shows over it.
        if (available == 0)
            AssignMgrDraw_NonWork(dc, row, id,
                                  AssignMgrDraw_Rect(rect.top + 1, left, rect.bottom - 1, right));
        // level divides by S, so nothing may call it while S is 0, as when there is neither work
        // nor available time.
        if (!compacted && S > 0.0 && left < right) {
            const Long yAvail = available == 0 ? Long(rect.bottom) : level(Double(available));
            if (work > 0.0) {
                const Long yWork = level(work);
                // Splits the bar just below the available line. With yAvail at 20, work reaching 0
                // gives an under part from 21 to the bottom and an excess part from 0 to 21; work
                // reaching only 60 has no excess. With no available time the under part is empty
                // and the whole bar takes the vacation look.
                const Long under = std::max(yWork, yAvail + 1);
                AssignMgrDraw_Fill(
                    dc,
                    [&](ZOV::DrawingContext& d, bool outline, ZOV::Rectangle* r) {
                        return row->setContextForUnder100(d, id, outline, r);
                    },
                    AssignMgrDraw_Rect(under, left, rect.bottom, right));
                if (yWork < yAvail + 1)
                    AssignMgrDraw_Fill(
                        dc,
                        [&](ZOV::DrawingContext& d, bool outline, ZOV::Rectangle* r) {
                            return row->setContextForVacation(d, id, outline, r);
                        },
                        AssignMgrDraw_Rect(yWork, left, under, right));
            }
            ZOV::TextLayoutManager::StateSaver line(dc);
            row->setContextFor100PercentLine(dc, id);
            AssignMgrDraw_Line(dc, left, yAvail, right - 1, yAvail);
        }
        // Idle working periods inside the schedule's span show a zero, but idle non-working ones
        // stay blank, so weekends are not filled with zeros.
        if (work > 0.0 || (p.hasAvailable && available != 0)) {
            const cStr text = AssignMgrDraw_WorkText(dc, style, doc, work, unitType, c);
            const Double number = units.getUnitsFromMinutes(work, unitType);
            const Double limit = units.getUnitsFromMinutes(Double(available), workUnits);
            const Rect box = AssignMgrDraw_Rect(compacted ? lineRect.top : rect.bottom, c.left + 1,
                                                lineRect.bottom, c.right - 1);
            AssignMgrDraw_Text(dc, style, metrics, box, lineRect, text, number > limit + 1e-9);
        }
    }
}

// Draws one resource's band as three stacked strips: percent values at the top, the graph in the
// middle and the work values at the bottom. The background, edges and closing line are drawn even
// when the resource has no row.
void AssignmentManagerUtils::DrawResourceUsageHistogram(ZOV::DrawingContext& dc, const cVPlnSRE* editor,
                                                        cAssignDB* assignDB, UInt resource,
                                                        const std::vector<Long>& barIds, Int unit,
                                                        Long unitType, Rect rect) {
    // A null editor gives a null report, so the test below stops before it uses the editor.
    cSRpt* report = editor ? editor->SRE_SRpt() : nullptr;
    if (!report || !report->SRpt_RsrcUsageGraph().mShowPercentUsage || !editor->SRE_vView().usageGraph.shown)
        return;
    if (Empty_Rect(rect)) return;

    // Saved and restored by hand, because the row's branch restores and saves again halfway. A
    // return added between here and the last restoreState would leave the context's saved states
    // unbalanced.
    dc.saveState();
    dc.resetBrushState();
    dc.clipToRectangle(ZOV::Rectangle(rect));
    Rect white = rect;
    // On the screen the action column draws itself over the band's left end.
    const Int actionColumn = editor->VPlnSRE_ActnCol_Shown() && dc.hasScreenDestination()
                                 ? editor->VPlnSRE_ActnCol_Wth_Offset()
                                 : Int(0);
    // Only the white fill is moved; the clip and the columns keep the full rect.
    white.left = Int(white.left + actionColumn);
    dc.setLegacyColor(cZOVColor::white, 1.0f);
    dc.fillRectangle(ZOV::Rectangle(white));
    {
        ZOV::TextLayoutManager::StateSaver saved(dc);
        editor->setDrawingContextForGridlineDrawing(dc, report->SRpt_GridlineInfo());
        if (editor->SRE_hView().leftEdge)
            AssignMgrDraw_Line(dc, rect.left, rect.top, rect.left, rect.bottom - 1);
        if (editor->SRE_hView().rightEdge)
            AssignMgrDraw_Line(dc, rect.right - 1, rect.top, rect.right - 1, rect.bottom - 1);
    }

    cRsrcData* row = AssignMgrDraw_Row(assignDB, resource);
    if (row) {
        const Long id = kAssignMgrDraw_PercentView;
        rTInfo style;
        rEInfo metrics;
        row->RsrcData_View_TInfo_Data(dc, id, &style, &metrics);
        const Long h = Calc_EInfo_LineHth(&metrics, 1);
        const Rect labels = AssignMgrDraw_Rect(rect.top, rect.left, rect.top + h, rect.right);
        const Rect works = AssignMgrDraw_Rect(rect.bottom - h, rect.left, rect.bottom, rect.right);
        // A band from 0 to 100 with 12-pixel text leaves 12 to 88 for the graph. A band lower than
        // two text lines turns this rectangle upside down, and the test of area.top against
        // area.bottom below then skips the bars.
        const Rect area = AssignMgrDraw_Rect(labels.bottom, rect.left, works.top, rect.right);
        rMeasure m;
        // A filled list measures only the resource's assignments on those bars, merged into one
        // schedule; an empty list falls back to the whole schedule of the resource.
        AssignMgr::Measure(assignDB, editor, resource, &barIds, unit, m);
        const Double M = std::max(m.maxUtilization, 1.0);
        const Long y100 = AssignMgrDraw_Y100(area, M);
        IEngineDocument* doc = assignDB->getDocument();

        for (size_t i = 0; i < m.columns.size(); ++i) {
            const rColumn& c = m.columns[i];
            const rPeriod& p = m.periods[i];
            Long left = 0, right = 0;
            AssignMgrDraw_BarSpan(dc, editor, c, p, m, &left, &right);
            const bool nonWork = AssignMgrDraw_Available(m, c, unit) == 0 && p.work == 0.0;
            if (nonWork) {
                AssignMgrDraw_NonWork(dc, row, id, AssignMgrDraw_Rect(area.top, left, area.bottom, right));
            } else if (area.top < area.bottom) {
                AssignMgrDraw_PercentBar(dc, row, id, area, y100, left, right, p.utilization);
            }
            // The texts are skipped by a condition rather than by continue, because the grid line
            // below has to be drawn for non-working columns too.
            if (!nonWork) {
                const Rect cell = AssignMgrDraw_Rect(labels.top, c.left + 1, labels.bottom, c.right - 1);
                if (p.utilization > 0.0 || p.hasAvailable)
                    AssignMgrDraw_Text(dc, style, metrics, cell, rect,
                                       AssignMgrDraw_PercentText(p.utilization), false);
                if (p.work > 0.0 || p.hasAvailable) {
                    const cStr text = AssignMgrDraw_WorkText(dc, style, doc, p.work, unitType, c);
                    AssignMgrDraw_Text(dc, style, metrics,
                                       AssignMgrDraw_Rect(works.top, c.left + 1, works.bottom, c.right - 1),
                                       rect, text, false);
                }
            }
            ZOV::TextLayoutManager::StateSaver grid(dc);
            editor->setDrawingContextForGridlineDrawing(dc, report->SRpt_GridlineInfo());
            // Measure makes c.right one more than the next column's left, so this is the line both
            // columns share. The next bar starts one pixel further right and leaves it uncovered.
            AssignMgrDraw_Line(dc, c.right - 1, rect.top, c.right - 1, rect.bottom - 1);
        }

        // Returns to the state from before the band and sets the band's clip anew for the name and
        // the scale. The second saveState is the one the final restoreState closes on this path.
        dc.restoreState();
        dc.saveState();
        dc.clipToRectangle(ZOV::Rectangle(rect));
        std::wstring name;
        if (doc) doc->getResourceName(Long(resource), name);
        cStr nameText;
        nameText.Str_Cpy(name);
        rTInfo nameStyle = style;
        nameStyle.hAlign = -1;
        // The name shares the top strip with the percent values and is drawn after them, so it
        // lies over them where they meet.
        AssignMgrDraw_Text(
            dc, nameStyle, metrics,
            AssignMgrDraw_Rect(labels.top, rect.left + actionColumn + 2, labels.bottom, rect.right), rect,
            nameText, false);
        // A row whose view has no scale simply gets a graph without one.
        if (const auto* line = dynamic_cast<const cRsrcDataScale*>(row->RsrcData_View(id))) {
            if (cRDScale* scale = line->RsrcDataScale_Scale()) {
                // Beside the graph: right against the timeline's first column, where the band's
                // left end leaves room, else at that end.
                const Long width = scale->RDScale_Width(dc);
                const Long timeline = m.columns.empty()
                                          ? Long(rect.left)
                                          : Long(editor->SRE_SchedRect(m.columns.front().section).left);
                // With the band at 0, an action column of 20 and a scale 30 wide, a timeline at
                // 200 puts the values from 170 to 200. A timeline at 10 leaves no room, so they go
                // from 20 to 50, over the graph but clear of the action column.
                const Long right = std::max<Long>(timeline, Long(rect.left) + actionColumn + width);
                const Rect values = AssignMgrDraw_Rect(area.top, right - width, area.bottom, right);
                // Takes the same M that placed y100, as a percentage, so the scale and the bars
                // share one maximum.
                scale->RDScale_Draw(dc, editor, rect, values, M * 100.0);
            }
        }
    }
    dc.restoreState();

    // Comes after restoreState, so the band's clip and brushes no longer apply to the closing
    // line.
    ZOV::TextLayoutManager::StateSaver saved(dc);
    dc.resetBrushState();
    editor->setDrawingContextForGridlineDrawing(dc, report->SRpt_GridlineInfo());
    AssignMgrDraw_Line(dc, rect.left, rect.bottom - 1, rect.right - 1, rect.bottom - 1);
}

namespace {

// The schedule view's resource-usage graph draws its bands through this host.
class cAssignMgrUsageHistograms : public IResourceUsageHistogramHost {
public:
    void DrawResourceUsageHistogram(ZOV::DrawingContext& dc, const ISRE* editor, cAssignDB* store,
                                    Long resource, const std::vector<Long>& bars, Int timelineUnit,
                                    Long workUnits, const Rect& band) override {
        const auto* sre = dynamic_cast<const cVPlnSRE*>(editor);
        // The range is checked before the cast to UInt, since a negative number would otherwise
        // turn into a large valid-looking one. Zero passes and gives a band without a graph.
        if (!sre || resource < 0 || resource > Long(MaxUI)) return;
        AssignmentManagerUtils::DrawResourceUsageHistogram(dc, sre, store, UInt(resource), bars, timelineUnit,
                                                           workUnits, band);
    }
};

}  // namespace

IResourceUsageHistogramHost& AssignmentManagerUtils::UsageHistogramHost() {
    // Created on the first call and kept until the program ends. The host holds no data, so all
    // callers can share it, and none of them owns it.
    static cAssignMgrUsageHistograms host;
    return host;
}
