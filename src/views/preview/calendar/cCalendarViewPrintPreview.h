// The calendar view's print preview: the calendar's printed pages one at a time, one page across
// and as many down as its page breaks, with the base's zoom, hand, paging and printable area.
// Dragged margins go into the calendar's print settings; it has no page items.
#pragma once

#include "views/preview/cPrintPreviewUtil.h"
#include "views/schedule/menus/IPrintPreviewMenuTarget.h"

class cCalendarView;

class cCalendarViewPrintPreview : public cPrintPreviewUtil, public IPrintPreviewMenuTarget {
public:
    static constexpr Int kObjectType = 512;
    static constexpr Int kUtilityType = 9;

    cCalendarViewPrintPreview(IUtilViewHost& host, const Rect& paper, const Rect& page, const Rect& margins);
    ~cCalendarViewPrintPreview() override;

    // The front document window's current view when it is a calendar print preview, else null.
    static cCalendarViewPrintPreview* frontCalendarViewPrintPreview(bool visibleOnly);
    // What the calendar's print-preview command makes: a preview over the view, paginated and
    // with the arrow tool, for its document window to show; null (and logged) when the printer
    // cannot be opened or the calendar has no printable area.
    static cCalendarViewPrintPreview* CalViewPgE_Make(cCalendarView& view);

    Int ObjectType() const override { return kObjectType; }
    Int utilityType() const override { return kUtilityType; }
    const char* viewIdentifier() const override { return "CalendarViewPrintPreview"; }

    cCalendarView* CalViewPgE_CalendarView() const { return mCalendarView; }
    // Set by the creator before paginating.
    void CalViewPgE_Set_CalendarView(cCalendarView* view) { mCalendarView = view; }

    cObj* headerFooter() const override;
    bool Util_Context_Click(Point p) override;
    bool hasGlowingSelection() const override { return false; }
    void drawSelectionOverlays(ZOV::DrawingContext&) const override {}
    void Util_PreShow() override;
    void Util_PreHide() override;
    void Util_Activate_Contents(bool active) override;

    bool PgE_Build_PgBreaks() override;
    void PgE_Rebuild_PgBreaks(bool invalidateView, bool fitToView) override;
    void PgE_Draw_Page_Contents(ZOV::DrawingContext& context) const override;
    void PgE_PageR_Mod(Int kind, Int side, Rect* rect) override;
    bool PgE_Analyze_Point(Point p, rPgEA* ea, Int* cursor) override;
    void PgE_Set_ShowPrintArea(bool show) override;
    cUtil* associatedEditView() const override;

    using cPrintPreviewUtil::checkViewSpelling;
    // Checks the calendar's header and footer.
    void checkViewSpelling(void* argument) override;

    // What the page menu asks of the preview.
    Int PgE_Sel_Kind() const override { return 0; }
    bool PgE_Is_CalendarPreview() const override { return true; }
    IUtilViewHost* PgE_Host() const override { return &host(); }
    // The calendar's pages take no page items.
    void VPlnPgE_Add_PgItm_TxtItem(Int, Point, bool) override {}

private:
    cCalendarView* mCalendarView = nullptr;
};
