// The topic step of the mind-map import: each imported topic becomes one activity with one bar.
#include <string>

#include "core/text/cStr.h"
#include "core/xml/CXMLObject.h"
#include "database/hyperlink/cURLObj.h"
#include "database/objfield/cURLFld.h"
#include "document/buffer/cVPlnLRBf.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "document/field/ResourceNameFieldParser.h"
#include "document/field/cBarRsrcListFld.h"
#include "document/settings/cDocProperties.h"
#include "engine/assign/cAssignDB.h"
#include "engine/calendar/cWrkCal.h"
#include "exchange/LRBfWrapper.h"
#include "exchange/mindmap/Importer.h"
#include "exchange/mindmap/Utils.h"
#include "exchange/projectxml/FieldUtils.h"
#include "exchange/projectxml/ImporterValues.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace MindManagerXML {

using Utils::Child;

namespace {

using namespace ProjectXML::ImportValues;

// Field numbers belong to one record file each, and the two groups overlap: 9 is the revised
// finish time in the bars file and the notes in the activities file. Pass a kBar number with
// kBarsFile and a kActivity number with kActivitiesFile, or the value lands in another field.
enum : UInt {
    kBarRevisedStartDate = 6,
    kBarRevisedStartTime = 7,
    kBarRevisedFinishDate = 8,
    kBarRevisedFinishTime = 9,
    kBarSchedDuration = 5,
    kBarRevisedDuration = 10,
    kBarActualStartDate = 11,
    kBarActualStartTime = 12,
    kBarActualFinishDate = 13,
    kBarActualFinishTime = 14,
    kBarActualDuration = 15,
    kBarPercentComplete = 16,
    kBarPriority = 18,
    kBarStyle = 26,
    kBarConstraintType = 37,
    kBarConstraintDate = 38,
    kBarConstraintTime = 39,
    kActivityName = 2,
    kActivityNotes = 9,
    kActivityHyperlink = 700,
};

void PutText(LRBfWrapper& rows, UInt field, const cStr& text) {
    std::string utf8;
    text.Str_Get_UTF8string(utf8);
    ProjectXML::Utils::FieldUtils::SetVRLFieldValue(kActivitiesFile, field, rows, utf8, nullptr);
}

}  // namespace

// A map without a central topic leaves the document as it was. The title is resolved the same way
// as the activity name, so a central topic without its own text takes the level 1 default for
// both.
void Importer::ProcessTopics(XML::CXMLObject* root) {
    XML::CXMLObject* topic = Child(Child(root, "ap:OneTopic"), "ap:Topic");
    if (!topic) return;
    cStr title;
    GetTaskName(topic, Main, 1, title);
    if (cDocProperties* properties = m_db->getDocProperties()) {
        std::wstring text;
        title.Str_Get(text);
        properties->DocProperties_Set_Text(cDocProperties::kTitle, text);
        m_db->VPlnDB_SyncDocProperties();
    }
    ProcessTopic(topic, Main, 1, std::wstring(), false, 1);
    // These passes cover the whole schedule, so they run once, after the recursion has added its
    // last row and settled levels and summary bars.
    if (IDocumentViewModel* schedule = m_db->VPlnDB_SchedViewModel()) {
        schedule->renumberLineNumField();
        schedule->renumberRowIDField();
        schedule->updateLinkColumnCalculations();
        schedule->updateParentTreeAndWBS();
    }
    if (auto* resources = dynamic_cast<cBarRsrcListFld*>(m_db->DB_Fld(kBarsFile, 21)))
        resources->CalcFld_Evaluate_All_Records();
}

// Visible is the default: a missing view group, visibility element or attribute gives false, and
// so does any value other than exactly "true" or "1".
bool Importer::TopicIsHidden(XML::CXMLObject* topic) {
    XML::CXMLObject* visibility = Child(Child(topic, "ap:TopicViewGroup"), "ap:Visibility");
    std::string hidden;
    return visibility && visibility->GetAttribute("Hidden", hidden) && (hidden == "true" || hidden == "1");
}

// Levels beyond the table reuse its last entry, and levels below 1 use the first. With three
// entries, level 5 is clamped to 3 and reads index 2. An empty table leaves out as the caller set
// it.
void Importer::getTaskInfoDefault(TopicType type, Long level, TopicDefaultsInfo& out) {
    if (type != Main && type != Callout && type != Floating) return;
    const std::vector<TopicDefaultsInfo>& table = defaults(type);
    if (table.empty()) return;
    const Long n = std::min<Long>(std::max<Long>(level, 1), Long(table.size()));
    out = table[std::size_t(n - 1)];
}

// The default text stands in only when the ap:Text element is absent. An element that is there
// with empty text gives an empty name, with no fallback.
void Importer::GetTaskName(XML::CXMLObject* topic, TopicType type, Long level, cStr& out) {
    out.Str_Cpy(std::wstring());
    if (XML::CXMLObject* text = Child(topic, "ap:Text")) {
        Utils::GetAttributeCharacterData(text, "PlainText", out);
        Utils::CleanseText(out, true);
        return;
    }
    TopicDefaultsInfo info;
    getTaskInfoDefault(type, level, info);
    out.Str_Cpy(info.text);
}

// An empty name does not count as content, so a topic that has nothing else to enter is later
// discarded by ProcessTopic.
void Importer::EnterTaskName(XML::CXMLObject* topic, TopicType type, Long level, LRBfWrapper& rows,
                             bool& entered) {
    cStr name;
    GetTaskName(topic, type, level, name);
    if (name.Str_Empty()) return;
    PutText(rows, kActivityName, name);
    entered = true;
}

// The link object is taken from the row buffer, filled, and set back on the same buffer, so it
// becomes part of the row that Commit enters. The element alone counts as content, even when its
// name and address are empty.
void Importer::EnterHyperlink(XML::CXMLObject* topic, LRBfWrapper& rows, bool& entered) {
    XML::CXMLObject* hyperlink = Child(topic, "ap:Hyperlink");
    auto* field = dynamic_cast<cURLFld*>(m_db->DB_Fld(kActivitiesFile, kActivityHyperlink));
    cVPlnLRBf* activity = rows.GetLRBf(kActivitiesFile);
    if (!hyperlink || !field || !activity) return;
    cURLObj* link =
        cURLFld::URLFld_GetObj_FromLRBF(field, activity, kActivitiesFile, kActivityHyperlink, true);
    if (!link) return;
    cStr name, url;
    Utils::GetAttributeCharacterData(hyperlink, "Name", name);
    Utils::GetAttributeCharacterData(hyperlink, "Url", url);
    link->URLObj_Set_DisplayNameStr(&name);
    link->URLObj_Set_AddressStr(&url);
    activity->setObj(kActivitiesFile, kActivityHyperlink, link);
    entered = true;
}

void Importer::EnterNotes(XML::CXMLObject* topic, LRBfWrapper& rows, bool& entered) {
    XML::CXMLObject* data = Child(Child(topic, "ap:NotesGroup"), "ap:NotesXhtmlData");
    if (!data) return;
    cStr notes;
    Utils::GetAttributeCharacterData(data, "PreviewPlainText", notes);
    Utils::CleanseNotes(notes, false);
    PutText(rows, kActivityNotes, notes);
    entered = true;
}

// Zero is treated like a missing value: m_rowPercent stays NilD, and EnterStartFinishDates then
// writes the start as a constraint instead of an actual date.
void Importer::EnterPercentComplete(XML::CXMLObject* task, LRBfWrapper& rows, bool& entered) {
    double percent = 0;
    if (!task->GetAttribute("TaskPercentage", percent) || percent == 0) return;
    PutDouble(rows.GetLRBf(kBarsFile), kBarsFile, kBarPercentComplete, percent);
    m_rowPercent = percent;
    entered = true;
}

// Replaces the one-day scheduled duration that ProcessTopic put in the row beforehand. A stated
// duration of 0 also gives the bar the milestone style, if one is known; a missing attribute
// changes nothing.
void Importer::EnterDuration(XML::CXMLObject* task, LRBfWrapper& rows, bool& entered) {
    double hours = 0;
    if (!task->GetAttribute("DurationHours", hours)) return;
    cVPlnLRBf* bar = rows.GetLRBf(kBarsFile);
    PutDouble(bar, kBarsFile, kBarRevisedDuration, hours);
    PutDouble(bar, kBarsFile, kBarSchedDuration, hours);
    m_rowDuration = hours;
    if (hours == 0 && m_milestoneStyleId) PutShort(bar, kBarsFile, kBarStyle, Int(m_milestoneStyleId));
    entered = true;
}

// Reads m_rowPercent and m_rowDuration, so it has to run after both have been set for this row.
// Without a percentage, a given start becomes a constraint. With one, it becomes the actual and
// revised start, and at 100 the finish is filled in too. A start that is given but cannot be
// parsed writes nothing.
void Importer::EnterStartFinishDates(XML::CXMLObject* task, LRBfWrapper& rows, bool& entered) {
    cVPlnLRBf* bar = rows.GetLRBf(kBarsFile);
    rMoment start;
    std::wstring text;
    const bool given = task->GetAttribute("StartDate", text);
    bool parsed = false;
    if (given) {
        parsed = Utils::ParseDateTime(text, start, m_db);
        if (!parsed) return;
    }
    // A task with progress but no start date is taken to have begun at the project start. That
    // date does not come from the topic, so entered is left alone and the date by itself does not
    // keep the row.
    if (!parsed) {
        if (m_rowPercent == NilD) return;
        m_db->getProjectStartMoment(kThisFileGUID, start);
    } else {
        entered = true;
    }
    if (m_rowPercent == NilD) {
        PutShort(bar, kBarsFile, kBarConstraintType, 3);
        PutMoment(bar, kBarsFile, kBarConstraintDate, kBarConstraintTime, start);
        return;
    }
    PutMoment(bar, kBarsFile, kBarActualStartDate, kBarActualStartTime, start);
    PutMoment(bar, kBarsFile, kBarRevisedStartDate, kBarRevisedStartTime, start);
    if (m_rowPercent != 100) return;
    // Finish equals start unless there is a nonzero duration and a project calendar to count it
    // through. A duration of 0 therefore finishes at its start, and is still written as the actual
    // duration below.
    rMoment finish = start;
    if (m_rowDuration != NilD && m_rowDuration != 0)
        if (cWrkCal* calendar = m_db->getProjectWorkCalendar(kThisFileGUID))
            calendar->calculateFinishDate(start, m_rowDuration, finish, m_db->getDurationUnits());
    PutMoment(bar, kBarsFile, kBarActualFinishDate, kBarActualFinishTime, finish);
    PutMoment(bar, kBarsFile, kBarRevisedFinishDate, kBarRevisedFinishTime, finish);
    if (m_rowDuration != NilD) PutDouble(bar, kBarsFile, kBarActualDuration, m_rowDuration);
}

// Accepts the prefix followed by exactly one digit from 1 to 9. An ending of "Prio3" stores 3.0,
// while "Prio10" is one character too long and is ignored, as is "Prio0".
void Importer::EnterPriority(XML::CXMLObject* task, LRBfWrapper& rows, bool& entered) {
    std::string text;
    if (!task->GetAttribute("TaskPriority", text)) return;
    static const std::string kPrefix = "urn:mindjet:Prio";
    if (text.size() != kPrefix.size() + 1 || text.compare(0, kPrefix.size(), kPrefix) != 0) return;
    const char digit = text.back();
    if (digit < '1' || digit > '9') return;
    PutDouble(rows.GetLRBf(kBarsFile), kBarsFile, kBarPriority, Double(digit - '0'));
    entered = true;
}

void Importer::GetResources(XML::CXMLObject* task, std::wstring& out) {
    out.clear();
    task->GetAttribute("Resources", out);
}

// Turns the map's semicolon list into the comma list that the tokenizer is given. A comma is added
// only once another character follows, so leading, doubled and trailing semicolons vanish: "A;;B;"
// becomes "A,B". Commas already in the text pass through unchanged.
void Importer::AssignResources(std::wstring resources, Long barId) {
    if (barId == 0) return;
    std::wstring joined;
    bool pending = false;
    for (wchar_t c : resources) {
        if (c == L';') {
            pending = !joined.empty();
            continue;
        }
        if (pending) joined += L',';
        pending = false;
        joined += c;
    }
    ResourceNameFieldParser::ResourceInfoList list;
    ResourceNameFieldParser::Tokenize(joined, list);
    // Both pointers are views of the same resource model object: one cast gives access to adding
    // resources, the other to adding assignments.
    auto* resourceModel = dynamic_cast<cRsrcSRpt*>(m_db->VPlnDB_RsrcViewModel());
    auto* viewModel = dynamic_cast<cVPlnSRpt*>(m_db->VPlnDB_RsrcViewModel());
    if (!resourceModel || !viewModel) return;
    for (const auto& info : list) {
        // A text starting with "," (inherited resources under a topic with none) names nobody.
        if (info.name.empty()) continue;
        const UInt resource = resourceModel->addResource(info.name);
        if (resource) viewModel->addAssignment(resource, UInt(barId), NilD, 1.0);
    }
    if (cAssignDB* assignments = m_db->getAssignDB()) assignments->setTaskAttributeFixed(barId, 1);
}

// Gives a topic with subtopics a summary bar that carries over the constraint of its own bar. When
// parents are summarized, the own bar is deleted and barId is changed to the summary, so the
// caller goes on with a bar that still exists. Otherwise both bars stay and barId is untouched.
void Importer::ModifyParentBars(Long& barId, Long activityId, Long line) {
    if (!barId || !activityId || !line) return;
    UInt style = 0;
    if (cVPlnSRpt* schedule = scheduleModel())
        if (auto* data = dynamic_cast<cActData*>(schedule->VPlnSRpt_DB_RecData(UInt(activityId))))
            style = data->SumBarStyle();
    const UInt summary = m_db->createSummaryBar(UInt(activityId), style, true);
    if (!summary) return;
    rMoment constraint;
    // The constraint has to be copied before the deletion below, because it is read from the old
    // bar's record.
    m_db->getConstraintMoment(UInt(barId), constraint);
    m_db->setConstraintMoment(summary, constraint);
    m_db->setConstraintType(summary, m_db->getConstraintType(UInt(barId)));
    if (m_options.summarizeParents) {
        m_db->deleteBarRecord(UInt(barId));
        barId = summary;
    }
}

// Enters one topic as a row, then recurses into its subtopics, then handles its floating topics.
// The row members are overwritten by each nested call, so whatever is needed after the recursion
// is kept in locals. A hidden topic returns at once, and its whole branch is left out with it.
void Importer::ProcessTopic(XML::CXMLObject* topic, TopicType type, Long level,
                            std::wstring inheritedResources, bool parentComplete, Long depth) {
    if (!topic || topic->GetXMLTag() != "ap:Topic") throw "Importer::ProcessTopic: topic node is null";
    if (depth > kMaxTopicDepth) throw "Importer::ProcessTopic: topics nested too deep";
    if (TopicIsHidden(topic)) return;
    cVPlnSRpt* schedule = scheduleModel();
    if (!schedule) return;
    const Long line = schedule->SRpt_RecDisTbl_NumLines() + 1;
    XML::CXMLObject* task = Child(topic, "ap:Task");
    std::wstring resources;
    Long activityId = 0, barId = 0;
    bool committed = false;
    // NilD means "not given" to the Enter methods. Without this reset, a topic would pick up the
    // percentage or duration of the topic before it.
    m_rowPercent = NilD;
    m_rowDuration = NilD;
    {
        LRBfWrapper rows(schedule, kActivitiesFile, kBarsFile);
        for (UInt file : {kActivitiesFile, kBarsFile})
            if (cVPlnLRBf* buffer = rows.GetLRBf(file)) buffer->setVDateFlag(false);
        // One working day is the default length. It does not set barEntered, so a topic with no
        // content can still be discarded.
        PutDouble(rows.GetLRBf(kBarsFile), kBarsFile, kBarSchedDuration, m_db->getHoursPerDay());
        bool activityEntered = false, barEntered = false;
        EnterTaskName(topic, type, level, rows, activityEntered);
        EnterHyperlink(topic, rows, activityEntered);
        EnterNotes(topic, rows, activityEntered);
        // Percentage and duration come before the dates, which depend on both. A completed parent
        // forces 100 here, whatever the task itself states, but does not mark the bar as entered.
        // A topic without task information gets no percentage of its own and still passes the
        // completion on to its subtopics.
        if (task) {
            if (parentComplete) {
                PutDouble(rows.GetLRBf(kBarsFile), kBarsFile, kBarPercentComplete, 100);
                m_rowPercent = 100;
            } else {
                EnterPercentComplete(task, rows, barEntered);
            }
            EnterDuration(task, rows, barEntered);
            EnterStartFinishDates(task, rows, barEntered);
            EnterPriority(task, rows, barEntered);
            GetResources(task, resources);
            if (!resources.empty()) barEntered = true;
        }
        // Own names come first, then those of the ancestors: "X" under a parent with "A,B" gives
        // "X,A,B". Inherited names alone are enough to keep a topic that is otherwise blank.
        if (m_options.summarizeParents && !inheritedResources.empty()) {
            resources += L"," + inheritedResources;
            barEntered = true;
        }
        if (!activityEntered && !barEntered) {
            // Nothing of this topic is kept: the wrapper's rows must not be entered.
            rows.Discard();
        } else {
            if (!rows.Commit()) throw std::string("Importer::ProcessTopic: " + rows.failure());
            committed = true;
        }
    }
    // A dropped topic takes its subtopics with it, since the recursion below is not reached. The
    // cleared flag tells ProcessFloatingTopics to look for nested floating topics itself.
    if (!committed) {
        m_lastTopicReached = false;
        return;
    }
    // The new row is the last line only at this moment: after Commit and before a subtopic adds
    // its own row.
    activityId = schedule->SRpt_RecDisTbl_RecID(schedule->SRpt_RecDisTbl_NumLines());
    const UInt bar = m_db->VPlnDB_Activity_VisBar_RecID(UInt(activityId), 1);
    // From here on 0 stands for "no bar", which is what AssignResources and ModifyParentBars test
    // for.
    barId = bar == NilUI ? 0 : bar;
    // The shift is relative: a level 3 topic is moved by 2, and a level 1 topic is not moved.
    if (level >= 2) m_db->VPlnDB_Shift_Activity_Level(UInt(activityId), Int(level - 1));
    if (!resources.empty()) AssignResources(resources, barId);
    Double percent = NilD;
    if (barId) m_db->getPercentComplete(UInt(barId), percent);
    const bool childComplete = parentComplete || (percent != NilD && percent >= 100);
    XML::CXMLObject* subTopics = Child(topic, "ap:SubTopics");
    // Any entry under the subtopics makes this a parent, even if all of them turn out to be
    // hidden. The children receive the merged resource list, so names accumulate down the branch.
    if (subTopics && subTopics->GetObjectCount() > 0) {
        for (XML::CXMLObject* child : subTopics->GetObjects())
            ProcessTopic(child, type, level + 1, resources, childComplete, depth + 1);
        ModifyParentBars(barId, activityId, line);
    }
    std::wstring id;
    topic->GetAttribute("OId", id);
    // Stored after ModifyParentBars so that the entry names the surviving bar. If an OId occurs
    // twice, the later write wins, and a parent writes after its subtopics.
    m_tasks[id] = TaskInfo{line, activityId, barId};
    std::wstring text;
    ProcessFloatingTopics(topic, level, resources, text, childComplete, depth);
    // Below level 1, floating topics get no activity; their text joins the notes of this one.
    // CleanseText folds the blank line between two texts into a single break, so "A\n\nB" is
    // stored as "A\rB".
    if (level > 1 && !text.empty()) {
        cStr extra;
        extra.Str_Cpy(text);
        Utils::CleanseText(extra, true);
        cStr notes;
        m_db->getNotes(UInt(activityId), notes);
        notes.Str_Cat(&extra);
        m_db->setNotes(UInt(activityId), notes);
    }
    // Set last, because the nested calls above leave their own result in this flag.
    m_lastTopicReached = true;
}

void Importer::ProcessFloatingTopic(XML::CXMLObject* topic, std::wstring& text) {
    std::wstring plain;
    if (XML::CXMLObject* node = Child(topic, "ap:Text")) node->GetAttribute("PlainText", plain);
    if (!text.empty()) text += L"\n\n";
    text += plain;
}

// The level decides what happens. Floating topics of a level 1 topic become level 1 activities of
// their own, with no inherited resources or completion. Deeper ones only add their text for the
// caller to put into notes, including those nested inside other floating topics. Depth grows with
// each step, so the nesting limit holds here too.
void Importer::ProcessFloatingTopics(XML::CXMLObject* topic, Long level, const std::wstring& resources,
                                     std::wstring& text, bool complete, Long depth) {
    if (depth > kMaxTopicDepth) throw "Importer::ProcessFloatingTopics: topics nested too deep";
    XML::CXMLObject* floating = Child(topic, "ap:FloatingTopics");
    if (!floating) return;
    for (XML::CXMLObject* child : floating->GetObjects()) {
        if (level == 1) {
            // ProcessTopic can return early without touching the flag, so a value left by the
            // previous topic must be cleared first.
            m_lastTopicReached = false;
            if (child->GetXMLTag() == "ap:Topic" && TopicIsHidden(child)) continue;
            ProcessTopic(child, Floating, 1, std::wstring(), false, depth + 1);
            // An imported floating topic took its own floating topics already: once is enough.
            if (m_lastTopicReached) continue;
        } else {
            ProcessFloatingTopic(child, text);
        }
        // Reached at level 1 only for a floating topic that was not kept, so that its own floating
        // topics still get their turn.
        ProcessFloatingTopics(child, level, resources, text, complete, depth + 1);
    }
}

}  // namespace MindManagerXML
