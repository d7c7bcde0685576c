/*
 * Colours every cell blue, adds style bit 4 to it, and answers a click by asking the shared
 * manager, if there is one, for the setup of customisation 102, the id the link box also uses.
 */
#include "views/schedule/hover/cInsertedProjectZep.h"

#include "core/color/cZOVColor.h"
#include "core/table/cVLT.h"
#include "viewengine/hover/cZepCustom.h"

namespace {
constexpr UInt kInsertedZep_LinkCustomID = 102;
}

cVLT* cInsertedProjectZep::CreateDataTableObject() { return new cVLT(4); }

void cInsertedProjectZep::TableZep_VDate_Color(Int, Int, cZOVColor& colour) { colour = cZOVColor::blue; }

void cInsertedProjectZep::TableZep_VDate_Style(Int, Int, Char& style) { style = Char(style | 4); }

void cInsertedProjectZep::TableZep_Link_Hit(Int, Int) {
    if (cZepCustomMgr::mMgr) cZepCustomMgr::mMgr->ZepCustomMgr_Show_Setup(kInsertedZep_LinkCustomID, false);
}
