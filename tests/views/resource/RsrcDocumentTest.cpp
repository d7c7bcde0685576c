/*
 * Tests that the resource view's rows survive saving and reopening a document, and that a row
 * takes its title style from the name cell. The first two tests write a document to a temporary
 * folder through a file package, open it again through the database manager and examine the rows
 * read back. Which row class a document gets depends on hosts installed process-wide, so they must
 * be in place, or cleared, before a document is made or opened. The last test works on a live
 * fixture document and touches no file.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/field/cFld.h"
#include "database/field/cVarFld.h"
#include "document/IResourceRowHost.h"
#include "document/cVPlnDB.h"
#include "package/cVPlnDBFilePkg.h"
#include "storage/file/cFileInfo.h"
#include "support/TempDir.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/resource/InstallResourceViewHosts.h"
#include "views/resource/ResourceFixture.h"
#include "views/resource/row/cRsrcData.h"
#include "views/resource/row/cRsrcDataFld.h"

namespace {

using ZOV::RetainPointer;

// The path goes into a file info, which then sets up a new package. Adopt takes over the reference
// that creation gave, so the returned pointer is the package's owner here.
RetainPointer<cVPlnDBFilePkg> PackageOf(const std::string& path) {
    auto pkg = RetainPointer<cVPlnDBFilePkg>::Adopt(NEW_VPlnDBFilePkg(false));
    cStr p;
    p.Str_Cpy(path);
    auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
    pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
    return pkg;
}

Int SaveAs(cVPlnDB* doc, const std::string& path) {
    RetainPointer<cVPlnDBFilePkg> pkg = PackageOf(path);
    pkg->OFilePkg_Set_Object(doc);
    return pkg->FilePkg_Save_To_Disk();
}

// Calling release() gives up the local hold on the package as it is passed to the manager. The
// result is null when opening reports a nonzero code or the database is not a cVPlnDB; otherwise
// the caller closes it with DBMgr_Close_DB.
cVPlnDB* Open(const std::string& path) {
    cDB* db = nullptr;
    if (wDBMgr->DBMgr_Open_DB(PackageOf(path).release(), false, true, &db, true) != 0) return nullptr;
    return dynamic_cast<cVPlnDB*>(db);
}

// The cast gives null for a plain cRecData, so a non-null result also proves that the record was
// read as a resource row.
cRsrcData* RowOf(cVPlnDB* doc, UInt resource) {
    return dynamic_cast<cRsrcData*>(doc->VPlnDB_RecData(kResourcesFile, cRsrcSRpt::kRecDataFld, resource));
}

// Takes the resource view's hosts away when the test ends, as the views tests run without them.
struct ResourceViewHostsGone {
    // Clearing at the start as well keeps hosts installed by an earlier test in the same process
    // from reaching this one.
    ResourceViewHostsGone() { Clear(); }
    ~ResourceViewHostsGone() { Clear(); }
    static void Clear() {
        ResourceRowHost_Set(nullptr);
        RsrcDataHost_Set(nullptr);
    }
};

}  // namespace

TEST(RsrcDocument, ResourceRowsAreSavedAndOpenedWithTheDocument) {
    testsupport::TempDir dir;
    ResourceFixture f;
    ASSERT_NE(f.RowA(), nullptr);
    EXPECT_NE(dynamic_cast<cRsrcDataFld*>(f.doc->DB_Fld(kResourcesFile, 9)), nullptr);
    EXPECT_EQ(typeid(*f.doc->VPlnDB_Dflt_RsrcData()), typeid(cRsrcData));
    EXPECT_EQ(f.doc->VPlnDB_Dflt_RsrcData()->RecData_LineHth(), 106);
    f.RowA()->RsrcData_Set_TextPartHeight(24);
    f.RowB()->RsrcData_View(3)->RsrcDataView_Flag_Compacted(false);
    ASSERT_EQ(SaveAs(f.doc, dir / "rows.vpp"), 0);

    cVPlnDB* back = Open(dir / "rows.vpp");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(RowOf(back, f.resourceA), nullptr);
    EXPECT_EQ(RowOf(back, f.resourceA)->RsrcData_TE_Offset(), 24);
    EXPECT_FALSE(RowOf(back, f.resourceB)->RsrcData_RsrcDataLine_Compacted(3));
    EXPECT_TRUE(RowOf(back, f.resourceC)->RsrcData_RsrcDataLine_Compacted(3));
    EXPECT_EQ(typeid(*back->VPlnDB_Dflt_RsrcData()), typeid(cRsrcData));
    wDBMgr->DBMgr_Close_DB(back);
}

TEST(RsrcDocument, AnEarlierBuildsResourcesReadBackAsRows) {
    testsupport::TempDir dir;
    UInt ann = 0, bob = 0;
    // Declared outside the block so that it outlasts both documents' checks; its destructor also
    // runs when an ASSERT leaves the test early.
    ResourceViewHostsGone hosts;
    {
        // Without the resource view, as an earlier build made the document.
        cVPlnDB* doc = viewstest::NewDocument();
        ASSERT_NE(doc, nullptr);
        EXPECT_NE(dynamic_cast<cVarFld*>(doc->DB_Fld(kResourcesFile, 9)), nullptr);
        EXPECT_EQ(typeid(*doc->VPlnDB_Dflt_RsrcData()), typeid(cRecData));
        // A recognisable colour on the default row shows later that its data was carried over, not
        // replaced by a fresh default.
        doc->VPlnDB_Dflt_RsrcData()->RecData_Set_BackColor(cZOVColor(10, 20, 30, false));
        auto* report = dynamic_cast<cRsrcSRpt*>(doc->DB_Rpt(2));
        ASSERT_NE(report, nullptr);
        ann = report->addResource(L"Ann");
        bob = report->addResource(L"Bob");
        ASSERT_EQ(SaveAs(doc, dir / "earlier.vpp"), 0);
        viewstest::CloseDocument(doc);
    }
    // This must come before Open: field 9 was a cVarFld without the hosts and is expected to be a
    // cRsrcDataFld with them.
    InstallResourceViewHosts();
    cVPlnDB* back = Open(dir / "earlier.vpp");
    ASSERT_NE(back, nullptr);
    EXPECT_NE(dynamic_cast<cRsrcDataFld*>(back->DB_Fld(kResourcesFile, 9)), nullptr);
    cRecData* dflt = back->VPlnDB_Dflt_RsrcData();
    ASSERT_NE(dflt, nullptr);
    EXPECT_EQ(typeid(*dflt), typeid(cRsrcData));
    EXPECT_TRUE(dflt->RecData_BackColor() == cZOVColor(10, 20, 30, false));
    for (UInt r : {ann, bob}) {
        SCOPED_TRACE(r);
        cRsrcData* row = RowOf(back, r);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->RecData_LineHth(), 106);
        EXPECT_NE(row->RsrcData_View(3), nullptr);
    }
    // Saved again, the rows stay rows.
    ASSERT_EQ(SaveAs(back, dir / "again.vpp"), 0);
    wDBMgr->DBMgr_Close_DB(back);
    cVPlnDB* again = Open(dir / "again.vpp");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(RowOf(again, ann), nullptr);
    wDBMgr->DBMgr_Close_DB(again);
}

// The row's own attributes take their title style from the resource's name cell: the resource's
// own style there when it has one, else the name column's style in bold at size 9.
TEST(RsrcDocument, TheRowsOwnTitleStyleComesFromTheResourcesNameCell) {
    ResourceFixture f;
    ASSERT_NE(f.report, nullptr);
    cRsrcData* row = f.RowA();
    ASSERT_NE(row, nullptr);
    UInt column = 0;
    // This yields the column's ID, which keys the stored styles below; the display number looked
    // up next is what indexes the column table.
    ASSERT_TRUE(f.report->SRpt_FileID_FldID_ColID(7, 2, &column));
    // A plain name column, so that the bold and the size come from the row.
    Long from = 0;
    rColTL* names = f.report->SRpt_ColDisTbl_ColPtr(f.report->SRpt_FileID_FldID_DisColNum(7, 2, &from));
    ASSERT_NE(names, nullptr);
    // Style 0 and size 12 differ from the expected 1 and 9, so those values cannot simply be the
    // column's own.
    names->mCellTInfo.style = 0;
    names->mCellTInfo.size = 12;

    const rRsrcDataViewAttr plain = row->RsrcData_View_Attr(f.report, 0, f.resourceA);
    EXPECT_EQ(plain.mTitleStyle.style, 1);
    EXPECT_EQ(plain.mTitleStyle.size, 9);

    // Starting from a copy changes style and size alone. The values 2 and 14 match neither the
    // column's 0 and 12 nor the fallback's 1 and 9, so each source can be told apart.
    rTInfo own = plain.mTitleStyle;
    own.style = 2;
    own.size = 14;
    f.report->VPlnSRpt_Delete_Record_RptColumn_TInfo(f.resourceA, column, own);
    rTInfo stored;
    // Confirms that A now has a style of its own in this column, without which the next check
    // would prove nothing.
    ASSERT_TRUE(f.report->VPlnSRpt_Column_TIPtr(0, column, f.resourceA, &stored));
    const rRsrcDataViewAttr styled = row->RsrcData_View_Attr(f.report, 0, f.resourceA);
    EXPECT_EQ(styled.mTitleStyle.style, 2);
    EXPECT_EQ(styled.mTitleStyle.size, 14);
    // Another resource without a style of its own keeps the bold column style.
    cRsrcData* other = f.RowB();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->RsrcData_View_Attr(f.report, 0, f.resourceB).mTitleStyle.style, 1);
}
