// Hover boxes on the virtual clock: a view arms the monitor over items, the heartbeat steps it
// every 20 ticks, a recording window host notes where boxes go; table boxes' texts and columns;
// customisations in an in-memory application-data store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingViews.h"
#include "ViewEngineTestSupport.h"
#include <filesystem>
#include <fstream>

#include "core/appdata/IAppDataStore.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cAppDRWBf.h"
#include "core/table/cVLT.h"
#include "graphics/image/cQuartzImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "grid/GridInteraction.h"
#include "viewengine/host/IRezuzuveWindowHost.h"
#include "viewengine/hover/cFlashCardMon.h"
#include "viewengine/hover/cRezuzuve.h"
#include "viewengine/hover/cZepCustom.h"

namespace {

// Registers itself as the window host while it lives. Nothing is put on screen; the tests read the
// rectangles, fades and counts instead.
class RecordingWindows : public IRezuzuveWindowHost {
public:
    RecordingWindows() { RezuzuveWindowHost_Set(this); }
    ~RecordingWindows() override { RezuzuveWindowHost_Set(nullptr); }
    void* RezuzuveWindow_Create(cRezuzuve& box, const Rect& global) override {
        created.push_back(global);
        boxes.push_back(&box);
        // A handle only has to be non-null and tell windows apart. These are addresses in a small
        // array, reused after eight windows, and nothing here reads through them.
        return &windows[created.size() % 8];
    }
    void RezuzuveWindow_Dispose(void*) override { ++disposed; }
    void RezuzuveWindow_ShowHide(void*, bool show) override { (show ? shows : hides)++; }
    void RezuzuveWindow_Invalidate(void*) override {}
    void RezuzuveWindow_SetAlpha(void*, float alpha) override { alphas.push_back(alpha); }
    std::vector<Rect> created;
    std::vector<cRezuzuve*> boxes;
    std::vector<float> alphas;
    int shows = 0, hides = 0, disposed = 0;
    char windows[8] = {};
};

// A view whose items are boxes with the text given as the item data.
class cHoverView : public cRecordingView {
public:
    using cRecordingView::cRecordingView;
    // The monitor calls this while it is being armed, not when the box is shown, so made goes up
    // once for each item armed. The data is the text that Arm passed in.
    cRezuzuve* Util_Create_Rezuzuve(cRezuzuveMon* monitor, char* data) override {
        ++made;
        const cStr text(reinterpret_cast<const char*>(data));
        return new cSimpleZep(monitor, &text);
    }
    int made = 0;
};

// The virtual clock, scripted pointer and window host are declared before the view and outlive it.
// The monitor is unregistered and disposed of in the destructor body, while all of them still
// exist.
class Hover : public testing::Test {
protected:
    Hover() : view(host) {
        view.Util_Show(true);
        monitor = new cFlashCardMon;
        // Sixty ticks are three heartbeat steps, and a box needs more than that, so it comes up at
        // the fourth.
        monitor->setDelay(60);
        monitor->setMessageType(9);
        monitor->RezuzuveMon_Activate(true);
        RezuzuveMon_Set_Global(monitor);
    }
    ~Hover() override {
        // The heartbeat reaches the monitor through this global, so it is cleared before the
        // monitor goes.
        RezuzuveMon_Set_Global(nullptr);
        DISP_Obj(monitor);
    }
    // Rests the pointer at a point of the view and arms the monitor over an item there.
    void Arm(Point at, Rect item, const char* text) {
        // The pointer is placed first because it must already rest on the item when the monitor is
        // armed. The first rectangle is the watched area, 200 high and 400 wide; the second is the
        // item itself.
        input.at(at);
        monitor->RezuzuveMon_Setup(&view, Rect{0, 0, 200, 400}, item, const_cast<char*>(text), false, false,
                                   false);
    }
    // One heartbeat step of the monitor, 20 ticks after the last.
    void Step() {
        // The clock moves before the monitor runs, so the monitor sees the new time.
        clock.ticks += 20;
        PROCESS_FlashCardMon();
    }
    VirtualClock clock;
    ScriptedInput input;
    RecordingWindows windows;
    cRecordingViewHost host;
    cHoverView view;
    cFlashCardMon* monitor;
};

// Rect is top, left, bottom, right. The two items share the edge at 90, so the pointer can go from
// one to the other without a gap.
const Rect kItemA{20, 30, 38, 90};
const Rect kItemB{20, 90, 38, 150};

TEST_F(Hover, APointerThatRestsLessThanTheDelayAndMovesOffGivesNoBox) {
    Arm(Point{25, 40}, kItemA, "Item A");
    Step();
    Step();
    // Off the item yet still inside the watched area. Before a box has been shown that is enough
    // to disarm the monitor; after one has been shown it is not, as the next test checks.
    input.at(Point{100, 300});
    Step();
    EXPECT_EQ(monitor->view(), nullptr);
    EXPECT_EQ(monitor->box(), nullptr);
    EXPECT_TRUE(windows.created.empty());
    // These two steps bring the total to 100 ticks, well past the delay, so a monitor still armed
    // would show its box here.
    Step();
    Step();
    EXPECT_TRUE(windows.created.empty());
}

TEST_F(Hover, ABoxComesUpAtTheFirstStepPastTheDelayBelowTheItemAtThePointer) {
    Arm(Point{25, 40}, kItemA, "Item A");
    Step();
    Step();
    Step();
    // 60 ticks after arming is not yet past the delay.
    EXPECT_TRUE(windows.created.empty());
    Step();
    ASSERT_EQ(windows.created.size(), 1u);
    EXPECT_TRUE(monitor->isShown());
    const Rect r = windows.created[0];
    // Across, the box follows the pointer at 40; down, it follows the item's bottom edge at 38,
    // not the pointer's 25. Both are moved from view to screen coordinates.
    EXPECT_EQ(r.left, 40 + cRecordingViewHost::kWindowH + cRecordingViewHost::kViewH);
    EXPECT_EQ(r.top, kItemA.bottom + cRecordingViewHost::kWindowV + cRecordingViewHost::kViewV);
    EXPECT_GT(r.right, r.left + 7);
    EXPECT_GT(r.bottom, r.top + 5);
    // Off the item but inside the watched area: hidden with the fade, armed still.
    input.at(Point{150, 300});
    Step();
    EXPECT_FALSE(monitor->isShown());
    // The fade sends nine values: the second is 0.8 and the ninth 0.1, a drop of 0.1 at a time.
    EXPECT_EQ(windows.alphas.size(), 9u);
    EXPECT_FLOAT_EQ(windows.alphas[1], 0.8f);
    EXPECT_FLOAT_EQ(windows.alphas.back(), 0.1f);
    EXPECT_EQ(monitor->view(), &view);
    // Back on it: shown again at once.
    input.at(Point{25, 40});
    Step();
    EXPECT_TRUE(monitor->isShown());
    // Showing the box again creates another window, so the count rises although the item is the
    // same.
    EXPECT_EQ(windows.created.size(), 2u);
}

TEST_F(Hover, ANeighbouringItemOfTheSameViewShowsAtTheNextStep) {
    Arm(Point{25, 40}, kItemA, "Item A");
    for (int i = 0; i < 4; ++i) Step();
    ASSERT_EQ(windows.created.size(), 1u);
    Arm(Point{25, 100}, kItemB, "Item B");
    // The second box exists as soon as the item is armed, before the next step shows it.
    EXPECT_EQ(view.made, 2);
    Step();
    ASSERT_EQ(windows.created.size(), 2u);
    EXPECT_EQ(windows.created[1].left, 100 + cRecordingViewHost::kWindowH + cRecordingViewHost::kViewH);
    EXPECT_EQ(Utf8(static_cast<cSimpleZep*>(monitor->box())->message()), "Item B");
    // Leaving the watched area resets: the delay applies again.
    input.at(Point{250, 450});
    Step();
    EXPECT_EQ(monitor->view(), nullptr);
    Arm(Point{25, 40}, kItemA, "Item A");
    Step();
    EXPECT_EQ(windows.created.size(), 2u);
}

TEST_F(Hover, APinnedBoxIgnoresThePointerAndArmingUntilReset) {
    input.at(Point{25, 40});
    // The second of the three flags pins the box. It shows during this call, with no heartbeat
    // step and no delay.
    monitor->RezuzuveMon_Setup(&view, Rect{0, 0, 200, 400}, kItemA, const_cast<char*>("Pinned"), false, true,
                               false);
    ASSERT_EQ(windows.created.size(), 1u);
    EXPECT_TRUE(monitor->isPinned());
    input.at(Point{300, 500});
    Step();
    EXPECT_TRUE(monitor->isShown());
    // Arming is refused while a box is pinned, so the message stays "Pinned" until the monitors
    // are reset.
    Arm(Point{25, 100}, kItemB, "Item B");
    EXPECT_EQ(Utf8(static_cast<cSimpleZep*>(monitor->box())->message()), "Pinned");
    NIL_RezuzuveMons();
    EXPECT_FALSE(monitor->isPinned());
    EXPECT_EQ(monitor->box(), nullptr);
    Arm(Point{25, 100}, kItemB, "Item B");
    EXPECT_EQ(Utf8(static_cast<cSimpleZep*>(monitor->box())->message()), "Item B");
}

TEST_F(Hover, AnEmptyMessageGivesNoBox) {
    Arm(Point{25, 40}, kItemA, "");
    // Five steps are 100 ticks, so the missing box comes from the empty text and not from the
    // delay.
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_TRUE(windows.created.empty());
}

// A table kind over rows of (label, value) texts.
class cTextTable : public cTableZep {
public:
    cTextTable(cRezuzuveMon* m, std::vector<std::pair<std::string, std::string>> rows)
        : cTableZep(m), mRows(std::move(rows)) {}
    cVLT* CreateDataTableObject() override { return new cVLT(4); }
    // The table stores only the row numbers, counted from 1 and inserted in order. The texts stay
    // in mRows and are fetched when a cell asks for its value.
    bool TableZep_Build_Table() override {
        for (size_t i = 0; i < mRows.size(); ++i) {
            const Long n = Long(i + 1);
            mTable->Ins_LDataPtr(n, &n);
        }
        return true;
    }
    bool TableZep_Get_Value(Int row, Int column, cStr* out) override {
        // Rows count from 1 and the index is not checked, so a row has to come from the table
        // built above. Column 1 is the label and any other column the value.
        const auto& r = mRows[size_t(row - 1)];
        out->Str_Cpy((column == 1 ? r.first : r.second).c_str());
        return true;
    }
    std::vector<std::pair<std::string, std::string>> mRows;
};

// The limit of forty includes the dots: 41 characters become 37 plus three dots, while exactly 40
// stay as they are.
TEST(TableZep, LongTextsAreCutAtFortyCharactersAndColumnsAtThreeHundredPixels) {
    struct Case {
        size_t length;
        std::string shown;
    } cases[] = {
        {40, std::string(40, 'x')},
        {41, std::string(37, 'x') + "..."},
        {200, std::string(37, 'x') + "..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        cStr text(std::string(c.length, 'x').c_str());
        cTableZep::TableZep_Adjust_Str(&text);
        EXPECT_EQ(Utf8(text), c.shown);
    }
    // Forty wide letters pass the character limit uncut but need more than 300 pixels, so this row
    // tests the column limit by itself.
    cTextTable box(nullptr, {{"Name", std::string(40, 'W')}, {"Start", "Mon 5 Jan"}});
    ASSERT_TRUE(box.Rezuzuve_PreShow());
    EXPECT_LE(box.labelWidth(), 300);
    EXPECT_EQ(box.valueWidth(), 300);
    EXPECT_GT(box.labelWidth(), 5);
    cTextTable empty(nullptr, {});
    EXPECT_TRUE(empty.Rezuzuve_PreShow());
    Rect r{};
    // A table without rows still prepares successfully; it is the missing rectangle that says
    // there is nothing to show.
    EXPECT_FALSE(empty.Rezuzuve_VDate_Rect(&r));
}

// A table box drawn into a bitmap of its own size with the pinned font
// (hover-boxes/table-box.png): the pale yellow ground and dark text in both columns.
TEST(TableZep, ATableBoxDrawsItsLabelsAndValuesOnPaleYellow) {
    struct Shown : cTextTable {
        using cTextTable::cTextTable;
        // Sizes the box without a monitor or a window. The rows have to be built before the
        // dimensions are worked out, and the totals then give a local rectangle starting at 0, 0.
        void place() {
            Rezuzuve_PreShow();
            Rect r{};
            GridZep_VDate_Dim();
            GridZep_VDate_CellDim();
            mLocalRect = Rect{0, 0, totalHeight(), totalWidth()};
            (void)r;
        }
    } box(nullptr, {{"Name", "Design review"}, {"Start", "Mon 5 Jan 2026"}, {"Duration", "3 days"}});
    box.place();
    const Rect local = box.localRect();
    ASSERT_GT(local.right, 40);
    ASSERT_GT(local.bottom, 30);
    ZOV::BitmapQuartzDrawingContext dc(ZOV::Rectangle(0, 0, float(local.right), float(local.bottom)),
                                       nullptr);
    dc.beginDrawing();
    ASSERT_TRUE(box.Rezuzuve_Redraw(dc));
    // Adopt takes over the reference that the copy returns, so the image is released when the
    // pointer goes out of scope.
    auto image = ZOV::RetainPointer<ZOV::cImage>::Adopt(dc.copyDrawnImage());
    ASSERT_NE(image.get(), nullptr);
    char* png = image->writeToDataObject();
    std::filesystem::create_directories("hover-boxes");
    // The PNG data is a handle that knows its own size. It is the caller's to free, after the
    // write.
    std::ofstream("hover-boxes/table-box.png", std::ios::binary).write(png, HDL_SIZE(png));
    DISP_HDL(png);
    auto* q = static_cast<ZOV::cQuartzImage*>(image.get());
    unsigned char corner[4];
    q->pixelAt(1, 1, corner);
    // Pixels come back as blue, green, red, so the indexes are turned round to compare with red
    // 255, green 255, blue 204.
    EXPECT_EQ(std::vector<int>({corner[2], corner[1], corner[0]}), std::vector<int>({255, 255, 204}));
    int darkLabel = 0, darkValue = 0;
    for (int y = 0; y < local.bottom; ++y)
        for (int x = 0; x < local.right; ++x) {
            unsigned char p[4];
            q->pixelAt(x, y, p);
            // The ground adds up to 714, so a sum below 300 can only come from the text. The label
            // width decides which column a dark pixel counts for.
            if (p[0] + p[1] + p[2] < 300) (x < box.labelWidth() ? darkLabel : darkValue)++;
        }
    EXPECT_GT(darkLabel, 20);
    EXPECT_GT(darkValue, 20);
}

// A customisation of 32-bit codes: available 1 to 5, chosen 2 and 4 by default.
class cCodeCustom : public cLongZepCustom {
public:
    explicit cCodeCustom(Int id) : mRecord(id) {}
    // Starts a record with the machine type and then version 1. ZepCustom_Get_Version must read
    // the two in the same order.
    Int ZepCustom_Apnd_Version(cAppDRWBf* s) override {
        Int err = s->RWBf_Apnd_Char(Char(MachineType_Native));
        return err ? err : s->RWBf_Apnd_Long(1);
    }
    bool ZepCustom_Get_Version(cAppDRWBf* s) override {
        Char machine = 0;
        Long version = 0;
        if (s->RWBf_Get_Char(machine) != 0) return false;
        // Has to be set before the version is read, so that the number is taken in the format of
        // the machine that wrote it. A failed read or a version other than 1 rejects the record.
        s->SetMachineType(MachineType(machine));
        return s->RWBf_Get_Long(version) == 0 && version == 1;
    }
    void ZepCustom_Name(cStr* out) override { out->Str_Cpy("Codes"); }
    void ZepCustom_Reset() override {
        mEnabled = true;
        ZepCustom_Build_All();
        ZepCustom_Build_Cur();
        // Inserting one past the last line appends. The two lists share no code: what is chosen is
        // missing from the available ones.
        for (Long c : {1, 3, 5}) mAll->Ins_LDataPtr(mAll->mNumLines + 1, &c);
        for (Long c : {2, 4}) mCur->Ins_LDataPtr(mCur->mNumLines + 1, &c);
    }
    void ZepCustom_All_Name(Long, cStr* out) override { out->Str_Cpy(""); }
    void ZepCustom_Cur_Name(Long, cStr* out) override { out->Str_Cpy(""); }
    Int ZepCustom_AppD_ID() override { return mRecord; }
    Int mRecord;
};

class cCodeCustomMgr : public cZepCustomMgr {
public:
    cZepCustom* ZepCustomMgr_Create_Custom(UInt id) override {
        // Kinds 1 and 2 get the records 2601 and 2602; another id gives null, which makes loading
        // kind 3 fail.
        return id >= 1 && id <= 2 ? new cCodeCustom(Int(2600 + id)) : nullptr;
    }
    void ZepCustomMgr_Build_Cache() override {
        ZepCustomMgr_Build_Custom(1);
        ZepCustomMgr_Build_Custom(2);
    }
};

class ZepCustom : public testing::Test {
protected:
    ZepCustom() {
        // The store is in place before the manager is created, and the manager is deleted before
        // the store is taken away.
        AppDataStoreHost_Set(&store);
        cZepCustomMgr::ZepCustomMgr_Init(new cCodeCustomMgr);
    }
    ~ZepCustom() override {
        delete cZepCustomMgr::mMgr;
        AppDataStoreHost_Set(nullptr);
    }
    std::vector<Long> Codes(const cVLT* t) {
        std::vector<Long> out;
        // Lines count from 1. A null table gives an empty list, so a comparison fails without a
        // crash.
        for (Long i = 1; t && i <= t->mNumLines; ++i) {
            Long v = 0;
            t->Get_LData(i, &v);
            out.push_back(v);
        }
        return out;
    }
    cMemAppDataStore store;
};

TEST_F(ZepCustom, AFirstRunShowsTheDefaultsAndQuittingWritesEveryKindToFolderEight) {
    cZepCustomMgr& m = *cZepCustomMgr::mMgr;
    EXPECT_EQ(m.ZepCustomMgr_Num_Customs(), 2);
    cVLT* lines = nullptr;
    ASSERT_TRUE(m.ZepCustomMgr_Load_Custom(1, &lines));
    EXPECT_EQ(Codes(lines), (std::vector<Long>{2, 4}));
    DISP_Obj(lines);
    // Loading the defaults writes nothing. The records appear with the flush, including that of
    // kind 2, which this test never loaded.
    EXPECT_FALSE(store.HasRecord(8, 1, 2601));
    m.ZepCustomMgr_Flush_Cache();
    EXPECT_TRUE(store.HasRecord(8, 1, 2601));
    EXPECT_TRUE(store.HasRecord(8, 1, 2602));
    EXPECT_EQ(m.ZepCustomMgr_Get_Custom(0, true), nullptr);
    EXPECT_EQ(m.ZepCustomMgr_Pos_to_ID(0), 0);
    EXPECT_EQ(m.ZepCustomMgr_ID_to_Pos(2), 2);
    EXPECT_FALSE(m.ZepCustomMgr_Load_Custom(3, &lines));
}

TEST_F(ZepCustom, ASavedChoiceIsReadBackAndTheSaveReplacesTheObject) {
    cZepCustomMgr& m = *cZepCustomMgr::mMgr;
    cZepCustom* c = m.ZepCustomMgr_Get_Custom(1, false);
    ASSERT_NE(c, nullptr);
    c->ZepCustom_Add(3, 0);  // code 5 appended
    c->ZepCustom_Shift(3, 1);
    c->ZepCustom_Shift(1, 0);   // position 0 does nothing
    c->ZepCustom_Remove(2, 0);  // code 2 back, the available codes sorted
    EXPECT_EQ(Codes(c->allLines()), (std::vector<Long>{1, 2, 3}));
    EXPECT_EQ(Codes(c->curLines()), (std::vector<Long>{5, 4}));
    c->ZepCustom_Save();
    // Saving replaces the object in the manager, so c must not be used after it and the kind is
    // fetched afresh.
    cZepCustom* again = m.ZepCustomMgr_Get_Custom(1, false);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Codes(again->curLines()), (std::vector<Long>{5, 4}));
    // A switched-off kind shows no boxes.
    again->setEnabled(false);
    again->ZepCustom_Save();
    cVLT* lines = nullptr;
    EXPECT_FALSE(m.ZepCustomMgr_Load_Custom(1, &lines));
}

TEST_F(ZepCustom, ARecordOnlyInAnOlderFolderOrOfAnotherVersion) {
    // Folder 6 holds kind 2's record with code 9 chosen; version 2 elsewhere is ignored.
    auto write = [&](Int folder, Int id, Long version, Long code) {
        auto* s = AppDRWBf_Init_New(new cAppDRWBf, folder, 1, id);
        s->RWBf_Build_BfBlkHdl();
        s->RWBf_Apnd_Char(Char(MachineType_Native));
        s->RWBf_Apnd_Long(version);
        s->RWBf_Apnd_Bool(Bool(1));
        s->RWBf_Apnd_UInt(0);
        s->RWBf_Apnd_UInt(1);
        s->RWBf_Apnd_Long(code);
        EXPECT_TRUE(s->AppDRWBf_Build_Data());
        DISP_Obj(s);
    };
    write(6, 2602, 1, 9);
    write(8, 2601, 2, 7);
    cZepCustomMgr& m = *cZepCustomMgr::mMgr;
    EXPECT_EQ(Codes(m.ZepCustomMgr_Reload_Custom(2)->curLines()), (std::vector<Long>{9}));
    // The record in folder 8 is found but has version 2, so kind 1 falls back to its defaults and
    // code 7 never appears.
    EXPECT_EQ(Codes(m.ZepCustomMgr_Reload_Custom(1)->curLines()), (std::vector<Long>{2, 4}));
    // Kind 2 was read from folder 6, but a save goes to folder 8.
    m.ZepCustomMgr_Get_Custom(2, false)->ZepCustom_Save();
    EXPECT_TRUE(store.HasRecord(8, 1, 2602));
}

}  // namespace
