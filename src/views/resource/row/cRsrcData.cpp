/*
 * Keeps the data of one resource row: a text part on top and below it a stack of data lines, each
 * drawn and tracked by its own view object. The table holds the three views under their fixed IDs,
 * while the view model decides which are shown and at which position, so most calls turn a
 * data-line number into an ID and then into a view. Geometry is not stored but summed from the
 * text-part height and the views' current heights; drawing, hit tests and invalidation use these
 * same rectangles. A change of a view's height therefore has to be followed by an update of the
 * row height kept in the base class.
 */
#include "views/resource/row/cRsrcData.h"

#include <algorithm>
#include <cstring>

#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "core/text/cStrLst.h"
#include "document/cVPlnDB.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/font/cFontMgr.h"
#include "viewengine/grid/rSREA.h"
#include "viewengine/text/TextAttributes.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/ResourceViewGeometry.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/line/cRsrcDataBars.h"
#include "views/resource/line/cRsrcHourUsg.h"
#include "views/resource/line/cRsrcPerUsg.h"

namespace {

constexpr UInt kRsrcRowResourcesFile = 7;
constexpr UInt kResourceNameFld = 2;
constexpr Long kStrResourceView = 811;
constexpr Long kStrMenu = 805;
// The stream's refusal of a stored table that cannot be what it says.
constexpr Int kErrBadViewTable = RWBf_Err_BadCount;

// Lets the const geometry methods call members of the view that are reached here through a
// non-const pointer.
cRsrcSRE* Mutable(const cRsrcSRE* sre) { return const_cast<cRsrcSRE*>(sre); }

// Without a model no line counts as shown, so the loops over the shown lines simply do not run.
Long NumShown(const cRsrcSRpt* model) { return model ? model->RsrcSRpt_NumDataLines() : 0; }

Long ShownID(const cRsrcSRpt* model, Long dataLine) {
    return model ? model->RsrcSRpt_DataLineDisTbl_DataID(dataLine) : NilL;
}

// The cell of the resource name's column on the line, below the row's text part; with maxView
// its whole extent, parts scrolled out of the column section included. Empty where the column
// is not shown.
Rect RsrcRow_NameCell(const cRsrcSRE* sre, Long line, Int textPartHeight, bool maxView) {
    // A null view gives a null model, so this test also covers the uses of the view further down.
    cRsrcSRpt* model = RsrcRow_Model(sre);
    if (!model) return kRsrcNullRect;
    Long from = 0;
    const Long position = model->SRpt_FileID_FldID_DisColNum(kRsrcRowResourcesFile, kResourceNameFld, &from);
    // Positions count from 1; a smaller value means that the name column is not displayed.
    if (position < 1) return kRsrcNullRect;
    const Long column = model->SRpt_ActCRptCNum_ColNum(position);
    cRsrcSRE* editor = Mutable(sre);
    const Int section = editor->SRE_ColSectNum_From_ColNum(column);
    Rect cell = editor->SRE_Cell_Rect(6, section, line, column, 0, kRsrcNullRect, maxView, maxView, false);
    if (RsrcGeom_Empty(cell)) return kRsrcNullRect;
    // The data lines start below the text part. The sum is made in Long and clamped, as Rect
    // coordinates are 16 bits wide. If the row is no taller than its text part the result has no
    // height, so callers test it again for emptiness.
    cell.top = RsrcGeom_Clamp16(Long(cell.top) + textPartHeight);
    return cell;
}

}  // namespace

Int cRsrcDataViewTbl::ObjectType() const { return kObjectType; }

// The row owns its table and fills it at once with the three views, each in the slot of its ID.
// Later code can therefore use the ID as the table index.
cRsrcData::cRsrcData() : cRecData(kLineHeight), mViewTable(new cRsrcDataViewTbl(this)) {
    RecData_Set_BackMode(4);
    RecData_Set_BackColor(cZOVColor(255, 255, 232, false));
    for (Long id = 1; id <= kNumDataViews; ++id) mViewTable->Put_Obj(id, RsrcData_Get_NewDataView(this, id));
}

cRsrcData::~cRsrcData() { DISP_Obj(mViewTable); }

Int cRsrcData::ObjectType() const { return kObjectType; }

cObj* cRsrcData::NewSameClassObject() const { return new cRsrcData; }

// The ID alone picks the class, both for new rows and for rows being read. An ID without a class
// gives null, which the reader treats as a damaged table.
cRsrcDataView* cRsrcData::RsrcData_Get_NewDataView(cRsrcData* owner, Long id) {
    cRsrcDataView* view = nullptr;
    switch (id) {
    case kPercentUsage:
        view = new cRsrcPerUsg(owner);
        break;
    case kHourUsage:
        view = new cRsrcHourUsg(owner);
        break;
    case kAssignmentBars:
        view = new cRsrcDataBars(owner);
        break;
    default:
        return nullptr;
    }
    // Runs only once the object is complete, because virtual calls made from a base constructor
    // would not reach the derived class.
    view->initializeDataViewAfterConstruction();
    return view;
}

// Stored form of a row, in order:
//   the row data's record (its object header included)
//   Int   class version (2)
//   Int   text-part height
//   Bool  bar-title flag
//   the view table, without an object header:
//     Int   table version (1)
//     Long  line count n
//     n times: Long presence (non-zero when the line holds a view), then that view's record
// Reading decides each view's class by its line: the tag inside the record is not used.
Int cRsrcData::Obj_ApndTo_RWBf(cRWBf* stream) {
    // The order of the writes has to match the reads in Obj_GetFrom_RWBf exactly. The first error
    // ends the writing and is passed on, so the stream may then hold only part of the row.
    Int err = cRecData::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_Int(kClassVersion))) return err;
    if ((err = stream->RWBf_Apnd_Int(mTextPartHeight))) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mBarTitleFlag)))) return err;
    if ((err = stream->RWBf_Apnd_Int(cRsrcDataViewTbl::kClassVersion))) return err;
    // A row without a table is written with a count of zero; the reader then creates the three
    // views anew.
    const Long n = mViewTable ? mViewTable->mNumLines : 0;
    if ((err = stream->RWBf_Apnd_Long(n))) return err;
    for (Long i = 1; i <= n; ++i) {
        cObj* view = mViewTable->Get_Obj(i);
        // The presence word comes first for empty slots too, so the reader stays in step; a record
        // follows only when there is a view.
        if ((err = stream->RWBf_Apnd_DataRef(view))) return err;
        if (view && (err = view->Obj_ApndTo_RWBf(stream))) return err;
    }
    return 0;
}

// Reads the fields in the order in which they were written and then rebuilds the view table. The
// row's own fields are overwritten as they arrive, so after an error the row may hold a mix of old
// and new values.
Int cRsrcData::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cRecData::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Get_Int(mVersion))) return err;
    if ((err = stream->RWBf_Get_Int(mTextPartHeight))) return err;
    if ((err = stream->RWBf_Get_Bool(mBarTitleFlag))) return err;
    Int tableVersion = 0;
    Long n = 0;
    if ((err = stream->RWBf_Get_Int(tableVersion))) return err;
    if ((err = stream->RWBf_Get_Long(n))) return err;
    // Each line takes at least its presence word, and only the three data views exist: a count
    // that the bytes left cannot hold or that names a line without a view class is damage.
    if (n < 0 || n > kNumDataViews || Long(stream->RWBf_Bytes_Left()) / 4 < n) {
        // With n at 3 at least 12 bytes must remain: 11 bytes give 11 / 4 = 2, which is below 3,
        // and the count is refused. This happens before the old table is released, so a bad count
        // leaves the present views in place.
        stream->RWBf_Set_Last_Err(kErrBadViewTable);
        return kErrBadViewTable;
    }
    // The views made by the constructor are dropped first, so that the slots hold only what the
    // stream supplies until the gaps are filled at the end.
    DISP_Obj(mViewTable);
    mViewTable = new cRsrcDataViewTbl(this);
    mViewTable->Set_TblVersion(tableVersion);
    for (Long i = 1; i <= n; ++i) {
        Long present = 0;
        if ((err = stream->RWBf_Get_DataRef(present))) return err;
        // An absent view has no record to skip, only its presence word. The slot stays empty for
        // now and gets a new view after the loop.
        if (!present) continue;
        // The view is created from its line number before its record is read, and the stream then
        // fills this object.
        cRsrcDataView* view = RsrcData_Get_NewDataView(this, i);
        if (!view) {
            stream->RWBf_Set_Last_Err(kErrBadViewTable);
            return kErrBadViewTable;
        }
        cObj* read = stream->RWBf_Get_Obj(view);
        if (!read) {
            // The stream's own error is preferred; the fallback makes sure that a failed read
            // never returns 0, which would mean success.
            err = stream->RWBf_Last_Err();
            return err ? err : kErrBadViewTable;
        }
        mViewTable->Put_Obj(i, read);
    }
    // A row keeps its three views whatever the stream held, so every operation finds them.
    for (Long id = 1; id <= kNumDataViews; ++id)
        if (!mViewTable->Get_Obj(id)) mViewTable->Put_Obj(id, RsrcData_Get_NewDataView(this, id));
    return 0;
}

// ---- Views and titles ----

cRsrcDataView* cRsrcData::RsrcData_View(Long id) const {
    // IDs outside 1 to 3 give null instead of reaching the table, so callers can pass an unchecked
    // ID and test only the result. The cast relies on the table holding nothing but data views,
    // which is all that the constructor and the reader put in.
    if (!mViewTable || id < 1 || id > kNumDataViews) return nullptr;
    return static_cast<cRsrcDataView*>(mViewTable->Get_Obj(id));
}

// Goes from display position to ID to view. The result is null when there is no model or no view
// for the position, and callers have to test for it.
cRsrcDataView* cRsrcData::ShownView(cRsrcSRpt* model, Long dataLine) const {
    return RsrcData_View(ShownID(model, dataLine));
}

// Fills in the title of a view by its ID. For an ID without a title, and for hour usage without a
// model, the caller's string is left as it was.
void cRsrcData::RsrcData_RsrcDataView_Str(Int id, cStr* title, cRsrcSRpt* model) {
    if (!title) return;
    Long item = 0;
    if (id == kPercentUsage) {
        item = 1;
    } else if (id == kAssignmentBars) {
        item = 4;
    } else if (id == kHourUsage && model) {
        // The hour-usage line is titled by the unit its work is shown in.
        static constexpr Long kByUnitPair[] = {6, 5, 9, 7, 8, 10};
        const Long unit = model->getWorkUnits();
        // Two neighbouring unit codes share one title. Unit 5 gives (5 - 1) / 2 = 2 and so item 9;
        // units 11 and 12 both give index 5 and so item 10. Codes outside 1 to 12 leave item at 0,
        // and the bounds also keep the index inside the six entries.
        if (unit >= 1 && unit <= 12) item = kByUnitPair[(unit - 1) / 2];
    }
    if (item) *title = cStr(kStrResourceView, item, cStr::kXMLStrings);
}

// Builds the entries of the title menu in a fixed order, so their positions can be relied on: the
// entry for the given line is second and the three views are fourth to sixth. The list is
// allocated here and handed to the caller, who has to dispose of it.
cStrLst* cRsrcData::RsrcData_Build_DataTitle_StrLst(Long id, cRsrcSRpt* model) {
    auto* list = new cStrLst;
    // Inserting at count + 1 appends, so the order of the calls below is the order of the entries.
    auto add = [&](const cStr& s) { list->StrLst_Insert_Str(list->StrLst_Count() + 1, &s); };
    // In the classic Menu Manager's item notation the parenthesis disables an item and the hyphen
    // makes it a dividing line.
    const cStr separator("(-");
    add(cStr("yy"));
    // This entry is joined from a menu string, a space and the title of the line's view. If the
    // view has no title to offer, the text ends after the space.
    cStr hide(kStrMenu, 100, cStr::kXMLStrings);
    hide.Str_Cat(" ");
    cStr title;
    RsrcData_RsrcDataView_Str(Int(id), &title, model);
    hide.Str_Cat(&title);
    add(hide);
    add(separator);
    // The entries run by view ID and not by display position, and include views that are not
    // shown. View v is therefore entry 3 + v of the list, for example 5 for view 2.
    for (Int v = 1; v <= kNumDataViews; ++v) {
        cStr t;
        RsrcData_RsrcDataView_Str(v, &t, model);
        add(t);
    }
    add(separator);
    add(cStr(kStrMenu, 101, cStr::kXMLStrings));
    add(separator);
    add(cStr(kStrMenu, 102, cStr::kXMLStrings));
    return list;
}

// ---- Heights ----

Int cRsrcData::RsrcData_DataLine_Height(Long id) const {
    // NilI marks an unknown ID, so the result has to be tested before it is used in a sum.
    const cRsrcDataView* view = RsrcData_View(id);
    return view ? view->RsrcDataView_Cur_Height() : NilI;
}

void cRsrcData::RsrcData_Set_DataLine_Height(Long id, Int height) {
    // Changes the view only. The row height in the base class stays as it was until
    // RsrcData_VDate_Line_Hth or another setter brings it into step.
    if (cRsrcDataView* view = RsrcData_View(id)) view->RsrcDataView_Set_Cur_Height(height);
}

Int cRsrcData::RsrcData_Min_DataLine_Height(Long id) const {
    cRsrcDataView* view = RsrcData_View(id);
    return view ? view->RsrcDataView_Min_Height() : NilI;
}

// An unknown ID gives 0 here, not NilI as with the current and the minimum height, so a caller
// cannot tell it from a default height of 0.
Int cRsrcData::RsrcData_Dflt_DataLine_Height(Long id) const {
    cRsrcDataView* view = RsrcData_View(id);
    return view ? view->RsrcDataView_Dflt_Height() : Int(0);
}

// Adds up the current heights of the shown lines. One missing view makes the whole answer NilI
// instead of a sum that is too small; with no line shown the answer is 0.
Int cRsrcData::RsrcData_Total_DataLine_Height(cRsrcSRpt* model) const {
    Long total = 0;
    for (Long k = 1; k <= NumShown(model); ++k) {
        const cRsrcDataView* view = ShownView(model, k);
        if (!view) return NilI;
        total += view->RsrcDataView_Cur_Height();
    }
    // The sum is kept in Long so that it cannot wrap in 16 bits, and is limited only at the end.
    return RsrcGeom_Clamp16(total);
}

Int cRsrcData::RsrcData_Total_Height(cRsrcSRpt* model) const {
    const Int lines = RsrcData_Total_DataLine_Height(model);
    // A NilI total counts as no data lines, which leaves just the text part. With a text part of
    // 20 and lines of 40 and 60 the result is 120.
    return RsrcGeom_Clamp16(Long(mTextPartHeight) + (lines == NilI ? 0 : lines));
}

// The text part cannot be squeezed and so enters at its full height; only the data lines count
// with their minimum. A null model is replaced by that of the view, and shown lines without a view
// add nothing.
Int cRsrcData::RsrcData_Min_Height(const cRsrcSRE* sre, cRsrcSRpt* model) const {
    if (!model) model = RsrcRow_Model(sre);
    Long total = mTextPartHeight;
    for (Long k = 1; k <= NumShown(model); ++k)
        if (cRsrcDataView* view = ShownView(model, k)) total += view->RsrcDataView_Min_Height();
    return RsrcGeom_Clamp16(total);
}

Int cRsrcData::RsrcData_Dflt_Height(const cRsrcSRE* sre, cRsrcSRpt* model) const {
    if (!model) model = RsrcRow_Model(sre);
    Long total = mTextPartHeight;
    for (Long k = 1; k <= NumShown(model); ++k)
        if (cRsrcDataView* view = ShownView(model, k)) total += view->RsrcDataView_Dflt_Height();
    return RsrcGeom_Clamp16(total);
}

// Sets the row height to what its parts add up to, after a view's height or the set of shown lines
// has changed.
void cRsrcData::RsrcData_VDate_Line_Hth(cRsrcSRpt* model) {
    Long total = mTextPartHeight;
    for (Long k = 1; k <= NumShown(model); ++k)
        if (const cRsrcDataView* view = ShownView(model, k)) total += view->RsrcDataView_Cur_Height();
    // Calls the base setter by name. The override in this class would take the new height as a
    // resize and spread the difference over the views, changing the very heights that were just
    // summed.
    cRecData::RecData_Set_LineHth(RsrcGeom_Clamp16(total), nullptr);
}

// Raises shown views that are below their minimum and leaves taller ones alone. The row height is
// not touched, so RsrcData_VDate_Line_Hth has to run afterwards for the row to match.
void cRsrcData::RsrcData_VDate_Line_Hth_For_MinHth(cRsrcSRpt* model) {
    for (Long k = 1; k <= NumShown(model); ++k)
        if (cRsrcDataView* view = ShownView(model, k)) {
            const Int minimum = view->RsrcDataView_Min_Height();
            if (view->RsrcDataView_Cur_Height() < minimum) view->RsrcDataView_Set_Cur_Height(minimum);
        }
}

// Takes the present heights over as the defaults, for all three views whether shown or not; the
// model is not used.
void cRsrcData::RsrcData_View_VDate_DfltHth(cRsrcSRpt*) {
    for (Long id = 1; id <= kNumDataViews; ++id)
        if (cRsrcDataView* view = RsrcData_View(id))
            view->RsrcDataView_Attr().mDefaultHeight = view->RsrcDataView_Cur_Height();
}

void cRsrcData::RsrcData_Set_Abs_Hth(Int height, cVPlnSRpt* report, UInt rsrc) {
    // The report has to be told before the row is changed, because RecData_LineHth still has to
    // return the old height here for the totals to be adjusted by the right difference.
    if (report) report->SRpt_Adj_MstrTotHthLines(height, RecData_LineHth(), rsrc);
    // The base setter leaves the views' heights alone, so the caller must pass a height that
    // already fits them.
    cRecData::RecData_Set_LineHth(height, nullptr);
}

// The inherited signature carries no model, so the one of the front resource view is used. Without
// such a view no line counts as shown and only the row height is stored.
void cRsrcData::RecData_Set_LineHth(Int height, Int* old) {
    cRsrcSRE* front = cRsrcSRE::frontResourceView(true);
    RsrcData_Set_LineHth_For(height, old, front ? front->RsrcSRpt() : nullptr);
}

// Spreads a change of the row height over the shown lines, from the last one upwards. Each line
// takes as much of a reduction as its minimum allows and passes the rest to the line above; the
// text part keeps its height.
void cRsrcData::RsrcData_Set_LineHth_For(Int height, Int* old, cRsrcSRpt* model) {
    const Long shown = NumShown(model);
    // Without data lines there is nothing to spread, so the height is stored as given, with no
    // minimum applied.
    if (shown == 0) {
        cRecData::RecData_Set_LineHth(height, old);
        return;
    }
    Long delta = Long(height) - RecData_LineHth();
    const Long sign = delta > 0 ? 1 : -1;
    Long left = delta;
    for (Long k = shown; k >= 1; --k) {
        cRsrcDataView* view = ShownView(model, k);
        if (!view) {
            // A line without a view can take nothing, so the whole remainder goes on to the line
            // above.
            left = delta;
            continue;
        }
        const Long candidate = Long(view->RsrcDataView_Cur_Height()) + delta;
        const Int minimum = view->RsrcDataView_Min_Height();
        if (candidate < minimum) {
            // Example with heights 40 and 60, minimums 20 and 50, and a reduction of 25. The last
            // line would fall to 35, so it stops at 50 and 15 is left as -15. The first line then
            // goes from 40 to 25, and the two together have lost exactly 25.
            left = (Long(minimum) - candidate) * sign;
            view->RsrcDataView_Set_Cur_Height(minimum);
        } else {
            left = 0;
            view->RsrcDataView_Set_Cur_Height(RsrcGeom_Clamp16(candidate));
        }
        // Lines above the one that absorbed the remainder keep their height.
        if (left == 0) break;
        delta = left;
    }
    // On a reduction that the lines could not absorb, left is still negative and subtracting it
    // makes the row taller than asked. If the lines of 40 and 60 with minimums 20 and 50 are to
    // lose 60, they can give only 30, left ends at -30 and the row is stored 30 higher than
    // requested.
    cRecData::RecData_Set_LineHth(RsrcGeom_Clamp16(Long(height) - left), old);
}

// Derives the text-part height from the metrics of one line of text in the given style and then
// resizes the row around the unchanged data lines. The report's totals are adjusted only when tell
// is set.
void cRsrcData::RsrcData_Set_TEOffset(ZOV::TextLayoutManager& layout, rTInfo style, cRsrcSRpt* model,
                                      bool tell, UInt rsrc) {
    const rEInfo metrics = CALC_EInfo(layout, style, 0, 0, 1, 0, false, false, false);
    mTextPartHeight = Calc_EInfo_LineHth(&metrics, 1);
    const Int lines = RsrcData_Total_DataLine_Height(model);
    RsrcData_Set_Abs_Hth(RsrcGeom_Clamp16(Long(lines == NilI ? 0 : lines) + mTextPartHeight),
                         tell ? model : nullptr, rsrc);
}

bool cRsrcData::RsrcData_RsrcDataLine_Compacted(Long id) const {
    const cRsrcDataView* view = RsrcData_View(id);
    return view && view->RsrcDataView_Compacted();
}

// Switches the view between its compacted and expanded state and reports how its height changed,
// for example -40 when it goes from 60 to 20. The row height is left to the caller. If there is no
// view, delta is not written, so it should hold a value beforehand.
void cRsrcData::RsrcData_Flag_RsrcDataLine_Compacted(Long id, bool compact, Long* delta) {
    cRsrcDataView* view = RsrcData_View(id);
    if (!view) return;
    const Int before = view->RsrcDataView_Cur_Height();
    view->RsrcDataView_Flag_Compacted(compact);
    if (delta) *delta = Long(view->RsrcDataView_Cur_Height()) - before;
}

// Moves the bottom of a row's cell up past the data lines, so that only the text part remains: a
// bottom of 180 with data lines of 100 becomes 80. If the total is NilI the bottom stays unchanged
// and NilI is returned.
Int cRsrcData::RsrcData_CellLNum_TBRect(cRsrcSRpt* model, Int*, Int* bottom) const {
    const Int total = RsrcData_Total_DataLine_Height(model);
    if (bottom && total != NilI) *bottom = Int(*bottom - total);
    return total;
}

// ---- Geometry ----

Rect cRsrcData::RsrcData_TitleCell_Rect(const cRsrcSRE* sre, Long line) const {
    return RsrcRow_NameCell(sre, line, mTextPartHeight, false);
}

// The title cell's full extent, trimmed to the content area. Drawing and the hit tests use it to
// leave out parts that are scrolled out of sight.
Rect cRsrcData::RsrcData_TitleCell_MaxViewRect(const cRsrcSRE* sre, Long line) const {
    const Rect cell = RsrcRow_NameCell(sre, line, mTextPartHeight, true);
    // The emptiness test comes first so that a null view, which yields an empty cell, is never
    // dereferenced for its content rectangle.
    return RsrcGeom_Empty(cell) ? kRsrcNullRect : RsrcGeom_Intersect(cell, sre->SRE_ContRect());
}

// Walks down the shown lines, adding their heights until the wanted one is reached. The right edge
// is pulled in by the width of the view's multi-purpose strip, which
// RsrcData_MultiPurpose_DataLine_Rect places there.
Rect cRsrcData::RsrcData_TitleCell_DataLine_Rect(const cRsrcSRE* sre, Long line, Long dataLine) const {
    const Rect cell = RsrcData_TitleCell_Rect(sre, line);
    if (RsrcGeom_Empty(cell)) return kRsrcNullRect;
    cRsrcSRpt* model = RsrcRow_Model(sre);
    Long y = cell.top;
    for (Long k = 1; k <= NumShown(model); ++k) {
        cRsrcDataView* view = ShownView(model, k);
        if (!view) continue;
        const Long h = view->RsrcDataView_Cur_Height();
        if (k == dataLine)
            return Rect{RsrcGeom_Clamp16(y), cell.left, RsrcGeom_Clamp16(y + h + 1),
                        RsrcGeom_Clamp16(Long(cell.right) - view->RsrcDataView_MultiPurpose_Width(sre))};
        // The rectangles are one pixel taller than the step, so neighbours share their border row.
        // From a top of 100, heights of 40 and 60 give 100 to 141 and 140 to 201.
        y += h;
    }
    return kRsrcNullRect;
}

// The vertical extent comes from the row's cell and the horizontal one from the timeline section,
// so the result spans the full width of the visible timeline.
Rect cRsrcData::RsrcData_ScheduleCell_Rect(const cRsrcSRE* sre, Long line) const {
    if (!sre) return kRsrcNullRect;
    Rect cell =
        Mutable(sre)->SRE_Cell_Rect(6, cSRE::kSectMain, line, 0, 0, kRsrcNullRect, false, false, false);
    const Rect timeline = sre->SRE_SchedRect(cSRE::kSectMain);
    if (RsrcGeom_Empty(timeline)) return kRsrcNullRect;
    cell.top = RsrcGeom_Clamp16(Long(cell.top) + mTextPartHeight);
    cell.left = timeline.left;
    cell.right = timeline.right;
    return cell;
}

Rect cRsrcData::RsrcData_ScheduleCell_DataLine_Rect(const cRsrcSRE* sre, Long line, Long dataLine) const {
    const Rect cell = RsrcData_ScheduleCell_Rect(sre, line);
    // Only the width is tested here, because the timeline may be missing; the height follows from
    // the lines themselves.
    if (cell.right <= cell.left) return kRsrcNullRect;
    cRsrcSRpt* model = RsrcRow_Model(sre);
    Long y = cell.top;
    for (Long k = 1; k <= NumShown(model); ++k) {
        cRsrcDataView* view = ShownView(model, k);
        if (!view) continue;
        const Long h = view->RsrcDataView_Cur_Height();
        if (k == dataLine)
            return Rect{RsrcGeom_Clamp16(y), cell.left, RsrcGeom_Clamp16(y + h + 1), cell.right};
        // Steps by the bare height, as in the title cell, so that the title and timeline parts of
        // a line stay level with each other.
        y += h;
    }
    return kRsrcNullRect;
}

// The summary is a strip along the bottom of the line's timeline part. A view that reports a
// summary height of 0 has none and gets the null rectangle.
Rect cRsrcData::RsrcData_Summary_DataLine_Rect(const cRsrcSRE* sre, Long line, Long dataLine) const {
    cRsrcDataView* view = ShownView(RsrcRow_Model(sre), dataLine);
    if (!view) return kRsrcNullRect;
    const Int h = view->RsrcDataView_Summary_Height(Mutable(sre)->asyncTextLayoutManager());
    if (h == 0) return kRsrcNullRect;
    Rect r = RsrcData_ScheduleCell_DataLine_Rect(sre, line, dataLine);
    // The extra 1 stands for the border row shared with the next line. With a line from 100 to 141
    // and a summary height of 12, the strip starts at 141 - 1 - 12 = 128.
    r.top = RsrcGeom_Clamp16(Long(r.bottom) - 1 - h);
    return r;
}

Rect cRsrcData::RsrcData_MultiPurpose_DataLine_Rect(const cRsrcSRE* sre, Long line, Long dataLine) const {
    cRsrcDataView* view = ShownView(RsrcRow_Model(sre), dataLine);
    if (!view) return kRsrcNullRect;
    const Int w = view->RsrcDataView_MultiPurpose_Width(sre);
    if (w == 0) return kRsrcNullRect;
    const Rect r = RsrcData_TitleCell_DataLine_Rect(sre, line, dataLine);
    if (RsrcGeom_Empty(r)) return kRsrcNullRect;
    // Starts on the title part's last pixel column, so the two share that border. With a cell
    // ending at 200 and a strip width of 30, the title part ends at 170 and the strip runs from
    // 169 to 200.
    return Rect{r.top, Int(r.right - 1), r.bottom, RsrcGeom_Clamp16(Long(r.right) + w)};
}

// The inset leaves out the border rows and columns that are shared with neighbours, and the
// content area cuts off what is not visible. If nothing remains, no redraw is requested.
void cRsrcData::RsrcData_Inval_TitleCell_DataLine_Rect(cRsrcSRE* sre, Long line, Long dataLine) const {
    if (!sre) return;
    const Rect r = RsrcGeom_Intersect(
        RsrcGeom_Inset(RsrcData_TitleCell_DataLine_Rect(sre, line, dataLine), 1), sre->SRE_ContRect());
    if (!RsrcGeom_Empty(r)) sre->invalidateRect(r);
}

// Works like its title-cell counterpart, but for the timeline part of the line; to redraw a whole
// line both are needed.
void cRsrcData::RsrcData_Inval_ScheduleCell_DataLine_Rect(cRsrcSRE* sre, Long line, Long dataLine) const {
    if (!sre) return;
    const Rect r = RsrcGeom_Intersect(
        RsrcGeom_Inset(RsrcData_ScheduleCell_DataLine_Rect(sre, line, dataLine), 1), sre->SRE_ContRect());
    if (!RsrcGeom_Empty(r)) sre->invalidateRect(r);
}

// ---- Drawing ----

void cRsrcData::RsrcData_Draw_Title_Cell(ZOV::DrawingContext& dc, const cRsrcSRE* sre, UInt rsrc,
                                         Long line) const {
    cRsrcSRpt* model = RsrcRow_Model(sre);
    const Long shown = NumShown(model);
    const Rect maxView = RsrcData_TitleCell_MaxViewRect(sre, line);
    // The first pass paints only the contents of the lines.
    for (Long k = 1; k <= shown; ++k) {
        cRsrcDataView* view = ShownView(model, k);
        const Rect r = RsrcData_TitleCell_DataLine_Rect(sre, line, k);
        if (view && !RsrcGeom_Empty(r))
            view->RsrcDataView_Draw_Title_Cell_Contents(dc, sre, rsrc, r, maxView, k);
    }
    // The frames need a pass of their own after all contents. Neighbouring lines share a border
    // row, so framing each line straight after its contents would let the next line paint over the
    // frame just drawn.
    for (Long k = 1; k <= shown; ++k) {
        cRsrcDataView* view = ShownView(model, k);
        const Rect r = RsrcData_TitleCell_DataLine_Rect(sre, line, k);
        if (view && !RsrcGeom_Empty(r)) view->RsrcDataView_Frame_Title_Cell(dc, sre, r, k);
    }
}

void cRsrcData::RsrcData_Draw_Schedule_Line(ZOV::DrawingContext& dc, const cRsrcSRE* sre, UInt rsrc,
                                            Long line) const {
    // Unlike the title cell, the rectangle is not tested here, so a view can be handed an empty
    // one and has to cope with it.
    cRsrcSRpt* model = RsrcRow_Model(sre);
    for (Long k = 1; k <= NumShown(model); ++k)
        if (cRsrcDataView* view = ShownView(model, k))
            view->RsrcDataView_Draw_Schedule_Line(dc, sre, line, rsrc,
                                                  RsrcData_ScheduleCell_DataLine_Rect(sre, line, k), k);
}

void cRsrcData::RsrcData_Draw_Row_Background(ZOV::DrawingContext& dc, const cRsrcSRE* sre, Long line) const {
    cRsrcSRpt* model = RsrcRow_Model(sre);
    for (Long k = 1; k <= NumShown(model); ++k)
        if (cRsrcDataView* view = ShownView(model, k))
            view->RsrcDataView_Draw_Background(dc, sre, UInt(line),
                                               RsrcData_ScheduleCell_DataLine_Rect(sre, line, k));
}

void cRsrcData::drawSelectedItemOverlays(ZOV::DrawingContext& dc, const cRsrcSRE* sre, UInt rsrc, Long line,
                                         Int dataLine, UInt item) const {
    // The selection names its line by display position. If the model no longer shows such a line,
    // nothing is drawn.
    cRsrcDataView* view = ShownView(RsrcRow_Model(sre), dataLine);
    if (!view) return;
    const ZOV::Rectangle timeline(RsrcData_ScheduleCell_DataLine_Rect(sre, line, dataLine));
    const ZOV::Rectangle title(RsrcData_TitleCell_DataLine_Rect(sre, line, dataLine));
    view->drawSelectedItemOverlay(dc, sre, rsrc, timeline, item, title);
}

// Draws one expand or compact button per data line in the row's action cell. The height position
// comes from the line's timeline part, the width from the cell passed in.
void cRsrcData::RsrcData_Draw_ActnType_ExpComp(ZOV::DrawingContext& dc, const cRsrcSRE* sre, Long line,
                                               Rect cell) const {
    cRsrcSRpt* model = RsrcRow_Model(sre);
    for (Long k = 1; k <= NumShown(model); ++k) {
        cRsrcDataView* view = ShownView(model, k);
        if (!view) continue;
        const Rect r = RsrcData_ScheduleCell_DataLine_Rect(sre, line, k);
        Rect button = cell;
        button.top = r.top;
        // The button is at most 21 pixels high and never reaches below its line. A line from 100
        // to 141 gets a button from 100 to 121, while a compacted one from 100 to 113 gets a
        // button that ends at 113.
        button.bottom = std::min<Int>(RsrcGeom_Clamp16(Long(r.top) + 21), r.bottom);
        if (RsrcGeom_Empty(button)) continue;
        // The icon follows the view's present state, so it changes with the next drawing after the
        // line is switched.
        dc.drawLegacyIconInRectangle(view->RsrcDataView_Compacted() ? 906 : 907, ZOV::Rectangle(button));
    }
}

// ---- Hit tests ----

bool cRsrcData::RsrcData_PtIn_RsrcDataTitle(const cRsrcSRE* sre, Long line, Point pt, rSREA* hit,
                                            Int*) const {
    cRsrcSRpt* model = RsrcRow_Model(sre);
    const Rect maxView = RsrcData_TitleCell_MaxViewRect(sre, line);
    for (Long k = 1; k <= NumShown(model); ++k) {
        if (!ShownView(model, k)) continue;
        // The title part is cut to its visible extent before the test. Neighbours share a border
        // row and the search runs from the top, so a point on that row counts for the upper line.
        if (RsrcGeom_In(pt, RsrcGeom_Intersect(RsrcData_TitleCell_DataLine_Rect(sre, line, k), maxView))) {
            // The hit record is written only on success; otherwise it keeps what the caller put
            // in.
            if (hit) hit->dataLine = k;
            return true;
        }
    }
    return false;
}

// Finds the line whose summary strip holds the point. Both output pointers may be null, and
// neither is written when there is no hit.
bool cRsrcData::RsrcData_PtIn_RsrcDataLine_Summary(const cRsrcSRE* sre, Long line, Point pt, rSREA* hit,
                                                   Int* kind) const {
    cRsrcSRpt* model = RsrcRow_Model(sre);
    for (Long k = 1; k <= NumShown(model); ++k) {
        if (RsrcGeom_In(pt, RsrcData_Summary_DataLine_Rect(sre, line, k))) {
            if (hit) hit->dataLine = k;
            if (kind) *kind = 509;
            return true;
        }
    }
    return false;
}

bool cRsrcData::RsrcData_PtIn_RsrcMultiPur(const cRsrcSRE* sre, Long line, Point pt, rSREA* hit, Int*) const {
    cRsrcSRpt* model = RsrcRow_Model(sre);
    for (Long k = 1; k <= NumShown(model); ++k) {
        const Rect strip = RsrcData_MultiPurpose_DataLine_Rect(sre, line, k);
        // Views without a strip give an empty rectangle and are passed over.
        if (!RsrcGeom_Empty(strip) && RsrcGeom_In(pt, strip)) {
            if (hit) hit->dataLine = k;
            return true;
        }
    }
    return false;
}

// Finds the border between two data lines at which the upper one can be resized. The last line is
// left out because its lower edge is that of the row itself, so a row with fewer than two shown
// lines has no such border.
bool cRsrcData::RsrcData_PtIn_SzDataLine(const cRsrcSRE* sre, Long line, Point pt, rSREA* hit, Int*) const {
    cRsrcSRpt* model = RsrcRow_Model(sre);
    const Long shown = NumShown(model);
    if (shown < 2 || !sre) return false;
    const Rect timeline = sre->SRE_SchedRect(cSRE::kSectMain);
    const Rect maxView = RsrcData_TitleCell_MaxViewRect(sre, line);
    for (Long k = 1; k < shown; ++k) {
        const Rect t = RsrcData_ScheduleCell_DataLine_Rect(sre, line, k);
        // The band is five pixels high and lies around the shared border row. For a line from 100
        // to 141 that row is 140 and the band covers 139 up to, but not including, 144.
        const Rect a{Int(t.bottom - 2), timeline.left, Int(t.bottom + 3), timeline.right};
        const Rect title = RsrcGeom_Intersect(RsrcData_TitleCell_DataLine_Rect(sre, line, k), maxView);
        const Rect b{Int(title.bottom - 2), title.left, Int(title.bottom + 3), title.right};
        // The emptiness of the line's rectangle has to be tested separately: the band takes its
        // left and right from the timeline and so has an area even when the line has none.
        if ((!RsrcGeom_Empty(t) && RsrcGeom_In(pt, a)) || (!RsrcGeom_Empty(title) && RsrcGeom_In(pt, b))) {
            // Names the line above the border.
            if (hit) hit->dataLine = k;
            return true;
        }
    }
    return false;
}

bool cRsrcData::RsrcData_PtIn_DataLine_Item(cRsrcSRE* sre, UInt rsrc, Long line, Point pt, rSREA* hit,
                                            Int* cursor) const {
    cRsrcSRpt* model = RsrcRow_Model(sre);
    for (Long k = 1; k <= NumShown(model); ++k)
        if (cRsrcDataView* view = ShownView(model, k))
            if (view->RsrcDataView_PtIn_Item(pt, sre, hit, rsrc, cursor,
                                             RsrcData_ScheduleCell_DataLine_Rect(sre, line, k))) {
                // Set after the view's own test, which gets the hit record as well, so a view must
                // not expect the data line to be filled in at that point.
                if (hit) hit->dataLine = k;
                return true;
            }
    return false;
}

// ---- Forwarded to the view of a data line ----

void cRsrcData::RsrcData_Process_ToolTips(cRsrcSRE* sre, UInt rsrc, rSREA* hit) {
    // The hit supplies both the row's line and the data line, from which the rectangle for the
    // view is worked out.
    if (!hit) return;
    if (cRsrcDataView* view = ShownView(RsrcRow_Model(sre), hit->dataLine))
        view->RsrcDataView_Process_ToolTips(
            sre, rsrc, hit, RsrcData_ScheduleCell_DataLine_Rect(sre, hit->line, hit->dataLine));
}

void cRsrcData::RsrcData_Track_Item(Point pt, cRsrcSRE* sre, UInt rsrc, rSREA hit) {
    if (cRsrcDataView* view = ShownView(RsrcRow_Model(sre), hit.dataLine))
        view->RsrcDataView_Track_Item(pt, sre, rsrc, hit);
}

void cRsrcData::RsrcData_Delete_Selected_Item(cRsrcSRE* sre, UInt rsrc, rSelTL item) {
    if (cRsrcDataView* view = ShownView(RsrcRow_Model(sre), item.a))
        view->RsrcDataView_Delete_Selected_Item(sre, rsrc, item);
}

void cRsrcData::RsrcData_Track_RsrcMultiPur(cRsrcSRE* sre, Point pt, rSREA hit) {
    if (cRsrcDataView* view = ShownView(RsrcRow_Model(sre), hit.dataLine))
        view->RsrcDataView_Track_MultiPur(sre, pt, hit);
}

bool cRsrcData::RsrcData_Create_Rezuzuve(cRsrcSRE* sre, cRezuzuveMon* monitor, char* data) {
    // The data is the analysis record the hover monitor kept, copied as it may lie unaligned.
    if (!data) return false;
    // The block passed in has to hold at least one whole rSREA. The copy serves only to find the
    // view, which then gets the original pointer.
    rSREA hit;
    std::memcpy(&hit, data, sizeof hit);
    cRsrcDataView* view = ShownView(RsrcRow_Model(sre), hit.dataLine);
    return view && view->RsrcDataView_Create_Rezuzuve(sre, monitor, data);
}

// The same selection rectangle goes to each shown view together with that line's own rectangle, so
// one drag can select items in several data lines.
void cRsrcData::RsrcData_Sel_Items_In_Rect(cRsrcSRE* sre, UInt rsrc, Long line, Rect select) {
    cRsrcSRpt* model = RsrcRow_Model(sre);
    for (Long k = 1; k <= NumShown(model); ++k)
        if (cRsrcDataView* view = ShownView(model, k))
            view->RsrcDataView_Sel_Items_In_Rect(sre, rsrc, RsrcData_ScheduleCell_DataLine_Rect(sre, line, k),
                                                 line, k, select);
}

void cRsrcData::RsrcData_SelectAll_RsrcDataSummary(cRsrcSRE* sre, Long line) {
    cRsrcSRpt* model = RsrcRow_Model(sre);
    for (Long k = 1; k <= NumShown(model); ++k)
        if (cRsrcDataView* view = ShownView(model, k))
            view->RsrcDataView_Select_RsrcDataSummary(sre, line, k);
}

// Asks each shown view and not only the assignment bars, handing each the timeline rectangle of
// its own line.
void cRsrcData::RsrcData_Inval_Item(cRsrcSRE* sre, UInt rsrc, Long line, UInt bar, bool barOnly) {
    cRsrcSRpt* model = RsrcRow_Model(sre);
    for (Long k = 1; k <= NumShown(model); ++k)
        if (cRsrcDataView* view = ShownView(model, k))
            view->RsrcDataView_Inval_Item(sre, rsrc, bar, RsrcData_ScheduleCell_DataLine_Rect(sre, line, k),
                                          barOnly, line);
}

// ---- The assignment-bars line only ----

namespace {

// What the methods below need to reach the assignment bars. A null view means that the call is to
// be dropped; a data line of 0 means that the bars are not on display, and the rectangle then
// stays empty.
struct BarsLine {
    cRsrcDataBars* view = nullptr;
    Rect rect{0, 0, 0, 0};
    Long dataLine = 0;
};

// The assignment-bars view and its timeline rectangle when the view model shows it (or, with
// anyShown false, whether shown or not).
BarsLine Bars(const cRsrcData& row, cRsrcSRE* sre, Long line, bool mustShow = true) {
    BarsLine out;
    cRsrcSRpt* model = RsrcRow_Model(sre);
    // Returning before the view is set lets callers check the view alone to learn whether the line
    // is shown.
    if (mustShow && (!model || !model->RsrcSRpt_Showing_RsrcDataID(cRsrcData::kAssignmentBars))) return out;
    // The checked cast gives null if the slot is empty or holds another class, which callers treat
    // like a line that is not shown.
    out.view = dynamic_cast<cRsrcDataBars*>(row.RsrcData_View(cRsrcData::kAssignmentBars));
    out.dataLine = model ? model->RsrcSRpt_RsrcDataLNum_From_ID(cRsrcData::kAssignmentBars) : 0;
    // With mustShow false the view can be set while this step is skipped, so such a caller must
    // not rely on the rectangle.
    if (out.dataLine) out.rect = row.RsrcData_ScheduleCell_DataLine_Rect(sre, line, out.dataLine);
    return out;
}

}  // namespace

cTE* cRsrcData::RsrcData_New_RsrcAllocCell_TE(cRsrcSRE* sre, UInt rsrc, Long line, UInt cell, UInt n,
                                              Int selStart, Long selEnd) {
    const BarsLine b = Bars(*this, sre, line);
    return b.view ? b.view->RsrcDataBars_New_RsrcAllocCell_TE(sre, rsrc, cell, n, selStart, selEnd, b.rect)
                  : nullptr;
}

void cRsrcData::RsrcData_Reset_TE(cRsrcSRE* sre, UInt rsrc, UInt n, UInt cell, bool redraw) {
    // The line is given as 0 because the rectangle is not used here; only the view and the test
    // that it is shown matter.
    const BarsLine b = Bars(*this, sre, 0);
    if (b.view) b.view->RsrcDataBars_Reset_TE(sre, rsrc, n, cell, redraw);
}

void cRsrcData::RsrcData_VDate_SchedCell_TERects(cRsrcSRE* sre, UInt rsrc, Long line, UInt cell, UInt n) {
    const BarsLine b = Bars(*this, sre, line);
    if (b.view) b.view->RsrcDataBars_VDate_SchedCell_TERects(sre, rsrc, b.rect, cell, n);
}

bool cRsrcData::RsrcData_Advance_SchedCell_Sel(cRsrcSRE* sre, Int direction, UInt rsrc, Long line, UInt cell,
                                               UInt n) {
    const BarsLine b = Bars(*this, sre, line);
    if (!b.view) return false;
    b.view->RsrcDataBars_Advance_SchedCell_Sel(sre, direction, rsrc, b.rect, line, cell, n);
    // True means that the bars line was there to take the request, not that the selection actually
    // moved.
    return true;
}

void cRsrcData::RsrcData_Show_SchedCell(cRsrcSRE* sre, UInt rsrc, Long line, UInt cell, UInt n) {
    const BarsLine b = Bars(*this, sre, line);
    if (b.view) b.view->RsrcDataBars_Show_SchedCell(sre, rsrc, line, cell, n, b.rect);
}

RsrcAllocEntry cRsrcData::RsrcData_Enter_SchedCell_Text(cRsrcSRE* sre, UInt rsrc, Long line, UInt cell,
                                                        UInt n, cStr* text) {
    const BarsLine b = Bars(*this, sre, line);
    // When the bars are not shown the text is refused, not silently dropped, so the caller can
    // tell that nothing was entered.
    return b.view ? b.view->RsrcDataBars_Enter_SchedCell_Text(sre, rsrc, line, cell, n, text)
                  : RsrcAllocEntry::kRefused;
}

bool cRsrcData::RsrcData_SchedCell_Modifiable(cRsrcSRE* sre, UInt rsrc, Long line, UInt cell, UInt n) {
    // Passes false for mustShow, so the answer does not depend on whether the bars line is
    // displayed. No rectangle is needed for it.
    const BarsLine b = Bars(*this, sre, line, false);
    return b.view && b.view->RsrcDataBars_SchedCell_Modifiable(sre, rsrc, line, cell, n);
}

Int cRsrcData::RsrcData_SubLineOff_From_yOff(cRsrcSRE* sre, Long line, UInt rsrc, UInt bar, Int offset) {
    const BarsLine b = Bars(*this, sre, line);
    return b.view ? b.view->RsrcDataBars_SubLineOff_From_yOff(sre, rsrc, bar, offset, b.rect) : Int(0);
}

void cRsrcData::RsrcData_Move_Assignment_SubLineOff(cRsrcSRE* sre, Long line, UInt rsrc, UInt bar,
                                                    Int offset) {
    const BarsLine b = Bars(*this, sre, line);
    if (!b.view) return;
    b.view->RsrcDataBars_Move_Assignment_SubLineOff(sre, rsrc, bar, offset, b.rect);
    // The view handles the timeline part of the move; the title part belongs to the row's geometry
    // and is invalidated here, with the data-line number that Bars found.
    RsrcData_Inval_TitleCell_DataLine_Rect(sre, line, b.dataLine);
}

Int cRsrcData::RsrcData_Get_yGrid_Coord(cRsrcSRE* sre, UInt rsrc, Long line, Int y, Int offset, Int* k,
                                        rGraphBar* bar) {
    const BarsLine b = Bars(*this, sre, line);
    // Without a bars line there is no grid to follow, so the coordinate comes back unchanged.
    if (!b.view) return y;
    return b.view->RsrcDataScrl_Get_yGrid_Coord(sre, rsrc, line, b.dataLine, b.rect, y, offset, k, bar);
}

bool cRsrcData::RsrcData_Get_GraphBar(cRsrcSRE* sre, UInt rsrc, rSREA hit, bool, rGraphBar* out) {
    // Starts from the line that was hit instead of from Bars; the cast refuses hits on lines of
    // another kind.
    auto* view = dynamic_cast<cRsrcDataBars*>(ShownView(RsrcRow_Model(sre), hit.dataLine));
    if (!view) return false;
    const Rect r = RsrcData_ScheduleCell_DataLine_Rect(sre, hit.line, hit.dataLine);
    // The line's rectangle is first narrowed to the sub-line that was hit, and the bar is then
    // sought within it.
    const Rect sub = view->RsrcDataScrl_SubLineRect(sre, r, hit.subLine, rsrc);
    return view->RsrcDataBars_Get_GraphBar(sre, rsrc, sub, hit.subLine, out);
}

// ---- Attributes and text styles ----

rRsrcDataViewAttr cRsrcData::RsrcData_View_Attr(cRsrcSRpt* model, Long id, UInt rsrc) const {
    // A valid ID returns the view's own attributes. Any other ID describes the row itself in the
    // same structure, so callers can handle both alike.
    if (const cRsrcDataView* view = RsrcData_View(id)) return view->RsrcDataView_Attr();
    rRsrcDataViewAttr a = cRsrcDataView::RsrcDataView_Dflt_Attr();
    a.mExpandedHeight = RecData_LineHth();
    a.mPageBreak = RecData_PageBreak() ? 1 : 0;
    a.mBackgroundOption = RecData_BackMode();
    a.mBackgroundColor = RecData_BackColor();
    a.mBackgroundPattern = RecData_BackPattern();
    a.mBottomLineOption = RecData_LineMode();
    a.mBottomLineColor = RecData_BotLineColor();
    a.mBottomLinePattern = RecData_ValueC();
    a.mBottomLineSize = RecData_BotLineWidth();
    if (model) {
        Long from = 0;
        const Long position =
            model->SRpt_FileID_FldID_DisColNum(kRsrcRowResourcesFile, kResourceNameFld, &from);
        if (position > 0) {
            // The resource's own style of its name cell, else the column's, in bold at size 9.
            rTInfo own;
            // The resource ID is checked first, so the lookup runs only for a real resource.
            // Without a model or a displayed name column the title style keeps its default.
            const bool hasOwn =
                rsrc != 0 && rsrc != NilUI && model->VPlnSRpt_Column_TIPtr(position, 0, rsrc, &own);
            if (hasOwn) {
                a.mTitleStyle = own;
            } else {
                a.mTitleStyle = model->SRpt_Column_TInfo(position, 0, 0);
                a.mTitleStyle.style = 1;
                a.mTitleStyle.size = 9;
            }
        }
    }
    // The row itself has no data style to offer, so the field is marked as nil.
    a.mDataStyle = NIL_TInfo();
    return a;
}

bool cRsrcData::RsrcData_View_Apply(Long id, const rRsrcDataViewAttr* attr) {
    if (!attr) return false;
    // For a view the comparison decides which fields are taken over, and its answer is passed on.
    if (cRsrcDataView* view = RsrcData_View(id))
        return cRsrcDataView::RsrcDataView_Compare_Set(&view->RsrcDataView_Attr(), attr, false);
    // For the row itself nil values mean "leave as it is": -1 for the page break, a null colour,
    // NilI for the rest. The result says that something was set, even if the value was the same as
    // before. The height and the text styles in the structure are not applied here.
    bool set = false;
    if (attr->mPageBreak != -1) {
        RecData_Set_PageBreak(attr->mPageBreak != 0);
        set = true;
    }
    if (!attr->mBackgroundColor.IsNull()) {
        RecData_Set_BackColor(attr->mBackgroundColor);
        set = true;
    }
    if (!attr->mBottomLineColor.IsNull()) {
        RecData_Set_BotLineColor(attr->mBottomLineColor);
        set = true;
    }
    if (attr->mBackgroundPattern != NilI) {
        RecData_Set_BackPattern(attr->mBackgroundPattern);
        set = true;
    }
    if (attr->mBottomLinePattern != NilI) {
        RecData_Set_ValueC(attr->mBottomLinePattern);
        set = true;
    }
    if (attr->mBottomLineSize != NilI) {
        RecData_Set_BotLineWidth(attr->mBottomLineSize);
        set = true;
    }
    if (attr->mBackgroundOption != NilI) {
        RecData_Set_BackMode(attr->mBackgroundOption);
        set = true;
    }
    if (attr->mBottomLineOption != NilI) {
        RecData_Set_LineMode(attr->mBottomLineOption);
        set = true;
    }
    return set;
}

bool cRsrcData::RsrcData_View_Set_Text_TInfo(cRsrcSRE* sre, Long line, Long dataLine, rTInfo style, Long id,
                                             Int mode) {
    cRsrcSRpt* model = RsrcRow_Model(sre);
    // ID 0 stands for the row's own text part, NilL for the view at the given data line, and any
    // other value for the view with that ID.
    if (id == 0) {
        if (line == NilL) return true;
        if (!sre || !model) return true;
        Long from = 0;
        const Long position =
            model->SRpt_FileID_FldID_DisColNum(kRsrcRowResourcesFile, kResourceNameFld, &from);
        const UInt rsrc = sre->SRE_RecDisTbl_RecID(line);
        // Starts from the style now in effect, so that mode can limit which parts of the new style
        // are merged in. With the name column hidden there is no such style and the new one is
        // used as it is.
        rTInfo current = position > 0 ? model->SRpt_Column_TInfo(position, rsrc, line) : style;
        COMPARE_SET_TInfo(&current, &style, mode);
        if (position > 0)
            sre->VPlnSRE_Set_Cell_TInfo(rSRECell{line, model->SRpt_ActCRptCNum_ColNum(position)}, current,
                                        mode);
        cVPlnDB* db = sre->utilDB();
        cFld* field = db ? db->DB_Fld(kRsrcRowResourcesFile, kResourceNameFld) : nullptr;
        const rCellEInfo metrics = model->SRpt_EInfo(sre->asyncTextLayoutManager(), current, field);
        // The data lines begin right below the text part, so its height has to be renewed before
        // any rectangle is worked out again.
        mTextPartHeight = Calc_EInfo_LineHth(&metrics, 1);
        // A cell that is being edited takes the new metrics too, and its rectangles are then
        // recalculated to match.
        if (cTE* editor = sre->utilTE()) {
            editor->TE_Reset_TEInfo(current, metrics, true, true);
            sre->SRE_VDate_Cell_TERects();
        }
        Rect cell = sre->SRE_Cell_Rect(5, cSRE::kSectMain, line, 0, 0, kRsrcNullRect, false, false, false);
        if (!RsrcGeom_Empty(cell)) sre->invalidateRect(cell);
        model->SRpt_VDate_SREs_For_TopDisLNum(line);
        // The changed text-part height shifts the data lines, so they are updated as well when any
        // are shown.
        if (NumShown(model) > 0) model->RsrcSRpt_VDate_RsrcDataLine(true);
        return true;
    }
    if (id == NilL) id = ShownID(model, dataLine);
    cRsrcDataView* view = RsrcData_View(id);
    if (!view) return false;
    // With a NilL line the style is still changed but no redraw is requested; that is then up to
    // the caller.
    if (line != NilL) RsrcData_Inval_TitleCell_DataLine_Rect(sre, line, dataLine);
    return cFontMgr::FontMgr_Compare_and_Set_TInfo(style, &view->RsrcDataView_Attr().mTitleStyle,
                                                   model ? model->SRpt_FontMap() : nullptr, mode);
}

bool cRsrcData::RsrcData_View_Set_Data_TInfo(cRsrcSRE* sre, Long line, Long dataLine, rTInfo style, Long id,
                                             Int mode) {
    cRsrcSRpt* model = RsrcRow_Model(sre);
    if (id == NilL) id = ShownID(model, dataLine);
    cRsrcDataView* view = RsrcData_View(id);
    // The view is required here because its layout manager is needed to set the style, so a null
    // one fails even with a valid ID.
    if (!view || !sre) return false;
    if (line != NilL) {
        RsrcData_Inval_TitleCell_DataLine_Rect(sre, line, dataLine);
        RsrcData_Inval_ScheduleCell_DataLine_Rect(sre, line, dataLine);
        const Rect strip = RsrcData_MultiPurpose_DataLine_Rect(sre, line, dataLine);
        // The title part, the timeline part and the strip are all invalidated, as the data style
        // can affect each of them.
        if (!RsrcGeom_Empty(strip)) sre->invalidateRect(strip);
    }
    return view->RsrcDataView_Set_Data_TInfo(sre->asyncTextLayoutManager(), style,
                                             model ? model->SRpt_FontMap() : nullptr, mode);
}

// Changes only the style of the scale, so the strip and the timeline part are redrawn and the
// title part is left alone.
bool cRsrcData::RsrcData_View_Set_Scale_TInfo(cRsrcSRE* sre, Long line, Long dataLine, rTInfo style,
                                              Long id) {
    cRsrcSRpt* model = RsrcRow_Model(sre);
    if (id == NilL) id = ShownID(model, dataLine);
    cRsrcDataView* view = RsrcData_View(id);
    if (!view) return false;
    if (line != NilL && sre) {
        const Rect strip = RsrcData_MultiPurpose_DataLine_Rect(sre, line, dataLine);
        if (!RsrcGeom_Empty(strip)) sre->invalidateRect(strip);
        RsrcData_Inval_ScheduleCell_DataLine_Rect(sre, line, dataLine);
    }
    return cFontMgr::FontMgr_Compare_and_Set_TInfo(style, &view->RsrcDataView_Attr().mScale.mScaleStyle,
                                                   model ? model->SRpt_FontMap() : nullptr, 1);
}

rTInfo cRsrcData::RsrcData_View_Get_Text_TInfo(const cRsrcSRE* sre, Long dataLine) const {
    const cRsrcDataView* view = ShownView(RsrcRow_Model(sre), dataLine);
    return view ? view->RsrcDataView_Attr().mTitleStyle : rTInfo();
}

rTInfo cRsrcData::RsrcData_View_Get_Data_TInfo(const cRsrcSRE* sre, Long dataLine) const {
    const cRsrcDataView* view = ShownView(RsrcRow_Model(sre), dataLine);
    return view ? view->RsrcDataView_Data_TInfo() : rTInfo();
}

void cRsrcData::RsrcData_VDate_TInfo(cVPlnSRpt* model, Int mode) {
    // Covers all three views, shown or not, so that the styles of a hidden line are still valid
    // when it is displayed later. The two methods below do the same.
    for (Long id = 1; id <= kNumDataViews; ++id)
        if (cRsrcDataView* view = RsrcData_View(id)) view->RsrcDataView_VDate_TInfo(model, mode);
}

void cRsrcData::RsrcData_VDate_TInfo_For_OldVal(cFontMap* map) {
    for (Long id = 1; id <= kNumDataViews; ++id)
        if (cRsrcDataView* view = RsrcData_View(id)) view->RsrcDataView_VDate_TInfo_For_OldVal(map);
}

void cRsrcData::RsrcData_View_VDate_TInfo_For_Delete(cVPlnSRpt* model) {
    for (Long id = 1; id <= kNumDataViews; ++id)
        if (cRsrcDataView* view = RsrcData_View(id)) view->RsrcDataView_VDate_TInfo_For_Delete(model);
}

// Accepts a null view and then returns a null model, which NumShown and ShownID take as having no
// lines. This lets the geometry and drawing methods go without null checks of their own.
cRsrcSRpt* RsrcRow_Model(const cRsrcSRE* sre) { return sre ? sre->RsrcSRpt() : nullptr; }
