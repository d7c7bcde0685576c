// A strip of timeline graphics drawn by a test view in a real window on an X server: every
// built-in bar style of a new document, a milestone, a bar with progress and labels at several
// anchors, links of the three routings between bars, a text block with its border and a
// picture. A screenshot is left for the developer.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "XServer.h"
#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/platform/LocaleConventions.h"
#include "core/stream/rTInfo.h"
#include "core/table/cVLT.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/cVPlnDB.h"
#include "document/links/cLinkStyle.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/legacy/PictWrapper.h"
#include "package/InstallPackageHosts.h"
#include "package/RegisterPackageObjTypes.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/gtk/GtkBackend.h"
#include "platform/layer/TUtilView.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/text/ItemDefaults.h"
#include "viewmodel/text/TInfoUtils.h"
#include "viewmodel/text/rItemBorder.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/GraphItems.h"
#include "views/schedule/graphics/GraphLinks.h"

namespace {

using namespace plat;

// Builds one label cell from the defaults, changing only what the strip needs. Text info and
// border are kept in the cell as bytes, hence the conversions. The int8_t cast keeps the offset
// signed, so -12 stays negative. The field number plays no part in the text, which the bar's
// labelText picks by anchor.
rBarDataCell Label(Int anchor, Int hAlign, Int vOffset) {
    rBarDataCell cell;
    cell.anchor = Char(anchor);
    cell.vOffset = Char(int8_t(vOffset));
    rTInfo t;
    GET_DEFAULT_BarDataCell_TInfo(&t);
    t.hAlign = hAlign;
    TInfo_To_Bytes(t, cell.textInfo);
    rItemBorder border;
    GET_DFLT_ItemBorder(&border);
    border.shadowSize = 0;
    border.lineSize = 0;
    border.backColor = rItemBorder::NullWhite();
    ItemBorder_To_Bytes(border, cell.border);
    cell.field = UInt(anchor);
    return cell;
}

// Makes a 40 by 30 picture in memory: a yellow disc of radius 10 in the middle of a blue ground.
// The corners stay blue, and the test samples one of them.
std::vector<char> SmallPNG() {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 30);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.2, 0.5, 0.9);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 1, 0.8, 0.1);
    cairo_arc(cr, 20, 15, 10, 0, 6.283);
    cairo_fill(cr);
    cairo_destroy(cr);
    std::vector<char> png;
    // Cairo hands over the file in pieces, so each call appends to the vector.
    cairo_surface_write_to_png_stream(
        s,
        [](void* closure, const unsigned char* data, unsigned int length) {
            auto* out = static_cast<std::vector<char>*>(closure);
            out->insert(out->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &png);
    cairo_surface_destroy(s);
    return png;
}

// The test view: the strip, drawn with the timeline graphics alone.
class StripUtil : public cUtil {
public:
    // The encoded bytes are a member because the wrapper is given a pointer to them. mPNG is
    // declared before mWrapper and so is destroyed after it.
    StripUtil(IUtilViewHost& host, cVPlnDB* doc) : cUtil(host, Rect{0, 0, 0, 0}), mDoc(doc) {
        mPNG = SmallPNG();
        mWrapper = std::make_unique<PictWrapper>(mPNG.data(), ULong(mPNG.size()));
        mPict = mWrapper->GetPict(mPictLength);
    }
    Int utilityType() const override { return 5; }

    void drawContentInContext(ZOV::DrawingContext& dc) const override {
        // The white ground is also the test's sign that the strip has painted, as the screen
        // behind it is black.
        dc.setColor(ZOV::cColor::white);
        dc.fillRectangle(dc.contextBounds());
        cVLT* order = mDoc->VPlnDB_BarStyleOrdTbl();
        // Table lines count from 1. A line with no id or no style is skipped but keeps its place,
        // since the position comes from the line number.
        for (Long line = 1; order && line <= order->mNumLines; ++line) {
            UInt id = 0;
            order->Get_LData(line, &id);
            rGraphBar bar;
            if (!id || !mDoc->VPlnDB_Get_BarStyle(id, &bar.style, true, false)) continue;
            GET_GraphBar_FOR_RECT(&bar, 1,
                                  Rect{Int(10 + (line - 1) * 26), 10, Int(36 + (line - 1) * 26), 250}, 6, 40);
            DRAW_GRAPH_BAR(dc, &bar, kLabelMode_All);
        }
        // A milestone, and a bar with progress and labels at its start, middle, finish and
        // percent-complete point.
        rGraphBar milestone;
        GET_DEFAULT_BarStyle(&milestone.style);
        milestone.style.setKind(kBarStyle_Milestone);
        rCOMPONENTPARTDef& m = milestone.style.parts[0];
        m.startShape = kShape_Ellipse;
        // The appearance is stored as a block: it is unpacked, changed and packed again. Without
        // the packing below, the size and colour would be lost.
        rBarPoint mp = BarPoint_From_Block(m.startAppearance);
        mp.size = 14;
        mp.fillColor = cZOVColor(40, 40, 160, false);
        BarPoint_To_Block(mp, m.startAppearance);
        milestone.startX = 300;
        milestone.centreY = 40;
        DRAW_GRAPH_BAR(dc, &milestone, kLabelMode_All);

        // The style holds a bare pointer to these cells, so they are static, which also means they
        // are built once and not at every draw. The count and the byte size set below must match
        // the array.
        static rBarDataCell cells[4] = {Label(1, 1, 0), Label(2, 0, 12), Label(3, -1, 0), Label(10, 0, -12)};
        rGraphBar bar;
        GET_DEFAULT_BarStyle(&bar.style);
        bar.style.dataDisp = reinterpret_cast<const char*>(cells);
        bar.style.numDataDisp = 4;
        bar.style.dataDispSize = Int(4 * kDataDispLineSize);
        bar.startX = 380;
        bar.finishX = 560;
        bar.centreY = 110;
        // The bar runs from 380 to 560, so 60 percent of its 180 pixels ends at 488. The test
        // samples the progress at 400, inside that part.
        bar.percent = 60;
        // Anchors 1, 2, 3 and 10 have texts. The table has 11 entries, and an anchor above 10
        // falls back to the empty first one.
        bar.labelText = [](rGraphBar*, const rBarDataCell* cell, cStr* text) {
            static const char* names[] = {"", "Start", "Design work", "Finish", "", "", "", "",
                                          "", "",      "60 %"};
            text->Str_Cat(names[cell->anchor <= 10 ? cell->anchor : 0]);
        };
        DRAW_GRAPH_BAR(dc, &bar, kLabelMode_Schedule);

        // Links of the three routings from the milestone and the bar to targets below.
        rGraphBar target;
        GET_DEFAULT_BarStyle(&target.style);
        target.startX = 620;
        target.finishX = 760;
        target.centreY = 200;
        DRAW_GRAPH_BAR(dc, &target, kLabelMode_All);
        for (Char routing : {Char(1), Char(2), Char(3)}) {
            cLinkStyle style;
            style.mShape = routing;
            style.mLineColor = routing == 1   ? cZOVColor(200, 0, 0, false)
                               : routing == 2 ? cZOVColor(0, 140, 0, false)
                                              : cZOVColor(0, 0, 200, false);
            style.mFillColor = style.mLineColor;
            rGraphLink link;
            link.style = &style;
            // 1 from the milestone to the bar's start, 2 from the bar's finish to the target's
            // start, 3 from under the bar's middle down onto the target's middle.
            const rLongPoint starts[3] = {{40, 307}, {110, 560}, {114, 470}};
            // Points are vertical first, like the starts above. The milestone at 300 with size 14
            // has its right edge at 307; the bar's middle is (380 + 560) / 2 = 470 and the
            // target's is (620 + 760) / 2 = 690. The ends stop 4 short of the target: 616 before
            // its start at 620, and 196 above its centre line at 200.
            const rLongPoint ends[3] = {{110, 380}, {200, 616}, {196, 690}};
            link.start = starts[routing - 1];
            link.end = ends[routing - 1];
            link.endArrowSize = 1;
            DRAW_GraphLink(dc, &link, false, false, false);
        }
        // A text block with its border, and a picture.
        rGraphTxt txt;
        GET_DFLT_TxtItem(&txt.item);
        txt.rect = Rect{280, 300, 330, 460};
        DRAW_GRAPH_TXT(dc, &txt);
        // The block's text is drawn separately, in the font kept in the item. The coordinates are
        // vertical first as well: 320 lies within 280 to 330, and 308 is 8 in from the left edge.
        dc.setFontInfo(TInfo_From_Block(txt.item.textInfo));
        dc.drawStringLineAtCoordinates(cStr("A text block"), 320, 308);
        rGraphPict pict;
        GET_DFLT_SchedItem(&pict.header, Int(sizeof pict.header));
        pict.kind = kGraphPict_Legacy;
        // The 40 by 30 picture is stretched to 66 by 50, about 1.65 times each way.
        pict.rect = Rect{280, 500, 330, 566};
        pict.data = mPict;
        pict.length = Long(mPictLength);
        DRAW_GRAPH_PICT(dc, &pict, Rect{0, 0, 400, 800}, mDoc);
        // Counted last, so a count above 0 means that at least one whole pass reached its end.
        ++draws;
    }

    // Mutable because drawing is a const method.
    mutable int draws = 0;

private:
    cVPlnDB* mDoc;
    std::vector<char> mPNG;
    std::unique_ptr<PictWrapper> mWrapper;
    const char* mPict = nullptr;
    ULong mPictLength = 0;
};

class TimelineStripGui : public testing::Test {
protected:
    static constexpr int kX = 40, kY = 40, kWidth = 800, kHeight = 400;

    void SetUp() override {
        ResetEventLoop();
        // Set before the backend is made, so that GTK finds it when it chooses an input method.
        setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
        RegisterDocumentObjTypes();
        RegisterPackageObjTypes();
        auto res = std::make_unique<cFileAppResources>();
        ASSERT_TRUE(res->Load(std::string(VANTREL_SOURCE_DIR) + "/resources"));
        mApp.UApp_Set_Resources(std::move(res));
        DialogStringsHost_Set(&mStrings);
        // Fixed US conventions keep numbers and dates the same whatever the locale of the machine.
        cNumLib::NumLib_Init_Dflt_From_Locale(testlocale::UnitedStates(), true, true);
        cNumLib::mNegativeSign.Str_Cpy("-");
        cDateTime::DateTime_Init_Dflt_From_Locale(testlocale::UnitedStates());
        INIT_DBMgr();
        INIT_DBAccess();
        InstallPackageHosts();
        mBackend = MakeGtkBackend();
        ASSERT_NE(mBackend, nullptr) << "no X display (run under xvfb-run)";
        SetBackend(mBackend);
        ASSERT_TRUE(mX.IsOpen());
    }
    // The windows go before the document, because the strip's view holds a bare pointer to it and
    // reads it at every draw. The document is then closed before the database manager that closes
    // it is disposed of.
    void TearDown() override {
        for (Window* w : WindowList()) DisposeWindow(w);
        Pump(10);
        if (mDoc && wDBMgr) wDBMgr->DBMgr_Close_DB(mDoc);
        DISP_DBMgr();
        ResetEventLoop();
        SetBackend(nullptr);
        // The host is a member of this fixture, so the global pointer is cleared before the
        // fixture is destroyed.
        DialogStringsHost_Set(nullptr);
    }
    void Pump(int turns) {
        for (int i = 0; i < turns; ++i) mBackend->WaitForInput(0.02);
    }

    cUApp mApp;
    cResDialogStrings mStrings;
    IBackend* mBackend = nullptr;
    XServer mX;
    cVPlnDB* mDoc = nullptr;
};

TEST_F(TimelineStripGui, TheStripShowsInAWindow) {
    // Kept in the fixture rather than in a local, so that TearDown closes the document even when
    // an assertion ends the test early.
    mDoc = BUILD_VPlnDB(false);
    ASSERT_NE(mDoc, nullptr);
    Window* window = CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute,
                                     MakeRect(kX, kY, kWidth, kHeight));
    SetWindowTitle(window, u"Timeline Strip");
    TUtilView* host = TUtilView::Create();
    ASSERT_NE(host, nullptr);
    window->Content()->AddSubview(host->GetHIObject());
    host->GetHIObject()->SetFrame(MakeRect(0, 0, kWidth, kHeight));
    auto* util = new StripUtil(*host, mDoc);
    host->setCurrentUtil(util);
    // Gives up the test's own reference once the host has the view. The test still reads
    // util->draws below, so the host must keep it until then.
    util->release();
    ShowWindow(window);
    SelectWindow(window);
    for (int i = 0; i < 200 && !mX.FindTopLevel("Timeline Strip"); ++i) Pump(1);
    ASSERT_NE(mX.FindTopLevel("Timeline Strip"), 0u) << "the strip's window is not on the screen";
    // The screen around the window is black: the strip's white shows once it has painted.
    for (int i = 0; i < 200 && mX.PixelAt(kX + 780, kY + 380) != 0xFFFFFF; ++i) Pump(1);
    Pump(5);
    EXPECT_GT(util->draws, 0);
    // The first built-in style's body, the bar's progress and the picture's blue.
    EXPECT_NE(mX.PixelAt(kX + 130, kY + 22), 0xFFFFFFu);
    // At 20 pixels from the bar's start and on its centre line, well before the progress ends at
    // 488.
    const unsigned long progress = mX.PixelAt(kX + 400, kY + 110);
    EXPECT_EQ(progress, 0xE26278u);
    // The point lies 5 in from the picture's top left corner, which scales back to about 3 by 3 in
    // the source, clear of the disc. The ground of 0.2, 0.5, 0.9 comes out as 33, 80, E6 in hex.
    EXPECT_EQ(mX.PixelAt(kX + 505, kY + 285), 0x3380E6u);
    // Makes missing parent folders too, and an existing folder is no error.
    std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
    EXPECT_GE(
        mX.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/timeline-strip.png", kX, kY, kWidth, kHeight),
        3u)
        << "the strip's window is blank";
}

}  // namespace
