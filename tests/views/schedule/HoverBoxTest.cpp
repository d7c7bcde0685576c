// The schedule's hover boxes on a Gantt view: the monitor armed by the view under a virtual
// clock and pointer, the boxes' rows from the customisations (application-data records in a
// private XDG home), the picture, link and calendar-bar boxes, the setup link, and the hover
// texts of columns and datelines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/appdata/IAppDataStore.h"
#include "core/color/cZOVColor.h"
#include "core/date/cDateTime.h"
#include "core/geom/Geometry.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/PlatformHosts.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/thread/TimeDuration.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "database/hyperlink/cURLObj.h"
#include "database/objfield/IPictureHost.h"
#include "database/objfield/ObjRef.h"
#include "document/cVPlnDB.h"
#include "engine/links/rLink.h"
#include "graphics/color/cColor.h"
#include "graphics/image/cQuartzImage.h"
#include "graphics/legacy/PictureHosts.h"
#include "graphics/legacy/cLegacyImage.h"
#include "storage/appdata/detail/cFileAppDataStore.h"
#include "storage/file/cFileInfo.h"
#include "support/GanttFixture.h"
#include "support/RecordingScheduleDialogs.h"
#include "support/ScheduleChainHost.h"
#include "support/TempDir.h"
#include "viewengine/host/IRezuzuveWindowHost.h"
#include "viewengine/hover/cFlashCardMon.h"
#include "viewengine/hover/cRezuzuve.h"
#include "viewengine/hover/cRezuzuveMon.h"
#include "viewengine/hover/cZepCustom.h"
#include "viewmodel/dateline/rDateLine.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/GraphLinks.h"
#include "views/schedule/hover/cImageFieldCellRezuzuve.h"
#include "views/schedule/hover/cVPlnDBZep_Bar.h"
#include "views/schedule/hover/cVPlnDBZep_CalBar.h"
#include "views/schedule/hover/cVPlnLinkZep.h"
#include "views/schedule/hover/cVPlnZepCustom.h"
#include "views/schedule/hover/cVPlnZepCustomMgr.h"

namespace {

// Gives a std::string, which gtest can compare by content and print when a check fails.
std::string HoverBoxTest_Utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// Fetches expected wording from the same string collections the boxes use, so the checks name an
// id and an index instead of repeating the text.
std::string HoverBoxTest_Collection(Long id, Long index) {
    cStr s;
    s.Str_Get_From_XML_StringCollection(id, index, cStr::kXMLStrings);
    return HoverBoxTest_Utf8(s);
}

// The pointer (the fixture's view coordinates are the screen's) and the clock of the monitor.
class HoverBoxTest_Pointer : public IInputHost, public IClockHost {
public:
    // Keeps the input host found at construction so the destructor can put it back. The clock host
    // is not kept; it is reset to null instead.
    HoverBoxTest_Pointer() : mInput(InputHost_Get()) {
        InputHost_Set(this);
        ClockHost_Set(this);
    }
    ~HoverBoxTest_Pointer() override {
        ClockHost_Set(nullptr);
        InputHost_Set(mInput);
    }
    KeyModifiers CurrentEventModifiers() override { return {}; }
    bool IsKeyDown(Int) override { return false; }
    void MouseGlobal(Double* h, Double* v) override {
        *h = at.h;
        *v = at.v;
    }
    // The calendar time stands still. Only ticks moves, and only when a test or Rest() advances
    // it, so no real waiting takes place.
    Long Now() override { return 1000; }
    Long Ticks() override { return ticks; }
    Point at{0, 0};
    Long ticks = 1000;

private:
    IInputHost* mInput;
};

// Records which boxes asked for a window and does nothing for the other requests, so a test can
// tell a box that was really shown from one that was merely armed.
class HoverBoxTest_Windows : public IRezuzuveWindowHost {
public:
    HoverBoxTest_Windows() { RezuzuveWindowHost_Set(this); }
    ~HoverBoxTest_Windows() override { RezuzuveWindowHost_Set(nullptr); }
    void* RezuzuveWindow_Create(cRezuzuve& box, const Rect&) override {
        shown.push_back(&box);
        // The address of a member serves as the window handle: it is not null and stays valid as
        // long as this host does. Each box gets the same one.
        return &mWindow;
    }
    void RezuzuveWindow_Dispose(void*) override {}
    void RezuzuveWindow_ShowHide(void*, bool) override {}
    void RezuzuveWindow_Invalidate(void*) override {}
    void RezuzuveWindow_SetAlpha(void*, float) override {}
    // Borrowed pointers in order of creation, never deleted here. A box may be gone while its
    // entry remains, so entries should be compared and not dereferenced.
    std::vector<cRezuzuve*> shown;

private:
    char mWindow = 0;
};

class HoverBoxTest_Window : public CommandHandler {};

// A Gantt view in a private home whose application data holds the customisations, with the
// application's monitor and manager, the front window showing the view, and recorded dialogs.
struct HoverBoxTest_Fixture : GanttFixture {
    HoverBoxTest_Fixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        // Redirected before the file infos are built and the store is installed, so that whatever
        // looks up these variables from here on finds the temporary directory.
        for (const char* var :
             {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            env.Set(var, home.str());
        cFileInfo::FileInfo_Build_All_FileInfos();
        AppDataStoreHost_Set(&store);
        cZepCustomMgr::ZepCustomMgr_Init(new cVPlnZepCustomMgr);
        monitor = new cFlashCardMon;
        // Rest() moves the clock by at most five steps of 20, which is 100 ticks; a delay raised
        // beyond that would make the tests see no box.
        monitor->setDelay(60);
        monitor->setMessageType(9);
        monitor->RezuzuveMon_Activate(true);
        RezuzuveMon_Set_Global(monitor);
        // Static, so one picture host serves every fixture in the process and outlives each of
        // them; the destructor only unhooks it.
        static ZOV::cLegacyPictureHost pictures;
        ZOV::PictureHost_Set(&pictures);
    }
    ~HoverBoxTest_Fixture() {
        // The global pointer is cleared before the monitor is disposed of, so that nothing can
        // reach a dead monitor through it.
        RezuzuveMon_Set_Global(nullptr);
        DISP_Obj(monitor);
        // Deletes whichever manager is current, which need not be the constructor's: the test of
        // the switched-off bar kind installs a second one through ZepCustomMgr_Init.
        delete cZepCustomMgr::mMgr;
        AppDataStoreHost_Set(nullptr);
        cFileInfo::FileInfo_Dispose_All_FileInfos();
        ZOV::PictureHost_Set(nullptr);
        DISP_Obj(window);
    }
    // Makes the view the front window's.
    void Front() {
        // The setup links need a front window to open their page. The constructor does not call
        // Front(), so a test that clicks such a link has to.
        chain.window = window;
        chain.shown = editor;
        chain.schedule = editor;
    }
    // Rests the pointer on the bar's body and lets the view arm the monitor over it.
    void HoverBar(UInt bar, Int part) {
        at(Body(bar));
        rSREA hit = Hit(ATyp_SchedItem, bar, 0);
        // Hit() has already named part 2; this second call replaces it with the wanted part. Part
        // 2 leads to the plain bar box and part 5 to the revised one.
        cSchedSRE::SchedSREA_Set_Item(&hit, Int(kBarsFile), bar, part);
        editor->SRE_Process_ToolTips(pointer.at, &hit);
    }
    // Fills in by hand what a hit test on the view would report: the main column section, the line
    // of the bar's activity and the bar itself as the item.
    rSREA Hit(Int type, UInt bar, Long column) {
        rSREA hit;
        hit.mode = 2;
        hit.type = type;
        hit.colSect = cSRE::kSectMain;
        UInt activity = 0;
        doc->getBarActivityID(bar, activity);
        hit.line = LineOf(activity);
        hit.column = column;
        cSchedSRE::SchedSREA_Set_Item(&hit, Int(kBarsFile), bar, 2);
        return hit;
    }
    void at(Point p) { pointer.at = p; }
    // Heartbeat steps of the monitor, 20 ticks apart, until the box shows (at most five).
    cRezuzuve* Rest() {
        for (int i = 0; i < 5 && !monitor->isShown(); ++i) {
            // The clock moves before the heartbeat, so that each step sees time pass. The loop
            // ends early once the box is up.
            pointer.ticks += 20;
            PROCESS_FlashCardMon();
        }
        // Demands both that the monitor reports a box as shown and that the newest window was made
        // for that very box. Otherwise the result is null, which the callers' dynamic_cast passes
        // on as null.
        return monitor->isShown() && !windows.shown.empty() && windows.shown.back() == monitor->box()
                   ? monitor->box()
                   : nullptr;
    }
    void Name(UInt activity, const char* name) {
        const cStr text(name);
        doc->DB_Put_ValueStr(kActivitiesFile, 2, activity, nullptr, &text);
    }
    std::string FieldName(Long file, Long field) {
        cStr s;
        // A field that does not exist gives an empty name rather than a crash.
        if (cFld* f = doc->DB_Fld(file, field)) f->Fld_Cpy_Name(&s);
        return HoverBoxTest_Utf8(s);
    }
    std::string Value(Long file, Long field, UInt record) {
        cStr s;
        // The record is always a bar, while file and field may belong to another file: with file 4
        // and field 2 this reads the name of the bar's activity.
        doc->DB_Cpy_ValueStr(kBarsFile, UInt(file), UInt(field), record, nullptr, &s);
        return HoverBoxTest_Utf8(s);
    }
    // Ignores whether the box reported a value, so a cell without one reads as an empty string.
    // Being static, it also serves the picture box test, which has no fixture.
    static std::string Cell(cTableZep& box, Int row, Int column) {
        cStr s;
        box.TableZep_Get_Value(row, column, &s);
        return HoverBoxTest_Utf8(s);
    }
    template <class Kind>
    Kind* Custom() {
        // Gives null if the manager has no customisation under the kind's id or holds one of
        // another type. The pointer is borrowed from the manager.
        return dynamic_cast<Kind*>(cZepCustomMgr::mMgr->ZepCustomMgr_Get_Custom(Kind::kID, true));
    }

    // Declared ahead of the environment scope and the store, and therefore destroyed after them:
    // the directory outlasts both.
    testsupport::TempDir home{"vantrel-hover"};
    testsupport::EnvScope env;
    cFileAppDataStore store;
    HoverBoxTest_Pointer pointer;
    HoverBoxTest_Windows windows;
    cScheduleChainHost chain;
    cRecordingScheduleDialogs dialogs;
    // Allocated here and released with DISP_Obj in the fixture's destructor; chain.window only
    // borrows it.
    HoverBoxTest_Window* window = new HoverBoxTest_Window;
    cFlashCardMon* monitor = nullptr;
};

// File and field of each row from top to bottom. The first, {4, 2}, is the activity's name and the
// sixth, {1, 5}, the duration; row numbers in the tests count from 1, so row n is entry n - 1.
const std::vector<rDBZepLine> kHoverBoxTest_BarDefaults = {{4, 2}, {1, 1},  {1, 2},  {1, 3},  {1, 4},
                                                           {1, 5}, {1, 47}, {1, 37}, {1, 38}, {1, 21}};

TEST(HoverBoxTest, ABarShowsTheDefaultTenRowsLabelsInBlackValuesInBlueAndLongValuesCut) {
    HoverBoxTest_Fixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    // Without this step the duration row need not agree with the dates that the bar was built
    // with.
    f.SetDurationsFromDates(abc.barA);
    const std::string longName(45, 'n');
    f.Name(abc.activityA, longName.c_str());
    f.HoverBar(abc.barA, 2);
    auto* box = dynamic_cast<cVPlnZep_Bar*>(f.Rest());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->record(), abc.barA);
    ASSERT_NE(box->table(), nullptr);
    // Asserted rather than expected, because the loop below takes one default entry for each of
    // ten rows.
    ASSERT_EQ(box->table()->mNumLines, 10);
    for (Int row = 1; row <= 10; ++row) {
        const rDBZepLine& line = kHoverBoxTest_BarDefaults[size_t(row - 1)];
        SCOPED_TRACE(std::to_string(line.file) + "/" + std::to_string(line.field));
        EXPECT_EQ(f.Cell(*box, row, 1), f.FieldName(line.file, line.field));
        EXPECT_EQ(f.Cell(*box, row, 2), f.Value(line.file, line.field, abc.barA));
        EXPECT_EQ(box->TableZep_CellType(row, 1), cTableZep::kCellText);
        // Both start as black, so a blue value can only come from the call, while a label passes
        // if the call leaves black or sets it.
        cZOVColor label = cZOVColor::black, value = cZOVColor::black;
        box->TableZep_VDate_Color(row, 1, label);
        box->TableZep_VDate_Color(row, 2, value);
        EXPECT_TRUE(label == cZOVColor::black);
        EXPECT_TRUE(value == cZOVColor::blue);
    }
    // The table keeps all 45 characters; cutting is a separate step on a copy. It yields 37
    // characters and three dots, 40 in all.
    EXPECT_EQ(f.Cell(*box, 1, 2), longName);
    cStr shown(longName.c_str());
    cTableZep::TableZep_Adjust_Str(&shown);
    EXPECT_EQ(HoverBoxTest_Utf8(shown), std::string(37, 'n') + "...");

    // Drawn with the pinned font (hover-boxes/bar-box.png): dark labels left, blue values right.
    ZOV::BitmapQuartzDrawingContext dc(
        ZOV::Rectangle(0, 0, float(box->totalWidth()), float(box->totalHeight())), nullptr);
    dc.beginDrawing();
    ASSERT_TRUE(box->Rezuzuve_Redraw(dc));
    // The copied image belongs to the caller, and Adopt takes that ownership over without adding a
    // reference.
    auto image = ZOV::RetainPointer<ZOV::cImage>::Adopt(dc.copyDrawnImage());
    ASSERT_NE(image.get(), nullptr);
    // The PNG comes as a handle that knows its own size; it has to be released with DISP_HDL once
    // the file is written.
    char* png = image->writeToDataObject();
    std::filesystem::create_directories("hover-boxes");
    std::ofstream("hover-boxes/bar-box.png", std::ios::binary).write(png, HDL_SIZE(png));
    DISP_HDL(png);
    auto* q = static_cast<ZOV::cQuartzImage*>(image.get());
    int dark = 0, blue = 0, stray = 0;
    for (int y = 0; y < box->totalHeight(); ++y)
        for (int x = 0; x < box->totalWidth(); ++x) {
            unsigned char p[4];
            q->pixelAt(x, y, p);
            // The pixel's bytes are read as blue, green, red, so red is the third one. Swapping
            // them would turn the blue values into red and fail the count.
            const int r = p[2], g = p[1], b = p[0];
            const bool inLabels = x < box->labelWidth();
            // Classes are kept well apart so that no pixel counts twice: pure black sums to 0 and
            // is dark, pure blue sums to 255 and is only blue. Blended edge pixels such as 128,
            // 128, 255 fall in neither class and do not become strays.
            if (r + g + b < 200) (inLabels ? dark : stray)++;
            if (b > 150 && r < 100 && g < 100) (inLabels ? stray : blue)++;
        }
    EXPECT_GT(dark, 100);
    EXPECT_GT(blue, 100);
    EXPECT_EQ(stray, 0);
}

TEST(HoverBoxTest, SwitchingTheBarKindOffStopsBarBoxesButNotRevisedBarOnes) {
    HoverBoxTest_Fixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    cVPlnZepCustom_Bar* bar = f.Custom<cVPlnZepCustom_Bar>();
    ASSERT_NE(bar, nullptr);
    bar->setEnabled(false);
    // The changed setting is saved at once, since the new manager at the end of the test can learn
    // of it only from the store.
    bar->ZepCustom_Save();

    f.HoverBar(abc.barA, 2);
    // The view still arms the monitor with a bar box. Being switched off takes effect later, when
    // the box is due to be shown, which is why Rest() returns null.
    EXPECT_NE(dynamic_cast<cVPlnZep_Bar*>(f.monitor->box()), nullptr);
    EXPECT_EQ(f.Rest(), nullptr);
    EXPECT_TRUE(f.windows.shown.empty());

    // Drops the box that is still armed, so that the next hover starts from a clear monitor.
    f.monitor->RezuzuveMon_Nil();
    f.HoverBar(abc.barA, 5);
    auto* revised = dynamic_cast<cVPlnZep_BarRevised*>(f.Rest());
    ASSERT_NE(revised, nullptr);
    ASSERT_EQ(revised->table()->mNumLines, 10);
    // The revised box has as many rows but different fields: row 2 is field 6 where the plain box
    // has field 1, and row 6 is field 10 in place of 5.
    EXPECT_EQ(f.Cell(*revised, 2, 1), f.FieldName(1, 6));
    EXPECT_EQ(f.Cell(*revised, 6, 2), f.Value(1, 10, abc.barA));
    // The choice is stored: a new manager reads it back.
    cZepCustomMgr::ZepCustomMgr_Init(new cVPlnZepCustomMgr);
    // Only the plain bar kind was switched off; the revised kind has its own record and comes back
    // enabled.
    EXPECT_FALSE(f.Custom<cVPlnZepCustom_Bar>()->enabled());
    EXPECT_TRUE(f.Custom<cVPlnZepCustom_BarRevised>()->enabled());
}

// A modal dialog opened over the bar (the activity form after a double click) keeps the box away,
// and takes a shown one away.
TEST(HoverBoxTest, AModalWindowInFrontShowsNoBox) {
    struct Windows : IWindowHost {
        WindowModality modality = WindowModality::kApplicationModal;
        WindowModality FrontWindowModality() override { return modality; }
    } front;
    IWindowHost* const previous = WindowHost_Get();
    // Installed before the fixture exists, so the modal state holds from the first hover on.
    WindowHost_Set(&front);
    HoverBoxTest_Fixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    f.HoverBar(abc.barA, 2);
    EXPECT_EQ(f.Rest(), nullptr);
    EXPECT_TRUE(f.windows.shown.empty());

    // The same bar and the same steps now give a box, which shows that the modality alone held it
    // back before.
    front.modality = WindowModality::kModeless;
    f.HoverBar(abc.barA, 2);
    ASSERT_NE(f.Rest(), nullptr);
    front.modality = WindowModality::kApplicationModal;
    // A single heartbeat has to be enough to take the box down; there is no further delay once a
    // modal window is in front.
    f.pointer.ticks += 20;
    PROCESS_FlashCardMon();
    EXPECT_FALSE(f.monitor->isShown());
    // The host is a local object, so the former one must be back in place before the function
    // returns.
    WindowHost_Set(previous);
}

TEST(HoverBoxTest, ALinkBoxShowsTheChosenLinkRowsAndABarWithoutLinksEmptyValues) {
    HoverBoxTest_Fixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    f.Name(abc.activityA, "Design");
    f.Name(abc.activityB, "Build");
    Long top = 0;
    ASSERT_TRUE(f.editor->SchedSRE_Get_Bar_LineNum_RTop32(abc.barA, nullptr, &top));
    rGraphLink link;
    // Uses the position the view itself computes for the bar's first link, so the pointer follows
    // the layout instead of fixed coordinates.
    ASSERT_TRUE(f.editor->SchedSRE_Get_Bar_GraphLink(abc.barA, top, 1, &link));
    const Rect r = GET_GraphLink_ENCL_RECT(&link);
    // The middle of the enclosing rectangle. Point takes the vertical coordinate first.
    f.at(Point{Int((r.top + r.bottom) / 2), Int((r.left + r.right) / 2)});
    rSREA hit = f.Hit(ATyp_SchedLnkItem2, abc.barA, 1);
    f.editor->SRE_Process_ToolTips(f.pointer.at, &hit);
    auto* box = dynamic_cast<cVPlnLinkZep*>(f.Rest());
    ASSERT_NE(box, nullptr);
    rSuccLinkTL line;
    ASSERT_TRUE(f.report->getLink(abc.barA, 1, &line));
    // Fixes the direction of the link: A leads to B. The expected rows rely on it, with "Build" as
    // the successor's name and "Design" as the predecessor's.
    ASSERT_EQ(line.bar, abc.barB);
    auto item = [&](Int column) {
        cStr s;
        f.doc->VPlnDB_Str_From_SuccTL(&s, line, column);
        return HoverBoxTest_Utf8(s);
    };
    // Each pair is a row's code and its expected value. Codes and row numbers part company at the
    // fourth row, which has code 5, because the row ids are not among the default choices.
    const std::vector<std::pair<Long, std::string>> rows = {
        {1, item(1)}, {2, item(2)}, {3, item(3)}, {5, "Build"}, {7, "Design"}};
    ASSERT_EQ(box->table()->mNumLines, Long(rows.size()));
    for (Int row = 1; row <= Int(rows.size()); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(box->LinkZep_Code(row), rows[size_t(row - 1)].first);
        // The label is looked up by code and not by row: row 4 takes string 5 of the collection.
        EXPECT_EQ(f.Cell(*box, row, 1), HoverBoxTest_Collection(665, rows[size_t(row - 1)].first));
        EXPECT_EQ(f.Cell(*box, row, 2), rows[size_t(row - 1)].second);
        cZOVColor value = cZOVColor::black;
        box->TableZep_VDate_Color(row, 2, value);
        EXPECT_TRUE(value == cZOVColor::blue);
    }
    // Keeps the comparison above honest, since two empty strings would match as well.
    EXPECT_FALSE(item(1).empty());
    EXPECT_EQ(f.Cell(*box, 1, 3), "");

    // The row ids, once chosen, are the activities' own.
    cVPlnZepCustom_Link* custom = f.Custom<cVPlnZepCustom_Link>();
    custom->ZepCustom_Add(1, 0);
    custom->ZepCustom_Add(1, 0);
    custom->ZepCustom_Save();
    cVPlnLinkZep withIds(f.monitor, kBarsFile, abc.barA, 1);
    // Called directly because no pointer rests on this box; it fills the table with the rows as
    // they were just saved.
    ASSERT_TRUE(withIds.Rezuzuve_PreShow());
    ASSERT_EQ(withIds.table()->mNumLines, 7);
    EXPECT_EQ(withIds.LinkZep_Code(6), 4);
    EXPECT_EQ(f.Cell(withIds, 6, 2), std::to_string(f.doc->getRowID(abc.activityB)));
    EXPECT_EQ(f.Cell(withIds, 7, 2), std::to_string(f.doc->getRowID(abc.activityA)));

    // C has no successors: labels, and no values.
    cVPlnLinkZep none(f.monitor, kBarsFile, abc.barC, 1);
    // A missing link does not keep the box from being prepared; the rows and labels are there, and
    // only the value column reports nothing.
    ASSERT_TRUE(none.Rezuzuve_PreShow());
    cStr value;
    EXPECT_FALSE(none.TableZep_Get_Value(1, 2, &value));
    EXPECT_TRUE(value.Str_Empty());
    EXPECT_EQ(f.Cell(none, 1, 1), HoverBoxTest_Collection(665, 1));
}

TEST(HoverBoxTest, TheSetupLinkOfABarALinkAndACalendarBarBoxOpensTheirPreferencesPage) {
    HoverBoxTest_Fixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    f.Front();
    // Stored choices that end with the setup link line.
    for (UInt id : {100, 103}) {
        cZepCustom* c = cZepCustomMgr::mMgr->ZepCustomMgr_Get_Custom(id, true);
        // In the lists made of file and field pairs, -1 for both marks the line with the setup
        // link.
        const rDBZepLine link{-1, -1};
        // Positions count from 1, so one past the current number appends: ten rows become eleven.
        c->curLines()->Ins_LDataPtr(c->curLines()->mNumLines + 1, &link);
        c->ZepCustom_Save();
    }
    cZepCustom* links = f.Custom<cVPlnZepCustom_Link>();
    // The link list stores plain codes instead of pairs, so its entry is a Long. The element
    // passed to Ins_LDataPtr has to be of the list's own type, since it goes in through a bare
    // pointer.
    const Long code = cVPlnLinkZep::kSetupLink;
    links->curLines()->Ins_LDataPtr(links->curLines()->mNumLines + 1, &code);
    links->ZepCustom_Save();

    // Arms the monitor on the view, so that the boxes read its document.
    rSREA nothing;
    f.monitor->RezuzuveMon_Setup(f.editor, Rect{0, 0, 10, 10}, Rect{0, 0, 10, 10},
                                 reinterpret_cast<char*>(&nothing), false, false, false);
    cVPlnZep_Bar bar(f.monitor, kBarsFile, abc.barA);
    cVPlnLinkZep link(f.monitor, kBarsFile, abc.barA, 1);
    UInt style = 0;
    f.doc->getBarStyleID(abc.barA, style);
    cVPlnDBZep_CalBar calendar(f.monitor, kBarsFile, abc.barA, false, style);
    struct Case {
        cTableZep* box;
        Long rows;
        // The page number is the id of the customisation: 100 for bars, 102 for links and 103 for
        // calendar bars.
        const char* opened;
        std::string label;
    } cases[] = {
        {&bar, 11, "documentPreferences 100", HoverBoxTest_Collection(506, 1)},
        {&link, 6, "documentPreferences 102", HoverBoxTest_Collection(810, 6)},
        {&calendar, 11, "documentPreferences 103", HoverBoxTest_Collection(506, 1)},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.opened);
        // Cleared for every box, so the comparison below sees only the call made by this one's
        // click.
        f.dialogs.calls.clear();
        ASSERT_TRUE(c.box->Rezuzuve_PreShow());
        ASSERT_EQ(c.box->table()->mNumLines, c.rows);
        const Int row = Int(c.rows);
        // Both cells of the row are of the link type, so the value side counts as part of the link
        // too.
        EXPECT_EQ(c.box->TableZep_CellType(row, 1), cTableZep::kCellLink);
        EXPECT_EQ(c.box->TableZep_CellType(row, 2), cTableZep::kCellLink);
        EXPECT_EQ(f.Cell(*c.box, row, 1), c.label);
        EXPECT_FALSE(c.label.empty());
        Char style = 0;
        c.box->TableZep_VDate_Style(row, 1, style);
        EXPECT_EQ(style & 4, 4);
        // A click inside the link row's label.
        c.box->GridZep_VDate_Dim();
        Rect cell;
        c.box->GridZep_Get_Rect(row, 1, &cell);
        // Takes the horizontal coordinate first, the reverse of Point. Two pixels inside the
        // corner keeps the click clear of the cell's border.
        EXPECT_FALSE(c.box->Rezuzuve_Mouse(Int(cell.left + 2), Int(cell.top + 2)));
        EXPECT_EQ(f.dialogs.calls, std::vector<std::string>{c.opened});
        // Any other row opens nothing.
        f.dialogs.calls.clear();
        c.box->GridZep_Get_Rect(1, 1, &cell);
        c.box->Rezuzuve_Mouse(Int(cell.left + 2), Int(cell.top + 2));
        EXPECT_TRUE(f.dialogs.calls.empty());
    }
    // Without a front window nothing opens.
    f.chain.window = nullptr;
    // Calls the link's action directly on the bar box, whose eleventh row is still the setup link,
    // so a missing window is the only thing that changed.
    bar.TableZep_Link_Hit(11, 1);
    EXPECT_TRUE(f.dialogs.calls.empty());
}

TEST(HoverBoxTest, TheCalendarBarBoxShowsItsBarAtLeastTenPixelsWide) {
    HoverBoxTest_Fixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    rSREA nothing;
    f.monitor->RezuzuveMon_Setup(f.editor, Rect{0, 0, 10, 10}, Rect{0, 0, 10, 10},
                                 reinterpret_cast<char*>(&nothing), false, false, false);
    UInt style = 0;
    f.doc->getBarStyleID(abc.barA, style);
    cVPlnDBZep_CalBar box(f.monitor, kBarsFile, abc.barA, false, style);
    ASSERT_TRUE(box.Rezuzuve_PreShow());
    ASSERT_EQ(box.table()->mNumLines, 10);
    // Row 7 is the bar picture.
    EXPECT_EQ(f.Cell(box, 7, 1), HoverBoxTest_Collection(810, 2));
    EXPECT_EQ(box.TableZep_CellType(7, 1), cTableZep::kCellText);
    EXPECT_EQ(box.TableZep_CellType(7, 2), cTableZep::kCellFree);
    EXPECT_EQ(f.Cell(box, 6, 2), f.Value(1, 5, abc.barA));
    const Rect room = box.TableZep_Calc_Free(7, 2);
    EXPECT_GE(room.bottom - room.top, 9);
    EXPECT_GE(room.right - room.left, 9);
    // A cell that is not drawn freely asks for no room: its right edge is 0.
    EXPECT_EQ(box.TableZep_Calc_Free(6, 2).right, 0);

    viewstest::Canvas canvas(120, 40);
    struct Case {
        // The bar gets the cell's width less 18 pixels on each side, but at least 10: 100 - 36 =
        // 64, while 30 - 36 and 10 - 36 are negative and become 10.
        Int width;
        Int barWidth;
    } cases[] = {{100, 100 - 36}, {30, 10}, {10, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // The rectangle lists top, left, bottom, right, so the cell starts at x 5 and is as wide
        // as the case says.
        box.TableZep_Draw_Free(canvas.ctx(), 7, 2, Rect{10, 5, 30, Int(5 + c.width)});
        // The left margin of 18 holds even where the minimum width applies, so in a narrow cell
        // the bar runs past the right edge: from 23 to 33 in one that ends at 15.
        EXPECT_EQ(box.graphBar().startX, 5 + 18);
        EXPECT_EQ(box.graphBar().finishX - box.graphBar().startX, c.barWidth);
        EXPECT_GE(box.graphBar().finishX - box.graphBar().startX, 10);
    }
    canvas.take();
    EXPECT_GT(canvas.paintedIn(20, 10, 120, 30), 20);
    // The customisation names its picture line.
    cStr name;
    f.Custom<cVPlnZepCustom_CalBar>()->ZepCustom_Cur_Name(7, &name);
    EXPECT_EQ(HoverBoxTest_Utf8(name), HoverBoxTest_Collection(810, 2));
}

// A picture of the size, as PNG data.
ZOV::cLegacyImage* HoverBoxTest_Picture(int width, int height) {
    static const ZOV::cColor green(0.2f, 0.5f, 0.2f, 1.0f);
    ZOV::BitmapQuartzDrawingContext dc(ZOV::Rectangle(0, 0, float(width), float(height)), nullptr);
    dc.beginDrawing();
    dc.setColor(green);
    dc.fillRectangle(ZOV::Rectangle(0, 0, float(width), float(height)));
    auto image = ZOV::RetainPointer<ZOV::cImage>::Adopt(dc.copyDrawnImage());
    char* png = image->writeToDataObject();
    // The caller owns the result; the tests hand it to RetainPointer::Adopt, which releases it.
    auto* picture = new ZOV::cLegacyImage(png, ULong(HDL_SIZE(png)));
    DISP_HDL(png);
    return picture;
}

TEST(HoverBoxTest, APictureBoxShowsThePictureAndItsSize) {
    auto picture = ZOV::RetainPointer<ZOV::cLegacyImage>::Adopt(HoverBoxTest_Picture(640, 480));
    // The box works without a monitor, so no fixture is needed; nothing here goes through arming
    // or waiting.
    cImageFieldCellRezuzuve box(nullptr, picture.get());
    ASSERT_TRUE(box.Rezuzuve_PreShow());
    box.GridZep_VDate_Dim();
    EXPECT_EQ(HoverBoxTest_Fixture::Cell(box, 2, 2), HoverBoxTest_Collection(810, 7) + ": 640 x 480");
    EXPECT_EQ(HoverBoxTest_Fixture::Cell(box, 1, 1), "");
    EXPECT_EQ(box.TableZep_CellType(1, 2), cTableZep::kCellFree);
    EXPECT_EQ(box.TableZep_CellType(2, 2), cTableZep::kCellText);
    const Rect room = box.TableZep_Calc_Free(1, 2);
    // The picture is shown at full size with 10 pixels added in each direction: 640 + 10 and 480 +
    // 10.
    EXPECT_EQ(room.right - room.left, 650);
    EXPECT_EQ(room.bottom - room.top, 490);
    EXPECT_EQ(box.GridZep_CellHth(1), 490);
    EXPECT_EQ(box.valueWidth(), 300);
    // Both columns of the size row are blue, unlike the other boxes, whose first column is black.
    for (Int column : {1, 2}) {
        cZOVColor c = cZOVColor::black;
        box.TableZep_VDate_Color(2, column, c);
        EXPECT_TRUE(c == cZOVColor::blue);
    }
    cImageFieldCellRezuzuve empty(nullptr, nullptr);
    // Without a picture the free cell asks for no room at all.
    EXPECT_EQ(empty.TableZep_Calc_Free(1, 2).right, 0);
}

TEST(HoverBoxTest, APictureCellArmsThePreviewOnlyWhenItsRecordHoldsAPicture) {
    HoverBoxTest_Fixture f;
    f.BuildABC();
    f.report->SRpt_Add_Dflt_Col(kActivitiesFile, 1880, 1);
    // Brings the view up to date with the added column before its number and cell rectangle are
    // looked up.
    f.editor->SRE_VDate(false, false);
    const Long column = f.ColumnOf(kActivitiesFile, 1880);
    ASSERT_GT(column, 0);
    rSREA hit;
    hit.type = ATyp_SelfMouseFld;
    hit.colSect = f.editor->SRE_ColSectNum_From_ColNum(column);
    hit.line = 1;
    hit.column = column;
    const Rect cell = f.editor->SRE_Cell_Rect(6, hit.colSect, 1, column, 0, NullRect, true, false, false);
    f.at(Point{Int(cell.top + 3), Int(cell.left + 3)});
    f.editor->SRE_Process_ToolTips(f.pointer.at, &hit);
    // The view arms the monitor over the cell even though there is nothing to preview; only the
    // box is missing.
    EXPECT_EQ(f.monitor->view(), f.editor);
    EXPECT_EQ(f.monitor->hotRect().left, cell.left);
    EXPECT_EQ(f.monitor->box(), nullptr) << "no picture: the generic box, none";

    auto picture = ZOV::RetainPointer<ZOV::cLegacyImage>::Adopt(HoverBoxTest_Picture(40, 30));
    ASSERT_TRUE(f.editor->InsertImageAtRowColumn(picture.get(), 1, column));
    // The monitor still holds the arming without a box from the first hover. It is dropped so that
    // the same pointer position is looked at afresh.
    f.monitor->RezuzuveMon_Nil();
    f.editor->SRE_Process_ToolTips(f.pointer.at, &hit);
    auto* box = dynamic_cast<cImageFieldCellRezuzuve*>(f.Rest());
    ASSERT_NE(box, nullptr);
    // The box shows the very object the cell holds and not a copy of it.
    EXPECT_EQ(box->image(), f.editor->ImageAtRowColumn(1, column));
    EXPECT_EQ(HoverBoxTest_Fixture::Cell(*box, 2, 2), HoverBoxTest_Collection(810, 7) + ": 40 x 30");
    // The preview keeps its picture while the cell loses it.
    ASSERT_TRUE(f.editor->InsertImageAtRowColumn(nullptr, 1, column));
    // Still 40 + 10 = 50 after the cell let go of the picture, so the box has to hold a reference
    // of its own for as long as it lives.
    EXPECT_EQ(box->TableZep_Calc_Free(1, 2).right, 50);
}

TEST(HoverBoxTest, AHyperlinkCellShowsItsAddress) {
    HoverBoxTest_Fixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    const Long column = f.EnsureColumn(kActivitiesFile, 700);
    ASSERT_GT(column, 0);
    const cStr name("Plan");
    // Writing text to the hyperlink field creates the object that the next lines fetch; its name
    // is "Plan", and the address is set separately.
    f.doc->DB_Put_ValueStr(kActivitiesFile, 700, abc.activityA, nullptr, &name);
    rValue value;
    f.doc->DB_Get_Value(kActivitiesFile, kActivitiesFile, 700, abc.activityA, true, value);
    // Points at the object stored in the record, so addresses set through it are what the view
    // finds on the next hover.
    auto* url = dynamic_cast<cURLObj*>(ObjRef_Obj(value));
    ASSERT_NE(url, nullptr);
    rSREA hit;
    hit.type = ATyp_SelfMouseFld;
    hit.colSect = f.editor->SRE_ColSectNum_From_ColNum(column);
    hit.line = f.LineOf(abc.activityA);
    hit.column = column;
    // No address: nothing to show.
    const cStr none("");
    url->URLObj_Set_AddressStr(&none);
    f.editor->SRE_Process_ToolTips(f.pointer.at, &hit);
    // Contrast with the empty picture cell: here the monitor is not armed at all, so it has no
    // view either.
    EXPECT_EQ(f.monitor->view(), nullptr);
    const cStr address("https://example.org/plan");
    url->URLObj_Set_AddressStr(&address);
    f.editor->SRE_Process_ToolTips(f.pointer.at, &hit);
    // Arming already creates the tip, so its text can be read without waiting for it to be shown.
    auto* tip = dynamic_cast<cSimpleZep*>(f.monitor->box());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(HoverBoxTest_Utf8(tip->message()), "https://example.org/plan");
    const Rect cell =
        f.editor->SRE_Cell_Rect(6, hit.colSect, hit.line, column, 0, NullRect, true, false, false);
    EXPECT_EQ(f.monitor->hotRect().left, cell.left);
    EXPECT_EQ(f.monitor->watchedRect().bottom, cell.bottom);
}

TEST(HoverBoxTest, DatelinesAndColumnHeadingsShowTheirTexts) {
    HoverBoxTest_Fixture f;
    f.BuildABC();
    const rMoment origin = f.report->SRpt_StartMom();
    // Three days after the report's start at 13:30, which is minute 13 * 60 + 30 = 810 of the day.
    const rMoment moment(origin.day + 3, 13 * 60 + 30);
    cStr date, time;
    cDateTime::DateTime_DateStr_From_DayNum(moment.day, &date, 3, 7);
    cDateTime::DateTime_TimeStr_From_MinNum(moment.minute, &time, 0);
    const std::string when = HoverBoxTest_Utf8(date) + ", " + HoverBoxTest_Utf8(time);
    f.report->SRpt_Set_ShowDateLines(true);
    struct Case {
        Int n;
        std::string text;
    } cases[] = {
        {1, HoverBoxTest_Collection(6240, 1004) + " " + when},
        {2, HoverBoxTest_Collection(6240, 1009) + " " + when},
        {5, when},
    };
    // The second dateline's expected text starts with this string; if it were empty, the case
    // would no longer show that a label is put in front.
    EXPECT_FALSE(HoverBoxTest_Collection(6240, 1009).empty());
    // Remembers the height of a tip with a single line, against which the heading's three-line tip
    // is measured further down.
    Int oneLine = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // A reference into the report, so the changes below act on the dateline that the view
        // looks up.
        rDateLine& line = f.report->SRpt_DateLine(c.n);
        line.shown = 1;
        line.width = 4;
        line.moment = moment;
        f.monitor->RezuzuveMon_Nil();
        rSREA hit;
        hit.type = 40;
        hit.colSect = cSRE::kSectMain;
        cSchedSRE::SchedSREA_Set_Item(&hit, 0, UInt(c.n), 0);
        const Int x = f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, moment);
        f.at(Point{100, x});
        f.editor->SRE_Process_ToolTips(f.pointer.at, &hit);
        auto* box = dynamic_cast<cSimpleZep*>(f.Rest());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(HoverBoxTest_Utf8(box->message()), c.text);
        oneLine = box->localRect().bottom;
        // The sensitive strip reaches the line's width of 4 to each side of the dateline and 25
        // above and below the pointer: 100 - 25 = 75 and 100 + 25 = 125.
        EXPECT_EQ(f.monitor->hotRect().left, x - 4);
        EXPECT_EQ(f.monitor->hotRect().right, x + 4);
        EXPECT_EQ(f.monitor->hotRect().top, 75);
        EXPECT_EQ(f.monitor->hotRect().bottom, 125);
    }
    // Datelines hidden: nothing.
    f.report->SRpt_Set_ShowDateLines(false);
    f.monitor->RezuzuveMon_Nil();
    rSREA hidden;
    hidden.type = 40;
    // Dateline 2 was switched on and placed in the loop, so only the report's own setting can be
    // what suppresses its text.
    cSchedSRE::SchedSREA_Set_Item(&hidden, 0, 2, 0);
    f.editor->SRE_Process_ToolTips(f.pointer.at, &hidden);
    EXPECT_EQ(f.monitor->view(), nullptr);

    // A column heading: the field's name and description over the heading.
    const Long column = f.ColumnOf(kBarsFile, 5);
    ASSERT_GT(column, 0);
    rSREA heading;
    heading.type = ATyp_SelTRptHdg;
    heading.colSect = f.editor->SRE_ColSectNum_From_ColNum(column);
    heading.column = column;
    const Rect headingCell =
        f.editor->SRE_Cell_Rect(1, heading.colSect, 0, column, 0, NullRect, true, false, false);
    f.at(Point{Int(headingCell.top + 2), Int(headingCell.left + 2)});
    f.editor->SRE_Process_ToolTips(f.pointer.at, &heading);
    auto* tip = dynamic_cast<cSimpleZep*>(f.Rest());
    ASSERT_NE(tip, nullptr);
    cStr expected;
    f.doc->VPlnDB_Field_ToolTip_Str(kBarsFile, 5, &expected);
    EXPECT_FALSE(expected.Str_Empty());
    EXPECT_EQ(HoverBoxTest_Utf8(tip->message()), HoverBoxTest_Utf8(expected));
    // The watched area spans the heading's whole column section from its left edge, while the hot
    // area starts at the heading itself.
    EXPECT_EQ(f.monitor->watchedRect().left, f.editor->SRE_ColSectRect(heading.colSect).left);
    EXPECT_EQ(f.monitor->hotRect().left, headingCell.left);
    // Its three lines one below the other, drawn for a person to look at
    // (views-drawings/heading-tip.png).
    const Rect local = tip->localRect();
    // Takes 5 pixels as fixed margin and the rest as text. With a single-line tip 20 high, three
    // lines come to 5 + 3 * 15 = 50; up to 3 pixels of rounding are allowed.
    EXPECT_NEAR(local.bottom - 5, 3 * (oneLine - 5), 3);
    viewstest::Canvas canvas(local.right, local.bottom);
    tip->Rezuzuve_Redraw(canvas.ctx());
    canvas.take();
    canvas.save("heading-tip");
    EXPECT_GT(canvas.paintedIn(0, 0, local.right, local.bottom), 0);
}

TEST(HoverBoxTest, TheAvailableListIsResortedAfterRemovingALine) {
    HoverBoxTest_Fixture f;
    cVPlnZepCustom_Bar* c = f.Custom<cVPlnZepCustom_Bar>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ZepCustom_All_NumLines(), 47);
    ASSERT_EQ(c->ZepCustom_Cur_NumLines(), 10);
    // The later row goes first. Taking out row 1 before it would move the duration up to row 5,
    // and this call would remove another field.
    c->ZepCustom_Remove(6, 0);  // duration (1, 5)
    c->ZepCustom_Remove(1, 0);  // activity name (4, 2)
    // Removed lines return to the available list: 47 + 2 = 49.
    ASSERT_EQ(c->ZepCustom_All_NumLines(), 49);
    EXPECT_EQ(c->allLine(1).file, 4);
    EXPECT_EQ(c->allLine(1).field, 2);
    EXPECT_EQ(c->allLine(2).file, 1);
    EXPECT_EQ(c->allLine(2).field, 5);
    // Starts at 3 so that each comparison stays within file 1, where the fields must rise
    // strictly; that also rules out duplicates.
    for (Long i = 3; i <= 49; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c->allLine(i).file, 1);
        EXPECT_LT(c->allLine(i - 1).field, c->allLine(i).field);
    }
    // A line of no file sorts last.
    c->appendAll(0, 1);
    c->appendAll(4, 1);
    // Appending does not sort by itself, so the order is restored here. The line of file 4 and
    // field 1 then precedes field 2, and file 0 goes to the end, at 49 + 2 = 51.
    c->ZepCustom_Sort();
    EXPECT_EQ(c->allLine(1).field, 1);
    EXPECT_EQ(c->allLine(51).file, 0);
}

TEST(HoverBoxTest, TheFourKindsAreWrittenAtQuitAndReadBack) {
    HoverBoxTest_Fixture f;
    cZepCustomMgr& m = *cZepCustomMgr::mMgr;
    EXPECT_EQ(m.ZepCustomMgr_Num_Customs(), 4);
    EXPECT_EQ(m.ZepCustomMgr_Get_Custom(99, true), nullptr);
    const Int records[] = {2600, 2603, 2601, 2602};
    // The kinds already exist in memory at this point, but none has a record on disk until the
    // cache is flushed.
    for (Int id : records) EXPECT_FALSE(cFileInfo::FileInfo_Find_AppData(8, 1, id));
    m.ZepCustomMgr_Flush_Cache();
    for (Int id : records) EXPECT_TRUE(cFileInfo::FileInfo_Find_AppData(8, 1, id)) << id;
    struct Case {
        UInt id;
        const char* name;
    } names[] = {{100, "Bar"}, {101, "Revised Bar"}, {102, "Link"}, {103, "Calendar Bar"}};
    for (const Case& c : names) {
        cStr s;
        m.ZepCustomMgr_Get_Custom(c.id, false)->ZepCustom_Name(&s);
        // The names lie in one collection but not in the order of the ids, hence the mapping from
        // each id to its own index.
        EXPECT_EQ(HoverBoxTest_Utf8(s), HoverBoxTest_Collection(810, c.id == 100   ? 1
                                                                     : c.id == 101 ? 8
                                                                     : c.id == 102 ? 5
                                                                                   : 4));
    }

    // A switched-off kind is read back off and gives no lines.
    cVPlnZepCustom_Link* link = f.Custom<cVPlnZepCustom_Link>();
    link->setEnabled(false);
    link->ZepCustom_Save();
    m.ZepCustomMgr_Reload_Custom(102);
    // Fetched again after the reload, because the pointer from before may no longer be the
    // manager's current object.
    link = f.Custom<cVPlnZepCustom_Link>();
    EXPECT_FALSE(link->enabled());
    // Switching a kind off does not discard its chosen lines; the first code is still 1 after
    // reading it back.
    EXPECT_EQ(link->curCode(1), 1);
    cStr label;
    link->ZepCustom_Cur_Name(3, &label);
    EXPECT_EQ(HoverBoxTest_Utf8(label), HoverBoxTest_Collection(665, 3));
    cVLT* lines = nullptr;
    // For a switched-off kind the load reports failure, so a caller has to check the result before
    // it uses the lines.
    EXPECT_FALSE(m.ZepCustomMgr_Load_Custom(102, &lines));
}

}  // namespace
