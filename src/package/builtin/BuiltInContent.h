// The builders of a schedule document's built-in content: bar points, bar styles, date ranges,
// QwikSteps, and the outline levels and summary graphs of the schedule view model. The document
// reaches them through its IBuiltInContentHost (BuiltInContentHost.cpp).
#pragma once

#include "core/cTypes.h"

class cStr;
class cVPlnDB;
class cZOVRangeMgr;
class IQwikStepList;
struct rBarDataCell;
struct rBarStyle;

// Record ids of the built-in points by built-in number 1 to 14 (index 0 unused); 0 for a point
// that was not made or that the document does not hold.
struct rBuiltInPointIds {
    UInt id[15] = {};
};

// The fourteen built-in points, ids 1 to 14 (15 down to 1 when replacing, each put in before
// line 2 of the order list); the ids made through ids when given.
void VPlnDB_Build_App_BarPoints(cVPlnDB& db, bool pointListsOnly, bool addNoPointEntry, bool replace,
                                rBuiltInPointIds* ids);
// One built-in point; ids outside 1 to 14 (and the points that pointListsOnly skips) make
// nothing and give 0. The new record id.
UInt VPlnDB_Build_App_BarPoint(cVPlnDB& db, Int id, bool pointListsOnly, bool replace);
// The polygon record of built-in point id (1, 2, 4, 6 to 12) in this machine's byte order:
//   0 Int size (10 + 4 x vertices), 2 Int top, 4 left, 6 bottom, 8 right, 10 the (v, h) pairs,
//   the first vertex repeated at the end. False (size 0) for the other ids.
bool BuiltInBarPoint_Polygon(Int id, char out[64], Long* size);
// The newest point of built-in point k's shape (same kind and polygon): the first one in the
// order list, since re-adding puts new points at its front. 0 when there is none.
UInt BuiltInBarPoint_Newest(cVPlnDB& db, Int k);

// The fourteen built-in styles, appended (replace false) or inserted at the front (replace
// true); style 1 becomes the default bar style. points names the points by built-in number;
// null: each style names the newest point of its built-in shape.
void VPlnDB_Build_App_BarStyles(cVPlnDB& db, bool replace, const rBuiltInPointIds* points);
// Fills style as built-in style n (1 to 14) over what it holds and gives its six point ids
// (start and finish of the scheduled, revised and actual parts); for other n the style is left
// and the ids are 0. The style's data cells are made in cells (room for kBuiltInStyleCells),
// which must outlive the style's use.
inline constexpr Int kBuiltInStyleCells = 5;
void VPlnDB_Build_App_BarStyle(rBarStyle* style, Int n, Int pointIds[6], const rBuiltInPointIds& points,
                               rBarDataCell* cells);

// The built-in date ranges of the document's range manager (made when missing); *added counts
// the ranges added.
void VPlnDB_Build_Ranges(cVPlnDB& db, bool addMaster, bool renameExisting, bool onlyMissing, Int* added);
// Position of the last range named exactly name; NilI when none, for an empty name or without a
// manager. Also written to *position when given.
Int VPlnDB_Build_Ranges_GetExisting_Range_Position(const cZOVRangeMgr* manager, const cStr& name,
                                                   Int* position);

// The eight built-in QwikSteps through the installed QwikStep host; nothing without one or when
// the document has no macro manager. *added counts the QwikSteps added.
void VPlnDB_Build_QwikSteps(cVPlnDB& db, bool renameExisting, bool onlyMissing, Int* added);
// Position of the last QwikStep named exactly name; NilI when none or for an empty name.
Int VPlnDB_Build_QwikSteps_GetExisting_QwikStep_Position(IQwikStepList* manager, const cStr& name,
                                                         Int* position);

// The schedule view model's outline-level row styles, activity-name column attributes by
// level and summary graphs; each does nothing without a schedule view model.
void VPlnDB_Build_OutLnLvPrpMgr(cVPlnDB& db);
void VPlnDB_Build_AName_ColOLPrpMgr(cVPlnDB& db);
void VPlnDB_Build_SummaryGraphs(cVPlnDB& db, bool clear);
