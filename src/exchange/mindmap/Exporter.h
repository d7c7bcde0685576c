// The mind-map writer: a schedule document as a ZIP file holding one "Document.xml" with an
// "ap:Map". The schedule view's outline becomes the topic tree under a fixed central topic;
// every visible, non-summary bar of an activity one topic with its task information; links
// between such bars relationships. The file is replaced only by a complete new archive.
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"

class cFileInfo;
class cVPlnDB;
namespace XML {
class CXMLObject;
}

namespace MindManagerXML {

class Exporter {
public:
    // Writes db (null: the current document) to file and releases file; false, with alert
    // 801/199 unless quiet, when the export failed. Without a file nothing is written.
    static bool Export(cVPlnDB* db, cFileInfo* file, bool quiet);

    Exporter(cVPlnDB* db, cFileInfo* file);
    virtual ~Exporter() = default;
    Exporter(const Exporter&) = delete;
    Exporter& operator=(const Exporter&) = delete;

    // Builds the map and, with a file, writes it; true on success.
    bool Go();
    const std::string& text() const { return m_text; }

    void WriteTopics(XML::CXMLObject* map);
    void WriteTopic(XML::CXMLObject* parent, Long& position, Long level);
    XML::CXMLObject* WriteTopic(XML::CXMLObject* parent, Long activityId);
    XML::CXMLObject* WriteActivity(XML::CXMLObject* parent, Long activityId, Long barId);
    void WriteRelationships(XML::CXMLObject* map);

private:
    std::vector<UInt> VisibleBars(UInt activity) const;

    cVPlnDB* m_db;
    cFileInfo* m_file;
    std::string m_text;
    std::vector<UInt> m_activities;
};

}  // namespace MindManagerXML
