// What the page menus of a print preview need of the preview: its selection kind, whether it
// is the calendar's preview, the view it is shown in and the page text boxes it adds. The
// print previews implement it; the menus never see their classes.
#pragma once

#include "core/cTypes.h"

class IUtilViewHost;

class IPrintPreviewMenuTarget {
public:
    // Selection kinds of a preview's page editor.
    enum : Int { kSelPageItems = 1, kSelItemText = 2 };

    virtual ~IPrintPreviewMenuTarget() = default;
    virtual Int PgE_Sel_Kind() const = 0;
    virtual bool PgE_Is_CalendarPreview() const = 0;
    // The view the menus are shown over; null shows them at global points.
    virtual IUtilViewHost* PgE_Host() const = 0;
    // A new page text box of a kind (1 to 4) at a point of the page; select: it becomes the
    // selection.
    virtual void VPlnPgE_Add_PgItm_TxtItem(Int kind, Point where, bool select) = 0;
};

// The page item a press hit: 2 a text box, 3 a picture.
struct rPgItemHit {
    Int itemKind = 0;
};

// The calendar print preview of the front window, set by the preview while it is in front
// (not owned); null: none.
void FrontCalendarPrintPreview_Set(IPrintPreviewMenuTarget* preview);
IPrintPreviewMenuTarget* FrontCalendarPrintPreview_Get();
