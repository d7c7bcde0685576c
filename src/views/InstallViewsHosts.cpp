#include "views/InstallViewsHosts.h"

#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/legend/ILegendHosts.h"
#include "viewmodel/print/IHeadFootHosts.h"
#include "viewmodel/print/cPrMgr.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/preview/calendar/cCalendarViewPrintPreview.h"
#include "views/preview/page/InstallPageEditorHosts.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// A legend line's sample: the example bar of the style laid out in its half of the row.
class cLegendSampleBars : public ILegendBarHost {
public:
    void Legend_Draw_GraphBar(ZOV::DrawingContext& ctx, const rBarStyle& style, Int kind, const Rect& r,
                              Double percent) override {
        rGraphBar bar;
        bar.style = style;
        GET_GraphBar_FOR_RECT(&bar, kind, r, 4, percent);
        DRAW_GRAPH_BAR(ctx, &bar, kLabelMode_All);
    }
};

cLegendSampleBars gLegendSampleBars;

// A calendar view as its header and footer read it: the page drawn, the pages, its range.
class cCalViewUtilOf : public ICalViewUtil {
public:
    cCalendarView* view = nullptr;
    Int CalViewUtil_Cur_Page() override { return view ? view->Util_PrJob_CurrentPage() : 0; }
    Long CalViewUtil_Num_PageBreaks() override { return view ? Long(view->Util_PrJob_NumPages()) : -1; }
    Long CalViewUtil_Start_DayNum() override {
        cCalViewProp* p = view ? view->CalViewUtil_ActiveProps() : nullptr;
        return p ? p->mRangeStart : NilL;
    }
    Long CalViewUtil_Finish_DayNum() override {
        cCalViewProp* p = view ? view->CalViewUtil_ActiveProps() : nullptr;
        return p ? p->mRangeFinish : NilL;
    }
    void CalViewUtil_Get_DurationString(cStr* out) override {
        if (!out) return;
        if (view)
            view->CalViewUtil_Get_DurationString(*out);
        else
            out->Str_Cpy();
    }
};

// The calendar printing a page, else the front calendar view, else the calendar of the front
// calendar print preview.
cCalendarView* FrontCalendar() {
    if (cCalendarView* view = cCalendarView::printingCalendarView()) return view;
    if (cCalendarView* view = cCalendarView::frontCalendarView(false)) return view;
    if (auto* preview = cCalendarViewPrintPreview::frontCalendarViewPrintPreview(false))
        return preview->CalViewPgE_CalendarView();
    return nullptr;
}

// The page numbers and the front views that headers and footers print.
class cHeadFootViewHosts : public IHeadFootPagesHost, public IHeadFootViewsHost {
public:
    bool HeadFoot_Pages(const cSRpt* owner, Int* page, Long* count) override {
        // While a job prints, its own page counts, whichever window is in front.
        if (wPrMgr && wPrMgr->PrMgr_JobRunning()) return false;
        if (cCalendarView* view = cCalendarView::frontCalendarView(false)) {
            *page = view->Util_PrJob_CurrentPage();
            *count = view->Util_PrJob_NumPages();
            return true;
        }
        if (auto* preview = cCalendarViewPrintPreview::frontCalendarViewPrintPreview(false)) {
            *page = preview->pageNum();
            *count = preview->pageCount();
            return true;
        }
        cVPlnSRE* editor = cVPlnSRE::frontSRE(false);
        if (editor && owner && static_cast<const cSRpt*>(editor->VPlnSRpt()) == owner) {
            *page = editor->Util_PrJob_CurrentPage();
            *count = editor->Util_PrJob_NumPages();
            return true;
        }
        return false;
    }
    ICalViewUtil* HeadFoot_Front_CalView() override {
        mCalendar.view = FrontCalendar();
        return mCalendar.view ? &mCalendar : nullptr;
    }
    cVPlnDB* HeadFoot_Front_Schedule_Document() override {
        if (cVPlnSRE* editor = cVPlnSRE::frontSRE(false)) return editor->utilDB();
        if (cSREPrintPreview* preview = cSREPrintPreview::frontSREPrintPreview(false))
            return preview->utilDB();
        return nullptr;
    }

private:
    cCalViewUtilOf mCalendar;
};

cHeadFootViewHosts gHeadFootViewHosts;

}  // namespace

void InstallViewsHosts() {
    LegendBarHost_Set(&gLegendSampleBars);
    InstallPageEditorHosts();
    HeadFootPagesHost_Set(&gHeadFootViewHosts);
    HeadFootViewsHost_Set(&gHeadFootViewHosts);
}
