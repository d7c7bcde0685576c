/*
 * Turns the schedule view's activities into mind-map XML and stores it in a file. The constructor
 * copies the activity ids in view order; Go then builds the tree, first topics and then
 * relationships, turns it into text and writes the archive. Topics and relationships are joined
 * only by the encoded bar GUID, which both sides must produce in the same way. Export wraps this
 * with the choice of document, the release of the file and the alert. Failures inside Go are
 * thrown as strings and end there as a logged false.
 */
#include "exchange/mindmap/Exporter.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/app/IPromptHost.h"
#include "core/log/W_Bug.h"
#include "core/obj/cObj.h"
#include "core/platform/Toolbox.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLDocument.h"
#include "core/xml/CXMLObject.h"
#include "database/db/cDBMgr.h"
#include "database/db/rValue.h"
#include "database/hyperlink/cURLObj.h"
#include "database/objfield/cURLFld.h"
#include "document/cVPlnDB.h"
#include "engine/links/rLink.h"
#include "exchange/IImportHost.h"
#include "exchange/mindmap/Utils.h"
#include "storage/file/cFileInfo.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace MindManagerXML {

using Utils::WideOf;

namespace {

// The format's published namespaces.
constexpr const char* kApplicationNS = "http://schemas.mindjet.com/MindManager/Application/2003";
constexpr const char* kCoreNS = "http://schemas.mindjet.com/MindManager/Core/2003";
// Used only in the schema location list; Go binds no prefix to it.
constexpr const char* kDeltaNS = "http://schemas.mindjet.com/MindManager/Delta/2003";
constexpr const char* kPrimitiveNS = "http://schemas.mindjet.com/MindManager/Primitive/2003";
constexpr const char* kSchemaInstanceNS = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* kXhtmlNS = "http://www.w3.org/1999/xhtml";
constexpr const char* kProjectAddInNS = "http://schemas.mindjet.com/MindManager/Addins/ProjectExchange/2004";

// Returns the new child, not the parent, so nested calls read from the outside in: the inner call
// makes the outer element.
XML::CXMLObject* Append(XML::CXMLObject* parent, const char* tag) {
    auto* child = new XML::CXMLGenericObject(tag);
    parent->AddEmbeddedChild(child);
    return child;
}

// The importer compares against these same words. Any other link type is written as
// finish-to-start, which is also what the importer assumes for a word it does not know.
const char* LinkTypeText(Int type) {
    switch (type) {
    case kLink_StartToStart:
        return "StartToStart";
    case kLink_FinishToFinish:
        return "FinishToFinish";
    case kLink_StartToFinish:
        return "StartToFinish";
    default:
        return "FinishToStart";
    }
}

// An address with a scheme of its own ("https:", "mailto:") is written as it is.
bool HasScheme(const std::wstring& url) {
    // The text before the first colon must begin with a letter and go on with letters, digits,
    // plus, minus or dot. So "mailto:x" has a scheme, while "1a:x", ":x" and "a/b:c" have none.
    const auto colon = url.find(L':');
    if (colon == std::wstring::npos || colon == 0) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const wchar_t c = url[i];
        const bool letter = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
        if (!letter && (i == 0 || !((c >= L'0' && c <= L'9') || c == L'+' || c == L'-' || c == L'.')))
            return false;
    }
    return true;
}

}  // namespace

bool Exporter::Export(cVPlnDB* db, cFileInfo* file, bool quiet) {
    if (!db && wDBMgr) db = dynamic_cast<cVPlnDB*>(wDBMgr->DBMgr_CurDB());
    if (!db || !file) {
        DISP_Obj(file);
        return false;
    }
    bool ok = false;
    {
        // The inner scope ends the exporter, which holds the file pointer, before the file is
        // released below.
        Exporter exporter(db, file);
        ok = exporter.Go();
    }
    DISP_Obj(file);
    if (!ok && !quiet) {
        Sys_Beep();
        PromptHost().SHOW_OK_ALERT(0, 801, 199);
    }
    return ok;
}

Exporter::Exporter(cVPlnDB* db, cFileInfo* file) : m_db(db), m_file(file) {
    auto* schedule = db ? dynamic_cast<cVPlnSRpt*>(db->VPlnDB_SchedViewModel()) : nullptr;
    if (!schedule) return;
    // Lines count from 1, and lines without a record id are left out. The resulting order matters:
    // WriteTopic derives the nesting from the levels of consecutive entries.
    const Long lines = schedule->SRpt_RecDisTbl_NumLines();
    for (Long line = 1; line <= lines; ++line)
        if (const UInt activity = schedule->SRpt_RecDisTbl_RecID(line)) m_activities.push_back(activity);
}

bool Exporter::Go() {
    IImportHost& host = ImportHost();
    host.meterOpen(813, 17, 8);
    bool ok = false;
    try {
        auto* map = new XML::CXMLGenericObject("ap:Map");
        XML::CXMLDocument document(map);
        map->SetAttribute("xmlns:ap", kApplicationNS);
        map->SetAttribute("xmlns:cor", kCoreNS);
        map->SetAttribute("xmlns:pri", kPrimitiveNS);
        map->SetAttribute("xmlns:xsi", kSchemaInstanceNS);
        std::string location;
        // A schema location is a list of pairs, namespace and then place. Each namespace serves as
        // both, so four namespaces give eight words separated by blanks.
        for (const char* ns : {kApplicationNS, kCoreNS, kDeltaNS, kPrimitiveNS}) {
            if (!location.empty()) location += ' ';
            location += std::string(ns) + ' ' + ns;
        }
        map->SetAttribute("xsi:schemaLocation", location);
        host.meterSet(1);
        WriteTopics(map);
        host.meterSet(2);
        WriteRelationships(map);
        std::ostringstream out;
        if (!document.WriteXMLStream(out)) throw std::string("the XML could not be written");
        // The text is kept before the file is touched, so text() has the complete map even when
        // writing fails or there is no file.
        m_text = out.str();
        if (m_file) {
            cStr path;
            m_file->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
            std::string utf8;
            path.Str_Get_UTF8string(utf8);
            // An empty path leaves failure empty too, which is how the message "no path" is
            // chosen.
            std::string failure;
            if (utf8.empty() || !Utils::WriteDocumentEntry(utf8, m_text, failure))
                throw std::string(failure.empty() ? "no path" : failure);
        }
        host.meterSet(3);
        ok = true;
    } catch (const std::string& text) {
        W_Bug_Str("Exporter::Go()", text.c_str());
    } catch (...) {}
    // Reached after success and after any exception, since both handlers fall through to here; the
    // meter never stays open.
    host.meterClose();
    return ok;
}

// The central topic belongs to no activity. Its text is a program string, and all activities hang
// below its "ap:SubTopics".
void Exporter::WriteTopics(XML::CXMLObject* map) {
    XML::CXMLObject* central = Append(Append(map, "ap:OneTopic"), "ap:Topic");
    XML::CXMLObject* subTopics = Append(central, "ap:SubTopics");
    XML::CXMLObject* text = Append(central, "ap:Text");
    Utils::SetAttributeCharacterData(text, "PlainText", cStr(822, 1, cStr::kXMLStrings));
    Append(text, "ap:Font");
    // Positions count from 1, and level 0 lies below the first outline level, so the outermost
    // call accepts activities from level 1 on.
    Long position = 1;
    WriteTopic(subTopics, position, 0);
}

// Writes consecutive activities deeper than level under parent, moving the shared position
// forward. With levels 1, 2, 2, 1 the first activity is written, a nested call writes the next two
// below it and returns on seeing level 1, and the outer loop writes the fourth beside the first.
void Exporter::WriteTopic(XML::CXMLObject* parent, Long& position, Long level) {
    const Long count = Long(m_activities.size());
    for (;;) {
        if (position > count) return;
        const UInt activity = m_activities[std::size_t(position - 1)];
        const Long own = m_db->VPlnDB_Activity_Level(activity);
        if (own <= level) return;
        XML::CXMLObject* node = WriteTopic(parent, Long(activity));
        ++position;
        if (position > count) return;
        const Long next = m_db->VPlnDB_Activity_Level(m_activities[std::size_t(position - 1)]);
        if (next < own) return;
        // The nested call advances the same position, so the loop resumes at the first activity
        // the nested call did not write.
        if (next > own) WriteTopic(node, position, own);
    }
}

// Bar numbers count from 1, and 0 or NilUI marks the end. Summary and hidden bars are skipped
// without ending the search, since later bars may still qualify.
std::vector<UInt> Exporter::VisibleBars(UInt activity) const {
    std::vector<UInt> bars;
    for (Long n = 1;; ++n) {
        const UInt bar = m_db->VPlnDB_Activity_VisBar_RecID(activity, n);
        if (bar == 0 || bar == NilUI) break;
        if (!m_db->isSummaryBar(bar) && !m_db->VPlnDB_Bar_Hidden(bar)) bars.push_back(bar);
    }
    return bars;
}

// An activity with three such bars becomes three sibling topics of the same name, and its child
// activities go below the last one. Without any bar it still gets one topic, so its children keep
// a parent.
XML::CXMLObject* Exporter::WriteTopic(XML::CXMLObject* parent, Long activityId) {
    const std::vector<UInt> bars = VisibleBars(UInt(activityId));
    if (bars.empty()) return WriteActivity(parent, activityId, 0);
    XML::CXMLObject* last = nullptr;
    for (UInt bar : bars) last = WriteActivity(parent, activityId, bar);
    return last;
}

// Writes one topic and returns its "ap:SubTopics" element, not the topic itself, because that is
// where the next outline level is appended. A barId of 0 means name, notes and link only.
XML::CXMLObject* Exporter::WriteActivity(XML::CXMLObject* parent, Long activityId, Long barId) {
    const UInt activity = UInt(activityId), bar = UInt(barId);
    XML::CXMLObject* topic = Append(parent, "ap:Topic");
    XML::CXMLObject* subTopics = Append(topic, "ap:SubTopics");
    cStr name;
    m_db->getActivityName(activity, name);
    XML::CXMLObject* text = Append(topic, "ap:Text");
    Utils::SetAttributeCharacterData(text, "PlainText", name);
    Append(text, "ap:Font");
    cStr notes;
    m_db->getNotes(activity, notes);
    if (!notes.Str_Empty()) {
        // The notes are written twice: as plain preview text and as one XHTML paragraph.
        XML::CXMLObject* data = Append(Append(topic, "ap:NotesGroup"), "ap:NotesXhtmlData");
        Utils::SetAttributeCharacterData(data, "PreviewPlainText", notes);
        XML::CXMLObject* html = Append(data, "html");
        html->SetAttribute("xmlns", kXhtmlNS);
        std::string utf8;
        notes.Str_Get_UTF8string(utf8);
        Append(Append(html, "p"), "span")->SetText(utf8);
    }
    // The link is read only when field 700 really is a URL field in this document.
    if (dynamic_cast<cURLFld*>(m_db->DB_Fld(kActivitiesFile, 700))) {
        rValue value;
        m_db->DB_Get_Value(kActivitiesFile, kActivitiesFile, 700, activity, true, value);
        if (cURLObj* link = cURLFld::URLFld_GetObj(value)) {
            cStr display, address;
            link->URLObj_Get_DisplayNameStr(&display);
            link->URLObj_Get_AddressStr(&address);
            std::wstring url = WideOf(address);
            // An address without a scheme is completed with the http one; an empty address stays
            // empty.
            if (!url.empty() && !HasScheme(url)) url = L"http://" + url;
            XML::CXMLObject* hyperlink = Append(topic, "ap:Hyperlink");
            hyperlink->SetAttribute("HyperlinkSourceHandling", "urn:mindjet:CopySource");
            hyperlink->SetAttribute("HyperlinkType", "urn:mindjet:Unknown");
            hyperlink->SetAttribute("Name", WideOf(display));
            hyperlink->SetAttribute("Url", url);
        }
    }
    // What follows describes a bar, so a topic without one gets neither an id nor a task, and no
    // relationship can refer to it.
    if (!bar) return subTopics;
    cStr guid;
    m_db->getBarGUID(bar, guid);
    topic->SetAttribute("OId", Utils::EncodeGUID(guid));
    XML::CXMLObject* task = Append(topic, "ap:Task");
    rMoment start, finish;
    m_db->getRevisedStartMoment(bar, start);
    m_db->getRevisedFinishMoment(bar, finish);
    std::wstring date;
    Utils::BuildDateTime(start, date);
    task->SetAttribute("StartDate", date);
    Utils::BuildDateTime(finish, date);
    task->SetAttribute("DeadlineDate", date);
    Double percent = NilD;
    m_db->getPercentComplete(bar, percent);
    // Fractions are cut off, not rounded: 66.7 becomes 66. An unset percentage is written as 0.
    task->SetAttribute("TaskPercentage", Long(percent == NilD ? 0 : std::trunc(percent)));
    Double duration = NilD;
    m_db->getRevisedDuration(bar, duration);
    Long hours = 0;
    if (duration != NilD) {
        // Converted to minutes and then cut down to whole hours: 90 minutes give 1 and 45 minutes
        // give 0. An unset duration also stays 0.
        const Double minutes =
            m_db->getUnitsManager().getMinutesFromUnits(duration, m_db->getDurationUnits());
        hours = Long(std::trunc(minutes)) / 60;
    }
    task->SetAttribute("DurationHours", hours);
    cStr resources;
    m_db->getResourcesAssigned(bar, resources);
    if (!resources.Str_Empty()) task->SetAttribute("Resources", WideOf(resources));
    Double priority = NilD;
    m_db->getPriority(bar, priority);
    if (priority != NilD && priority > 0) {
        // Rounds half up and then limits to 1 through 9: 2.5 becomes 3, 0.3 becomes 1 and 12
        // becomes 9. Unset, zero and negative priorities write no attribute.
        const Long level = std::clamp<Long>(Long(std::floor(priority + 0.5)), 1, 9);
        task->SetAttribute("TaskPriority", "urn:mindjet:Prio" + std::to_string(level));
    }
    return subTopics;
}

// Goes through the successors of each exported bar, so a link is found from its predecessor's
// side. Without activities the element stays in the map, empty.
void Exporter::WriteRelationships(XML::CXMLObject* map) {
    XML::CXMLObject* relationships = Append(map, "ap:Relationships");
    if (m_activities.empty()) return;
    // A sorted copy serves the binary search below; m_activities itself must keep its view order.
    const std::vector<UInt> sorted = [&] {
        std::vector<UInt> v = m_activities;
        std::sort(v.begin(), v.end());
        return v;
    }();
    for (UInt activity : m_activities) {
        for (UInt predecessor : VisibleBars(activity)) {
            SuccessorsTable successors;
            m_db->getSuccessorsTable(predecessor, successors);
            for (Long i = 1; i <= successors.mNumLines; ++i) {
                const rSuccLinkTL line = successors.Line(i);
                const UInt successor = line.bar;
                if (!successor || m_db->VPlnDB_Bar_Hidden(successor)) continue;
                UInt owner = 0;
                m_db->getBarActivityID(successor, owner);
                // A link to an activity that the view does not list is dropped, as that activity
                // has no topic.
                if (!owner || !std::binary_search(sorted.begin(), sorted.end(), owner)) continue;
                XML::CXMLObject* relationship = Append(relationships, "ap:Relationship");
                XML::CXMLObject* custom = Append(relationship, "cor:Custom");
                custom->SetAttribute("Index", Long(0));
                custom->SetAttribute("Uri", kProjectAddInNS);
                custom->SetAttribute("cst1:DependencyType", LinkTypeText(line.link.type));
                // The prefix is declared on the element that uses it. XML does not care that the
                // attribute using it was set first.
                custom->SetAttribute("xmlns:cst1", kProjectAddInNS);
                // The index gives the direction: group 0 is the predecessor and group 1 the
                // successor, which is how the importer reads it back.
                const UInt ends[2] = {predecessor, successor};
                for (Long index = 0; index < 2; ++index) {
                    XML::CXMLObject* group = Append(relationship, "ap:ConnectionGroup");
                    group->SetAttribute("Index", index);
                    cStr guid;
                    m_db->getBarGUID(ends[index], guid);
                    Append(Append(group, "ap:Connection"), "ap:ObjectReference")
                        ->SetAttribute("OIdRef", Utils::EncodeGUID(guid));
                }
            }
        }
    }
}

}  // namespace MindManagerXML
