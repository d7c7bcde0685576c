// Item scraps built byte by byte: a good one pastes; a damaged one (cut short anywhere, a count
// beyond what follows) and a forged one (counts that lie about the items, another version) is
// refused with alert (801, 30) and leaves the document exactly as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/app/cUApp.h"
#include "core/clip/IPasteboard.h"
#include "core/clip/UScrap.h"
#include "core/obj/cObj.h"
#include "core/stream/cScrapRWBf.h"
#include "core/undo/cCmnd.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/undo/cReLnkTbl.h"
#include "support/GanttFixture.h"
#include "support/RecordingRecalcEngines.h"
#include "support/ScriptedPrompts.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/clip/ScrapHeads.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

constexpr const char* kScrapBytesTest_Flavour = "application/x-vantrel-vpti";

struct ScrapBytesTest_Doc : GanttFixture {
    ScrapBytesTest_Doc() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        if (wUApp) wUApp->UApp_Set_ScrapType(9, FOUR_CC("VPTI"));
        UScrap::DeclareType(FOUR_CC("VPTI"), {kScrapBytesTest_Flavour});
        DISP_CurCmnd();
        abc = BuildABC();
        report->VPlnSRpt_Set_RecalcEngines(&engines);
    }
    ~ScrapBytesTest_Doc() {
        DISP_CurCmnd();
        if (report) report->VPlnSRpt_Set_RecalcEngines(nullptr);
    }
    // The highest record id of each item file and of resources: a paste that made nothing
    // leaves them.
    std::vector<UInt> Highest() const {
        std::vector<UInt> out;
        for (UInt file : {kBarsFile, kTextBlocksFile, kPicturesFile, kActivitiesFile, kResourcesFile})
            out.push_back(doc->DB_File(file)->File_Highest_RecID());
        return out;
    }
    // Bytes an object writer appends.
    template <class Fn>
    std::vector<char> Bytes(Fn write) {
        auto stream = ZOV::RetainPointer<cScrapRWBf>::Adopt(new cScrapRWBf);
        INIT_NEW_RWBf(stream.get(), 512, true, MachineType_Native);
        write(stream.get());
        return std::vector<char>(stream->RWBf_Data(), stream->RWBf_Data() + stream->RWBf_Length());
    }
    bool Paste(const std::vector<char>& scrap) {
        cMemPasteboard pb;
        pb.putFirstItemFlavour(kScrapBytesTest_Flavour, scrap.data(), Long(scrap.size()));
        return editor->SchedSRE_Paste_VPTI_Scrap(false, &pb);
    }

    ABC abc;
    cRecordingEngines engines;  // not scheduled: nothing is calculated
};

void ScrapBytesTest_Put16(std::vector<char>& b, Int v) {
    b.push_back(char(v & 0xFF));
    b.push_back(char((v >> 8) & 0xFF));
}
void ScrapBytesTest_Put32(std::vector<char>& b, Long v) {
    for (int k = 0; k < 4; ++k) b.push_back(char((ULong(v) >> (8 * k)) & 0xFF));
}
void ScrapBytesTest_Set16(std::vector<char>& b, size_t at, Int v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}
void ScrapBytesTest_Set32(std::vector<char>& b, size_t at, Long v) {
    for (int k = 0; k < 4; ++k) b[at + k] = char((ULong(v) >> (8 * k)) & 0xFF);
}

// The parts of a hand-built scrap of one text block and one bar, and where its counts sit.
struct ScrapBytesTest_Scrap {
    std::vector<char> bytes;
    size_t resourcesAt = 0;    // the resources block's Long count
    size_t barDataAt = 0;      // the bar's Long calendar id
    size_t assignCountAt = 0;  // the bar's Long assignment count
};

// Head written offset by offset: version 139, machine type 2, day number 9419, the rectangle,
// kind (1: a relink table follows), one bar and one other item.
ScrapBytesTest_Scrap ScrapBytesTest_Build(ScrapBytesTest_Doc& f, bool withRelink) {
    ScrapBytesTest_Scrap s;
    std::vector<char>& b = s.bytes;
    ScrapBytesTest_Put32(b, 0);
    ScrapBytesTest_Put32(b, 139);
    b.push_back(2);
    b.push_back(0);
    ScrapBytesTest_Put32(b, 9419);
    b.insert(b.end(), 14, 0);
    for (Int v : {Int(20), Int(300), Int(80), Int(500)})
        ScrapBytesTest_Put16(b, v);  // top, left, bottom, right
    ScrapBytesTest_Put16(b, withRelink ? 1 : 0);
    ScrapBytesTest_Put16(b, 1);
    ScrapBytesTest_Put16(b, 1);
    EXPECT_EQ(b.size(), size_t(rVPTIScrap::kSize));
    if (withRelink) {
        const std::vector<char> relink = f.Bytes([&](cScrapRWBf* st) {
            cReLnkTbl t(f.doc);
            t.ReLnkTbl_AddLink(kBarsFile, f.abc.barA, NilUI, false, false);
            APND_Obj(&t, st);
        });
        b.insert(b.end(), relink.begin(), relink.end());
    }
    s.resourcesAt = b.size();
    ScrapBytesTest_Put32(b, 0);
    const std::vector<char> text = f.Bytes(
        [&](cScrapRWBf* st) { f.editor->SchedSRE_Write_Scrap_Record(st, kTextBlocksFile, f.abc.textBlock); });
    b.insert(b.end(), text.begin(), text.end());
    ScrapBytesTest_Put16(b, 320);
    ScrapBytesTest_Put16(b, 30);
    ScrapBytesTest_Put16(b, Int(f.abc.textBlock));
    const std::vector<char> bar =
        f.Bytes([&](cScrapRWBf* st) { f.editor->SchedSRE_Write_Scrap_Record(st, kBarsFile, f.abc.barA); });
    b.insert(b.end(), bar.begin(), bar.end());
    ScrapBytesTest_Put16(b, 310);
    ScrapBytesTest_Put16(b, 40);
    ScrapBytesTest_Put16(b, Int(f.abc.barA));
    s.barDataAt = b.size();
    ScrapBytesTest_Put32(b, NilL);
    s.assignCountAt = b.size();
    ScrapBytesTest_Put32(b, 0);
    return s;
}

}  // namespace

TEST(ScrapBytesTest, AGoodScrapPastesOneBarAndOneTextBlock) {
    for (const bool withRelink : {false, true}) {
        SCOPED_TRACE(withRelink ? "with a relink table" : "without");
        ScrapBytesTest_Doc f;
        ScriptedPrompts prompts;
        const ScrapBytesTest_Scrap s = ScrapBytesTest_Build(f, withRelink);
        const std::vector<UInt> before = f.Highest();
        ASSERT_TRUE(f.Paste(s.bytes));
        EXPECT_TRUE(prompts.OkAlerts().empty());
        const std::vector<UInt> after = f.Highest();
        EXPECT_EQ(after[0], before[0] + 1) << "one bar";
        EXPECT_EQ(after[1], before[1] + 1) << "one text block";
        EXPECT_EQ(f.Selection().size(), 2u);
    }
}

// Cut short at every byte: nothing is made, the alert is shown once (no alert only for an
// empty clipboard entry, which holds no scrap at all).
TEST(ScrapBytesTest, AScrapCutShortAnywhereIsRefusedAndChangesNothing) {
    ScrapBytesTest_Doc f;
    const ScrapBytesTest_Scrap s = ScrapBytesTest_Build(f, true);
    const GanttRecords records = f.DocumentRecords();
    const std::vector<UInt> before = f.Highest();
    for (size_t n = 1; n < s.bytes.size(); ++n) {
        SCOPED_TRACE(testing::Message() << n << " of " << s.bytes.size() << " bytes");
        ScriptedPrompts prompts;
        const std::vector<char> cut(s.bytes.begin(), s.bytes.begin() + long(n));
        EXPECT_TRUE(f.Paste(cut));
        ASSERT_EQ(prompts.OkAlerts(), (std::vector<std::pair<Long, Long>>{{801, 30}}));
        ASSERT_EQ(f.Highest(), before);
        if (n % 211 == 0) {
            ASSERT_EQ(GanttFixture::RecordsDiff(records, f.DocumentRecords()), "");
        }
    }
    EXPECT_EQ(GanttFixture::RecordsDiff(records, f.DocumentRecords()), "");
}

// Counts beyond what the bytes hold, counts that lie about the kinds of the items, and other
// versions: each refused with the alert before anything is made.
TEST(ScrapBytesTest, DamagedAndForgedCountsAndVersionsAreRefused) {
    struct Case {
        const char* name;
        void (*damage)(ScrapBytesTest_Scrap&);
    } cases[] = {
        {"version 138", [](ScrapBytesTest_Scrap& s) { ScrapBytesTest_Set32(s.bytes, 4, 138); }},
        {"version 140", [](ScrapBytesTest_Scrap& s) { ScrapBytesTest_Set32(s.bytes, 4, 140); }},
        {"version swapped", [](ScrapBytesTest_Scrap& s) { ScrapBytesTest_Set32(s.bytes, 4, 0x8B000000); }},
        {"bars 30000",
         [](ScrapBytesTest_Scrap& s) { ScrapBytesTest_Set16(s.bytes, rVPTIScrap::kBarCountOffset, 30000); }},
        {"bars -1",
         [](ScrapBytesTest_Scrap& s) { ScrapBytesTest_Set16(s.bytes, rVPTIScrap::kBarCountOffset, -1); }},
        {"others 32767",
         [](ScrapBytesTest_Scrap& s) {
             ScrapBytesTest_Set16(s.bytes, rVPTIScrap::kOtherCountOffset, 32767);
         }},
        {"two bars, no other item",
         [](ScrapBytesTest_Scrap& s) {
             ScrapBytesTest_Set16(s.bytes, rVPTIScrap::kBarCountOffset, 2);
             ScrapBytesTest_Set16(s.bytes, rVPTIScrap::kOtherCountOffset, 0);
         }},
        {"no bar, two other items",
         [](ScrapBytesTest_Scrap& s) {
             ScrapBytesTest_Set16(s.bytes, rVPTIScrap::kBarCountOffset, 0);
             ScrapBytesTest_Set16(s.bytes, rVPTIScrap::kOtherCountOffset, 2);
         }},
        {"one item fewer than written",
         [](ScrapBytesTest_Scrap& s) { ScrapBytesTest_Set16(s.bytes, rVPTIScrap::kOtherCountOffset, 0); }},
        {"resources 2^31-1",
         [](ScrapBytesTest_Scrap& s) { ScrapBytesTest_Set32(s.bytes, s.resourcesAt, MaxL); }},
        {"resources -5", [](ScrapBytesTest_Scrap& s) { ScrapBytesTest_Set32(s.bytes, s.resourcesAt, -5); }},
        {"resources 1 (none follows)",
         [](ScrapBytesTest_Scrap& s) { ScrapBytesTest_Set32(s.bytes, s.resourcesAt, 1); }},
        {"assignments 10^9",
         [](ScrapBytesTest_Scrap& s) { ScrapBytesTest_Set32(s.bytes, s.assignCountAt, 1000000000); }},
        {"assignments 1 (none follows)",
         [](ScrapBytesTest_Scrap& s) { ScrapBytesTest_Set32(s.bytes, s.assignCountAt, 1); }},
        {"a calendar that is not there",
         [](ScrapBytesTest_Scrap& s) { ScrapBytesTest_Set32(s.bytes, s.barDataAt, 3); }},
        {"a relink table that is not one",
         [](ScrapBytesTest_Scrap& s) { ScrapBytesTest_Set16(s.bytes, rVPTIScrap::kSize + 4, 9999); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrapBytesTest_Doc f;
        ScriptedPrompts prompts;
        ScrapBytesTest_Scrap s = ScrapBytesTest_Build(f, true);
        c.damage(s);
        const GanttRecords records = f.DocumentRecords();
        const std::vector<UInt> before = f.Highest();
        EXPECT_TRUE(f.Paste(s.bytes));
        EXPECT_EQ(prompts.OkAlerts(), (std::vector<std::pair<Long, Long>>{{801, 30}}));
        EXPECT_EQ(f.Highest(), before);
        EXPECT_EQ(GanttFixture::RecordsDiff(records, f.DocumentRecords()), "");
        EXPECT_TRUE(f.Selection().empty() || f.Selection().size() == 0u);
    }
}

// A head that says nothing was copied pastes nothing and asks nothing.
TEST(ScrapBytesTest, AHeadWithNoItemsPastesNothingQuietly) {
    ScrapBytesTest_Doc f;
    ScriptedPrompts prompts;
    ScrapBytesTest_Scrap s = ScrapBytesTest_Build(f, false);
    ScrapBytesTest_Set16(s.bytes, rVPTIScrap::kBarCountOffset, 0);
    ScrapBytesTest_Set16(s.bytes, rVPTIScrap::kOtherCountOffset, 0);
    const std::vector<UInt> before = f.Highest();
    EXPECT_TRUE(f.Paste(s.bytes));
    EXPECT_TRUE(prompts.OkAlerts().empty());
    EXPECT_EQ(f.Highest(), before);
}
