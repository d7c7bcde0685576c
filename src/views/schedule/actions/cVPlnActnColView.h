// The behaviour of the schedule document's action columns, common to the schedule and the
// resource view: the page-break, information and expand/collapse buttons, the best fit of the
// row-id column and the showing or hiding of all columns.
#pragma once

#include "viewengine/track/cTrackingManager.h"
#include "views/schedule/actions/cActnColView.h"

class cVPlnActnColView : public cActnColView {
public:
    // Icons of the cells.
    static constexpr Int kIconPageBreak = 903;
    static constexpr Int kIconCollapsed = 906;
    static constexpr Int kIconExpanded = 907;
    static constexpr Int kIconSubProject = 908;
    static constexpr Int kIconTaskCalendar = 909;
    static constexpr Int kIconNotes = 1009;
    // The expand/collapse button is the top of its cell, at most this high.
    static constexpr Int kButtonHeight = 21;
    // Tips before a page break is set or removed, and the alert for a line that is gone.
    static constexpr Long kTipSetPageBreak = 141;
    static constexpr Long kTipRemovePageBreak = 148;
    static constexpr Long kAlertCollection = 801;
    static constexpr Long kAlertNoLine = 59;

    using cActnColView::cActnColView;

    void ActnCol_Draw_ActnType_Cell(ZOV::DrawingContext& dc, Rect cell, Long line, Int type) const override;
    bool ActnCol_Analyze_Actn_Point(Point p, rActnColA* a, Int* cursor) override;
    void ActnCol_ActnType_Cursor(const Point& p, Int type, Int* cursor) override;
    void ActnCol_Mouse_Action(const Point& p, Int clicks, rActnCell cell) override;
    // Only the row-id column (id 1): the width of the last line's row id in zero digits.
    void ActnCol_Best_Fit_ActnColumn_Width(Long column) override;
    void ActnCol_ShowHide_All(bool show, bool refresh) override;

    virtual void VPlnActnCol_Draw_ActnType_ExpComp(ZOV::DrawingContext&, Rect, Long) const {}
    virtual void VPlnActnCol_Draw_ActnType_Information(ZOV::DrawingContext&, Rect, Long) const {}
    virtual void VPlnActnCol_Mouse_ActInfo(const Point& p, Int clicks, rActnCell cell);
    virtual void VPlnActnCol_Mouse_ExpComp(const Point&, Int, rActnCell) {}
    // The information button's action for a line; owned by the caller.
    virtual ZOV::cButtonTrackingManager::ButtonAction* buttonActionForActivityInfo(Long line);

    // The page-break button's work on release: the tip, then the flag toggled.
    void VPlnActnCol_Toggle_PageBreak(Long line);

protected:
    void VPlnActnCol_Mouse_PageBreak(const Point& p, rActnCell cell);
    // Sets a button tracker on the editor for the button.
    void VPlnActnCol_Track_Button(const Point& p, const Rect& button,
                                  ZOV::cButtonTrackingManager::ButtonAction* action);
};
