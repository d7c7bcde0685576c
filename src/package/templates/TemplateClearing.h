// The clearing operations of a schedule document that a template's options run, and the reset
// of a whole document. They live over the document here because they need its view models.
// View selectors: 0 the schedule view model, 2 the resource view model. Each throws
// VADIZ::cZOVException naming the part of the document it lacks.
#pragma once

#include "core/cTypes.h"

class cDB;
class cVPlnDB;

// Clears the user macros of a document; the scripting layer installs it. Without one a
// document has no macros to clear.
class IMacroClearHost {
public:
    virtual ~IMacroClearHost() = default;
    // False when the document has no macro manager.
    virtual bool MacroMgr_ClearMacros(cDB* db) = 0;
};
void MacroClearHost_Set(IMacroClearHost* host);
IMacroClearHost* MacroClearHost_Get();

// Every layout of the view, then the built-in ones again when there were any.
void VPlnDB_Delete_All_Custom_Layouts(cVPlnDB& db, Int view);
void VPlnDB_Delete_All_Searches(cVPlnDB& db, Int view);
void VPlnDB_Delete_All_Sorts(cVPlnDB& db, Int view);
// A fresh default header and footer.
void VPlnDB_Delete_All_HeaderFooter(cVPlnDB& db, Int view);
// The text and picture items placed on the view's printed pages.
void VPlnDB_Delete_All_PgE_Items(cVPlnDB& db, Int view);
// Every row of the schedule view's time-period summary.
void VPlnDB_Delete_All_SummaryGraphs(cVPlnDB& db, Int view);
void VPlnDB_Delete_All_Activities(cVPlnDB& db);
// Custom activity fields (20 on), the notes, and the custom fields of their bars (66 on).
void VPlnDB_Delete_All_ActCustomColData(cVPlnDB& db);
// The text blocks and pictures of every activity.
void VPlnDB_Delete_All_ActGraphicItems(cVPlnDB& db);
void VPlnDB_Delete_All_ActBars(cVPlnDB& db);
// Every bar's revised dates become its scheduled dates and it is no longer marked revised.
void VPlnDB_Delete_All_ActBarsActual(cVPlnDB& db);
// Every bar's actual dates and duration are emptied and its percent complete becomes 0.
void VPlnDB_Delete_All_ActBarsRevised(cVPlnDB& db);
void VPlnDB_Delete_All_ActLinks(cVPlnDB& db);
void VPlnDB_Delete_All_Resources(cVPlnDB& db);
// Custom resource fields (175 on).
void VPlnDB_Delete_All_RsrcCustomColData(cVPlnDB& db);
// Every named range the range manager lets go.
void VPlnDB_Delete_All_Ranges(cVPlnDB& db);
void VPlnDB_Delete_All_QwikSteps(cVPlnDB& db);
// Checks that both view models and their layout tables exist; changes nothing.
void VPlnDB_Set_CurrentLayouts_Master(cVPlnDB& db);

// Clears the whole document (keepViews: the views' own settings stay) and sets its due date 90
// days ahead at the end of a working time. A step that fails throws to the caller, with the
// steps before it done.
void DB_Clear_All_Values(cVPlnDB& db, bool keepViews);
