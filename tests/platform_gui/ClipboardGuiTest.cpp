// The Gantt view's item clipboard between two document windows on an X server: two bars and a
// text block copied in the first, their picture and text read off the X clipboard by another
// client, and the items pasted into the second window's document; a screenshot of both.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GanttWindowFixture.h"
#include "XServer.h"
#include "core/app/cUApp.h"
#include "core/clip/UScrap.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "graphics/image/cQuartzImage.h"
#include "platform/core/Window.h"
#include "platform/layer/TUtilView.h"
#include "support/RecordingRecalcEngines.h"
#include "viewengine/command/CommandHandler.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

class ClipboardGui : public GanttWindowFixture {
protected:
    void EditorMade() override {
        if (wUApp) {
            wUApp->UApp_Set_ScrapType(2, FOUR_CC("utxt"));
            wUApp->UApp_Set_ScrapType(9, FOUR_CC("VPTI"));
        }
        UScrap::DeclareType(FOUR_CC("VPTI"), {"application/x-vantrel-vpti"});
        mFixture->report->VPlnSRpt_Set_RecalcEngines(&mNoRecalc);
    }
    void ReleaseContent() override {
        if (mFixture && mFixture->report) mFixture->report->VPlnSRpt_Set_RecalcEngines(nullptr);
        if (mFirst && mFirst->report) mFirst->report->VPlnSRpt_Set_RecalcEngines(nullptr);
        mFixture.reset();
        mFirst.reset();
        if (mFirstWindowHandler) mFirstWindowHandler->release();
        mFirstWindowHandler = nullptr;
    }
    void SelectItem(UInt file, UInt id) {
        Long line = 0, top = 0;
        if (file == kBarsFile)
            ASSERT_TRUE(E().SchedSRE_Get_Bar_LineNum_RTop32(id, &line, &top));
        else
            ASSERT_TRUE(E().SchedSRE_Get_Item_LineNum_RTop32(file, id, &line, &top));
        mFixture->Select(8, Item_SelTL(line, file, id));
    }
    std::string Read(const char* target) {
        std::string data;
        EXPECT_TRUE(mX.ReadClipboard(target, &data, [this] { Pump(1); })) << target;
        return data;
    }

    // The documents are not scheduled: pasting recalculates nothing, so the bars keep their dates.
    cRecordingEngines mNoRecalc;
    std::unique_ptr<GanttFixture> mFirst;
    CommandHandler* mFirstWindowHandler = nullptr;
};

TEST_F(ClipboardGui, ItemsCopiedInOneWindowArePastedIntoAnother) {
    ASSERT_NO_FATAL_FAILURE(Show("Clipboard source"));
    const GanttFixture::ABC source = mABC;
    E().SRE_Clear_Selection();
    ASSERT_NO_FATAL_FAILURE(SelectItem(kBarsFile, source.barA));
    ASSERT_NO_FATAL_FAILURE(SelectItem(kBarsFile, source.barB));
    ASSERT_NO_FATAL_FAILURE(SelectItem(kTextBlocksFile, source.textBlock));
    const Rect encl = E().SchedSRE_Sel_Item_Encl_Rect();
    ASSERT_GT(encl.right, encl.left);
    E().SchedSRE_Copy_Sel_Items();
    Pump(5);

    // Another client of the X server takes the picture and the text.
    const std::string png = Read("image/png");
    auto image = ZOV::RetainPointer<ZOV::cQuartzImage>::Adopt(
        ZOV::cQuartzImage::createFromPNGData(png.data(), Long(png.size())));
    ASSERT_TRUE(image) << "the clipboard's image/png decodes";
    EXPECT_EQ(image->pixelWidth(), encl.right - encl.left);
    EXPECT_EQ(image->pixelHeight(), encl.bottom - encl.top);
    std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
    std::ofstream(std::string(VANTREL_SCREENSHOT_DIR) + "/clipboard-copied-items.png", std::ios::binary)
        .write(png.data(), std::streamsize(png.size()));
    EXPECT_EQ(Read("text/plain"), "Note on A");
    EXPECT_FALSE(Read("application/x-vantrel-vpti").empty());

    // The second window, lower and to the right, with a document of its own.
    mFirst = std::move(mFixture);
    mFirstWindowHandler = mDocumentWindow;
    mDocumentWindow = nullptr;
    ASSERT_NO_FATAL_FAILURE(Show("Clipboard target"));
    plat::MoveWindowStructure(mWindow, 70, 90);
    Pump(20);
    const UInt barsBefore = mFixture->doc->DB_File(kBarsFile)->File_Highest_RecID();
    ASSERT_TRUE(E().SchedSRE_Paste_VPTI_Scrap(false, nullptr));
    int bars = 0, texts = 0;
    for (const rSelTL& l : mFixture->Selection()) {
        if (l.a == kBarsFile) ++bars;
        if (l.a == kTextBlocksFile) ++texts;
    }
    EXPECT_EQ(bars, 2);
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(mFixture->doc->DB_File(kBarsFile)->File_Highest_RecID(), barsBefore + 2);
    E().invalidate();
    Pump(20);
    const size_t colours = mX.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/clipboard-two-windows.png",
                                         0, 0, mX.Width(), mX.Height());
    EXPECT_GE(colours, 8u);
}

}  // namespace
