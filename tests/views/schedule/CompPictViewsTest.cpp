// The composite pictures find the shown Gantt view of their document and make their items there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "database/db/rValue.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/items/rSchdlItem.h"
#include "graphics/quartz/QuartzDrawingContext.h"
#include "support/GanttFixture.h"
#include "viewengine/font/cFontMgr.h"
#include "viewmodel/legend/ILegendHosts.h"
#include "viewmodel/legend/cCompPict.h"
#include "viewmodel/legend/cLegend.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/gantt/CompPictViews.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphItems.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// A screen context without a surface that writes down the texts drawn on it.
class TextRecorder : public ZOV::ScreenQuartzDrawingContext {
public:
    TextRecorder()
        : ZOV::ScreenQuartzDrawingContext(nullptr, ZOV::Rectangle(0, 0, 400, 200), nullptr, nullptr) {}
    void drawStringLineWithAlignment(const cStr& text, const ZOV::Rectangle&, ZOV::HorizontalAlignment,
                                     ZOV::VerticalAlignment) const override {
        std::string utf8;
        text.Str_Get_UTF8string(utf8);
        texts.push_back(utf8);
    }
    mutable std::vector<std::string> texts;
};

// A new legend becomes a composite picture item of the shown view; with the view hidden it has
// nowhere to go.
TEST(CompPictViewsTest, ANewLegendBecomesACompositePictureOfTheShownGanttView) {
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        GanttFixture f(viewstest::NewDocument, viewstest::CloseDocument);
        f.BuildABC();
        InstallCompPictViewHost();
        ASSERT_NE(CompPictViewHost_Get(), nullptr);
        if (shown && !f.editor->isShown()) f.editor->Util_Show(false);
        if (!shown && f.editor->isShown()) f.editor->Util_Hide();
        cFileObj* pictures = f.doc->DB_File(kPicturesFile);
        ASSERT_NE(pictures, nullptr);
        const UInt before = pictures->File_NumRecords();
        auto* legend = new cLegend(f.doc);
        legend->CompPict_New();
        legend->release();
        UninstallCompPictViewHost();
        ASSERT_EQ(pictures->File_NumRecords(), before + (shown ? 1 : 0));
        if (!shown) continue;
        const UInt id = pictures->File_Highest_RecID();
        rPictItem item{};
        ASSERT_TRUE(f.doc->VPlnDB_Get_PictItem(id, &item));
        EXPECT_EQ(Int(item.kind), -100);
    }
}

// The legend stored in a record of the pictures file.
ZOV::RetainPointer<cLegend> CompPictViewsTest_Stored(cVPlnDB* doc, UInt record) {
    rValue stored;
    doc->DB_Get_Value(kPicturesFile, kPicturesFile, 5, record, false, stored);
    if (stored.empty()) return {};
    cCompPict* pict = CompPict_FromID(stored.bytes(), 0, stored.size, doc, -1, nullptr);
    auto* legend = dynamic_cast<cLegend*>(pict);
    if (!legend && pict) pict->release();
    return ZOV::RetainPointer<cLegend>::Adopt(legend);
}

// A legend's picture item draws the legend (its title) inside its border, wherever the item is
// drawn (the Gantt view, a print preview's page); before, its content stayed blank.
TEST(CompPictViewsTest, ALegendsPictureItemDrawsTheLegend) {
    GanttFixture f(viewstest::NewDocument, viewstest::CloseDocument);
    f.BuildABC();
    InstallCompPictViewHost();
    if (!f.editor->isShown()) f.editor->Util_Show(false);
    auto* legend = new cLegend(f.doc);
    legend->CompPict_New();
    legend->release();
    UninstallCompPictViewHost();
    const UInt id = f.doc->DB_File(kPicturesFile)->File_Highest_RecID();
    rValue stored;
    f.doc->DB_Get_Value(kPicturesFile, kPicturesFile, 5, id, false, stored);
    ASSERT_FALSE(stored.empty());
    rGraphPict pict;
    pict.kind = kGraphPict_Composite;
    pict.rect = Rect{10, 10, 70, 210};
    pict.data = stored.bytes();
    pict.length = Long(stored.size);
    TextRecorder recorder;
    DRAW_GRAPH_PICT(recorder, &pict, Rect{0, 0, 80, 220}, f.doc);
    EXPECT_EQ(recorder.texts, std::vector<std::string>{"Legend"}) << "the legend's title is drawn";
}

// A selected legend takes a text style from the Format menu into its lines' attributes and
// stores it; the menus then show the legend's attributes rather than the view's default look.
TEST(CompPictViewsTest, ASelectedLegendTakesAndShowsTheTextStyle) {
    GanttFixture f(viewstest::NewDocument, viewstest::CloseDocument);
    f.BuildABC();
    InstallCompPictViewHost();
    if (!f.editor->isShown()) f.editor->Util_Show(false);
    cFontMgr* manager = new cFontMgr;
    UApp_Set_FontMgr(manager);
    manager->release();
    auto* legend = new cLegend(f.doc);
    legend->CompPict_New();
    legend->release();
    const UInt id = f.doc->DB_File(kPicturesFile)->File_Highest_RecID();
    // The new legend is the selection.
    ASSERT_EQ(f.editor->SRE_Sel_Type(), 8);
    auto before = CompPictViewsTest_Stored(f.doc, id);
    ASSERT_TRUE(before);
    const Int oldSize = before->lineAttributes().size;
    const Int titleSize = before->titleAttributes().size;
    const Int newSize = oldSize == 23 ? 24 : 23;

    rTInfo change = cFontMgr::FontMgr_Nil_TInfo();
    change.size = newSize;
    f.editor->SRE_Set_TInfo(change, 1);
    auto after = CompPictViewsTest_Stored(f.doc, id);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->lineAttributes().size, newSize);
    EXPECT_EQ(after->titleAttributes().size, titleSize);

    f.editor->VPlnSRE_VDate_FontMgr_Settings();
    EXPECT_TRUE(manager->FontMgr_Has_Value());
    EXPECT_EQ(manager->tInfo().size, newSize);

    // Without the font route the legend keeps its look.
    UninstallCompPictViewHost();
    change.size = newSize + 5;
    f.editor->SRE_Set_TInfo(change, 1);
    EXPECT_EQ(CompPictViewsTest_Stored(f.doc, id)->lineAttributes().size, newSize);
    UApp_Set_FontMgr(nullptr);
}

}  // namespace
