// The builders of a new document's two view models (the schedule view, report 1, and the
// resource view, report 2) with their default columns, built-in layouts, filters and sorts,
// which the regenerate commands run again. The document reaches them through its
// IBuiltInContentHost (BuiltInContentHost.cpp).
#pragma once

#include "core/cTypes.h"

class cStr;
class cVPlnDB;
class cVPlnFilterTbl;
class cVPlnSortTbl;
class cVPlnSRpt;
class cRsrcSRpt;
class cSRpt;
class cCalViewProp;

// Texts: layouts 657, sorts 658, filters 516 and 659, the regenerate prefix 677/12, the view
// names 817/16 and 811/2, the default document's name 817/12.
namespace builtin {
inline constexpr Long kLayoutNames = 657;
inline constexpr Long kSortNames = 658;
inline constexpr Long kRangeFilterNames = 516;
inline constexpr Long kFilterNames = 659;
inline constexpr Long kDocumentNames = 677;
inline constexpr Long kRegeneratePrefix = 12;
inline constexpr Long kProductStrings = 817;
inline constexpr Long kScheduleViewName = 16;
inline constexpr Long kDefaultDocumentName = 12;
inline constexpr Long kResourceViewNames = 811;
inline constexpr Long kResourceViewName = 2;
// The language code of the build that leaves out the two date-line filters.
inline constexpr Long kJapaneseCountryCode = 40;
}  // namespace builtin

// ---- Custom columns ----
// Gives each field id first..last of the file a column of the view model's column table
// (not shown), with a heading of its own, kept in the table; width 40 for the flags 760-779, 60
// for the others; the currency ranges 830-839 and 1610-1619 sum in the column summary.
void VPlnDB_Add_Custom_Columns_To_Layout(cVPlnDB& db, cVPlnSRpt* viewModel, UInt file, UInt first, UInt last);
void VPlnDB_Add_Custom_Columns_To_Schedule_Layout(cVPlnDB& db, cVPlnSRpt* viewModel);
void VPlnDB_Add_Custom_Columns_To_Resource_Layout(cVPlnDB& db, cVPlnSRpt* viewModel);

// ---- Schedule view ----
void VPlnDB_Build_SchedRpt(cVPlnDB& db);
// With buildColumns the default columns first; with prefixOld the layouts present are renamed
// (and, while Shift is down, taken out of the menu order) first. *count becomes 0.
void VPlnDB_Build_Layouts_Sched(cVPlnDB& db, bool buildColumns, bool prefixOld, Int* count);

// ---- Resource view ----
void VPlnDB_Build_RsrcRpt(cVPlnDB& db);
// Fills the new view model from the user's default document (817/12 in the per-user, else the
// application's application-data folder), opened quietly and closed again; false when there is
// none or any part of the copy failed.
bool VPlnDB_Build_ResourceRpt_From_Dflt(cVPlnDB& db, cRsrcSRpt* viewModel);
// The resource view takes the schedule view's timeline unit and shown period; the calendar view
// shows the schedule's period, cut to 28000 pixels of week rows when it would pass 32000.
void VPlnDB_Build_ResourceRpt_Take_Period(cSRpt* schedule, cSRpt* viewModel, cCalViewProp* calendar);
void VPlnDB_Build_Layouts_Rsrc(cVPlnDB& db, bool adjustColumns, bool prefixOld, Int* count);

// ---- Filters and sorts ----
// Report 1 or 2; *count is set to 0 and counts the ones added. With merge a built-in whose name
// is present is left where it is, and a missing one goes in right after the built-in handled
// before it.
void VPlnDB_Build_Filters_Sched(cVPlnDB& db, bool prefixOld, bool merge, Int* count);
void VPlnDB_Build_Filters_Rsrc(cVPlnDB& db, bool prefixOld, bool merge, Int* count);
void VPlnDB_Build_Sorts_Sched(cVPlnDB& db, bool prefixOld, bool merge, Int* count);
void VPlnDB_Build_Sorts_Rsrc(cVPlnDB& db, bool prefixOld, bool merge, Int* count);
// The position of the last filter or sort named exactly name (also through position); NilI
// when none, without a table or for an empty name.
Int VPlnDB_Build_Filters_GetExisting_Filter_Position(const cVPlnFilterTbl* table, const cStr& name,
                                                     Int* position);
Int VPlnDB_Build_Sorts_GetExisting_Sort_Position(const cVPlnSortTbl* table, const cStr& name, Int* position);
