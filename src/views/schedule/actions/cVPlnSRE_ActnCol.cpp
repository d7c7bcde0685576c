// The editor's side of the action column: its room beside the grid, its drawing after the
// grid's, and the cursor and clicks it takes before the grid.
#include "graphics/draw/DrawingContext.h"
#include "viewengine/grid/rSRELayout.h"
#include "viewmodel/vplan/cActnCol.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/actions/cVPlnActnColView.h"
#include "views/schedule/actions/rActnColA.h"
#include "views/schedule/editor/cVPlnSRE.h"

void cVPlnSRE::VPlnSRE_Delete_ActnColView(cActnColView* view) { delete view; }

cActnColView* cVPlnSRE::VPlnSRE_New_ActnColView() const {
    return new cVPlnActnColView(const_cast<cVPlnSRE&>(*this));
}

// The view is made on the first call and kept in mActnColView, so later calls return the same
// object.
cActnColView* cVPlnSRE::VPlnSRE_ActnColView() const {
    if (!mActnColView) mActnColView.reset(VPlnSRE_New_ActnColView());
    return mActnColView.get();
}

bool cVPlnSRE::VPlnSRE_ActnCol_Shown() const {
    cVPlnSRpt* report = VPlnSRpt();
    return report && report->VPlnSRpt_ActnCol_Visible();
}

// The shown test also proves that there is a report, which is why the report is used below without
// a null test. A hidden column takes no width.
Int cVPlnSRE::VPlnSRE_ActnCol_Wth_Offset() const {
    if (!VPlnSRE_ActnCol_Shown()) return 0;
    return VPlnSRpt()->VPlnSRpt_ActnColObj()->ActnCol_Wth_Offset();
}

bool cVPlnSRE::VPlnSRE_ActnCol_Analyze_Point(Point p, rActnColA* a, Int* cursor) {
    // Both outputs are cleared before the shown test, so a hidden column leaves a zero record and
    // cursor 0 rather than an earlier hit.
    if (a) *a = rActnColA{};
    if (cursor) *cursor = 0;
    if (!VPlnSRE_ActnCol_Shown()) return false;
    return VPlnSRE_ActnColView()->ActnCol_Analyze_Point(p, a, cursor);
}

bool cVPlnSRE::VPlnSRE_ActnCol_Cursor(Point p) {
    return VPlnSRE_ActnCol_Shown() && VPlnSRE_ActnColView()->ActnCol_Cursor(p);
}

bool cVPlnSRE::VPlnSRE_ActnCol_Mouse(Point p, Int clicks) {
    // While the column is hidden the test stops here: the click is not taken and no view is
    // created for it.
    return VPlnSRE_ActnCol_Shown() && VPlnSRE_ActnColView()->mouseClick(p, clicks);
}

bool cVPlnSRE::SRE_Draw(ZOV::DrawingContext& dc, Long* progress) const {
    const bool drawn = cSRE::SRE_Draw(dc, progress);
    // Nothing is added when the grid's drawing returned false or the page option is set. The
    // result stays the grid's own.
    if (drawn && VPlnSRE_ActnCol_Shown() && !(SRE_DrawOptions() & kSREDraw_Page))
        VPlnSRE_ActnColView()->ActnCol_Update(dc);
    return drawn;
}
