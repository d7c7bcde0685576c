/*
 * Puts resources, calendars and row values into a test document through the program's own buffers
 * and database calls, then reads back what a clipboard test compares. The set-up functions write
 * to the document directly, while the reading ones return plain copies (counts, byte vectors,
 * record maps, ids) that stay valid when the document changes later. Fields are addressed by file
 * and field number, so the numbers here have to match the document's layout.
 */
#include "ClipboardTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/obj/RetainPointer.h"
#include "core/stream/cScrapRWBf.h"
#include "core/text/cStr.h"
#include "database/buffer/cRBf.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/buffer/cRsrcLRBf.h"
#include "document/cVPlnDB.h"
#include "document/data/cRecData.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/links/rLink.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

UInt ClipboardTest_AddResource(cVPlnDB* doc, const char* name) {
    auto row = ZOV::RetainPointer<cRsrcLRBf>::Adopt(new cRsrcLRBf(doc));
    row->load(0);
    std::string n(name);
    // Each byte becomes one wide character, so the name has to be plain ASCII to compare equal to
    // the UTF-8 text read back when counting.
    row->setResourceName(std::wstring(n.begin(), n.end()));
    // A failed entry is recorded without stopping the test, so the caller still gets an id, or 0
    // when the buffer holds no resource record.
    EXPECT_EQ(row->LRBf_Enter_Records(), 0);
    const cRBf* record = row->LRBf_RBf(kResourcesFile);
    return record ? record->RBf_RecID() : 0;
}

int ClipboardTest_CountResourcesNamed(const cVPlnDB* doc, const char* name) {
    int n = 0;
    const cFileObj* f = doc->DB_File(kResourcesFile);
    // Record ids start at 1 and the highest is included; freed records within that range are
    // skipped.
    for (UInt id = 1; f && id <= f->File_Highest_RecID(); ++id) {
        if (f->File_Record_Free(id, nullptr)) continue;
        cStr s;
        doc->DB_Cpy_ValueStr(kResourcesFile, kResourcesFile, 2, id, nullptr, &s);
        std::string text;
        s.Str_Get_UTF8string(text);
        if (text == name) ++n;
    }
    return n;
}

Long ClipboardTest_AddResourceCalendar(cVPlnDB* doc, const char* name) {
    auto calendar = ZOV::RetainPointer<cWrkCal>::Adopt(new cWrkCal(doc));
    cStr text;
    text.Str_Cpy(name);
    calendar->setCalendarName(text);
    calendar->setCalendarType(cWrkCal::kResourceCalendarType);
    WorkCalendarDB* calendars = doc->getWorkCalendarDB();
    calendar->setBaseCalendarId(calendars->getStandardCalendarId());
    // release() gives up this function's hold on the calendar, so it is not dropped on return.
    return calendars->addWorkCalendar(calendar.release());
}

void ClipboardTest_GiveResourceCalendar(cVPlnDB* doc, UInt resource, const char* name) {
    const Long id = ClipboardTest_AddResourceCalendar(doc, name);
    doc->DB_Set_Long(kResourcesFile, 16, resource, id);
    // This is the same standard calendar that the new one takes as its base.
    doc->DB_Set_Long(kResourcesFile, 17, resource, doc->getWorkCalendarDB()->getStandardCalendarId());
}

void ClipboardTest_NewRowValues(GanttFixture& f, const GanttFixture::ABC& abc) {
    for (UInt bar : {abc.barA, abc.barB, abc.barC}) {
        f.SetDurationsFromDates(bar);
        f.doc->DB_Set_Int(kBarsFile, 26, bar, Int(f.report->getCurrentBarStyleId()));
        f.doc->DB_Set_Int(kBarsFile, 37, bar, 1);
        f.doc->DB_Set_Double(kBarsFile, 16, bar, 0.0);
    }
    for (UInt activity : {abc.activityA, abc.activityB, abc.activityC}) {
        // Each activity needs a clone of its own. Once the put succeeds the clone must not be
        // disposed here; only a failed put leaves it to this function.
        cObj* data = f.doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1);
        if (data && f.doc->DB_Put_Value(kActivitiesFile, 1, activity, ObjRef_Value(&data)) != 0)
            DISP_Obj(data);
    }
}

std::vector<char> ClipboardTest_Scrap(Int kind) {
    auto stream = ZOV::RetainPointer<cScrapRWBf>::Adopt(new cScrapRWBf);
    INIT_NEW_RWBf(stream.get(), 512, true, MachineType_Native);
    const Long n = stream->ScrapRWBf_Load_Scrap(kind);
    if (n <= 0) return {};
    // The bytes are copied because the stream goes away on return.
    return std::vector<char>(stream->RWBf_Data(), stream->RWBf_Data() + n);
}

void ClipboardTest_Settle(GanttFixture& f) {
    f.report->renumberRowIDField();
    f.report->renumberLineNumField();
    f.report->updateParentTreeAndWBS();
    f.report->updateLinkColumnCalculations();
    f.editor->recalculate(true);
    f.editor->SRE_VDate(false, false);
}

GanttRecords ClipboardTest_RowRecords(const GanttFixture& f, const GanttRecordOptions& options) {
    GanttRecords out = f.DocumentRecords(options);
    const cFileObj* file = f.doc->DB_File(kActivitiesFile);
    for (UInt r = 1; file && r <= file->File_Highest_RecID(); ++r) {
        GanttRecords one = f.RecordBytes(kActivitiesFile, r, options);
        const std::string key = std::to_string(kActivitiesFile) + "/" + std::to_string(r) + " field 4";
        if (auto it = one.find(key); it != one.end()) {
            std::vector<std::string> lines;
            // The table is cut into 4-byte entries and sorted as raw bytes, so entries X Y and Y X
            // give the same text. The order is not numeric, which is enough for an equality check.
            for (size_t at = 0; at + 4 <= it->second.size(); at += 4)
                lines.push_back(it->second.substr(at, 4));
            std::sort(lines.begin(), lines.end());
            it->second.clear();
            for (const std::string& l : lines) it->second += l;
        }
        out.merge(one);
    }
    std::string order;
    // Lines count from 1; rows showing records 3, 1 and 2 give "3 1 2 ", so a reordering alone
    // changes the result.
    for (Long line = 1; line <= f.report->SRpt_RecDisTbl_NumLines(); ++line)
        order += std::to_string(f.report->SRpt_RecDisTbl_RecID(line)) + " ";
    out["rows"] = order;
    return out;
}

std::vector<UInt> ClipboardTest_Successors(cVPlnDB* doc, UInt bar) {
    SuccessorsTable t;
    doc->getSuccessorsTable(bar, t);
    std::vector<UInt> out;
    // Table lines also count from 1, and a bar listed twice is returned twice.
    for (Long i = 1; i <= t.mNumLines; ++i) out.push_back(t.Line(i).bar);
    return out;
}
