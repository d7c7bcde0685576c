// The program's own sample Project XML file imports without an alert, and the engine schedules
// each of its tasks at the dates the file holds (its links of every type with lags, and the
// calendar's away day, decide them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLDocument.h"
#include "core/xml/CXMLObject.h"
#include "core/xml/XMLStringUtilities.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/cWrkCal.h"
#include "exchange/projectxml/ImportXML.h"
#include "exchange/projectxml/Importer.h"
#include "storage/file/cFileInfo.h"
#include "support/WorkingInstant.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

// Answers the import's prompts without a user. Both kinds of alert go into one list as
// (collection, item); the other two prompts get a fixed answer and leave no trace in it.
class SamplePrompts : public IPromptHost {
public:
    std::vector<std::pair<Long, Long>> alerts;
    void SHOW_OK_ALERT(Long, Long collection, Long item) override { alerts.emplace_back(collection, item); }
    bool SHOW_CAN_ALERT(Long collection, Long item, Long) override {
        alerts.emplace_back(collection, item);
        return false;
    }
    Int QwikBox_SHOW_Variable(const cStr&, const cStr&, Int, Int) override { return 1; }
    bool QwikTips_Show(Long) override { return true; }
};

// A null node, or one without the tag, gives the empty text. A task that has no Summary element is
// therefore treated like one that is not a summary.
std::string SampleChildText(XML::CXMLObject* node, const char* tag) {
    XML::CXMLObject* child = node ? node->FindEmbeddedChild(std::string(tag), false) : nullptr;
    return child ? child->GetText() : std::string();
}

using testsupport::SameWorkingInstant;

TEST(ProjectXMLSampleFile, ImportsWithoutAlertAtTheDatesOfTheFile) {
    const std::string path = std::string(VANTREL_SOURCE_DIR) + "/samples/office-move.xml";
    SamplePrompts prompts;
    PromptHost_Set(&prompts);
    cStr p(path.c_str());
    cVPlnDB* doc = ImportXML::Import(new cFileInfo(0, 0, &p), false);
    // The prompts object is a local of this test, so the host lets go of it straight after the
    // import, before the first ASSERT that could return early.
    PromptHost_Set(nullptr);
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(prompts.alerts.empty());
    EXPECT_EQ(doc->getSourceFormat(), 1);

    XML::CXMLDocument xml;
    // The file is read a second time as bare XML, so that the expected dates come from its own
    // text and not from the document under test.
    XML::CXMLObject* root = xml.ReadXMLStream(path.c_str());
    ASSERT_NE(root, nullptr);
    auto* schedule = dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_SchedViewModel());
    ASSERT_NE(schedule, nullptr);
    Long line = 0, bars = 0;
    for (XML::CXMLObject* t : root->FindEmbeddedChild(std::string("Tasks"), false)->GetObjects()) {
        if (XML::StringUtilities::LongFromString(SampleChildText(t, "UID")) == 0) continue;
        ++line;
        // A summary task still takes up a line of the schedule, so it is counted before it is
        // skipped; otherwise later tasks would be looked up on the wrong line.
        if (SampleChildText(t, "Summary") == "1") continue;
        SCOPED_TRACE(SampleChildText(t, "Name"));
        const UInt bar = doc->VPlnDB_Activity_VisBar_RecID(schedule->SRpt_RecDisTbl_RecID(line), 1);
        ASSERT_TRUE(bar != 0 && bar != NilUI);
        ++bars;
        rMoment start, finish;
        doc->getEarlyStartMoment(bar, start);
        doc->getEarlyFinishMoment(bar, finish);
        const cWrkCal* calendar = doc->getWorkCalendar(Long(bar));
        EXPECT_TRUE(SameWorkingInstant(calendar,
                                       ProjectXML::ImportText::MomentOf(SampleChildText(t, "Start")), start))
            << SampleChildText(t, "Start") << " got " << start.day << "/" << start.minute;
        EXPECT_TRUE(SameWorkingInstant(
            calendar, ProjectXML::ImportText::MomentOf(SampleChildText(t, "Finish")), finish))
            << SampleChildText(t, "Finish") << " got " << finish.day << "/" << finish.minute;
    }
    // Nothing was lost or added on the way in. The fixed count below shows that the loop really
    // compared bars.
    EXPECT_EQ(schedule->SRpt_RecDisTbl_NumLines(), line);
    EXPECT_EQ(bars, 30);
    wDBMgr->DBMgr_Close_DB(doc);
}

}  // namespace
