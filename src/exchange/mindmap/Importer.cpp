/*
 * Reads a mind map into a schedule document. Both Import functions follow the same path: get a
 * document, ask for the options, prepare units and calendar, run an Importer over the XML root,
 * then refresh the views. The Importer walks the root in a fixed order, properties, defaults,
 * topics and relationships, and recalculates the schedule once at the end. Errors travel as thrown
 * strings or C strings and become false in Go or RunImporter. A document made for the import is
 * closed again when the import fails or is cancelled, while a given one stays open.
 */
#include "exchange/mindmap/Importer.h"

#include <exception>
#include <memory>

#include "core/app/IPromptHost.h"
#include "core/log/W_Bug.h"
#include "core/obj/cObj.h"
#include "core/platform/Toolbox.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLDocument.h"
#include "core/xml/CXMLObject.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "document/settings/cDocProperties.h"
#include "engine/links/rLink.h"
#include "exchange/IImportHost.h"
#include "exchange/mindmap/IMindMapOptionsHost.h"
#include "exchange/mindmap/Utils.h"
#include "storage/file/cFileInfo.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace MindManagerXML {

using Utils::Child;

namespace {

constexpr Int kMindMapFileKind = 15;
constexpr Int kMindMapDocumentKind = 4;
constexpr Int kOriginMindMap = 4;
// Passed to both views as their schedule unit, and again as the first argument when
// working-time-only display is switched off.
constexpr Int kImportTimelineUnit = 2;
constexpr Long kImportWorkUnits = 4;
constexpr Long kImportDurationUnits = 2;

bool IsMapRoot(XML::CXMLObject* root) {
    const std::string& tag = root->GetXMLTag();
    return tag == "ap:Map" || tag == "ap:MapTemplate";
}

// Sets calendar and units before the importer runs, for a given document as well as a new one.
// Either view model may be missing and is then skipped.
void PrepareDocument(cVPlnDB* db, const Importer::Options& options, bool madeHere) {
    Utils::SetWorkCalendar(db, options.workCalendarId);
    auto* schedule = dynamic_cast<cVPlnSRpt*>(db->VPlnDB_SchedViewModel());
    auto* resources = dynamic_cast<cVPlnSRpt*>(db->VPlnDB_RsrcViewModel());
    if (resources) resources->SRpt_Set_SchedUnits(kImportTimelineUnit);
    if (schedule) schedule->SRpt_Set_SchedUnits(kImportTimelineUnit);
    db->setWorkUnits(kImportWorkUnits);
    if (schedule) schedule->SRpt_Set_WrkTimeOnly(kImportTimelineUnit, false);
    db->setDurationUnits(kImportDurationUnits);
    // Only a document made for the import came from a mind map; one imported into keeps its own.
    if (madeHere) db->setSourceFormat(kOriginMindMap);
}

// Runs only after a successful import: shows a new document, marks it modified and refreshes both
// views.
void ShowAndFit(cVPlnDB* db, bool madeHere) {
    IImportHost& host = ImportHost();
    if (madeHere) host.showSchedule(db);
    db->DB_Flag_Mod(true, nullptr);
    auto* schedule = dynamic_cast<cVPlnSRpt*>(db->VPlnDB_SchedViewModel());
    auto* resources = dynamic_cast<cVPlnSRpt*>(db->VPlnDB_RsrcViewModel());
    if (schedule) schedule->SRpt_VDate();
    if (resources) resources->SRpt_VDate();
    if (schedule) schedule->VPlnSRpt_VDate_ColumnHeadings_For_Mod_DurUnits(Int(db->getDurationUnits()));
    if (resources) resources->VPlnSRpt_VDate_ColumnHeadings_For_Mod_WorkUnits(Int(db->getWorkUnits()));
    if (schedule) schedule->SRpt_VDate_All_SREs(1, 1);
    if (resources) resources->SRpt_VDate_All_SREs(1, 1);
    host.fitFrontEditors(db, host.fitColumnsAfterImport());
    // The layouts are set from the models last, after the columns were fitted above.
    for (cVPlnSRpt* model : {schedule, resources})
        if (model && model->VPlnSRpt_LayoutTbl())
            model->VPlnSRpt_LayoutTbl()->VPlnLayoutTbl_Set_Layout_From_SRpt(model,
                                                                            model->VPlnSRpt_CurLayoutID());
}

// Closes a document the import made and makes the one current before current again.
void Discard(cVPlnDB* db, cDB* previous) {
    // After the close the db pointer must not be used again; the test below only compares its
    // address. With no previous document, none is made current here.
    if (!wDBMgr) return;
    wDBMgr->DBMgr_Close_DB(db);
    if (previous && previous != db) wDBMgr->DBMgr_Set_CurDB(previous);
}

std::string PathOf(cFileInfo* file) {
    cStr path;
    file->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
    std::string utf8;
    path.Str_Get_UTF8string(utf8);
    return utf8;
}

// Runs the importer over the root; the failure (any exception) is logged and false.
bool RunImporter(const Importer::Options& options, cVPlnDB* db, XML::CXMLObject* root) {
    // The constructor belongs inside the try, because it throws C strings for a null or wrong
    // root. Go handles std::string itself and lets everything else through to these handlers.
    try {
        Importer importer(options, db, root);
        return importer.Go();
    } catch (const std::string& text) {
        W_Bug_Str("MindManagerXML::Importer", text.c_str());
    } catch (const char* text) {
        W_Bug_Str("MindManagerXML::Importer", text ? text : "");
    } catch (const std::exception& e) {
        W_Bug_Str("MindManagerXML::Importer", e.what());
    } catch (...) {}
    return false;
}

}  // namespace

// The result is emptied first, so a failed read does not leave the caller with text from an
// earlier one.
bool Importer::extractMindManagerXMLFile(cFileInfo* file, std::string& xml) {
    xml.clear();
    if (!file) return false;
    std::string failure;
    if (Utils::ReadDocumentEntry(PathOf(file), xml, failure)) return true;
    W_Bug_Str("Importer::extractMindManagerXMLFile", failure.c_str());
    return false;
}

cVPlnDB* Importer::Import(cFileInfo* file, cVPlnDB* db, bool quiet) {
    if (!file) {
        file = ImportHost().chooseFile(kMindMapFileKind);
        if (!file) return nullptr;
    }
    // From here on the file is released on every return, whether it was passed in or chosen in the
    // dialog.
    std::unique_ptr<cFileInfo, void (*)(cFileInfo*)> release(file, [](cFileInfo* f) { DISP_Obj(f); });
    // Remembered before a new document is made, so that Discard can make it current again.
    cDB* previous = wDBMgr ? wDBMgr->DBMgr_CurDB() : nullptr;
    const bool madeHere = db == nullptr;
    if (madeHere) {
        db = ImportHost().newSchedule(cStr(817, 20, cStr::kXMLStrings), kMindMapDocumentKind);
        if (!db) return nullptr;
    }
    // Common end for failures: beep and alert unless quiet, then close the document if it was made
    // here. A document passed in is never closed.
    auto fail = [&]() -> cVPlnDB* {
        if (!quiet) {
            Sys_Beep();
            PromptHost().SHOW_OK_ALERT(0, 801, 198);
        }
        if (madeHere) Discard(db, previous);
        return nullptr;
    };
    std::string bytes;
    // The archive is read before the options are asked, so an unreadable file fails without
    // showing the user a dialog.
    if (!extractMindManagerXMLFile(file, bytes)) return fail();
    Options options;
    if (!MindMapOptionsHost().showOptions(db, options, madeHere ? 1 : 2)) {
        // Cancelled: nothing is imported.
        if (madeHere) Discard(db, previous);
        return nullptr;
    }
    // Comes after the options dialog, so cancelling leaves the units and calendar of a given
    // document as they were.
    PrepareDocument(db, options, madeHere);
    bool ok = false;
    {
        // The root is used only inside this scope, while the XML document it was read from still
        // exists. A null root needs no test here: the Importer constructor throws and RunImporter
        // returns false.
        XML::CXMLDocument document;
        XML::CXMLObject* root = document.ReadXMLStream(bytes.data(), (unsigned long)bytes.size());
        ok = RunImporter(options, db, root);
    }
    if (!ok) return fail();
    ShowAndFit(db, madeHere);
    return db;
}

// Imports an already parsed map, always into a new document. A null or wrong root throws to the
// caller before any document is made; later failures return null.
cVPlnDB* Importer::Import(XML::CXMLObject* root, bool quiet) {
    if (!root) throw "Importer::Import: xml is NULL";
    if (!IsMapRoot(root)) throw "Importer::Importer: incorrect root node";
    cDB* previous = wDBMgr ? wDBMgr->DBMgr_CurDB() : nullptr;
    cVPlnDB* db = ImportHost().newSchedule(cStr(817, 20, cStr::kXMLStrings), kMindMapDocumentKind);
    if (!db) return nullptr;
    Options options;
    if (!MindMapOptionsHost().showOptions(db, options, 1)) {
        Discard(db, previous);
        return nullptr;
    }
    PrepareDocument(db, options, true);
    if (!RunImporter(options, db, root)) {
        if (!quiet) PromptHost().SHOW_OK_ALERT(0, 801, 198);
        Discard(db, previous);
        return nullptr;
    }
    ShowAndFit(db, true);
    return db;
}

// Throws C strings for unusable arguments, so an existing Importer has a document and a root with
// a map tag. A document without a milestone style gives NilUI, which is stored as 0.
Importer::Importer(const Options& options, cVPlnDB* db, XML::CXMLObject* root)
    : m_db(db), m_options(options), m_xml(root) {
    if (!db) throw "Importer::Importer: db is NULL";
    if (!root) throw "Importer::Importer: m_xml is NULL";
    if (!IsMapRoot(root)) throw "Importer::Importer: incorrect root node";
    const UInt style = db->VPlnDB_Get_First_MilestoneStyleID();
    m_milestoneStyleId = style == NilUI ? 0 : style;
}

cVPlnSRpt* Importer::scheduleModel() const { return dynamic_cast<cVPlnSRpt*>(m_db->VPlnDB_SchedViewModel()); }

// Any type other than Callout and Floating gets the main table. Entry 0 holds level 1.
const std::vector<Importer::TopicDefaultsInfo>& Importer::defaults(TopicType type) const {
    return type == Callout ? m_calloutDefaults : type == Floating ? m_floatingDefaults : m_mainDefaults;
}

// Summaries are suspended while the steps below change the document, and everything is calculated
// once afterwards. A std::string error ends the remaining steps but still reaches that calculation
// and returns false; any other exception closes the meter and goes on to the caller.
bool Importer::Go() {
    cVPlnSRpt* schedule = scheduleModel();
    if (schedule) schedule->SRpt_Set_Summariess_Suspend(true, false, false);
    IImportHost& host = ImportHost();
    host.meterOpen(813, 16, 2);
    bool ok = true;
    try {
        host.meterSet(0);
        ProcessDocumentProperties(m_xml);
        host.meterSet(1);
        ProcessDefaults(m_xml);
        host.meterSet(2);
        ProcessTopics(m_xml);
        host.meterSet(3);
        // Must follow the topics, because relationships are resolved through the bars recorded in
        // m_tasks.
        ProcessRelationships(m_xml);
        host.meterSet(4);
    } catch (const std::string& text) {
        W_Bug_Str("Importer::Go()", text.c_str());
        ok = false;
    } catch (...) {
        host.meterClose();
        throw;
    }
    host.meterClose();
    if (schedule) {
        schedule->SRpt_Set_Summariess_Suspend(false, false, false);
        // The schedule is calculated first, since the summaries and the critical path depend on
        // its dates.
        schedule->calculateSchedule();
        schedule->calculateSummaryBars(true);
        schedule->calculateCriticalPath();
        schedule->calculateColumnSummaries();
        schedule->calculateGraphSummaries();
    }
    return ok;
}

// Without an "ap:DocumentGroup" the properties stay untouched. With one, all the listed properties
// are set.
void Importer::ProcessDocumentProperties(XML::CXMLObject* root) {
    XML::CXMLObject* group = Child(root, "ap:DocumentGroup");
    cDocProperties* properties = m_db->getDocProperties();
    if (!group || !properties) return;
    struct Entry {
        const char* element;
        const char* attribute;
        Int property;
    };
    static const Entry kEntries[] = {
        {"ap:Author", "UserName", cDocProperties::kAuthor},
        {"ap:Manager", "UserName", cDocProperties::kManager},
        {"ap:Category", "Name", cDocProperties::kCategory},
        {"ap:Description", "Comments", cDocProperties::kComments},
        {"ap:Description", "Subject", cDocProperties::kSubject},
        {"ap:Keywords", "Keywords", cDocProperties::kKeywords},
        {"ap:CreatorCompany", "Name", cDocProperties::kCompany},
    };
    for (const Entry& e : kEntries) {
        // Starts empty for each entry, so one property's text cannot slip into the next when an
        // element is absent.
        std::wstring text;
        if (XML::CXMLObject* element = Child(group, e.element)) element->GetAttribute(e.attribute, text);
        properties->DocProperties_Set_Text(e.property, text);
    }
    m_db->VPlnDB_SyncDocProperties();
}

void Importer::ReadFont(XML::CXMLObject* element, FontInfo& font) {
    XML::CXMLObject* node = Child(element, "ap:Font");
    if (!node) return;
    // Only "true", "1", "false" and "0" change the field. A missing attribute or any other word
    // keeps the value the caller had in font.
    auto flag = [&](const char* name, bool& field) {
        std::string text;
        if (!node->GetAttribute(name, text)) return;
        if (text == "true" || text == "1")
            field = true;
        else if (text == "false" || text == "0")
            field = false;
    };
    flag("Bold", font.bold);
    flag("Italic", font.italic);
    flag("Underline", font.underline);
    Long size = 0;
    if (node->GetAttribute("Size", size)) font.size = size;
}

// Collects default texts and fonts by outline level into three tables, for main, callout and
// floating topics. Groups without an "ap:DefaultText" or with an unknown tag are ignored.
void Importer::ProcessDefaults(XML::CXMLObject* root) {
    XML::CXMLObject* styles = Child(root, "ap:StyleGroup");
    if (!styles) return;
    for (XML::CXMLObject* group : styles->GetObjects()) {
        XML::CXMLObject* defaultText = Child(group, "ap:DefaultText");
        if (!defaultText) continue;
        TopicDefaultsInfo info;
        defaultText->GetAttribute("PlainText", info.text);
        ReadFont(group, info.font);
        // A group without a Level attribute describes level 1. A given Level counts from the
        // subtopics, so Level 0 becomes 2 and Level 3 becomes 5.
        Long level = 1;
        std::string levelText;
        if (group->GetAttribute("Level", levelText)) {
            Long given = 0;
            group->GetAttribute("Level", given);
            // Deeper than the outline allows, or past what Level + 2 can hold: skipped.
            if (given > kMaxDefaultsLevel - 2) continue;
            level = given + 2;
        }
        // A negative Level can end below 1, for example -2 becomes 0, and would give an index
        // before the start of the table.
        if (level < 1) continue;
        info.level = level;
        const std::string& tag = group->GetXMLTag();
        std::vector<TopicDefaultsInfo>* table = nullptr;
        bool extra = false;
        if (tag == "ap:RootTopicDefaultsGroup" || tag == "ap:RootSubTopicDefaultsGroup") {
            table = &m_mainDefaults;
        } else if (tag == "ap:CalloutTopicDefaultsGroup" || tag == "ap:CalloutSubTopicDefaultsGroup") {
            table = &m_calloutDefaults;
            extra = true;
        } else if (tag == "ap:LabelTopicDefaultsGroup" || tag == "ap:LabelSubTopicDefaultsGroup") {
            table = &m_floatingDefaults;
            extra = true;
        }
        if (!table) continue;
        // Grows the table only when it is too short, filling gaps with default entries. For level
        // 2 the main table gets 2 entries and the other two tables 3; the group then goes to index
        // 1.
        if (Long(table->size()) < level) table->resize(std::size_t(level + (extra ? 1 : 0)));
        (*table)[std::size_t(level - 1)] = info;
    }
}

void Importer::ProcessRelationships(XML::CXMLObject* root) {
    XML::CXMLObject* relationships = Child(root, "ap:Relationships");
    if (!relationships) return;
    for (XML::CXMLObject* relationship : relationships->GetObjects()) ProcessRelationship(relationship);
}

// Collects both ends and the link type in whatever order the children come, and only then adds the
// link. A child with another tag than "ap:Relationship" throws a C string, which ends the whole
// import.
void Importer::ProcessRelationship(XML::CXMLObject* relationship) {
    if (!relationship || relationship->GetXMLTag() != "ap:Relationship")
        throw "Importer::ProcessRelationship: relationship node is null";
    std::wstring from, to;
    // Stays in force when there is no dependency type or it is none of the words compared below,
    // "FinishToStart" included.
    Int type = kLink_FinishToStart;
    for (XML::CXMLObject* child : relationship->GetObjects()) {
        const std::string& tag = child->GetXMLTag();
        if (tag == "ap:ConnectionGroup") {
            // Index 0 names the predecessor and 1 the successor. Groups without an index, with
            // another index or without a reference id are passed over.
            Long index = -1;
            if (!child->GetAttribute("Index", index)) continue;
            XML::CXMLObject* reference = Child(Child(child, "ap:Connection"), "ap:ObjectReference");
            std::wstring id;
            if (!reference || !reference->GetAttribute("OIdRef", id) || id.empty()) continue;
            if (index == 0)
                from = id;
            else if (index == 1)
                to = id;
        } else if (tag == "cor:Custom") {
            std::string dependency;
            if (!child->GetAttribute("cst1:DependencyType", dependency)) continue;
            if (dependency == "FinishToFinish")
                type = kLink_FinishToFinish;
            else if (dependency == "StartToStart")
                type = kLink_StartToStart;
            else if (dependency == "StartToFinish")
                type = kLink_StartToFinish;
        }
    }
    // A relationship with a missing end, or with an end that is no imported task, is dropped
    // quietly and the import goes on.
    if (from.empty() || to.empty()) return;
    const auto a = m_tasks.find(from), b = m_tasks.find(to);
    if (a == m_tasks.end() || b == m_tasks.end()) return;
    const UInt predecessor = UInt(a->second.barId), successor = UInt(b->second.barId);
    if (!predecessor || !successor) return;
    // Links are made only between ordinary bars. A topic whose bar has become a summary bar
    // therefore loses its relationships.
    if (m_db->isSummaryBar(predecessor) || m_db->isSummaryBar(successor)) return;
    cVPlnSRpt* schedule = scheduleModel();
    if (!schedule) return;
    schedule->addLink(predecessor, successor, type, 0, kLagCal_Default);
    m_db->setConstraintType(successor, 1);
}

}  // namespace MindManagerXML
