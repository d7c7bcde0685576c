/*
 * Builds schedule documents for Gantt tests and reads them back as bytes, text and screen places.
 * Content goes into the document's files by field number and then onto the report's display lines;
 * the editor is made from both afterwards, so BuildABC and BuildMany finish with MakeEditor and a
 * view update. Graph, Body, Selection, Select and EditedPlace go through the editor and need one
 * made first. Lines and table entries count from 1.
 */
#include "support/GanttFixture.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/date/rMoment.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/field/cCalcFld.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/items/cLeaderTbl.h"
#include "document/items/rSchdlItem.h"
#include "engine/links/rLink.h"
#include "engine/schedule/ScheduleEngineUtils.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/report/TimelineUnits.h"
#include "viewmodel/text/ItemDefaults.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphRecords.h"

// fixedNow is declared before doc, so the clock already stands still when newDocument runs. The
// report stays null without a document or if its first report is of another type.
GanttFixture::GanttFixture(NewDocumentFn newDocument, CloseDocumentFn closeDocument)
    : doc(newDocument()), mClose(closeDocument) {
    if (doc) report = dynamic_cast<cSchedSRpt*>(doc->DB_Rpt(1));
}

GanttFixture::~GanttFixture() {
    // The editor was made on the document and its report, so it goes before the document is
    // closed.
    DISP_Obj(editor);
    if (mClose) mClose(doc);
}

void GanttFixture::MakeEditor() {
    DISP_Obj(editor);
    editor = MakeScheduleEditor(host, doc, report);
}

// The activity lands on the line after the last. The bar's id alone is returned; BuildABC reads
// the activity's id off the last line.
UInt GanttFixture::AddActivityWithBar(Long startDay, Long finishDay) {
    const UInt activity = doc->DB_File(kActivitiesFile)->File_New_RecID();
    const UInt bar = AddBarToActivity(activity, startDay, finishDay);
    report->SRpt_Add_Record(activity, report->SRpt_RecDisTbl_NumLines() + 1, false, false, false);
    return bar;
}

// Days are offsets from the report's first moment, times are minutes of the day. With that moment
// on day D, startDay 1 and finishDay 5 give D+1 at 480 (8:00) to D+5 at 1020 (17:00).
UInt GanttFixture::AddBarToActivity(UInt activity, Long startDay, Long finishDay) {
    const UInt bar = doc->DB_File(kBarsFile)->File_New_RecID();
    // The tie is stored on both sides: field 27 names the bar's activity, and the item table entry
    // added below names the activity's bar.
    doc->DB_Set_Int(kBarsFile, 27, bar, Int(activity));
    doc->DB_Set_Int(kBarsFile, 24, bar, 9);
    doc->VPlnDB_Add_Activity_VisItem(activity, Int(kBarsFile), bar, 0);
    const rMoment origin = report->SRpt_StartMom();
    doc->setScheduledStartMoment(bar, rMoment(origin.day + startDay, 480));
    doc->setScheduledFinishMoment(bar, rMoment(origin.day + finishDay, 1020));
    return bar;
}

UInt GanttFixture::AddEmptyActivity() {
    const UInt activity = doc->DB_File(kActivitiesFile)->File_New_RecID();
    report->SRpt_Add_Record(activity, report->SRpt_RecDisTbl_NumLines() + 1, false, false, false);
    return activity;
}

// Tables are read, extended and written back, so links the bars already have are kept. A second
// call for the same pair appends a second line on both sides.
void GanttFixture::LinkFinishToStart(UInt predecessor, UInt successor) {
    SuccessorsTable succ;
    doc->getSuccessorsTable(predecessor, succ);
    rSuccLinkTL s;
    s.bar = successor;
    s.link.type = kLink_FinishToStart;
    succ.Append(s);
    doc->setSuccessorsTable(predecessor, succ);
    PredecessorsTable pred;
    doc->getPredecessorsTable(successor, pred);
    rPredLinkTL p;
    p.file = UInt(kBarsFile);
    p.id = predecessor;
    p.link.type = kLink_FinishToStart;
    pred.Append(p);
    doc->setPredecessorsTable(successor, pred);
}

namespace {
// Text blocks and pictures share these field numbers: 1 is the day, 2 the minute, 3 the offset
// from the row top, 6 the activity. The day is stored as an absolute one.
void GanttFixture_PlaceItem(cVPlnDB* doc, cSchedSRpt* report, UInt file, UInt id, UInt activity,
                            Long startDay, Int vOffset) {
    const rMoment origin = report->SRpt_StartMom();
    doc->DB_Set_Long(file, 1, id, origin.day + startDay);
    doc->DB_Set_Int(file, 2, id, 480);
    doc->DB_Set_Int(file, 3, id, vOffset);
    doc->DB_Set_Int(file, 6, id, Int(activity));
    doc->VPlnDB_Add_Activity_VisItem(activity, Int(file), id, 0);
}
}  // namespace

UInt GanttFixture::AddTextBlock(UInt activity, Long startDay, Int vOffset, Int height, Int width,
                                const char* text, bool rowClip) {
    const UInt id = doc->DB_File(kTextBlocksFile)->File_New_RecID();
    rTxtItem item;
    GET_DFLT_TxtItem(&item);
    // Here the position pair carries the size, v the height and h the width; the item's place goes
    // into separate fields through GanttFixture_PlaceItem.
    item.header.position.v = height;
    item.header.position.h = width;
    // The high byte's bit 0 of the placement word confines the item to its row.
    item.header.placement = Int(rowClip ? 0x100 : 0);
    doc->DB_Put_Value(kTextBlocksFile, 4, id, rValue(&item, 0, sizeof item));
    const cStr s(text);
    doc->DB_Put_ValueStr(kTextBlocksFile, 5, id, nullptr, &s);
    GanttFixture_PlaceItem(doc, report, kTextBlocksFile, id, activity, startDay, vOffset);
    return id;
}

UInt GanttFixture::AddPicture(UInt activity, Long startDay, Int vOffset, Int height, Int width) {
    const UInt id = doc->DB_File(kPicturesFile)->File_New_RecID();
    rPictItem item;
    // Defaults come first; the size and kind that follow replace what they put there.
    GET_DFLT_SchedItem(&item, Int(sizeof item));
    item.header.position.v = height;
    item.header.position.h = width;
    item.kind = kPict_Platform;
    doc->DB_Put_Value(kPicturesFile, 4, id, rValue(&item, 0, sizeof item));
    GanttFixture_PlaceItem(doc, report, kPicturesFile, id, activity, startDay, vOffset);
    return id;
}

GanttFixture::ABC GanttFixture::BuildABC(Long lineOfB) {
    ABC abc;
    // A new document's report starts with records of its own; A is to be on line 1.
    for (Long line = report->SRpt_RecDisTbl_NumLines(); line >= 1; --line)
        report->SRpt_Remove_Record(report->SRpt_RecDisTbl_RecID(line), line, false, false, false);
    report->SRpt_Set_SchedUnits(kUnitDays);
    report->SRpt_Set_HthDfltLine(18, true, false);
    report->SchedSRpt_ShowHide_Links(true);
    abc.barA = AddActivityWithBar(1, 5);
    abc.activityA = report->SRpt_RecDisTbl_RecID(report->SRpt_RecDisTbl_NumLines());
    const bool far = lineOfB > 3;
    if (!far) {
        abc.barB = AddActivityWithBar(6, 9);
        abc.activityB = report->SRpt_RecDisTbl_RecID(report->SRpt_RecDisTbl_NumLines());
    }
    abc.barC = AddActivityWithBar(10, 12);
    abc.activityC = report->SRpt_RecDisTbl_RecID(report->SRpt_RecDisTbl_NumLines());
    if (far) {
        while (report->SRpt_RecDisTbl_NumLines() < lineOfB - 1) AddEmptyActivity();
        abc.barB = AddActivityWithBar(6, 9);
        abc.activityB = report->SRpt_RecDisTbl_RecID(report->SRpt_RecDisTbl_NumLines());
    }
    // Links and the leader hold record ids, so all three bars must exist by now.
    LinkFinishToStart(abc.barA, abc.barB);
    LinkFinishToStart(abc.barB, abc.barC);
    // Offset 2 plus height 30 ends 32 pixels below A's row top, 14 pixels into the next 18-pixel
    // row.
    abc.textBlock = AddTextBlock(abc.activityA, 2, 2, 30, 60, "Note on A", false);
    doc->VPlnDB_Put_BlkLeader(kTextBlocksFile, abc.textBlock, 0, abc.barB, 1, NilI, nullptr);
    abc.picture = AddPicture(abc.activityC, 13, 2, 14, 24);
    MakeEditor();
    editor->SRE_VDate(false, false);
    return abc;
}

Long GanttFixture::LineOf(UInt activity) const {
    for (Long line = 1; line <= report->SRpt_RecDisTbl_NumLines(); ++line)
        if (report->SRpt_RecDisTbl_RecID(line) == activity) return line;
    return 0;
}

// Two numberings meet here: the lookup gives a report column, which is then translated into the
// combined column.
Long GanttFixture::ColumnOf(UInt file, UInt field) const {
    Long from = 0;
    const Long r = report->SRpt_FileID_FldID_DisColNum(file, field, &from);
    return r > 0 ? report->SRpt_ActCRptCNum_ColNum(r) : 0;
}

Long GanttFixture::EnsureColumn(UInt file, UInt field) {
    if (ColumnOf(file, field) == 0)
        report->SRpt_Insert_RptColumn(report->SRpt_Add_Dflt_Col(file, field, NilI), 0, 2, false);
    return ColumnOf(file, field);
}

// Works in bulk: activities and bars first, then links and notes, then the display lines in one
// replacement. n sizes the vectors, so it must not be negative.
void GanttFixture::BuildMany(Long n) {
    // Goes from the last line down, so that taking one off leaves the numbers of the lines still
    // to go unchanged.
    for (Long line = report->SRpt_RecDisTbl_NumLines(); line >= 1; --line)
        report->SRpt_Remove_Record(report->SRpt_RecDisTbl_RecID(line), line, false, false, false);
    report->SRpt_Set_SchedUnits(kUnitDays);
    report->SRpt_Set_HthDfltLine(18, true, false);
    report->SchedSRpt_ShowHide_Links(true);
    const rMoment origin = report->SRpt_StartMom();
    std::vector<UInt> activities(static_cast<size_t>(n)), bars(static_cast<size_t>(n));
    for (Long i = 0; i < n; ++i) {
        const UInt activity = doc->DB_File(kActivitiesFile)->File_New_RecID();
        const UInt bar = doc->DB_File(kBarsFile)->File_New_RecID();
        doc->DB_Set_Int(kBarsFile, 27, bar, Int(activity));
        doc->DB_Set_Int(kBarsFile, 24, bar, 9);
        doc->VPlnDB_Add_Activity_VisItem(activity, Int(kBarsFile), bar, 0);
        // Start days repeat after 60 bars, which keeps the timeline short: bars 0 and 60 both
        // start one day after the origin, and no bar ends later than day 62.
        const Long day = origin.day + 1 + (i % 60);
        doc->setScheduledStartMoment(bar, rMoment(day, 480));
        doc->setScheduledFinishMoment(bar, rMoment(day + 2, 1020));
        activities[size_t(i)] = activity;
        bars[size_t(i)] = bar;
    }
    // A second pass, because bar i links forward to bars i + 1 and i + 40, whose ids must exist by
    // then.
    for (Long i = 0; i < n; ++i) {
        SuccessorsTable succ;
        PredecessorsTable pred;
        auto succOf = [&](Long j) {
            rSuccLinkTL s;
            s.bar = bars[size_t(j)];
            s.link.type = kLink_FinishToStart;
            succ.Append(s);
        };
        auto predOf = [&](Long j) {
            rPredLinkTL p;
            p.file = UInt(kBarsFile);
            p.id = bars[size_t(j)];
            p.link.type = kLink_FinishToStart;
            pred.Append(p);
        };
        // The two sides must mirror each other. With n above 47, bar 7 lists 8 and 47 as
        // successors; bar 47 finds 47 - 40 = 7 divisible by 7 and lists 46 and 7 as predecessors.
        if (i + 1 < n) succOf(i + 1);
        if (i % 7 == 0 && i + 40 < n) succOf(i + 40);
        if (i >= 1) predOf(i - 1);
        if (i >= 40 && (i - 40) % 7 == 0) predOf(i - 40);
        if (succ.mNumLines > 0) doc->setSuccessorsTable(bars[size_t(i)], succ);
        if (pred.mNumLines > 0) doc->setPredecessorsTable(bars[size_t(i)], pred);
        if (i % 100 == 50)
            AddTextBlock(activities[size_t(i)], 1 + (i % 60), 4, 30, 70, "Hanging note", false);
    }
    report->SRpt_RecDisTbl()->Set_NumLines(n);
    report->SRpt_Replace_RecDisTbl_Records(activities.data(), n);
    // The lines did not go through SRpt_Add_Record, so the total height is raised here by n rows
    // of 18 pixels. That number must change together with the default line height set above.
    report->SRpt_Adj_TotHthLines(report->SRpt_TotHthLines() + n * 18, report->SRpt_TotHthLines());
    report->SRpt_Inval_LineTops();
    MakeEditor();
    editor->SRE_VDate(false, false);
}

// Writes one computed value, in the document's duration units, as both scheduled and revised
// duration. The scheduled dates must already be set.
void GanttFixture::SetDurationsFromDates(UInt bar) {
    rMoment start, finish;
    doc->getScheduledStartMoment(bar, start);
    doc->getScheduledFinishMoment(bar, finish);
    Double d = 0.0;
    ScheduleEngineUtils::CalculateUnits(doc, bar, start, finish, d, doc->getDurationUnits());
    doc->setScheduledDuration(bar, d);
    doc->setRevisedDuration(bar, d);
    doc->setRevisedStartMoment(bar, start);
    doc->setRevisedFinishMoment(bar, finish);
}

rGraphBar GanttFixture::Graph(UInt bar) const {
    rGraphBar g;
    Long top = 0;
    editor->SchedSRE_Get_Bar_LineNum_RTop32(bar, nullptr, &top);
    editor->VPlnSRE_Get_Bar_GraphBar(bar, cSRE::kSectMain, Int(top), true, &g);
    return g;
}

// Point takes the vertical part first. A bar from x 100 to 140 gives a horizontal middle of 120.
Point GanttFixture::Body(UInt bar) const {
    const rGraphBar g = Graph(bar);
    return Point{g.centreY, Int((g.startX + g.finishX) / 2)};
}

std::vector<rSelTL> GanttFixture::Selection() const {
    std::vector<rSelTL> out;
    const cVLT* t = editor->SRE_SelTbl();
    for (Long i = 1; t && i <= t->mNumLines; ++i) {
        rSelTL l;
        t->Get_LData(i, &l);
        out.push_back(l);
    }
    return out;
}

void GanttFixture::Select(Int type, const rSelTL& l) { editor->SRE_Flag_Item_Sel(type, true, false, l); }

namespace {

constexpr UInt kGanttFixture_PredecessorsFld = 57;
constexpr UInt kGanttFixture_SuccessorsFld = 58;
constexpr UInt kGanttFixture_CriticalFld = 44;

// Bytes are taken as unsigned, so 0xff prints as ff and not as a sign-extended value; two digits
// and the terminator fit in b.
std::string GanttFixture_Hex(const std::string& bytes) {
    std::string out;
    char b[4];
    for (unsigned char c : bytes) {
        std::snprintf(b, sizeof b, "%02x", c);
        out += b;
    }
    return out.empty() ? "(empty)" : out;
}

}  // namespace

// A record that is 0, past the highest or freed gives an empty map. A deleted record thus loses
// its bare "file/record" key too, which RecordsDiff reports even if the record had no values.
GanttRecords GanttFixture::RecordBytes(UInt file, UInt record, const GanttRecordOptions& options) const {
    GanttRecords out;
    const cFileObj* f = doc->DB_File(file);
    if (!f || record == 0 || record > f->File_Highest_RecID() || f->File_Record_Free(record, nullptr))
        return out;
    const std::string rec = std::to_string(file) + "/" + std::to_string(record);
    out[rec] = "in use";
    for (Long p = 1; p <= f->File_NumFldPositions(); ++p) {
        const UInt id = f->File_Fld_ID(p);
        const cFld* field = f->File_Fld(id);
        if (!options.calculatedFields && dynamic_cast<const cCalcFld*>(field)) continue;
        if (!options.objectFields && field && field->Fld_Stores_Objects()) continue;
        const rValue v = f->File_Get_Value(id, record, false);
        if (v.empty()) continue;
        std::string bytes(v.bytes(), size_t(v.size));
        // Matches exactly the two bytes 02 00; another value in this field is still compared.
        if (options.notCriticalAsEmpty && file == kBarsFile && id == kGanttFixture_CriticalFld &&
            bytes == std::string("\x02\x00", 2))
            continue;
        if (options.linkTablesAsSets && file == kBarsFile &&
            (id == kGanttFixture_PredecessorsFld || id == kGanttFixture_SuccessorsFld)) {
            const size_t size =
                id == kGanttFixture_PredecessorsFld ? sizeof(rPredLinkTL) : sizeof(rSuccLinkTL);
            // Cuts the table into lines of fixed size and sorts them, so lines X, Y and Y, X give
            // equal bytes. Repeated lines stay, so a doubled link still shows as a difference.
            std::vector<std::string> lines;
            for (size_t at = 0; at + size <= bytes.size(); at += size)
                lines.push_back(bytes.substr(at, size));
            std::sort(lines.begin(), lines.end());
            bytes.clear();
            for (const std::string& l : lines) bytes += l;
        }
        out[rec + " field " + std::to_string(id)] = bytes;
    }
    if (file == kBarsFile) return out;
    auto* leaders = dynamic_cast<cLeaderTbl*>(doc->VPlnDB_BlkLinkTbl(file, record));
    for (Long i = 1; leaders && i <= leaders->mNumLines; ++i) {
        // Converted to the stored layout first, so the comparison does not rest on the in-memory
        // struct.
        char stored[kStoredLeaderTLSize];
        rLeaderTL_To_Stored(*leaders->Leader(i), stored);
        out[rec + " leader " + std::to_string(i)] = std::string(stored, size_t(kStoredLeaderTLSize));
    }
    return out;
}

GanttRecords GanttFixture::DocumentRecords(const GanttRecordOptions& options) const {
    GanttRecords out;
    for (UInt file : {UInt(kBarsFile), UInt(kTextBlocksFile), UInt(kPicturesFile)}) {
        const cFileObj* f = doc->DB_File(file);
        // Free records give an empty map and need no check here. Keys begin with file and record
        // number, so merging drops no entry.
        for (UInt r = 1; f && r <= f->File_Highest_RecID(); ++r) out.merge(RecordBytes(file, r, options));
    }
    return out;
}

// The first pass finds keys that vanished or changed, the second those that are new. A changed
// value reads like "3/5 field 4: 0200 before, 0100 after".
std::string GanttFixture::RecordsDiff(const GanttRecords& before, const GanttRecords& after) {
    std::string out;
    for (const auto& [key, bytes] : before) {
        const auto it = after.find(key);
        if (it == after.end())
            out += key + ": " + GanttFixture_Hex(bytes) + " before, none after\n";
        else if (it->second != bytes)
            out += key + ": " + GanttFixture_Hex(bytes) + " before, " + GanttFixture_Hex(it->second) +
                   " after\n";
    }
    for (const auto& [key, bytes] : after)
        if (!before.count(key)) out += key + ": none before, " + GanttFixture_Hex(bytes) + " after\n";
    return out;
}

// The search includes from itself, so passing the last result plus 1 finds the next field of that
// type.
UInt GanttFixture::FieldOfType(UInt file, Int type, Long from) const {
    const cFileObj* f = doc->DB_File(file);
    for (Long field = from; f && field <= f->File_Highest_FldID(); ++field)
        if (const cFld* fld = doc->DB_Fld(file, field); fld && fld->FieldType() == type) return UInt(field);
    return 0;
}

// Selection type 7 is read as an edited cell and type 10 as an edited block, from the first
// selected entry. Without a text editor the range stays 0-0.
std::string GanttFixture::EditedPlace() const {
    Int s = 0, e = 0;
    if (cTE* te = editor->utilTE()) te->TE_Get_Sel(&s, &e);
    const std::string range = std::to_string(s) + "-" + std::to_string(e);
    if (editor->SRE_Sel_Type() == 7) {
        Long line = 0, column = 0;
        editor->SRE_Get_Sel_Cell(7, 1, &line, &column);
        return Cell(line, column, editor->SRE_EditTextLine(), s, e);
    }
    if (editor->SRE_Sel_Type() == 10) {
        Long line = 0;
        Int kind = 0;
        UInt id = 0;
        editor->SRE_Get_Sel_Item(10, 1, &line, &kind, &id);
        return "block " + std::to_string(id) + " " + range;
    }
    return "none";
}

void GanttFixture::RemoveLinesAndColumns() {
    for (Long line = report->SRpt_RecDisTbl_NumLines(); line >= 1; --line)
        report->SRpt_Remove_Record(report->SRpt_RecDisTbl_RecID(line), line, false, false, false);
    // Goes down so that the remaining report column numbers stay valid; each is translated to its
    // combined number just before removal.
    for (Long r = report->SRpt_NumRptColumns(); r >= 2; --r)
        report->SRpt_Remove_RptColumn(report->SRpt_ActCRptCNum_ColNum(r), false);
}

void GanttFixture::Show() {
    MakeEditor();
    editor->Util_Show(true);
    editor->SRE_VDate(false, false);
}

// text must not be null, as a std::string is built from it.
void GanttFixture::SetText(UInt file, UInt field, UInt record, const char* text) {
    cStr s;
    s.Str_Cpy(std::string(text));
    doc->DB_Put_ValueStr(file, field, record, nullptr, &s);
}

std::string GanttFixture::Text(UInt file, UInt field, UInt record) const {
    cStr s;
    doc->DB_Cpy_ValueStr(file, file, field, record, nullptr, &s);
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// EditedPlace builds its cell answer with this, so the two compare directly: Cell(2, 3, 1, 0, 4)
// gives "2/3 1 0-4".
std::string GanttFixture::Cell(Long line, Long column, Long textLine, int start, int end) {
    return std::to_string(line) + "/" + std::to_string(column) + " " + std::to_string(textLine) + " " +
           std::to_string(start) + "-" + std::to_string(end);
}
