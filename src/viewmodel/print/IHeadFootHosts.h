// What headers and footers ask of the views above the view model: the page being printed or
// previewed, the drawing of a cell's text as the in-place editor draws it, the current view's
// pending selection edit, and the spelling checker. The views install the hosts; without them
// the page is that of the print job running, texts are drawn as single lines, and there is no
// pending edit.
#pragma once

#include "core/cTypes.h"

class cSRpt;
class cStr;
class cVPlnDB;
struct rTInfo;
struct rCellEInfo;
namespace ZOV {
class DrawingContext;
}

class IHeadFootPagesHost {
public:
    virtual ~IHeadFootPagesHost() = default;
    // The page being printed or previewed for the owner's header and footer, and the page count:
    // the front calendar view, else the front calendar print preview, else the owner's front
    // schedule-type editor. False when no view knows.
    virtual bool HeadFoot_Pages(const cSRpt* owner, Int* page, Long* count) = 0;
};

class ICellTextHost {
public:
    virtual ~ICellTextHost() = default;
    // Draws a text with its attributes and edit metrics into r, clipped to clip, as the in-place
    // text editor draws it.
    virtual void TE_Draw_TE_Text(ZOV::DrawingContext& context, const rTInfo& attrs, const rCellEInfo& info,
                                 Rect r, Rect clip, bool flag, const cStr& text) = 0;
};

class ISelectionEditHost {
public:
    virtual ~ISelectionEditHost() = default;
    // Finishes the current view's pending selection edit; false when it cannot be finished.
    virtual bool ENT_CUR_Util_SEL() = 0;
    // Cancels it, taking the edit's undo state.
    virtual void UNDO_CUR_Util_SEL() = 0;
};

// The spelling manager as the header and footer use it.
class ISpellChecker {
public:
    virtual ~ISpellChecker() = default;
    // Checks a text word by word and gives the corrected text.
    virtual void SpellMgr_Check(const cStr& text, cStr& result) = 0;
    // Whether the user ended the check.
    virtual bool SpellMgr_Stopped() const = 0;
};

// The calendar view that a calendar header or footer describes.
class ICalViewUtil {
public:
    virtual ~ICalViewUtil() = default;
    virtual Int CalViewUtil_Cur_Page() = 0;
    // The number of page breaks; negative when the view has no page-break table.
    virtual Long CalViewUtil_Num_PageBreaks() = 0;
    // First and last day of the shown range.
    virtual Long CalViewUtil_Start_DayNum() = 0;
    virtual Long CalViewUtil_Finish_DayNum() = 0;
    // The range's length, finish + 1 - start days, as the calendar writes it.
    virtual void CalViewUtil_Get_DurationString(cStr* out) = 0;
};

// The front views that the view models' headers and footers describe.
class IHeadFootViewsHost {
public:
    virtual ~IHeadFootViewsHost() = default;
    // The front calendar view, else the calendar view of the front calendar print preview; null
    // when there is neither.
    virtual ICalViewUtil* HeadFoot_Front_CalView() = 0;
    // The document of the front schedule view, else of the front print preview of a schedule
    // document; null when there is neither.
    virtual cVPlnDB* HeadFoot_Front_Schedule_Document() = 0;
};

// Not owned; null removes a host.
void HeadFootViewsHost_Set(IHeadFootViewsHost* host);
IHeadFootViewsHost* HeadFootViewsHost_Get();
void HeadFootPagesHost_Set(IHeadFootPagesHost* host);
IHeadFootPagesHost* HeadFootPagesHost_Get();
void CellTextHost_Set(ICellTextHost* host);
ICellTextHost* CellTextHost_Get();
void SelectionEditHost_Set(ISelectionEditHost* host);
ISelectionEditHost* SelectionEditHost_Get();

// Through the installed hosts, with the fallbacks above.
void HeadFoot_Host_Pages(const cSRpt* owner, Int* page, Long* count);
void HeadFoot_Draw_Cell_Text(ZOV::DrawingContext& context, const rTInfo& attrs, const rCellEInfo& info,
                             Rect r, Rect clip, const cStr& text);
bool HeadFoot_End_Selection_Edit();
void HeadFoot_Undo_Selection_Edit();
