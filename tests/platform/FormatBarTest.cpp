// The format bar's properties and their commands, its menus and narrowing, the graphical date
// picker, the date-picker menu of text cells and the tracking panel, each from its shipped
// interface description.
#include <filesystem>
#include <memory>
#include <string>

#include "RecordingHandler.h"
#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "platform/controls/ColorWell.h"
#include "platform/controls/DatePickerView.h"
#include "platform/controls/DrawnMenu.h"
#include "platform/controls/EditTextView.h"
#include "platform/controls/PopupButtonView.h"
#include "platform/controls/SegmentedControl.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Panels.h"
#include "platform/core/View.h"
#include "platform/layer/DatePickerController.h"
#include "platform/layer/IBarStyleSampleHost.h"
#include "platform/layer/TrackPanelController.h"
#include "platform/layer/VRLApplicationDelegate.h"
#include "platform/layer/ZOVFormatBarController.h"
#include "platform/layer/ZOVGraphicalDatePickerController.h"
#include "support/DialogTestSupport.h"
#include "viewengine/font/cFontMgr.h"
#include "viewengine/font/cFontTbl.h"
#include "viewengine/menu/MenuItem.h"
#include "viewengine/text/cChoicLst.h"
#include "viewengine/track/TrackWindowDataSource.h"

namespace fs = std::filesystem;
using namespace plat;
using ZOVNSDateAdditions::Date;

namespace {

Date DateAt(Long day, Int minute) {
    const rMoment m(day, minute);
    Date d = ZOVNSDateAdditions::dateWithZOVMoment(&m);
    d.seconds += minute * 60.0;
    return d;
}

class FormatBarTest : public PlatformDialogTest {
protected:
    void SetUp() override {
        PlatformDialogTest::SetUp();
        // The font popup lists the font table, as it is at the first bar.
        if (!cFontTbl::FontTbl()) INIT_FontMgr();
        bar = std::make_unique<ZOVFormatBarController>("ScheduleFormatBar", nullptr);
        ASSERT_NE(bar->view(), nullptr);
        bar->setObserver([this](const std::string& key) { notified.push_back(key); });
    }
    void TearDown() override {
        bar.reset();
        PlatformDialogTest::TearDown();
    }
    // The bar in a document window of its width, for clicks and snapshots.
    Window* Host(double width) {
        Window* w = CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute,
                                    MakeRect(40, 60, width, 26));
        w->Content()->AddSubview(bar->view());
        bar->view()->SetFrame(MakeRect(0, 0, width, 26));
        ShowWindow(w);
        return w;
    }
    void Snap(Window* w, const std::string& name) {
        const fs::path out = "platform-snapshots";
        fs::create_directories(out);
        EXPECT_TRUE(mBackend.Snapshot(w, (out / name).string()));
    }

    cRecordingHandler editor;
    cRecordingChain chain{&editor};
    std::unique_ptr<ZOVFormatBarController> bar;
    std::vector<std::string> notified;
};

TEST_F(FormatBarTest, TheRangeStartChangesOnlyWithItsDay) {
    bar->setRangeStartDate(DateAt(9000, 480));
    EXPECT_EQ(editor.Count(CommandID("SeRS")), 1);
    EXPECT_EQ(notified, std::vector<std::string>{"rangeStartDate"});
    bar->setRangeStartDate(DateAt(9000, 1020));
    EXPECT_EQ(editor.Count(CommandID("SeRS")), 1);
    EXPECT_EQ(notified.size(), 1u);
    bar->setRangeStartDate(DateAt(9001, 480));
    EXPECT_EQ(editor.Count(CommandID("SeRS")), 2);
}

TEST_F(FormatBarTest, TheRangeFinishOfTheEditorStillRunsWhileTheCacheDiffers) {
    editor.answers[CommandID("SeRF")].fill = [](void* v) { *static_cast<rMoment*>(v) = rMoment(9100, 1440); };
    bar->setRangeFinishDate(DateAt(9050, 0));
    bar->setRangeFinishDate(DateAt(9100, 0));
    EXPECT_EQ(editor.Count(CommandID("SeRF")), 2);
    EXPECT_EQ(notified.size(), 2u);
    // Now the cached, the editor's and the new day agree.
    bar->setRangeFinishDate(DateAt(9100, 0));
    EXPECT_EQ(editor.Count(CommandID("SeRF")), 2);
}

TEST_F(FormatBarTest, FontValuesGoOutAsTheirCommandsCarryThem) {
    Int sentSize = 0;
    editor.onExecute[CommandID("FFSi")] = [&](void* v) { sentSize = *static_cast<Int*>(v); };
    auto* field = dynamic_cast<EditTextView*>(bar->outlet("fontSizeField"));
    ASSERT_NE(field, nullptr);
    struct Case {
        const char16_t* typed;
        Int sent;
    } cases[] = {{u"0", NilI}, {u"14", 14}, {u"", NilI}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.sent));
        field->SetText(c.typed);
        sentSize = -1;
        bar->fieldCommitted(field);
        EXPECT_EQ(sentSize, c.sent);
    }
    cZOVColor sentColour;
    editor.onExecute[CommandID("FFCo")] = [&](void* v) { sentColour = *static_cast<cZOVColor*>(v); };
    bar->setSelectedFontColor(RGBColor{65535, 0, 0});
    EXPECT_FALSE(sentColour.IsNull());
    bar->setSelectedFontColor(std::nullopt);
    EXPECT_TRUE(sentColour.IsNull());
    const int before = editor.Count(CommandID("FFCo"));
    bar->setSelectedFontColor(std::nullopt);
    EXPECT_EQ(editor.Count(CommandID("FFCo")), before);
}

// Beside the size field, within its place, a drop-down lists the sizes with the selection's one
// marked; a size chosen shows in the field and goes out as a typed one does.
TEST_F(FormatBarTest, TheFontSizeDropDownOffersTheSizes) {
    View* field = bar->outlet("fontSizeField");
    auto* drop = dynamic_cast<PopupButtonView*>(bar->outlet("fontSizeDropDown"));
    ASSERT_NE(field, nullptr);
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(field->Frame().MaxX(), drop->Frame().origin.x);
    EXPECT_EQ(drop->Frame().MaxX(), 516 + 36) << "the field's place, no wider";
    std::vector<std::u16string> sizes;
    for (UInt i = 1; i <= CountMenuItems(drop->Menu()); ++i) sizes.push_back(drop->Menu()->Item(i)->text);
    EXPECT_EQ(sizes, (std::vector<std::u16string>{u"8", u"9", u"10", u"11", u"12", u"13", u"14", u"18", u"24",
                                                  u"36", u"48", u"64", u"72"}));
    editor.answers[CommandID("FFSi")].fill = [](void* v) { *static_cast<Int*>(v) = 12; };
    bar->updateFormatBarUI();
    EXPECT_EQ(drop->Value(), 5) << "12 marked";

    Int sentSize = 0;
    editor.onExecute[CommandID("FFSi")] = [&](void* v) { sentSize = *static_cast<Int*>(v); };
    Window* w = Host(1102);
    // The menu opens with 12 over the button: 18 is three items down.
    const HIRect f = drop->FrameInWindow();
    const double x = f.origin.x + f.size.width / 2, y = f.origin.y + 9;
    mBackend.Press(w, x, y);
    mBackend.Drag(w, x, y + 3 * PopupButtonView::kItemHeight);
    mBackend.Release(w, x, y + 3 * PopupButtonView::kItemHeight);
    mBackend.Then([] { QuitApplicationEventLoop(); });
    RunApplicationEventLoop();
    EXPECT_EQ(sentSize, 18);
    EXPECT_EQ(dynamic_cast<EditTextView*>(field)->Text(), u"18");
    EXPECT_EQ(bar->selectedFontSize(), std::u16string(u"18"));
    bar->view()->RemoveFromParent();
    DisposeWindow(w);
}

TEST_F(FormatBarTest, TheOutlineMenuHoldsItsTitleAndOneItemPerEntry) {
    auto* outline = dynamic_cast<PopupButtonView*>(bar->outlet("outlinePopUp"));
    ASSERT_NE(outline, nullptr);
    size_t entries = 2;
    editor.onExecute[CommandID("PSOM")] = [&](void* v) {
        auto* list = static_cast<std::vector<::MenuItem>*>(v);
        for (size_t i = 0; i < entries; ++i) {
            ::MenuItem item;
            item.title = L"Level " + std::to_wstring(i + 1);
            list->push_back(item);
        }
    };
    for (UInt i = CountMenuItems(outline->Menu()); i < 5; ++i)
        InsertMenuItemText(outline->Menu(), u"old", i, 0, 0);
    ASSERT_EQ(CountMenuItems(outline->Menu()), 5);
    bar->outlineMenuNeedsUpdate();
    EXPECT_EQ(CountMenuItems(outline->Menu()), 3);
    EXPECT_EQ(outline->Menu()->Item(2)->text, u"old");
    while (CountMenuItems(outline->Menu()) > 1)
        DeleteMenuItem(outline->Menu(), CountMenuItems(outline->Menu()));
    entries = 3;
    bar->outlineMenuNeedsUpdate();
    ASSERT_EQ(CountMenuItems(outline->Menu()), 4);
    for (UInt i = 2; i <= 4; ++i) {
        ULong tag = 0;
        GetMenuItemCommandID(outline->Menu(), i, &tag);
        EXPECT_EQ(tag, i - 1);
    }
    EXPECT_EQ(outline->Menu()->Item(4)->text, u"Level 3");
    bar->outlineLevelAction(2);
    ASSERT_FALSE(editor.executed.empty());
    EXPECT_EQ(editor.executed.back().id, CommandID("ShLe"));
    EXPECT_EQ(editor.executed.back().argument, reinterpret_cast<void*>(uintptr_t(2)));
}

// A sample host that fills the style's rectangle with red and keeps what it was asked.
class RedSampleHost : public IBarStyleSampleHost {
public:
    void drawBarStyleSample(ZOV::DrawingContext& dc, UInt styleId, const ZOV::Rectangle& rect) override {
        styles.push_back(styleId);
        dc.setColor(ZOV::cColor::red);
        dc.fillRectangle(rect);
    }
    std::vector<UInt> styles;
};

// The bar-styles pop-up's style entries (command: the style's id) are drawn through the sample
// host, 150 x 27 right of the mark column; without a host they stay plain text rows.
TEST_F(FormatBarTest, BarStyleEntriesShowTheHostsSample) {
    auto* styles = dynamic_cast<PopupButtonView*>(bar->outlet("barStylesPopUp"));
    ASSERT_NE(styles, nullptr);
    InsertMenuItemText(styles->Menu(), u"Bar Styles…", 0, 0, 0);
    InsertMenuItemText(styles->Menu(), u"", 1, kMenuItemAttrSeparator, 0);
    InsertMenuItemText(styles->Menu(), u"", 2, kMenuItemAttrCustomDraw, 7);
    Window* w = Host(1102);
    struct Case {
        bool host;
        double height;
    } cases[] = {{true, 27}, {false, DrawnMenu::kTextItemHeight}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host ? "host" : "no host");
        RedSampleHost host;
        BarStyleSampleHost_Set(c.host ? &host : nullptr);
        HIRect entry;
        size_t red = 0;
        mBackend.Then([&] {
            Window* open = OpenDrawnMenuWindow();
            ASSERT_NE(open, nullptr);
            entry = OpenDrawnMenuItemBounds(3);
            if (c.host) Snap(open, "BarStylesPopUp-menu.png");
            int width = 0, height = 0;
            const std::vector<uint32_t> pixels = mBackend.Pixels(open, &width, &height);
            const HIPoint at = open->ContentBounds().origin;
            for (int y = int(entry.origin.y - at.y); y < int(entry.MaxY() - at.y) && y < height; ++y)
                for (int x = int(entry.origin.x - at.x); x < int(entry.MaxX() - at.x) && x < width; ++x) {
                    const uint32_t p = pixels[size_t(y * width + x)];
                    if (((p >> 16) & 0xFF) > 0xC0 && ((p >> 8) & 0xFF) < 0x40 && (p & 0xFF) < 0x40) ++red;
                }
            CloseOpenDrawnMenu(0);
        });
        // The menu's tracking runs the step while it is open.
        EXPECT_EQ(styles->OpenMenu(), 0);
        BarStyleSampleHost_Set(nullptr);
        EXPECT_EQ(entry.size.height, c.height);
        if (c.host) {
            EXPECT_GE(entry.size.width, DrawnMenu::kMarkColumnWidth + 150);
            // Most of the sample's 150 x 27 shows the bar colour.
            EXPECT_GT(red, size_t(150 * 27 / 2));
            ASSERT_FALSE(host.styles.empty());
            EXPECT_EQ(host.styles.back(), 7u);
        } else {
            EXPECT_EQ(red, 0u);
        }
    }
    bar->view()->RemoveFromParent();
    DisposeWindow(w);
}

// The face of the bar-styles pop-up shows the chosen style's sample as its menu draws it, inside
// the face left of the arrows.
TEST_F(FormatBarTest, TheBarStylesFaceShowsTheChosenStyle) {
    auto* styles = dynamic_cast<PopupButtonView*>(bar->outlet("barStylesPopUp"));
    ASSERT_NE(styles, nullptr);
    InsertMenuItemText(styles->Menu(), u"Bar Styles…", 0, 0, 0);
    InsertMenuItemText(styles->Menu(), u"", 1, kMenuItemAttrSeparator, 0);
    InsertMenuItemText(styles->Menu(), u"", 2, kMenuItemAttrCustomDraw, 7);
    RedSampleHost host;
    BarStyleSampleHost_Set(&host);
    Window* w = Host(1102);
    const auto isRed = [](uint32_t p) {
        return ((p >> 16) & 0xFF) > 0xC0 && ((p >> 8) & 0xFF) < 0x40 && (p & 0xFF) < 0x40;
    };
    int width = 0, height = 0;
    const std::vector<uint32_t> before = mBackend.Pixels(w, &width, &height);
    styles->SetValue(3);
    const std::vector<uint32_t> pixels = mBackend.Pixels(w, &width, &height);
    BarStyleSampleHost_Set(nullptr);
    ASSERT_EQ(pixels.size(), before.size());
    const HIRect face = styles->FrameInWindow();
    size_t inside = 0, outside = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = size_t(y * width + x);
            if (!isRed(pixels[i]) || isRed(before[i])) continue;
            // The arrows take the last 13 pixels.
            if (face.Contains(HIPoint{x + 0.5, y + 0.5}) && x < face.MaxX() - 13)
                ++inside;
            else
                ++outside;
        }
    ASSERT_FALSE(host.styles.empty());
    EXPECT_EQ(host.styles.back(), 7u);
    EXPECT_GT(inside, size_t((face.size.width - 40) * (face.size.height - 4) / 2));
    EXPECT_EQ(outside, 0u) << "the sample stays on the face, clear of the arrows";
    bar->view()->RemoveFromParent();
    DisposeWindow(w);
}

TEST_F(FormatBarTest, NarrowingHidesWhatNoLongerFitsAndWideningShowsItAgain) {
    Window* w = Host(1102);
    for (View* v : bar->view()->Subviews()) EXPECT_TRUE(v->IsVisible());
    Snap(w, "ScheduleFormatBar-full.png");
    bar->view()->SetFrame(MakeRect(0, 0, 600, 26));
    for (View* v : bar->view()->Subviews()) {
        SCOPED_TRACE(bar->outlet("fontPopUp") == v ? "font" : "other");
        EXPECT_EQ(v->IsVisible(), v->Frame().origin.x + v->Frame().size.width <= 600);
    }
    EXPECT_TRUE(bar->outlet("fontColorWell")->IsVisible());
    EXPECT_FALSE(bar->outlet("styleSegments")->IsVisible());
    EXPECT_FALSE(bar->outlet("toolbar")->IsVisible());
    Snap(w, "ScheduleFormatBar-narrow.png");
    bar->view()->SetFrame(MakeRect(0, 0, 1102, 26));
    for (View* v : bar->view()->Subviews()) EXPECT_TRUE(v->IsVisible());
}

TEST_F(FormatBarTest, EveryFormatBarIsDrawnFullAndNarrowed) {
    bar.reset();
    for (const char* name : {"ScheduleFormatBar", "ResourceFormatBar", "CalendarFormatBar"}) {
        SCOPED_TRACE(name);
        bar = std::make_unique<ZOVFormatBarController>(name, nullptr);
        ASSERT_NE(bar->view(), nullptr);
        const double width = bar->view()->Frame().size.width;
        editor.answers[CommandID("FFNa")].fill = [](void* v) {
            static_cast<cStr*>(v)->Str_Cpy(u"DejaVu Sans");
        };
        editor.answers[CommandID("FFSi")].fill = [](void* v) { *static_cast<Int*>(v) = 12; };
        editor.answers[CommandID("FoBo")] = {true, true, nullptr};
        Window* w = Host(width);
        bar->updateFormatBarUI();
        EXPECT_EQ(bar->selectedFontName(), std::u16string(u"DejaVu Sans"));
        auto* font = dynamic_cast<PopupButtonView*>(bar->outlet("fontPopUp"));
        ASSERT_NE(font, nullptr);
        ASSERT_GT(font->Value(), 0);
        EXPECT_EQ(font->Menu()->Item(UInt(font->Value()))->text, u"DejaVu Sans");
        EXPECT_EQ(bar->selectedFontSize(), std::u16string(u"12"));
        Snap(w, std::string(name) + "-full.png");
        bar->view()->SetFrame(MakeRect(0, 0, 420, 26));
        Snap(w, std::string(name) + "-narrow.png");
        bar->view()->RemoveFromParent();
        DisposeWindow(w);
    }
}

TEST_F(FormatBarTest, SegmentsTakeTheirStatesFromTheirCommands) {
    auto* styles = dynamic_cast<SegmentedControl*>(bar->outlet("styleSegments"));
    ASSERT_NE(styles, nullptr);
    editor.answers[CommandID("FoBo")] = {true, true, nullptr};
    editor.answers[CommandID("FoIt")] = {false, false, nullptr};
    editor.answers[CommandID("FoUn")] = {false, true, nullptr};
    bar->validateSegmentedControl(*styles);
    EXPECT_TRUE(styles->IsSelected(0));
    EXPECT_TRUE(styles->IsSegmentEnabled(0));
    EXPECT_FALSE(styles->IsSelected(1));
    EXPECT_FALSE(styles->IsSegmentEnabled(1));
    Window* w = Host(1102);
    const HIRect f = styles->FrameInWindow();
    mBackend.Click(w, f.origin.x + f.size.width * 5 / 6, f.origin.y + 9);
    mBackend.Then([] { QuitApplicationEventLoop(); });
    RunApplicationEventLoop();
    ASSERT_FALSE(editor.executed.empty());
    EXPECT_EQ(editor.executed.back().id, CommandID("FoUn"));
    // A click on the disabled segment runs nothing.
    const size_t ran = editor.executed.size();
    mBackend.Click(w, f.origin.x + f.size.width / 2, f.origin.y + 9);
    mBackend.Then([] { QuitApplicationEventLoop(); });
    RunApplicationEventLoop();
    EXPECT_EQ(editor.executed.size(), ran);
}

// Whether the bar offers font formatting follows Format > Font of the selection's handler.
TEST_F(FormatBarTest, FontFormattingFollowsTheSelectionsFontCommand) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        editor.answers[CommandID("FoFo")] = {false, enabled, nullptr};
        EXPECT_EQ(bar->selectionAllowsForFontFormat(), enabled);
    }
}

TEST_F(FormatBarTest, DateFormatsGetFourYearLetters) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"M/d/yy", "M/d/yyyy"}, {"d.M.y", "d.M.yyyy"}, {"yy-MM-dd", "yyyy-MM-dd"}, {"MMM d", "MMM d"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ZOVFormatBarController::tweakDateFormat(c.in), c.out);
    }
}

class DatePickerTest : public PlatformDialogTest {};

struct cDateTarget : IDateValueTarget {
    std::vector<std::pair<std::string, std::optional<Date>>> got;
    void setDateValueForKey(const std::string& key, const std::optional<Date>& date) override {
        got.emplace_back(key, date);
    }
};

TEST_F(DatePickerTest, TheLabelNamesTodayAfterItsPrefix) {
    cDateTarget target;
    ZOVGraphicalDatePickerController picker(&target, "day");
    ASSERT_NE(picker.todayLabel(), nullptr);
    rMoment today = cDateTime::DateTime_Cur_Moment();
    const std::u16string medium = MediumDateString(ZOVNSDateAdditions::dateWithZOVMoment(&today));
    EXPECT_FALSE(medium.empty());
    EXPECT_EQ(picker.todayLabel()->Title(), u"Today is " + medium);
}

TEST_F(DatePickerTest, YearsMoveFromTheLeapDay) {
    cDateTarget target;
    ZOVGraphicalDatePickerController picker(&target, "day");
    const Long leap = cDateTime::DateTime_DayNum_From_Date(2, 29, 2024);
    picker.setDateValue(DateAt(leap, 0));
    picker.shiftYearBackward();
    EXPECT_EQ(ZOVNSDateAdditions::zovMoment(*picker.dateValue()).day,
              cDateTime::DateTime_DayNum_From_Date(2, 28, 2023));
    auto* grid = dynamic_cast<DatePickerView*>(picker.datePicker());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->DateValue(), cDateTime::DateTime_DayNum_From_Date(2, 28, 2023));
}

TEST_F(DatePickerTest, OkHandsTheDateOverAndCancelDoesNot) {
    cDateTarget target;
    ZOVGraphicalDatePickerController picker(&target, "rangeStartDate");
    picker.setDateValue(DateAt(cDateTime::DateTime_DayNum_From_Date(6, 10, 2026), 0));
    for (const char* button : {"cancel", "apply"}) {
        SCOPED_TRACE(button);
        mBackend.Then([&] {
            EXPECT_TRUE(picker.isMenuOpen());
            // The buttons lie in the picker's own window now.
            View* b = nullptr;
            for (View* v : picker.view()->Subviews())
                if (v->Title() == (std::string(button) == "apply" ? u"OK" : u"Cancel")) b = v;
            ASSERT_NE(b, nullptr);
            const HIRect f = b->FrameInWindow();
            mBackend.Click(b->OwnerWindow(), f.origin.x + 5, f.origin.y + 5);
        });
        const bool applied = picker.popUpAt(100, 100);
        EXPECT_EQ(applied, std::string(button) == "apply");
        EXPECT_FALSE(picker.isMenuOpen());
    }
    ASSERT_EQ(target.got.size(), 1u);
    EXPECT_EQ(target.got[0].first, "rangeStartDate");
    EXPECT_EQ(ZOVNSDateAdditions::zovMoment(*target.got[0].second).day,
              cDateTime::DateTime_DayNum_From_Date(6, 10, 2026));
}

// A press outside the open picker closes it as Cancel does: on another window of the program, or
// off every window (it comes to the picker's window, which holds the mouse). A press on the
// picker away from its controls leaves it open.
TEST_F(DatePickerTest, APressOutsideClosesThePicker) {
    Window* behind =
        CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute, MakeRect(0, 0, 800, 600));
    ShowWindow(behind);
    cDateTarget target;
    ZOVGraphicalDatePickerController picker(&target, "rangeStartDate");
    picker.setDateValue(DateAt(cDateTime::DateTime_DayNum_From_Date(6, 10, 2026), 0));
    struct Case {
        const char* name;
        bool onOtherWindow;
        HIPoint at;  // in the other window's content, or global
    } cases[] = {
        {"on another window", true, {500, 400}},
        {"off every window", false, {1100, 750}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool stillOpen = false;
        mBackend.Then([&] {
            Window* menu = picker.view()->OwnerWindow();
            ASSERT_NE(menu, nullptr);
            // Inside the picker, on no control: it stays.
            mBackend.Click(menu, 1, 1);
            mBackend.Then([&] {
                stillOpen = picker.isMenuOpen();
                if (c.onOtherWindow)
                    mBackend.Click(behind, c.at.x, c.at.y);
                else
                    mBackend.ClickGlobal(c.at.x, c.at.y);
            });
        });
        EXPECT_FALSE(picker.popUpAt(100, 100));
        EXPECT_TRUE(stillOpen);
        EXPECT_FALSE(picker.isMenuOpen());
    }
    EXPECT_TRUE(target.got.empty());
}

class TrackPanelTest : public PlatformDialogTest {};

struct cCountingSource : TrackWindowDataSource {
    int* deleted;
    int step = 0;
    explicit cCountingSource(int* d) : deleted(d) {}
    ~cCountingSource() override { ++*deleted; }
    int elementCount() const override { return 2; }
    int rowCount() const override { return 2; }
    int columnCount() const override { return 1; }
    void operationName(cStr& out) const override { out.Str_Cpy(u"Move Bar"); }
    void titleForElement(int i, cStr& out) const override { out.Str_Cpy(i == 0 ? u"Start" : u"Finish"); }
    void valueForElement(int i, cStr& out) const override {
        out.Str_Cpy(std::to_string(step * 10 + i).c_str());
    }
};

TEST_F(TrackPanelTest, ThePanelHangsCentredTenPointsUnderTheCursorAtEveryUpdate) {
    int deleted = 0;
    auto* source = new cCountingSource(&deleted);
    Window* probe =
        CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute, MakeRect(0, 0, 800, 600));
    ShowWindow(probe);
    for (HIPoint p : {HIPoint{300, 200}, HIPoint{420, 260}, HIPoint{100, 500}}) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        NoteTrackedMouse(p, true);
        if (ZOV::currentDataSource() != source)
            ZOV::showTrackPanel(source);
        else
            ZOV::updateTrackPanel();
        source->step++;
        Window* panel = TrackPanelController::sharedTrackPanelController().window();
        const HIRect b = panel->ContentBounds();
        EXPECT_EQ(b.origin.y, p.y + 10);
        EXPECT_EQ(b.origin.x + b.size.width / 2, p.x);
        EXPECT_TRUE(panel->IsVisible());
        EXPECT_EQ(panel->Alpha(), 0.75);
    }
    TrackPanelController& c = TrackPanelController::sharedTrackPanelController();
    EXPECT_EQ(c.window()->Title(), u"Move Bar");
    ASSERT_GE(c.cellCount(), 2);
    EXPECT_EQ(c.titleCell(1)->Title(), u"Finish");
    EXPECT_EQ(c.valueCell(1)->Title(), u"21");
    ZOV::hideTrackPanel();
    EXPECT_FALSE(c.window()->IsVisible());
    EXPECT_EQ(ZOV::currentDataSource(), source);
    c.setDataSource(source);
    EXPECT_EQ(deleted, 0);
    c.setDataSource(new cCountingSource(&deleted));
    EXPECT_EQ(deleted, 1);
    c.setDataSource(nullptr);
    EXPECT_EQ(deleted, 2);
    NoteTrackedMouse(HIPoint{0, 0}, false);
}

}  // namespace

namespace {

TEST(DatePickerMenu, WithoutATextTheMenuOpensOnTodayAndWritesNothing) {
    DatePickerController& c = DatePickerController::sharedDatePickerController();
    c.setEditedTE(nullptr);
    const Long today = cDateTime::DateTime_Cur_Moment().day;
    const rMoment m = ZOVNSDateAdditions::zovMoment(c.editedDate());
    // A date carries its day alone.
    EXPECT_EQ(m.day, today);
    // No editor: the chosen date goes nowhere, and nothing else happens.
    c.setDateValueForKey("editedDate", c.editedDate());
    cDatePicker::CalChLst_ShowCalendar(nullptr, true, 3, 1);
}

}  // namespace
