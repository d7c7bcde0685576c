// The composite pictures find the shown Gantt view of their document and make their items there.
#include <gtest/gtest.h>

#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/items/rSchdlItem.h"
#include "support/GanttFixture.h"
#include "viewmodel/legend/ILegendHosts.h"
#include "viewmodel/legend/cLegend.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/gantt/CompPictViews.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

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

}  // namespace
