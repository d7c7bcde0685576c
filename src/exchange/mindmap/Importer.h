// The mind-map reader: a map (".mmap") or map template (".mmat") becomes a schedule document.
// The central topic names the document; every other imported topic becomes an activity with one
// bar at its outline level, task information becomes bar values, relationships become links and
// the map's document group becomes the document properties. The import always runs its options
// dialog first; a failure shows one alert and closes a document the import made.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/cTypes.h"

class cFileInfo;
class cStr;
class cVPlnDB;
class cVPlnSRpt;
class LRBfWrapper;
namespace XML {
class CXMLObject;
}

namespace MindManagerXML {

class Importer {
public:
    struct Options {
        bool summarizeParents = true;
        Long workCalendarId = NilL;
    };
    enum TopicType : Int { Main = 0, Callout = 1, Floating = 2 };
    struct FontInfo {
        bool bold = false;
        bool italic = false;
        bool underline = false;
        Long size = 10;
    };
    struct TopicDefaultsInfo {
        Long level = 0;
        std::wstring text;
        FontInfo font;
    };
    struct TaskInfo {
        Long line = 0;
        Long activityId = 0;
        Long barId = 0;
    };

    // The deepest topic nesting read; a deeper map fails.
    static constexpr Long kMaxTopicDepth = 1000;
    // A style-group "Level" past this (the outline's own limit) is skipped.
    static constexpr Long kMaxDefaultsLevel = 255;

    // Imports the file (null: the open panel asks) into db, or into a new document when db is
    // null. Quiet keeps the failure alert back. The document, or null; releases file.
    static cVPlnDB* Import(cFileInfo* file, cVPlnDB* db, bool quiet);
    static cVPlnDB* Open(cFileInfo* file, cVPlnDB* db, bool quiet) { return Import(file, db, quiet); }
    // An already parsed "ap:Map" or "ap:MapTemplate" into a new document. Throws a C string for
    // a null root or another tag, before anything is made.
    static cVPlnDB* Import(XML::CXMLObject* root, bool quiet);
    static bool extractMindManagerXMLFile(cFileInfo* file, std::string& xml);

    Importer(const Options& options, cVPlnDB* db, XML::CXMLObject* root);
    virtual ~Importer() = default;
    Importer(const Importer&) = delete;
    Importer& operator=(const Importer&) = delete;

    bool Go();

    void ProcessDocumentProperties(XML::CXMLObject* root);
    void ProcessDefaults(XML::CXMLObject* root);
    void ProcessTopics(XML::CXMLObject* root);
    void ProcessRelationships(XML::CXMLObject* root);
    void ProcessRelationship(XML::CXMLObject* relationship);
    static void ReadFont(XML::CXMLObject* element, FontInfo& font);

    const std::map<std::wstring, TaskInfo>& tasks() const { return m_tasks; }
    const std::vector<TopicDefaultsInfo>& defaults(TopicType type) const;
    UInt milestoneStyleId() const { return m_milestoneStyleId; }

private:
    cVPlnSRpt* scheduleModel() const;
    void ProcessTopic(XML::CXMLObject* topic, TopicType type, Long level, std::wstring inheritedResources,
                      bool parentComplete, Long depth);
    static bool TopicIsHidden(XML::CXMLObject* topic);
    void GetTaskName(XML::CXMLObject* topic, TopicType type, Long level, cStr& out);
    void getTaskInfoDefault(TopicType type, Long level, TopicDefaultsInfo& out);
    void EnterTaskName(XML::CXMLObject* topic, TopicType type, Long level, LRBfWrapper& rows, bool& entered);
    void EnterHyperlink(XML::CXMLObject* topic, LRBfWrapper& rows, bool& entered);
    void EnterNotes(XML::CXMLObject* topic, LRBfWrapper& rows, bool& entered);
    void EnterPercentComplete(XML::CXMLObject* task, LRBfWrapper& rows, bool& entered);
    void EnterDuration(XML::CXMLObject* task, LRBfWrapper& rows, bool& entered);
    void EnterStartFinishDates(XML::CXMLObject* task, LRBfWrapper& rows, bool& entered);
    void EnterPriority(XML::CXMLObject* task, LRBfWrapper& rows, bool& entered);
    static void GetResources(XML::CXMLObject* task, std::wstring& out);
    void AssignResources(std::wstring resources, Long barId);
    void ModifyParentBars(Long& barId, Long activityId, Long line);
    void ProcessFloatingTopics(XML::CXMLObject* topic, Long level, const std::wstring& resources,
                               std::wstring& text, bool complete, Long depth);
    static void ProcessFloatingTopic(XML::CXMLObject* topic, std::wstring& text);

    cVPlnDB* m_db;
    Options m_options;
    UInt m_milestoneStyleId = 0;
    XML::CXMLObject* m_xml;
    std::map<std::wstring, TaskInfo> m_tasks;
    std::vector<TopicDefaultsInfo> m_mainDefaults, m_calloutDefaults, m_floatingDefaults;
    // Of the bar row being filled: its percent complete and revised duration as entered so far.
    Double m_rowPercent = 0;
    Double m_rowDuration = 0;
    // Whether the last ProcessTopic kept its topic (and so reached its floating topics).
    bool m_lastTopicReached = false;
};

}  // namespace MindManagerXML
