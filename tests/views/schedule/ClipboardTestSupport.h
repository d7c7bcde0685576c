// The set-up the schedule view's clipboard tests share: resources and their calendars made as
// the program makes them, and the values the program gives a new row's records.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "support/GanttFixture.h"

class cVPlnDB;

// A new resource of that name, entered through the resource row buffer; its id (0 when none).
UInt ClipboardTest_AddResource(cVPlnDB* doc, const char* name);
// The resources in use whose name is the text.
int ClipboardTest_CountResourcesNamed(const cVPlnDB* doc, const char* name);
// A new resource calendar of that name over the standard calendar; its id.
Long ClipboardTest_AddResourceCalendar(cVPlnDB* doc, const char* name);
// The resource works by a new resource calendar of that name, as the program gives a new
// resource.
void ClipboardTest_GiveResourceCalendar(cVPlnDB* doc, UInt resource, const char* name);
// The ABC rows' records with the values the program gives new ones: each bar a style, a
// constraint and a progress, each activity outline data of its own.
void ClipboardTest_NewRowValues(GanttFixture& f, const GanttFixture::ABC& abc);
// The rows numbered, outline and link columns brought up to date, recalculated and shown, as
// the program leaves them after an edit.
void ClipboardTest_Settle(GanttFixture& f);
// Every record of the items and activities files read with the options, with the order of the
// shown rows under "rows". An activity's item table is read as a set: the undo of a deletion
// enters a row's items again by file.
GanttRecords ClipboardTest_RowRecords(const GanttFixture& f, const GanttRecordOptions& options);
// The bars the bar's successors table names, in table order.
std::vector<UInt> ClipboardTest_Successors(cVPlnDB* doc, UInt bar);
// The scrap of that kind on the clipboard now; empty when there is none.
std::vector<char> ClipboardTest_Scrap(Int kind);
