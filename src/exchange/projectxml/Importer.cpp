/*
 * Builds a new schedule document from the tree of a Project XML file. Importer::Import creates and
 * prepares the document, and Go then runs eight passes over the root in a fixed order, sets
 * milestone styles and calculates the schedule. The passes share the importer's maps and field
 * tables, so a later pass can look up what an earlier one stored. The ImportText helpers read
 * child elements and dates, and cache them in file-wide tables as long as a MomentMemo lives. An
 * exception in a pass ends the remaining ones, and Import then closes the document and returns
 * null.
 */
#include "exchange/projectxml/Importer.h"

#include <exception>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/server/cIDSrv.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLObject.h"
#include "core/xml/XMLStringUtilities.h"
#include "database/db/cDBMgr.h"
#include "database/db/rValue.h"
#include "database/field/cCalcFld.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/field/cBarRsrcListFld.h"
#include "document/settings/cDocProperties.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "exchange/IImportHost.h"
#include "exchange/projectxml/Utils.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace ProjectXML {

namespace ImportText {

namespace {

// The innermost living memo, or null when nothing may be cached.
MomentMemo* gMomentMemo = nullptr;

// The tags of the children of the element searched last, side by side: an import asks each
// element for tens of its children in turn, and a walk over the children themselves reads each
// one's object again at every look-up. Kept while a memo lives (the elements stay as they are);
// a larger element is searched as it is.
constexpr size_t kIndexedChildren = 64;
// The tags are views, not copies, so they are valid just as long as the elements live and keep
// their tags.
struct ChildTags {
    const XML::CXMLObject* node = nullptr;
    XML::CXMLObject* const* children = nullptr;
    size_t count = 0;
    std::vector<std::string_view> tags;
} gChildTags;

}  // namespace

XML::CXMLObject* Child(XML::CXMLObject* node, const char* tag) {
    // As FindEmbeddedChild(tag, false), the first direct child of the tag, without a string made
    // for the tag at each of the many look-ups of every element.
    if (!node) return nullptr;
    const std::string_view wanted(tag);
    const auto& children = node->GetObjects();
    // Without a memo nothing promises that the tree stays unchanged, so the children are walked.
    // With one, 64 children are still indexed and 65 are not.
    if (!gMomentMemo || children.size() > kIndexedChildren) {
        for (XML::CXMLObject* child : children)
            if (child->GetXMLTag() == wanted) return child;
        return nullptr;
    }
    ChildTags& index = gChildTags;
    // Address, child array and child count together identify the indexed element. Asking for
    // another element replaces the index, so look-ups pay off when they stay with one element for
    // a while.
    if (index.node != node || index.children != children.data() || index.count != children.size()) {
        index.node = node;
        index.children = children.data();
        index.count = children.size();
        index.tags.clear();
        for (XML::CXMLObject* child : children) index.tags.emplace_back(child->GetXMLTag());
    }
    for (size_t i = 0; i < index.count; ++i)
        if (index.tags[i] == wanted) return children[i];
    return nullptr;
}

// A missing child returns false and leaves text as it was, so callers that reuse one string must
// test the result. A child that is present but empty returns true with an empty text.
bool Text(XML::CXMLObject* node, const char* tag, std::string& text) {
    XML::CXMLObject* child = Child(node, tag);
    if (!child) return false;
    text = child->GetText();
    return true;
}

Long LongOf(const std::string& text) { return XML::StringUtilities::LongFromString(text); }
Double DoubleOf(const std::string& text) { return XML::StringUtilities::DoubleFromString(text); }

// A missing element counts as false, as does a number other than 1.
bool Flag(XML::CXMLObject* node, const char* tag) {
    std::string text;
    return Text(node, tag, text) && LongOf(text) == 1;
}

namespace {

// Whole date-time texts, kept apart from their parts below. The outermost memo empties all three
// maps when it ends.
std::unordered_map<std::string, rMoment> gMoments;
// The parts apart: a file's moments are mostly distinct, their days and times much less so.
std::unordered_map<std::string, Long> gDays;
std::unordered_map<std::string, Int> gMinutes;

// Parses each distinct text once. A failed parse is stored as well, so a malformed text that
// recurs is not parsed again.
template <class T, class F>
T Memo(std::unordered_map<std::string, T>& memo, const std::string& text, F parse) {
    auto found = memo.find(text);
    if (found == memo.end()) found = memo.emplace(text, parse(text)).first;
    return found->second;
}

rMoment ParseMoment(const std::string& dateTime) {
    std::string date, time;
    Utils::ParseDateTime(dateTime, date, time);
    rMoment m;
    // Two moments of one day at different hours share a single entry in gDays.
    const Long day = gMomentMemo ? Memo(gDays, date, Utils::DayNum) : Utils::DayNum(date);
    const Int minute = gMomentMemo ? Memo(gMinutes, time, Utils::MinNum) : Utils::MinNum(time);
    // Both parts must be readable. Otherwise the default moment is returned, so a day never comes
    // without its minute.
    if (day == NilL || minute == NilI) return m;
    m.day = day;
    m.minute = minute;
    return m;
}

}  // namespace

// Memos may nest: each remembers the one before it and restores it at its end, so they must end in
// reverse order, as local objects do.
MomentMemo::MomentMemo() : mOuter(gMomentMemo) { gMomentMemo = this; }

MomentMemo::~MomentMemo() {
    gMomentMemo = mOuter;
    // An inner memo leaves the caches to the outer one. The outermost drops them, and with them
    // the pointers into the XML tree, which must outlive it.
    if (gMomentMemo) return;
    gChildTags = ChildTags();
    gMoments.clear();
    gDays.clear();
    gMinutes.clear();
}

rMoment MomentOf(const std::string& dateTime) {
    if (!gMomentMemo) return ParseMoment(dateTime);
    auto found = gMoments.find(dateTime);
    if (found == gMoments.end()) found = gMoments.emplace(dateTime, ParseMoment(dateTime)).first;
    return found->second;
}

Long DayOf(const std::string& date) {
    return gMomentMemo ? Memo(gDays, date, Utils::DayNum) : Utils::DayNum(date);
}

Int MinuteOf(const std::string& time) {
    return gMomentMemo ? Memo(gMinutes, time, Utils::MinNum) : Utils::MinNum(time);
}

}  // namespace ImportText

using namespace ImportText;

namespace {

// The settings every import starts from: days on the timeline, work days and work hours.
constexpr Int kImportTimelineUnit = 2;
constexpr Long kImportDurationUnits = 4;
constexpr Long kImportWorkUnits = 2;
constexpr Int kOriginProjectXML = 1;

// Runs before the passes, so that they write into a document whose units are settled. A missing
// view model is skipped, while the document's own settings still apply.
void PrepareImportDocument(cVPlnDB* db) {
    auto* schedule = dynamic_cast<cVPlnSRpt*>(db->VPlnDB_SchedViewModel());
    auto* resources = dynamic_cast<cVPlnSRpt*>(db->VPlnDB_RsrcViewModel());
    if (schedule) schedule->SRpt_Set_SchedUnits(kImportTimelineUnit);
    if (resources) resources->SRpt_Set_SchedUnits(kImportTimelineUnit);
    db->setDurationUnits(kImportDurationUnits);
    db->setWorkUnits(kImportWorkUnits);
    if (schedule) {
        schedule->SRpt_Set_WrkTimeOnly(kImportTimelineUnit, false);
        schedule->SRpt_Set_ShadeNonWrk(kImportTimelineUnit, true);
    }
    db->setSourceFormat(kOriginProjectXML);
}

void RefreshImportedViews(cVPlnDB* db) {
    auto* schedule = dynamic_cast<cVPlnSRpt*>(db->VPlnDB_SchedViewModel());
    auto* resources = dynamic_cast<cVPlnSRpt*>(db->VPlnDB_RsrcViewModel());
    if (schedule) schedule->SRpt_VDate();
    if (resources) resources->SRpt_VDate();
    // The schedule's headings follow the duration units and the resources' headings the work
    // units, as the document holds them after the passes.
    if (schedule) schedule->VPlnSRpt_VDate_ColumnHeadings_For_Mod_DurUnits(Int(db->getDurationUnits()));
    if (resources) resources->VPlnSRpt_VDate_ColumnHeadings_For_Mod_WorkUnits(Int(db->getWorkUnits()));
    if (schedule) schedule->SRpt_VDate_All_SREs(1, 1);
    if (resources) resources->SRpt_VDate_All_SREs(1, 1);
}

// Comes last in Import, so that the current layout of each view model takes up the columns as
// refreshed and fitted.
void StoreImportedLayouts(cVPlnDB* db) {
    for (IDocumentViewModel* model : {db->VPlnDB_SchedViewModel(), db->VPlnDB_RsrcViewModel()}) {
        auto* viewModel = dynamic_cast<cVPlnSRpt*>(model);
        if (!viewModel || !viewModel->VPlnSRpt_LayoutTbl()) continue;
        viewModel->VPlnSRpt_LayoutTbl()->VPlnLayoutTbl_Set_Layout_From_SRpt(
            viewModel, viewModel->VPlnSRpt_CurLayoutID());
    }
}

}  // namespace

cVPlnDB* Importer::Import(XML::CXMLObject* root, bool silent) {
    const cStr name(817, 14, cStr::kXMLStrings);
    cVPlnDB* db = ImportHost().newSchedule(name, 1);
    if (!db) return nullptr;
    PrepareImportDocument(db);
    bool ok = false;
    {
        // The inner block destroys the importer, and with it the field adapters, before the
        // document can be closed below.
        Importer importer(db, root);
        ok = importer.Go();
    }
    if (!ok) {
        if (!silent) PromptHost().SHOW_OK_ALERT(0, 801, 98);
        // The partly filled document is closed before it was ever shown.
        if (wDBMgr) wDBMgr->DBMgr_Close_DB(db);
        return nullptr;
    }
    ImportHost().showSchedule(db);
    db->DB_Flag_Mod(true, nullptr);
    RefreshImportedViews(db);
    ImportHost().fitFrontEditors(db, ImportHost().fitColumnsAfterImport());
    StoreImportedLayouts(db);
    return db;
}

// The root must be a non-null Project element: the constructor throws outside the handlers of Go,
// so the caller checks the tag beforehand.
Importer::Importer(cVPlnDB* db, XML::CXMLObject* root) : m_db(db), m_xml(root) {
    if (!db) throw std::string("Importer::Importer: db is NULL");
    if (!root) throw std::string("Importer::Importer: m_xml is NULL");
    if (root->GetXMLTag() != "Project") throw std::string("Importer::Importer: incorrect root node");
    Utils::CreateFieldTables(m_taskFields, m_resourceFields);
    // The first milestone style in the style order.
    const UInt style = db->VPlnDB_Get_First_MilestoneStyleID();
    // 0 stands for no milestone style and makes ApplyMilestoneStyle return at once.
    m_milestoneStyle = style == NilUI ? 0 : style;
}

Importer::~Importer() { Utils::DisposeFieldTables(m_taskFields, m_resourceFields); }

cVPlnSRpt* Importer::scheduleModel() const { return dynamic_cast<cVPlnSRpt*>(m_db->VPlnDB_SchedViewModel()); }
cVPlnSRpt* Importer::resourceModel() const { return dynamic_cast<cVPlnSRpt*>(m_db->VPlnDB_RsrcViewModel()); }

// Returns whether all passes ran through. The meter is closed, the summaries are resumed and the
// schedule is calculated after a failed pass too.
bool Importer::Go() {
    cVPlnSRpt* schedule = scheduleModel();
    if (schedule) schedule->SRpt_Set_Summariess_Suspend(true, false, false);
    IImportHost& host = ImportHost();
    // The eight passes report steps 1 to 8, and step 9 marks their end.
    host.meterOpen(813, 13, 9);
    bool ok = true;
    try {
        // Lives inside the try block, so the caches are gone once the passes end, by an exception
        // too.
        ImportText::MomentMemo moments;
        using Pass = void (Importer::*)(XML::CXMLObject*);
        // Calendars come first because ProcessProject looks up the project's calendar in
        // m_calendarByUID.
        const Pass passes[] = {&Importer::ProcessCalendars, &Importer::ProcessProject,
                               &Importer::ProcessWBSFormat, &Importer::ProcessCustomColumns,
                               &Importer::ProcessTasks,     &Importer::ProcessLinks,
                               &Importer::ProcessResources, &Importer::ProcessAssignments};
        Long step = 1;
        for (Pass pass : passes) {
            host.meterSet(step++);
            (this->*pass)(m_xml);
        }
    } catch (const std::string& text) {
        W_Bug_Str("Importer::Go()", text.c_str());
        ok = false;
    } catch (const char* text) {
        W_Bug_Str("Importer::Go()", text ? text : "");
        ok = false;
    } catch (...) {
        // Exceptions of other types fail the import in the same way but leave no log entry.
        ok = false;
    }
    host.meterSet(9);
    host.meterClose();
    if (schedule) schedule->SRpt_Set_Summariess_Suspend(false, false, false);
    // The schedule places a milestone at the finish of its predecessor's day, and a plain bar of no
    // length at the next working moment: the bars the file gives no length are milestones before
    // the schedule is calculated, and those the calculation left without one are calculated again.
    // Not for master summary bars the summary pass keeps (displayable): the schedule does not place
    // summary bars, and the summary pass gives each one it keeps its summary style again before
    // anything else reads it, so a second calculation would give the same values and milestones.
    ApplyMilestoneStyle();
    // At most two rounds. If the first leaves three plain bars without length, they are styled,
    // placed is 3 and a second round follows. If it leaves none, the loop ends after one.
    for (int pass = 0; pass < 2 && schedule; ++pass) {
        schedule->calculateSchedule();
        schedule->calculateSummaryBars(true);
        schedule->calculateCriticalPath();
        schedule->calculateColumnSummaries();
        schedule->calculateGraphSummaries();
        Long placed = 0;
        if (ApplyMilestoneStyle(&placed) == 0) break;
        if (placed == 0 && !m_calculatesAgainForSummaryMilestones) break;
    }
    // The resources text of the bars follows the assignments just made.
    if (auto* resources = dynamic_cast<cBarRsrcListFld*>(m_db->DB_Fld(kBarsFile, 21)))
        resources->CalcFld_Evaluate_All_Records();
    return ok;
}

// Gives the milestone style to bars without length and returns how many changed. placed receives
// those among them that are not kept master summaries: with five changed and two of these kept
// masters, the result is 5 and placed is 3.
Long Importer::ApplyMilestoneStyle(Long* placed) {
    if (placed) *placed = 0;
    if (!m_milestoneStyle) return 0;
    cFileObj* bars = m_db->DB_File(kBarsFile);
    const cIDSrv* ids = bars ? bars->File_RecIDs() : nullptr;
    if (!ids) return 0;
    Long styled = 0;
    // Every bar in use, ascending.
    for (Long id = 1; id <= ids->mHighID; ++id) {
        const UInt bar = UInt(id);
        // Numbers up to the highest one may belong to no bar, and such free records are passed
        // over.
        if (m_db->DB_File_Record_Free(kBarsFile, bar, nullptr)) continue;
        const Double actual = m_db->DB_Get_Double(kBarsFile, kBarsFile, 15, bar);
        const Double revised = m_db->DB_Get_Double(kBarsFile, kBarsFile, 10, bar);
        const Double scheduled = m_db->DB_Get_Double(kBarsFile, kBarsFile, 5, bar);
        // An actual duration that is nil does not count against a milestone, but a nil revised or
        // scheduled one does. Scheduled 0, revised 0 and actual nil give a milestone, while an
        // actual of 1 does not.
        if (revised == 0 && scheduled == 0 && (actual == 0 || actual == NilD)) {
            UInt style = 0;
            m_db->getBarStyleID(bar, style);
            // Bars that already have the style are not counted, so a call that finds nothing new
            // returns 0 and ends the loop in Go.
            if (style == m_milestoneStyle) continue;
            style = m_milestoneStyle;
            m_db->DB_Put_Value(kBarsFile, 26, bar, rValue(&style, 0, 2));
            ++styled;
            constexpr Int kKeptMaster = kBarBit_Summary | kBarBit_MasterSummary | kBarBit_SummaryDisplayable;
            // All three bits must be set for a kept master. A master summary that is not
            // displayable still counts as placed.
            if (placed && (m_db->VPlnDB_BarBits(bar) & kKeptMaster) != kKeptMaster) ++*placed;
        }
    }
    return styled;
}

Long Importer::ReadUID(XML::CXMLObject* node) {
    std::string text;
    // An element without a UID fails the whole import, since Go catches this text and stops the
    // passes.
    if (!Text(node, "UID", text)) throw std::string("Importer::ReadUID: couldn't find UID object");
    return LongOf(text);
}

Long Importer::ReadCalendarUID(XML::CXMLObject* node) {
    std::string text;
    // A missing element and a written 0 give the same result, so callers cannot tell them apart.
    return Text(node, "CalendarUID", text) ? LongOf(text) : 0;
}

void Importer::ReadName(XML::CXMLObject* node, cStr& name) {
    std::string text;
    // A missing or empty name becomes a single space, so the name handed back is never empty.
    if (!Text(node, "Name", text) || text.empty()) text = " ";
    name.Str_Cpy(text);
}

bool Importer::IsNull(XML::CXMLObject* node) { return Flag(node, "IsNull"); }
bool Importer::IsSummary(XML::CXMLObject* node) { return Flag(node, "Summary"); }

// An entry whose calendar number is 0 counts as missing. Both cases are logged under who and give
// 0, which the caller has to handle.
Long Importer::CalendarFor(Long uid, const char* who) {
    auto it = m_calendarByUID.find(uid);
    if (it != m_calendarByUID.end() && it->second) return it->second;
    W_Bug(who, uid);
    return 0;
}

void Importer::ProcessProject(XML::CXMLObject* node) {
    if (!node || node->GetXMLTag() != "Project")
        throw std::string("Importer::ProcessProject: could not find Project node");
    std::string text;
    // Without a CalendarUID, or with 0, the new document keeps the calendar it was created with.
    if (Text(node, "CalendarUID", text) && LongOf(text) != 0) {
        auto it = m_calendarByUID.find(LongOf(text));
        Long id = it == m_calendarByUID.end() ? 0 : it->second;
        // A UID that no Calendar element had: the standard calendar.
        if (!id) id = 1;
        m_db->setProjectWorkCalendarId(kThisFileGUID, id);
    }
    if (Text(node, "StartDate", text)) {
        const rMoment start = MomentOf(text);
        if (!start.isEmpty()) {
            m_db->setProjectStartMoment(kThisFileGUID, start);
            // The finish is set to the same moment, so the project starts out with no span instead
            // of a finish left from the new document.
            m_db->setProjectFinishMoment(kThisFileGUID, start);
        }
    }
    // The conversion comes before the division, so fractions are kept: 480 minutes give 8 hours
    // and 450 give 7.5.
    if (Text(node, "MinutesPerDay", text)) m_db->setHoursPerDay(Double(LongOf(text)) / 60.0);
    if (Text(node, "MinutesPerWeek", text)) m_db->setHoursPerWeek(Double(LongOf(text)) / 60.0);
    if (Text(node, "DaysPerMonth", text)) m_db->setDaysPerMonth(Double(LongOf(text)));
    if (Text(node, "WeekStartDay", text)) {
        const Long day = LongOf(text);
        // The file counts the days from 0 and the view model from 1, so 0 becomes 1 and 6 becomes
        // 7. A value outside the range, such as 7, is passed as 0.
        if (cVPlnSRpt* schedule = scheduleModel())
            schedule->SRpt_Set_WeekStart(day >= 0 && day <= 6 ? Int(day + 1) : Int(0), 1);
    }
    // The file's descriptive texts become the document's properties.
    if (cDocProperties* props = m_db->getDocProperties()) {
        const std::pair<const char*, Int> texts[] = {{"Title", cDocProperties::kTitle},
                                                     {"Company", cDocProperties::kCompany},
                                                     {"Author", cDocProperties::kAuthor}};
        for (const auto& [tag, which] : texts) {
            // A missing element leaves the property alone, while an empty one overwrites it with
            // an empty text.
            if (!Text(node, tag, text)) continue;
            std::wstring wide;
            XML::StringUtilities::UTF8ToWString(text.c_str(), wide);
            props->DocProperties_Set_Text(which, wide);
        }
    }
}

}  // namespace ProjectXML
