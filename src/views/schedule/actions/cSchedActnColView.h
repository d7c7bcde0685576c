// The schedule (Gantt) view's action columns: expand/collapse buttons on activity lines, the
// information icons of activities and the sub-project hover of consolidated summary activities.
#pragma once

#include <string>

#include "views/schedule/actions/cVPlnActnColView.h"

class cSchedSRpt;

class cSchedActnColView : public cVPlnActnColView {
public:
    using cVPlnActnColView::cVPlnActnColView;

    bool ActnCol_PtIn_InsTmePerSumLine(Point p, rActnColA* a, Int* cursor) override;
    void ActnCol_Process_FlashCardMon(const rActnColA& a) override;
    void VPlnActnCol_Draw_ActnType_ExpComp(ZOV::DrawingContext& dc, Rect cell, Long line) const override;
    void VPlnActnCol_Draw_ActnType_Information(ZOV::DrawingContext& dc, Rect cell, Long line) const override;
    void VPlnActnCol_Mouse_ExpComp(const Point& p, Int clicks, rActnCell cell) override;
    ZOV::cButtonTrackingManager::ButtonAction* buttonActionForActivityInfo(Long line) override;

    // The expand/collapse button's work on release.
    void SchedActnCol_ExpComp(Long line);
    // The activity's sub-project GUID when it is a consolidated sub-project's summary; empty else.
    std::wstring SchedActnCol_SubProject(Long line) const;

private:
    cSchedSRpt* SchedActnCol_SRpt() const;
};
