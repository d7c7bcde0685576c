// The Gantt view's item clipboard: what a copy of bars and a text block puts on the clipboard
// (the item scrap's head, a picture of the items, the block's text), and what its paste makes in
// another document: new records with new GUIDs, durations through minutes, links among the
// pasted bars only, resources and calendars matched by name, and undo of the paste.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ClipboardTestSupport.h"
#include "core/app/cUApp.h"
#include "core/clip/IPasteboard.h"
#include "core/clip/UScrap.h"
#include "core/date/rMoment.h"
#include "core/stream/cScrapRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/buffer/cLRBf.h"
#include "database/file/cFileObj.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/links/rLink.h"
#include "engine/units/UnitsManager.h"
#include "graphics/image/cQuartzImage.h"
#include "support/GanttFixture.h"
#include "support/RecordingRecalcEngines.h"
#include "support/ScriptedPrompts.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/clip/ScrapHeads.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

std::string ItemScrapTest_Utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// The clipboard kinds the program registers at start-up, on the tests' application object.
void ItemScrapTest_RegisterKinds() {
    if (wUApp) {
        wUApp->UApp_Set_ScrapType(2, FOUR_CC("utxt"));
        wUApp->UApp_Set_ScrapType(9, FOUR_CC("VPTI"));
    }
    UScrap::DeclareType(FOUR_CC("VPTI"), {"application/x-vantrel-vpti"});
}

struct ItemScrapTest_Doc : GanttFixture {
    explicit ItemScrapTest_Doc(Long durationUnit)
        : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        ItemScrapTest_RegisterKinds();
        DISP_CurCmnd();
        doc->setDurationUnits(durationUnit);
        abc = BuildABC();
        report->VPlnSRpt_Set_RecalcEngines(&engines);
    }
    ~ItemScrapTest_Doc() {
        DISP_CurCmnd();
        if (report) report->VPlnSRpt_Set_RecalcEngines(nullptr);
    }

    UInt AddResource(const char* name) { return ClipboardTest_AddResource(doc, name); }
    cStr Name(UInt resource) const {
        cStr s;
        doc->DB_Cpy_ValueStr(kResourcesFile, kResourcesFile, 2, resource, nullptr, &s);
        return s;
    }
    int CountNamed(const char* name) const { return ClipboardTest_CountResourcesNamed(doc, name); }
    std::wstring Guid(UInt file, UInt field, UInt id) const {
        cStr s;
        doc->DB_Cpy_ValueStr(file, file, field, id, nullptr, &s);
        std::wstring w;
        s.Str_Get(w);
        return w;
    }
    std::vector<UInt> Successors(UInt bar) const { return ClipboardTest_Successors(doc, bar); }
    rMoment Moment(UInt file, UInt dayField, UInt minuteField, UInt id) const {
        return rMoment{doc->DB_Get_Long(file, file, dayField, id),
                       doc->DB_Get_Int(file, file, minuteField, id)};
    }
    void SelectItems(const std::vector<std::pair<UInt, UInt>>& items) {
        editor->SRE_Clear_Selection();
        for (auto [file, id] : items) {
            Long line = 0, top = 0;
            if (file == kBarsFile)
                EXPECT_TRUE(editor->SchedSRE_Get_Bar_LineNum_RTop32(id, &line, &top));
            else
                EXPECT_TRUE(editor->SchedSRE_Get_Item_LineNum_RTop32(file, id, &line, &top));
            Select(8, Item_SelTL(line, file, id));
        }
    }
    // Each pasted (selected) item is one of the visible items of its line's activity, and the
    // three rows are all there are: none was made anew.
    void ExpectPastedOnExistingRows() const {
        for (const rSelTL& l : Selection()) {
            SCOPED_TRACE(testing::Message() << l.a << "/" << l.b);
            const UInt activity = report->SRpt_RecDisTbl_RecID(l.line);
            ASSERT_NE(activity, 0);
            EXPECT_NE(doc->VPlnDB_Activity_VisItem_ItemNum(activity, Int(l.a), l.b), 0);
        }
        EXPECT_EQ(report->SRpt_RecDisTbl_NumLines(), 3);
    }
    // The selection after a paste: the new items, file by file.
    std::vector<UInt> Selected(UInt file) const {
        std::vector<UInt> out;
        for (const rSelTL& l : Selection())
            if (l.a == file) out.push_back(l.b);
        return out;
    }

    ABC abc;
    // The fixture's documents are not scheduled: the recalculations are only recorded.
    cRecordingEngines engines{false};
};

std::vector<char> ItemScrapTest_Flavour(const char* identifier) {
    IPasteboard* pb = UScrap::SystemPasteboard();
    std::vector<char> out;
    for (Long item = 1; item <= pb->itemCount(); ++item)
        for (const std::string& f : pb->itemFlavours(item))
            if (UScrap::ConformsTo(f, identifier) && pb->copyFlavourData(item, f, out)) return out;
    return {};
}

std::filesystem::path ItemScrapTest_OutDir() {
    std::filesystem::path dir = std::filesystem::current_path() / "views-drawings";
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

// Two bars and a text block: a head with two bars and one other item after a relink table, a
// PNG of the three at the size of their enclosing rectangle, and the block's text; a summary
// bar in the selection is neither written nor counted.
TEST(ItemScrapTest, CopyOfTwoBarsAndATextBlockPutsTheScrapThePictureAndTheText) {
    ItemScrapTest_Doc f(UnitsManager::kWorkDays);
    UInt summary = 0;
    {
        // A bar of its own, made a summary bar: the copy leaves it out.
        summary = f.AddActivityWithBar(3, 4);
        auto row = ZOV::RetainPointer<cSRptLRBf>::Adopt(f.report->SRpt_Build_LRBf(kBarsFile));
        f.report->SRpt_Load_LRBf(row.get(), f.LineOf(f.doc->DB_Get_UInt(kBarsFile, kBarsFile, 4, summary)),
                                 summary);
        static_cast<cSchedLRBf*>(row.get())->setSummaryBar(true);
        ASSERT_EQ(row->LRBf_Enter_Records(), 0);
        ASSERT_TRUE(f.doc->isSummaryBar(summary));
        f.editor->SRE_VDate(false, false);
    }
    f.SelectItems({{kBarsFile, f.abc.barA},
                   {kBarsFile, summary},
                   {kTextBlocksFile, f.abc.textBlock},
                   {kBarsFile, f.abc.barB}});
    const Rect encl = f.editor->SchedSRE_Sel_Item_Encl_Rect();
    ASSERT_GT(encl.right, encl.left);
    UScrap::ClearData(nullptr);
    f.editor->SchedSRE_Copy_Sel_Items();

    const std::vector<char> scrap = ItemScrapTest_Flavour("application/x-vantrel-vpti");
    rVPTIScrap head;
    ASSERT_TRUE(VPTIScrap_Read(scrap.data(), Long(scrap.size()), head));
    EXPECT_EQ(head.version, 139);
    EXPECT_EQ(head.machineType, 2);
    EXPECT_EQ(head.dayNumber, 9419);
    EXPECT_EQ(head.kind, 1);
    EXPECT_EQ(head.bars, 2);
    EXPECT_EQ(head.others, 1);
    EXPECT_EQ(head.rect.left, encl.left);
    EXPECT_EQ(head.rect.bottom, encl.bottom);

    const std::vector<char> png = ItemScrapTest_Flavour("image/png");
    ASSERT_FALSE(png.empty());
    auto image = ZOV::RetainPointer<ZOV::cQuartzImage>::Adopt(
        ZOV::cQuartzImage::createFromPNGData(png.data(), Long(png.size())));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelWidth(), encl.right - encl.left);
    EXPECT_EQ(image->pixelHeight(), encl.bottom - encl.top);
    long painted = 0;
    for (Long y = 0; y < image->pixelHeight(); ++y)
        for (Long x = 0; x < image->pixelWidth(); ++x) {
            unsigned char px[4];
            image->pixelAt(x, y, px);
            if (px[3] != 0) ++painted;
        }
    EXPECT_GT(painted, 200) << "the picture shows the items";
    std::ofstream(ItemScrapTest_OutDir() / "item-scrap-copy.png", std::ios::binary)
        .write(png.data(), png.size());

    cStr fromClipboard;
    fromClipboard.Str_Get_Scrap();
    EXPECT_EQ(ItemScrapTest_Utf8(fromClipboard), "Note on A");
}

// Durations travel in minutes: 16 hours in the copying document are 2 days in the pasting one.
// Each paste makes records of its own with new GUIDs, and the link between the copied bars is
// put back between the new bars only (the copied B's link to C, not copied, is not).
TEST(ItemScrapTest, PastesMakeNewRecordsWithDurationsThroughMinutesAndLinksAmongThemselves) {
    ItemScrapTest_Doc source(UnitsManager::kWorkHours);
    source.doc->DB_Set_Double(kBarsFile, 5, source.abc.barA, 16.0);
    source.doc->DB_Set_Double(kBarsFile, 47, source.abc.barA, 24.0);
    source.SelectItems({{kBarsFile, source.abc.barA},
                        {kBarsFile, source.abc.barB},
                        {kTextBlocksFile, source.abc.textBlock}});
    source.editor->SchedSRE_Copy_Sel_Items();

    ItemScrapTest_Doc target(UnitsManager::kWorkDays);
    target.doc->setWorkUnits(UnitsManager::kWorkDays);
    const GanttRecords before = target.DocumentRecords();
    std::vector<std::vector<UInt>> pastedBars;
    std::set<std::wstring> guids = {source.Guid(kBarsFile, 51, source.abc.barA),
                                    source.Guid(kBarsFile, 51, source.abc.barB)};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(target.editor->SchedSRE_Paste_VPTI_Scrap(false, nullptr));
        std::vector<UInt> bars = target.Selected(kBarsFile);
        ASSERT_EQ(bars.size(), 2u);
        ASSERT_EQ(target.Selected(kTextBlocksFile).size(), 1u);
        // The copy of A is the one that kept A's dates.
        if (target.Moment(kBarsFile, 1, 2, bars[0]).day !=
            source.Moment(kBarsFile, 1, 2, source.abc.barA).day)
            std::swap(bars[0], bars[1]);
        ASSERT_EQ(target.Moment(kBarsFile, 1, 2, bars[0]).day,
                  source.Moment(kBarsFile, 1, 2, source.abc.barA).day);
        for (UInt b : bars) {
            EXPECT_NE(b, target.abc.barA);
            EXPECT_NE(b, target.abc.barB);
            EXPECT_NE(b, target.abc.barC);
            EXPECT_TRUE(guids.insert(target.Guid(kBarsFile, 51, b)).second) << "a new GUID";
        }
        const UInt text = target.Selected(kTextBlocksFile)[0];
        EXPECT_TRUE(guids.insert(target.Guid(kTextBlocksFile, 7, text)).second);
        EXPECT_DOUBLE_EQ(target.doc->DB_Get_Double(kBarsFile, kBarsFile, 5, bars[0]), 2.0);
        EXPECT_DOUBLE_EQ(target.doc->DB_Get_Double(kBarsFile, kBarsFile, 47, bars[0]), 3.0);
        EXPECT_EQ(target.Successors(bars[0]), std::vector<UInt>{bars[1]});
        EXPECT_TRUE(target.Successors(bars[1]).empty());
        pastedBars.push_back(bars);
    }
    EXPECT_NE(pastedBars[0], pastedBars[1]);
    // The target's own bars keep their links.
    EXPECT_EQ(target.Successors(target.abc.barA), std::vector<UInt>{target.abc.barB});
    EXPECT_EQ(target.Successors(target.abc.barB), std::vector<UInt>{target.abc.barC});
    EXPECT_LT(before.size(), target.DocumentRecords().size());
}

// A bar keeps its dates wherever it lands; a text block and a picture take the moment under the
// place they land.
TEST(ItemScrapTest, APastedBarKeepsItsDatesAndAPastedBlockTakesTheMomentUnderIt) {
    ItemScrapTest_Doc source(UnitsManager::kWorkDays);
    source.SelectItems({{kBarsFile, source.abc.barC},
                        {kTextBlocksFile, source.abc.textBlock},
                        {kPicturesFile, source.abc.picture}});
    source.editor->SchedSRE_Copy_Sel_Items();
    const rMoment start = source.Moment(kBarsFile, 1, 2, source.abc.barC);
    const rMoment finish = source.Moment(kBarsFile, 3, 4, source.abc.barC);

    ItemScrapTest_Doc target(UnitsManager::kWorkDays);
    ASSERT_TRUE(target.editor->SchedSRE_Paste_VPTI_Scrap(false, nullptr));
    EXPECT_EQ(target.engines.mCalls, "SB+GCP");
    {
        // The pasted items are drawn on their line, as a person sees them.
        viewstest::Canvas canvas(1200, 700);
        target.editor->SRE_Draw(canvas.ctx());
        canvas.take();
        canvas.save("item-scrap-pasted");
    }
    ASSERT_EQ(target.Selected(kBarsFile).size(), 1u);
    const UInt bar = target.Selected(kBarsFile)[0];
    ASSERT_NO_FATAL_FAILURE(target.ExpectPastedOnExistingRows());
    EXPECT_EQ(target.Moment(kBarsFile, 1, 2, bar).day, start.day);
    EXPECT_EQ(target.Moment(kBarsFile, 3, 4, bar).day, finish.day);
    for (UInt file : {kTextBlocksFile, kPicturesFile}) {
        SCOPED_TRACE(file);
        ASSERT_EQ(target.Selected(file).size(), 1u);
        const UInt id = target.Selected(file)[0];
        Int h = 0, v = 0;
        ASSERT_TRUE(target.editor->SchedSRE_Get_Item_Loc(file, id, cSRE::kSectMain, &h, &v));
        const rMoment under = target.editor->SRE_Moment_From_xCoord(cSRE::kSectMain, h);
        const rMoment stored = target.Moment(file, 1, 2, id);
        EXPECT_EQ(stored.day, under.day);
        const UInt original = file == kTextBlocksFile ? source.abc.textBlock : source.abc.picture;
        // The copied rectangle is centred in the target's timeline: the items moved across.
        EXPECT_NE(stored.day, source.Moment(file, 1, 2, original).day);
    }
}

// Resources travel by name: one the pasting document has is used, not made again; a new one is
// made with the resource calendar of its name that the document already has.
TEST(ItemScrapTest, ResourcesAndTheirCalendarsAreMatchedByName) {
    ItemScrapTest_Doc source(UnitsManager::kWorkDays);
    const UInt ada = source.AddResource("Ada");
    const UInt bob = source.AddResource("Bob");
    ASSERT_NE(ada, 0);
    ASSERT_NE(bob, 0);
    // Bob works by a resource calendar of his name.
    ClipboardTest_GiveResourceCalendar(source.doc, bob, "Bob");
    source.doc->getAssignDB()->addAssignment(ada, source.abc.barA, NilD, 100.0);
    source.doc->getAssignDB()->addAssignment(bob, source.abc.barB, NilD, 100.0);
    source.SelectItems({{kBarsFile, source.abc.barA}, {kBarsFile, source.abc.barB}});
    source.editor->SchedSRE_Copy_Sel_Items();

    ItemScrapTest_Doc target(UnitsManager::kWorkDays);
    const UInt targetAda = target.AddResource("Ada");
    WorkCalendarDB* calendars = target.doc->getWorkCalendarDB();
    const Long bobCalendarId = ClipboardTest_AddResourceCalendar(target.doc, "Bob");
    const size_t calendarCount = calendars->getWorkCalendars().size();

    ASSERT_TRUE(target.editor->SchedSRE_Paste_VPTI_Scrap(false, nullptr));
    EXPECT_EQ(target.CountNamed("Ada"), 1);
    EXPECT_EQ(target.CountNamed("Bob"), 1);
    EXPECT_EQ(calendars->getWorkCalendars().size(), calendarCount) << "no calendar was added";
    std::vector<UInt> bars = target.Selected(kBarsFile);
    ASSERT_EQ(bars.size(), 2u);
    cAssignDB* assigns = target.doc->getAssignDB();
    // The copy of A is the bar that Ada works on.
    if (!assigns->hasAssignment(targetAda, bars[0])) std::swap(bars[0], bars[1]);
    EXPECT_TRUE(assigns->hasAssignment(targetAda, bars[0]));
    EXPECT_EQ(assigns->countResourcesAssigned(bars[0]), 1);
    ASSERT_EQ(assigns->countResourcesAssigned(bars[1]), 1);
    const UInt newBob = assigns->getAssignmentByPosition(bars[1], 1)->getResourceID();
    EXPECT_EQ(ItemScrapTest_Utf8(target.Name(newBob)), "Bob");
    EXPECT_EQ(target.doc->DB_Get_Long(kResourcesFile, kResourcesFile, 16, newBob), bobCalendarId);
}

// Undo of a paste takes the pasted items away, byte for byte as the document was; redo pastes
// them again.
TEST(ItemScrapTest, UndoAndRedoOfAPaste) {
    ItemScrapTest_Doc source(UnitsManager::kWorkDays);
    source.SelectItems({{kBarsFile, source.abc.barA},
                        {kBarsFile, source.abc.barB},
                        {kTextBlocksFile, source.abc.textBlock}});
    source.editor->SchedSRE_Copy_Sel_Items();

    ItemScrapTest_Doc target(UnitsManager::kWorkDays);
    GanttRecordOptions options;
    options.linkTablesAsSets = true;
    options.notCriticalAsEmpty = true;
    const GanttRecords before = target.DocumentRecords(options);
    ASSERT_TRUE(target.editor->SchedSRE_Paste_VPTI_Scrap(true, nullptr));
    ASSERT_NE(CurCmnd, nullptr);
    EXPECT_EQ(CurCmnd->Cmnd_LabelCollection(), 805);
    EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), 8);
    const size_t pastedCount = target.DocumentRecords(options).size();
    ASSERT_TRUE(CurCmnd->Cmnd_Undo());
    EXPECT_EQ(GanttFixture::RecordsDiff(before, target.DocumentRecords(options)), "");
    ASSERT_TRUE(CurCmnd->Cmnd_Redo());
    EXPECT_EQ(target.DocumentRecords(options).size(), pastedCount);
    EXPECT_EQ(target.Selected(kBarsFile).size(), 2u);
}

// A scrap whose resources block lacks a resource that an assignment names (another program
// may write one): the assignment is dropped, the one whose resource came along is kept.
TEST(ItemScrapTest, AnAssignmentWhoseResourceIsUnknownIsDropped) {
    ItemScrapTest_Doc source(UnitsManager::kWorkDays);
    const UInt ada = source.AddResource("Ada");
    const UInt cy = source.AddResource("Cy");
    source.doc->getAssignDB()->addAssignment(ada, source.abc.barA, NilD, 100.0);
    source.doc->getAssignDB()->addAssignment(cy, source.abc.barA, NilD, 100.0);
    source.SelectItems({{kBarsFile, source.abc.barA}});

    auto stream = ZOV::RetainPointer<cScrapRWBf>::Adopt(new cScrapRWBf);
    INIT_NEW_RWBf(stream.get(), 512, true, MachineType_Native);
    rVPTIScrap head;
    head.kind = 0;
    head.bars = 1;
    head.rect = source.editor->SchedSRE_Sel_Item_Encl_Rect();
    char raw[rVPTIScrap::kSize];
    VPTIScrap_Write(head, raw);
    stream->RWBf_Appnd_Blk(raw, 0, rVPTIScrap::kSize);
    source.editor->SchedSRE_Write_Resources_Block(stream.get(), {Long(ada)});
    ASSERT_TRUE(source.editor->SchedSRE_Write_Scrap_Record(stream.get(), kBarsFile, source.abc.barA));
    stream->RWBf_Apnd_Int(Int(head.rect.left + 1));
    stream->RWBf_Apnd_Int(Int(head.rect.top + 1));
    stream->RWBf_Apnd_UInt(source.abc.barA);
    source.editor->SchedSRE_Write_Bar_Scrap_Data(stream.get(), source.abc.barA);
    cMemPasteboard pb;
    pb.putFirstItemFlavour("application/x-vantrel-vpti", stream->RWBf_Data(), stream->RWBf_Length());

    ItemScrapTest_Doc target(UnitsManager::kWorkDays);
    ScriptedPrompts prompts;
    ASSERT_TRUE(target.editor->SchedSRE_Paste_VPTI_Scrap(false, &pb));
    EXPECT_TRUE(prompts.OkAlerts().empty());
    ASSERT_EQ(target.Selected(kBarsFile).size(), 1u);
    const UInt bar = target.Selected(kBarsFile)[0];
    ASSERT_NO_FATAL_FAILURE(target.ExpectPastedOnExistingRows());
    cAssignDB* assigns = target.doc->getAssignDB();
    ASSERT_EQ(assigns->countResourcesAssigned(bar), 1);
    EXPECT_EQ(ItemScrapTest_Utf8(target.Name(assigns->getAssignmentByPosition(bar, 1)->getResourceID())),
              "Ada");
    EXPECT_EQ(target.CountNamed("Cy"), 0);
}

// A picture another program put on the clipboard (PNG) becomes a picture item of the selected
// activity, undoable as a paste; without a picture there is nothing to paste.
TEST(ItemScrapTest, APictureFromAnotherProgramIsPastedAsAPictureItem) {
    ItemScrapTest_Doc f(UnitsManager::kWorkDays);
    cMemPasteboard empty;
    EXPECT_FALSE(f.editor->SchedSRE_Paste_PICT_Scrap(true, &empty));
    EXPECT_EQ(CurCmnd, nullptr);

    std::vector<unsigned char> pixels(40 * 4 * 30, 0x80);
    ZOV::cQuartzImage image(40, 30, 40 * 4, pixels.data());
    cMemPasteboard pb;
    image.sendToPasteboard(&pb);
    f.SelectItems({{kBarsFile, f.abc.barB}});
    const UInt before = f.doc->DB_File(kPicturesFile)->File_Highest_RecID();
    ASSERT_TRUE(f.editor->SchedSRE_Paste_PICT_Scrap(true, &pb));
    ASSERT_NE(CurCmnd, nullptr);
    EXPECT_EQ(CurCmnd->Cmnd_LabelCollection(), 805);
    EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), 8);
    EXPECT_EQ(f.doc->DB_File(kPicturesFile)->File_Highest_RecID(), before + 1);
}
