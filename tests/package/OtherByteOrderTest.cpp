// A small schedule document file written on a big-endian machine (machine type 0), made by hand:
// version record, a version-1 password block, the document's record and the trailer. The same
// image in little-endian order (machine type 2) reads to the same document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "document/data/cRecData.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "document/settings/cAutoArchiveSettings.h"
#include "document/settings/cDocProperties.h"
#include "engine/assign/cAssignDB.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "package/PackageTestSupport.h"
#include "package/cVPlnDBFilePkg.h"
#include "support/ByteImage.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace {

using namespace pkgtest;

constexpr int kVLT = 10;
constexpr int kObjPosSrv = 508;
constexpr int kPosSrv = 507;

// Server base part: kind, value size, maximum, tracking, key type.
void ValSrv(ImageBytes& b) { b.i16(2).i16(2).i32(65535).u8(0).i16(2); }
void EmptyVLT(ImageBytes& b, int lineSize) { b.header(kVLT).i32(0).i16(lineSize).i32(0); }

// An empty list of objects with positions (the files or the reports of a database).
void EmptyList(ImageBytes& b) {
    b.header(kObjPosSrv);
    ValSrv(b);
    b.i32(0);        // highest id
    EmptyVLT(b, 2);  // free ids
    EmptyVLT(b, 4);  // objects
    b.header(kPosSrv);
    ValSrv(b);
    b.i32(0);  // highest position
    EmptyVLT(b, 2);
}

void Color(ImageBytes& b, int r, int g, int bl) { b.i16(0).i16(r).i16(g).i16(bl).u8(1); }

void RecData(ImageBytes& b) {
    b.i16(cRecData::kClassVersion).u8(0).i16(18);
    Color(b, 65535, 65535, 65535);
    b.i16(1);
    Color(b, 0, 0, 0);
    b.i16(0).i16(1).i16(0).i16(0).u8(0);
}

std::vector<char> Image(bool big) {
    ImageBytes b(big);
    b.version(big ? 0 : 2);
    // The password block: a version-1 record of kind 1 and the text "Zz" rotated left by three.
    ImageBytes pw(big);
    pw.header(717).i32(1).i16(1);
    StoredStr(pw, std::u16string{char16_t(0xD2), char16_t(0xD3)});
    b.i32(Long(pw.bytes().size())).raw(pw.bytes()).i32(0);

    b.header(300);
    // The record-database part: no files, no reports, no managers, currency "$" and "".
    EmptyList(b);
    EmptyList(b);
    b.i32(0).i32(0).i32(0);
    StoredStr(b, u"$");
    StoredStr(b, u"");
    // The document's section.
    b.i16(cVPlnDB::kSectionVersion).u8(0).i16(4);
    b.header(cActData(20).ObjectType());
    RecData(b);
    b.i32(Long(cActData::kClassVersion))
        .i16(0)
        .u8(0)
        .i16(14)
        .i16(0)
        .i16(0)
        .i16(0)
        .i16(0)
        .i16(0)
        .i16(0)
        .i16(0)
        .i16(0);
    b.i32(1).i32(0);  // summary-bar table: version, no lines
    b.header(cRecData(106).ObjectType());
    RecData(b);
    b.i16(0);  // setting
    // Calendars: ids (next, project, 24 hours, standard, night shift, resource base, lag code),
    // no calendars, no GUIDs.
    b.i32(1).i32(0).i32(0).i32(0).i32(0).i32(0).i32(-4).i32(0).i32(0);
    b.i32(0).i32(0);  // leader indexes of text blocks and pictures
    EmptyVLT(b, 2);   // bar-style order
    EmptyVLT(b, 2);   // bar-point display
    b.i32(0);         // no critical-path table
    ZOV::RetainPointer<cZOVRangeMgr> ranges = ZOV::RetainPointer<cZOVRangeMgr>::Adopt(new cZOVRangeMgr);
    b.header(ranges->ObjectType()).i16(cZOVRangeMgr::kClassVersion).i32(0).i32(0);
    ZOV::RetainPointer<cAssignDB> assign = ZOV::RetainPointer<cAssignDB>::Adopt(new cAssignDB);
    b.header(assign->ObjectType()).i16(cAssignDB::kVersion).i16(cAssignDB::kIndexVersion).i32(0);
    b.i16(cAssignDB::kIndexVersion).i32(0);
    b.i16(4);                                    // view type
    b.i16(2).u8(0).i32(0).i32(0);                // consolidation: version, separate projects, order, files
    b.i32(16443).i16(480).i32(16500).i16(1020);  // project start and finish
    b.i16(1).i32(0);                             // publish log
    b.i16(cAutoArchiveSettings::kVersion).u8(1).u8(0);  // archive settings
    StoredStr(b, u"arch");
    b.i32(7).i32(0);
    b.i32(2).u8(1).i16(5).f64(7.5).f64(37.5).f64(21.0).i32(3);
    // The trailer is big-endian on every machine.
    cDocProperties props;
    props.DocProperties_Set_Text(cDocProperties::kTitle, L"Bridge");
    const std::string trailer = props.DocProperties_TrailerBytes();
    b.raw(std::vector<char>(trailer.begin(), trailer.end()));
    return b.bytes();
}

}  // namespace

TEST(OtherByteOrder, HandMadeImagesOfBothOrdersOpenToTheSameDocument) {
    testsupport::TempDir dir("vantrel-order");
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        const std::string path = dir / (big ? "big.vrl" : "little.vrl");
        WriteBytes(path, Image(big));
        ScriptedPrompts prompts;
        prompts.passwordAnswers.push_back({1, "Zz"});
        cVPlnDB* doc = nullptr;
        ASSERT_EQ(Open(path, &doc, false), 0);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(prompts.shown, std::vector<std::string>{"password ro=11 wrong=0"});
        auto* pkg = static_cast<cVPlnDBFilePkg*>(doc->DB_FilePkg());
        EXPECT_EQ(pkg->VPlnDBFilePkg_PassWord()->PassWord_Kind(), 1);
        EXPECT_EQ(doc->DB_CurrencySymbol(0).Str_Cmp("$"), 0);
        EXPECT_EQ(doc->getDurationUnits(), 4);
        EXPECT_EQ(doc->getViewType(), 4);
        EXPECT_EQ(doc->getProjectStart(), rMoment(16443, 480));
        EXPECT_EQ(doc->getProjectFinish(), rMoment(16500, 1020));
        EXPECT_EQ(doc->getPrivacyLevel(), 2);
        EXPECT_TRUE(doc->getFillDescriptiveProperties());
        EXPECT_EQ(doc->getSourceFormat(), 5);
        EXPECT_EQ(doc->getHoursPerDay(), 7.5);
        EXPECT_EQ(doc->getHoursPerWeek(), 37.5);
        EXPECT_EQ(doc->getDaysPerMonth(), 21.0);
        EXPECT_EQ(doc->getDefaultBarStyleId(), 3);
        EXPECT_EQ(doc->getWorkCalendarDB()->getDefaultLagCalendar(), -4);
        EXPECT_EQ(doc->getDocProperties()->DocProperties_Text(cDocProperties::kTitle), L"Bridge");
        pkg->FilePkg_Close_File();
        wDBMgr->DBMgr_Close_DB(doc);
    }
}
