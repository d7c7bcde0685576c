// The context click of the schedule-family editor: the click selects what lies under the
// pointer, then the menu of that place opens.
#include "core/app/IPromptHost.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "database/buffer/cLRBf.h"
#include "database/db/rValue.h"
#include "document/cVPlnDB.h"
#include "viewengine/grid/rSREA.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/summary/cColumnSummary.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "views/schedule/actions/rActnColA.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/menus/IResourceUsageMenuHost.h"
#include "views/schedule/menus/cVPlnCMen.h"

namespace {

// The context click accepts these values beside the ATyp_ constants of similar name, and each pair
// leads to the same menu.
constexpr Int kVPlnSREContext_SelTScaleL = 41, kVPlnSREContext_SelBScaleL = 42,
              kVPlnSREContext_SelTRptHdg = 43;
constexpr UInt kVPlnSREContext_ResourcesField = 21;
constexpr Int kVPlnSREContext_AlertCollection = 801;
// The document's answer for a hyperlink cell: its text is not typed into the cell.
constexpr Int kVPlnSREContext_HyperlinkNotTyped = 124;
// Hit kinds of the summaries' own analyses.
constexpr Int kVPlnSREContext_ColSumCell = 1;
constexpr Int kVPlnSREContext_TimePerSumLine = 3, kVPlnSREContext_TimePerSumLabel = 5;
// The comma separator of the field tokenizer.
constexpr Int kVPlnSREContext_CommaSeparated = 2;

}  // namespace

// Finds which name of a comma-separated list is selected, counting from 1 and ignoring spaces
// around the names. With the text "Crane, Truck, Crew" and the selection " Truck", the second
// piece matches and the result is 2. When a name occurs twice, the first one counts.
Int cVPlnSRE::VPlnSRE_Resource_Position(const cStr& selected, const cStr& text) {
    cStr wanted(selected);
    wanted.Str_Trim_Char(u' ');
    cStr whole(text);
    whole.Str_Trim_Char(u' ');
    Long position = 0;
    Int n = 0;
    while (position < whole.Str_Length()) {
        cStr piece;
        // Kept to detect a call that does not move the position on, which would otherwise loop
        // forever. The test comes after the comparison, so the last piece read is still compared.
        const Long before = position;
        whole.Str_Get_Next_Str(&position, whole.Str_Length(), kVPlnSREContext_CommaSeparated, false, false,
                               true, true, &piece);
        ++n;
        cStr name(piece);
        name.Str_Trim_Char(u' ');
        if (name.Str_Compare(&wanted, false) == 0) return n;
        if (position <= before) break;
    }
    // No match, and also an empty text, gives 1, which a caller can't tell from a match on the
    // first name.
    return 1;
}

bool cVPlnSRE::Util_Context_Click(Point p) {
    // When the current entry can't be left, the click ends here as handled, with neither a new
    // selection nor a menu.
    if (!ENT_CUR_Util_SEL()) return true;
    // Runs before any menu is chosen, because the menus act on the selection this click makes.
    Util_Mouse_Contents(p, 1);
    cSRpt* report = SRE_SRpt();

    if (report) {
        cColumnSummary* sums = report->SRpt_ColSum();
        rColSumA hit;
        // The column summary is asked first. A hit in it ends the click even when the part hit has
        // no menu, so the areas below never see that point.
        if (sums && report->SRpt_ColSum_Showable() && sums->ColSum_Analyze_Point(p, 2, &hit)) {
            if (hit.actionType == kVPlnSREContext_ColSumCell)
                cVPlnCMen::VPlnCMen_ContextClick_ColSumSel(this, p);
            return true;
        }
    }

    if (VPlnSRE_ActnCol_Shown()) {
        rActnColA hit;
        Int cursor = 0;
        // A miss goes on to the summary and the grid below, but a hit of a type not listed returns
        // false at once instead of trying them.
        if (VPlnSRE_ActnCol_Analyze_Point(p, &hit, &cursor)) {
            switch (hit.type) {
            case kActnHit_Heading:
                cVPlnCMen::VPlnCMen_ContextClick_ActnColTHdg(this, p);
                return true;
            case kActnHit_SummaryLine:
            case kActnHit_SelSummaryLine:
                cVPlnCMen::VPlnCMen_ContextClick_TimePerSumSelLine(this, p);
                return true;
            case kActnHit_UsageGraph:
                // This host gets the point in global coordinates, while the cVPlnCMen menus get
                // the local one. Without a host the click still counts as handled.
                if (IResourceUsageMenuHost* menu = ResourceUsageMenuHost_Get())
                    menu->ShowResourceUsageMenu(host().localPointToGlobal(p));
                return true;
            default:
                return false;
            }
        }
    }

    if (report) {
        cTimePeriodSummary* sum = report->SRpt_TimePerSum();
        rTimePerSumA hit;
        // The line menu opened here is the same one the action column opens for its summary lines;
        // a hit on any other part is handled without a menu.
        if (sum && report->SRpt_TimePerSum_Visible() && sum->TimePerSum_Analyze_Point(p, 2, &hit)) {
            if (hit.actionType == kVPlnSREContext_TimePerSumLabel)
                cVPlnCMen::VPlnCMen_ContextClick_TimePerSumSelLabelTE(this, p);
            else if (hit.actionType == kVPlnSREContext_TimePerSumLine)
                cVPlnCMen::VPlnCMen_ContextClick_TimePerSumSelLine(this, p);
            return true;
        }
    }

    rSREA a;
    if (!VPlnSRE_Context_Analyze_Point(p, &a)) return false;
    switch (a.type) {
    case ATyp_SelTScaleL:
    case ATyp_SelBScaleL:
    case kVPlnSREContext_SelTScaleL:
    case kVPlnSREContext_SelBScaleL:
        cVPlnCMen::VPlnCMen_ContextClick_TimescaleLine(this, p);
        return true;
    case ATyp_SelTRptHdg:
    case kVPlnSREContext_SelTRptHdg:
        cVPlnCMen::VPlnCMen_ContextClick_SelTRptHdg(this, p, &a);
        return true;
    case ATyp_CellTE:
        return VPlnSRE_Context_Click_CellTE(p, a);
    case ATyp_SelfMouseFld:
        return VPlnSRE_Context_Click_SelfMouseFld(p, a);
    default:
        return false;
    }
}

bool cVPlnSRE::VPlnSRE_Context_Analyze_Point(Point p, rSREA* a) {
    Int cursor = 0;
    if (SRE_Analyze_Point(p, 2, a, &cursor)) return true;
    W_Bug("Context analyze blew");
    return false;
}

bool cVPlnSRE::VPlnSRE_Context_Click_CellTE(Point p, const rSREA& a) {
    UInt file = 0, field = 0;
    SRE_Get_Column_FileID_FldID(a.column, &file, &field);
    cTE* editor = utilTE();
    cStr selected, text;
    // The resource menu needs the resources field of the bars file, an open editor, a selection
    // that isn't empty and a text that isn't empty. If one is lacking, the ordinary cell menu
    // opens instead.
    if (file == kBarsFile && field == kVPlnSREContext_ResourcesField && editor &&
        editor->TE_Cpy_Sel_Str(&selected) && !selected.Str_Empty()) {
        editor->TE_Cpy_String(text);
        if (!text.Str_Empty()) {
            cVPlnCMen::VPlnCMen_ContextClick_RsrcInfo(this, p, &a, VPlnSRE_Resource_Position(selected, text));
            return true;
        }
    }
    cVPlnCMen::VPlnCMen_ContextClick_CellTE(this, p, &a);
    return true;
}

bool cVPlnSRE::VPlnSRE_Context_Click_SelfMouseFld(Point p, const rSREA& a) {
    cSRpt* report = SRE_SRpt();
    UInt file = 0, field = 0;
    SRE_Get_Column_FileID_FldID(a.column, &file, &field);
    if (!report || file == 0 || field == 0) return true;
    const Int type = DataTypeForColumn(a.column);
    // The document lets pictures change while a context click is handled; a hyperlink's code
    // only says that its text is not typed in, and its menu is how it is edited.
    cVPlnDB* db = utilDB();
    // The flag is raised just for this question and lowered straight after, so the early returns
    // below can't leave it set.
    if (db) db->VPlnDB_Set_HandlingContextClick(true);
    Int code = VPlnSRE_Cell_Modifiable(0, a.line, a.column, a.value2);
    if (db) db->VPlnDB_Set_HandlingContextClick(false);
    // Must come before the test of the code, or a hyperlink cell would show an alert instead of
    // its menu.
    if (type == DTyp_Hyperlink && code == kVPlnSREContext_HyperlinkNotTyped) code = 0;
    if (code != 0) {
        // A positive code is the number of the alert to show; a negative one refuses without a
        // message.
        if (code > 0) PromptHost().SHOW_OK_ALERT(0, kVPlnSREContext_AlertCollection, code);
        return true;
    }
    UInt record = 0;
    // In a column of the report's own file the line gives the record. For a column of another file
    // the cell itself must be asked, since its record differs from the line's.
    if (file == report->Rpt_FileID()) {
        record = report->SRpt_RecDisTbl_RecID(a.line);
    } else {
        UInt recordFile = 0;
        SRE_Get_Record_From_Cell(a.line, a.column, a.value2, &recordFile, &record);
    }
    // Both 0 and NilUI stand for no record, and neither may be loaded into the row buffer.
    if (record == 0 || record == NilUI) return true;
    // From here the row buffer must be released, so the code below runs to the end without
    // returning early.
    cSRptLRBf* row = report->SRpt_Build_LRBf(file);
    if (!row) return true;
    report->SRpt_Load_LRBf(row, a.line, record);
    row->setDisplayLineNum(a.line);
    row->setOldDisplayLineNum(a.line);
    // Raised again for as long as the menu is open and its command runs, and lowered before the
    // row is released.
    if (db) db->VPlnDB_Set_HandlingContextClick(true);
    if (type == DTyp_Image) {
        // The menu returns true when the view has to be refreshed. An image also has its line
        // height fitted again, which a hyperlink does not need.
        if (cVPlnCMen::VPlnCMen_ContextClick_ImageCell(this, p, row, field)) {
            calculateColumnSummaries();
            SRE_Best_Fit_Line_Height(a.line, NilI, NilI, NilI);
            invalidate();
        }
    } else if (type == DTyp_Hyperlink) {
        if (cVPlnCMen::VPlnCMen_ContextClick_HyperLink(this, p, row, field)) {
            calculateColumnSummaries();
            invalidate();
        }
    }
    if (db) db->VPlnDB_Set_HandlingContextClick(false);
    row->release();
    // Other data types opened no menu above, so the click is reported as not handled.
    return type == DTyp_Image || type == DTyp_Hyperlink;
}
