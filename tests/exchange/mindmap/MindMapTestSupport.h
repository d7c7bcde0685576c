// Hand-written mind maps for the reader's and writer's tests: a map's XML around a body, zipped
// into a temporary file, and an import that records its alerts and chosen options.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/cTypes.h"
#include "exchange/mindmap/IMindMapOptionsHost.h"

class cFileInfo;
class cVPlnDB;

namespace mindmaptest {

// A map: root "ap:Map" with the application namespace, then the body.
std::string Map(const std::string& body, const char* root = "ap:Map");
// A central topic "Plan" holding the given subtopics.
std::string Central(const std::string& subTopics, const std::string& extra = "");
// A topic with text, optional extra children and subtopics; an OId when given.
std::string Topic(const std::string& text, const std::string& extra = "", const std::string& subTopics = "",
                  const std::string& oid = "");
// A temporary path of that name, removed by the fixture's caller.
std::string TempPath(const std::string& name);
// A new file information for the path.
cFileInfo* FileOf(const std::string& path);
// Zips xml as "Document.xml" at path; false when it could not be written.
bool WriteMap(const std::string& path, const std::string& xml);

class RecordingPrompts : public IPromptHost {
public:
    std::vector<std::pair<Long, Long>> alerts;
    void SHOW_OK_ALERT(Long, Long collection, Long item) override { alerts.emplace_back(collection, item); }
    bool SHOW_CAN_ALERT(Long, Long, Long) override { return false; }
    Int QwikBox_SHOW_Variable(const cStr&, const cStr&, Int, Int) override { return 1; }
    bool QwikTips_Show(Long) override { return true; }
};

// Options as the dialog would leave them, or a cancel.
class ScriptedOptions : public IMindMapOptionsHost {
public:
    bool summarizeParents = true;
    bool cancel = false;
    Int lastMode = 0;
    bool showOptions(cVPlnDB* db, MindManagerXML::Importer::Options& options, Int mode) override;
};

// One activity of the schedule view, in display order.
struct Row {
    std::string name;
    Int level = 0;
    UInt activity = 0;
    std::vector<UInt> bars;       // visible bars of its own
    std::vector<UInt> summaries;  // its summary bars
};
std::vector<Row> Rows(cVPlnDB* db);

}  // namespace mindmaptest
