/*
 * Builds a schedule document, puts two text items and a picture on its pages, and opens a page
 * editor over them for tests to press on and query. Items go in as database records and are then
 * added to the report, and the preview is made after them. The geometry, selection and table
 * helpers read through the current preview, so they need one to exist, while the stored position
 * and size come straight from the document.
 */
#include "views/preview/PageEditorFixture.h"

#include <cstring>

#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/db/rValue.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/items/rSchdlItem.h"
#include "viewmodel/text/ItemDefaults.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/print/PageItems.h"

PageEditorFixture::PageEditorFixture(Long rows)
    : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
    BuildMany(rows);
    // The schedule's present moment, which date and time stamps show: 14 March 2026, 9:30.
    report->SRpt_Update_SchedMom(rMoment(cDateTime::DateTime_DayNum_From_Date(3, 14, 2026), 570));
    textBox = AddPageText(kPgStamp_None, kTextBoxAt, "Site review");
    stamp = AddPageText(kPgStamp_PageNumber, kStampAt, "TxtITyp_PgNum (v3.X)");
    picture = AddPagePicture(kPictureAt);
    chain.window = nullptr;
    MakePreview();
}

PageEditorFixture::~PageEditorFixture() {
    // An undo command left behind would outlive the document it names.
    DISP_CurCmnd();
    if (preview) preview->Util_Hide();
    DISP_Obj(preview);
}

// The record is filled before the report is told of it. The header's position field holds the
// item's extent, not its place: bottom minus top minus one, and right minus left minus one. For
// the text box at top 100, left 120, bottom 130, right 260 that is 29 by 139. The top-left corner
// goes packed into field 1.
UInt PageEditorFixture::AddPageText(Int stampKind, Rect at, const char* text) {
    const UInt id = doc->DB_File(kTextBlocksFile)->File_New_RecID();
    rTxtItem item;
    GET_DFLT_TxtItem(&item);
    item.header.position.v = Int(at.bottom - at.top - 1);
    item.header.position.h = Int(at.right - at.left - 1);
    item.header.placement = kPgItem_Placement;
    item.header.value50 = kPgItem_AllPages;
    item.value84 = stampKind;
    item.value86 = stampKind == kPgStamp_PageNumber ? 1 : 0;
    doc->DB_Put_Value(kTextBlocksFile, 4, id, rValue(&item, 0, sizeof item));
    doc->DB_Set_Long(kTextBlocksFile, 1, id, PgItem_Long_From_Pos(at.left, at.top));
    const cStr s(text);
    doc->DB_Put_ValueStr(kTextBlocksFile, 5, id, nullptr, &s);
    report->VPlnSRpt_Add_PgItm(Int(kTextBlocksFile), id);
    return id;
}

// Stores place and extent as the text items do, but in the pictures file and with no text field.
UInt PageEditorFixture::AddPagePicture(Rect at) {
    const UInt id = doc->DB_File(kPicturesFile)->File_New_RecID();
    rPictItem item;
    GET_DFLT_SchedItem(&item, Int(sizeof item));
    item.header.position.v = Int(at.bottom - at.top - 1);
    item.header.position.h = Int(at.right - at.left - 1);
    item.header.placement = kPgItem_Placement;
    item.header.value50 = kPgItem_AllPages;
    item.kind = kPict_Platform;
    doc->DB_Put_Value(kPicturesFile, 4, id, rValue(&item, 0, sizeof item));
    doc->DB_Set_Long(kPicturesFile, 1, id, PgItem_Long_From_Pos(at.left, at.top));
    report->VPlnSRpt_Add_PgItm(Int(kPicturesFile), id);
    return id;
}

// The old preview is released before anything can fail, so a failure at the printer or the paper
// rectangles leaves the pointer null. If pagination fails, the new preview is kept but not shown,
// and the next call or the destructor releases it.
bool PageEditorFixture::MakePreview() {
    if (preview) preview->Util_Hide();
    DISP_Obj(preview);
    preview = nullptr;
    if (!cSREPrintPreview::VPln_OPEN_PRINTER(false)) return false;
    Rect paper{}, page{}, inner{};
    if (!report->SRpt_Get_Paper_Page_Rects(&paper, &page, &inner)) return false;
    preview = new cSREPrintPreview(*editor, paper, page, inner);
    if (!preview->PgE_Build_PgBreaks()) return false;
    preview->PgE_Set_Tool(1);
    chain.shown = preview;
    chain.schedule = editor;
    preview->Util_Show(true);
    return true;
}

Rect PageEditorFixture::ViewRect(Int file, UInt item) const {
    Rect r{};
    preview->VPlnPgE_Item_Rect(file, item, r);
    return preview->VPlnPgE_Map_Item_To_Dest(r);
}

Point PageEditorFixture::Centre(Int file, UInt item) const {
    const Rect r = ViewRect(file, item);
    return Point{Int((r.top + r.bottom) / 2), Int((r.left + r.right) / 2)};
}

// The analysis is taken first because the press itself may change what lies under the point.
rPgEA PageEditorFixture::Press(Point p, Int clicks) {
    rPgEA ea;
    Int cursor = 0;
    preview->PgE_Analyze_Point(p, &ea, &cursor);
    preview->Util_Mouse_Contents(p, clicks);
    return ea;
}

Point PageEditorFixture::TopLeft(Int file, UInt item) const {
    return PgItem_Pos_From_Long(doc->DB_Get_Long(UInt(file), UInt(file), 1, item));
}

// Gives the stored extent, one less than the rectangle's height and width. Any file other than the
// text blocks is read as pictures, and a record that can't be read gives a zero size.
Point PageEditorFixture::Size(Int file, UInt item) const {
    rSchdlItem header{};
    if (file == Int(kTextBlocksFile)) {
        rTxtItem t;
        if (doc->VPlnDB_Get_TxtItem(item, &t)) header = t.header;
    } else {
        rPictItem p;
        if (doc->VPlnDB_Get_PictItem(item, &p)) header = p.header;
    }
    return header.position;
}

std::string PageEditorFixture::Selection() const {
    std::string out;
    for (Long i = 1; i <= preview->VPlnPgE_Sel_Count(); ++i) {
        const rPgESelTL l = preview->VPlnPgE_Sel_Line(i);
        if (!out.empty()) out += ' ';
        out += std::to_string(l.mFile) + "/" + std::to_string(l.mItem);
    }
    return out;
}

// Table lines count from 1 and begin with a two-byte file followed by a two-byte record, copied
// out bytewise. No table gives an empty string.
std::string PageEditorFixture::Table() const {
    std::string out;
    const cVLT* table = preview->VPlnPgE_PgItmsVisTbl();
    for (Long i = 1; table && i <= table->mNumLines; ++i) {
        Int file = 0;
        UInt record = 0;
        std::memcpy(&file, table->L_Ptr(i), 2);
        std::memcpy(&record, table->L_Ptr(i) + 2, 2);
        if (!out.empty()) out += ' ';
        out += std::to_string(file) + "/" + std::to_string(record);
    }
    return out;
}
