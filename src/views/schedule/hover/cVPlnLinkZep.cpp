/*
 * Fills the hover box of a link from a table whose rows each hold one link item code.
 * TableZep_Build_Table loads the codes of customisation 102, LinkZep_Code reads the code of a row,
 * and the label, value, cell type and underline follow from it. Values are looked up at each call
 * through the monitor's view, its document and its report; the box itself keeps only the ids that
 * name the link.
 */
#include "views/schedule/hover/cVPlnLinkZep.h"

#include "core/color/cZOVColor.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "engine/links/rLink.h"
#include "viewengine/hover/cRezuzuveMon.h"
#include "viewengine/hover/cZepCustom.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {
constexpr Long kLinkZep_LinkLabels = 665;
constexpr Long kLinkZep_HoverStrings = 810;
constexpr Long kLinkZep_SetupLinkLabel = 6;
constexpr UInt kLinkZep_ActivityName = 2;
constexpr Char kLinkZep_Underline = 4;
}  // namespace

cVPlnLinkZep::cVPlnLinkZep(cRezuzuveMon* monitor, UInt masterFile, UInt predecessor, Long link)
    : cTableZep(monitor), mMasterFile(masterFile), mPredecessor(predecessor), mLink(link) {}

cVLT* cVPlnLinkZep::CreateDataTableObject() { return new cVLT(4); }

bool cVPlnLinkZep::TableZep_Build_Table() {
    // Any earlier table is released before the manager loads one into mTable. With no manager, a
    // failed load or a null table the result is false.
    DISP_Obj(mTable);
    cZepCustomMgr* manager = cZepCustomMgr::mMgr;
    return manager && manager->ZepCustomMgr_Load_Custom(kCustomID, &mTable) && mTable;
}

void cVPlnLinkZep::LinkZep_Code_Label(Long code, cStr* out) {
    if (!out) return;
    out->Str_Cpy();
    // Codes 1 to 7 double as entry numbers of collection 665, while 8 takes its text from the
    // hover strings. Any other code leaves the text empty.
    if (code >= 1 && code < kSetupLink)
        out->Str_Get_From_XML_StringCollection(kLinkZep_LinkLabels, code, cStr::kXMLStrings);
    else if (code == kSetupLink)
        out->Str_Get_From_XML_StringCollection(kLinkZep_HoverStrings, kLinkZep_SetupLinkLabel,
                                               cStr::kXMLStrings);
}

Long cVPlnLinkZep::LinkZep_Code(Int row) const {
    Long code = 0;
    // Rows count from 1. A missing table or a row out of range gives 0, which no link item uses,
    // so callers need no range check of their own.
    if (mTable && row >= 1 && row <= mTable->mNumLines) mTable->Get_LData(row, &code);
    return code;
}

cVPlnSRE* cVPlnLinkZep::LinkZep_View() const {
    // The cast gives null for a view of another class, and LinkZep_Value then reports no value.
    return mMonitor ? dynamic_cast<cVPlnSRE*>(mMonitor->view()) : nullptr;
}

Int cVPlnLinkZep::TableZep_CellType(Int row, Int) {
    return LinkZep_Code(row) == kSetupLink ? kCellLink : kCellText;
}

bool cVPlnLinkZep::TableZep_Get_Value(Int row, Int column, cStr* out) {
    if (!out) return false;
    out->Str_Cpy();
    const Long code = LinkZep_Code(row);
    if (code < 1 || code > kNumCodes) return false;
    if (column == 1) {
        LinkZep_Code_Label(code, out);
        return true;
    }
    return column == 2 && LinkZep_Value(code, out);
}

bool cVPlnLinkZep::LinkZep_Value(Long code, cStr* out) {
    // The setup row counts as answered with an empty value: the caller has already cleared out.
    if (code == kSetupLink) return true;
    cVPlnSRE* view = LinkZep_View();
    cVPlnDB* db = view ? view->utilDB() : nullptr;
    cVPlnSRpt* report = view ? view->VPlnSRpt() : nullptr;
    if (!db || !report || !db->hasSuccessors(mPredecessor)) return false;
    rSuccLinkTL line;
    if (!report->getLink(mPredecessor, mLink, &line)) return false;
    // Codes 4 and 5 describe the successor, whose bar comes from the link's line; 6 and 7 describe
    // the predecessor. So code 4 prints the row id of the activity of line.bar, and code 6 that of
    // mPredecessor.
    const UInt bar = code <= 5 ? line.bar : mPredecessor;
    switch (code) {
    case 1:
    case 2:
    case 3:
        db->VPlnDB_Str_From_SuccTL(out, line, Int(code));
        break;
    case 4:
    case 6: {
        UInt activity = 0;
        db->getBarActivityID(bar, activity);
        out->Str_Cpy_Long(db->getRowID(activity));
        break;
    }
    case 5:
    case 7:
        db->DB_Cpy_ValueStr(mMasterFile, kActivitiesFile, kLinkZep_ActivityName, bar, nullptr, out);
        break;
    default:
        return false;
    }
    return true;
}

void cVPlnLinkZep::TableZep_VDate_Style(Int row, Int column, Char& style) {
    // The bit is added, so styles already set on the cell survive. Only the label is underlined,
    // though TableZep_CellType makes the whole row a link.
    if (column == 1 && LinkZep_Code(row) == kSetupLink) style = Char(style | kLinkZep_Underline);
}

void cVPlnLinkZep::TableZep_VDate_Color(Int, Int column, cZOVColor& colour) {
    if (column == 2) colour = cZOVColor::blue;
}

void cVPlnLinkZep::TableZep_Link_Hit(Int, Int) {
    if (cZepCustomMgr::mMgr) cZepCustomMgr::mMgr->ZepCustomMgr_Show_Setup(kCustomID, false);
}
