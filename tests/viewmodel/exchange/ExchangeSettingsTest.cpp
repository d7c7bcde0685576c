/*
 * Checks the settings objects for importing and exporting schedules and resources: their defaults,
 * their stored form and the outcome when a record cannot be read. Helpers turn an object into
 * bytes and bytes back into an object. The tests change settings, write them, read them into a
 * fresh object and compare the result byte for byte as well as by field. Records of the other byte
 * order and damaged ones are built by hand and go through the same reading helper.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "storage/file/cFileInfo.h"
#include "support/ByteImage.h"
#include "viewmodel/exchange/cExport.h"
#include "viewmodel/exchange/cHTMLTablePrefItem.h"
#include "viewmodel/exchange/cImport.h"
#include "viewmodel/exchange/cSchedImport.h"

namespace {

using ZOV::RetainPointer;

std::string ExchangeSettingsUtf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

std::vector<char> ExchangeSettingsWritten(cObj* obj) {
    cExpRWBf* s = NewMemStream();
    EXPECT_EQ(obj->Obj_ApndTo_RWBf(s), 0);
    std::vector<char> out = Written(s);
    DISP_Obj(s);
    return out;
}

// Reads an image into made as an owner does (made released on failure); the error and the bytes
// left are reported.
template <class T>
RetainPointer<T> ReadInto(T* made, const std::vector<char>& bytes, bool withVersion, Int* err,
                          Long* left = nullptr) {
    // withVersion is true for images that were given a version stamp at their start and false for
    // the others.
    cExpRWBf* s = StreamOver(bytes, withVersion);
    // On failure the result is null and made is already released, so a caller hands in a new
    // object for each read and does not touch it afterwards.
    auto* read = static_cast<T*>(s->RWBf_Get_Obj(made));
    *err = s->RWBf_Last_Err();
    // The error and the bytes left belong to the stream, so both are fetched before it is
    // released.
    if (left) *left = s->RWBf_Bytes_Left();
    DISP_Obj(s);
    return RetainPointer<T>::Adopt(read);
}

cFileInfo* NewFile(const char16_t* path) {
    const cStr p(path);
    return new cFileInfo(0, 0, &p);
}

cHTMLTablePrefItem* NewPrefs() {
    auto* prefs = new cHTMLTablePrefItem;
    prefs->mTitle.Str_Cpy(u"Plan");
    prefs->mEmail.Str_Cpy(u"a@b.example");
    prefs->mShowEmail = 1;
    prefs->mAlignment = -1;
    prefs->mCellPadding = 4;
    return prefs;
}

}  // namespace

TEST(ExchangeSettings, NewSettingsHoldTheirDefaults) {
    cSchedExport e;
    // A new object has version 0; after a read it holds the record's, which is 3 for a schedule
    // export and 2 for a schedule import.
    EXPECT_EQ(e.mVersion, 0u);
    EXPECT_EQ(e.mDestination, cExport::kClipboard);
    EXPECT_EQ(e.mDelimiter, 1);
    EXPECT_FALSE(e.mFieldNames || e.mColumnSummaries || e.mQuoteText || e.mUnicode);
    EXPECT_EQ(e.Export_FileInfo(), nullptr);
    EXPECT_EQ(e.Export_HTMLPrefs(), nullptr);
    EXPECT_EQ(e.mBarSeparator, 1);
    EXPECT_TRUE(e.mOutlineColumns && e.mAncestorNames && e.mBarsInOneRecord);
    EXPECT_FALSE(e.mSkipParentRows || e.mRepeatActivityData);

    cSchedImport i;
    EXPECT_EQ(i.mSource, cImport::kClipboard);
    EXPECT_EQ(i.mDelimiter, 1);
    EXPECT_TRUE(i.mFirstLineIsData && i.mMonitor && i.mMonitorActive);
    EXPECT_FALSE(i.mQuotedItems);
    EXPECT_EQ(i.mPosition, 0);
    EXPECT_EQ(i.mOutlineLevels, 1);
    EXPECT_FALSE(i.mStackBars || i.mMatchNames);

    // Each kind makes a new one of its own kind.
    const auto kind = [](cObj* o) { return RetainPointer<cObj>::Adopt(o)->ObjectType(); };
    EXPECT_EQ(kind(e.Export_New_Export()), cSchedExport::kObjectType);
    EXPECT_EQ(kind(cRsrcExport().Export_New_Export()), cRsrcExport::kObjectType);
    EXPECT_EQ(kind(i.Import_New_Import()), cSchedImport::kObjectType);
    EXPECT_EQ(kind(cRsrcImport().Import_New_Import()), cRsrcImport::kObjectType);
}

// Each kind written with a file and page settings reads back into a new object of its kind,
// writes the same bytes again and clones into the same bytes.
TEST(ExchangeSettings, EachKindRoundTripsWithItsFileAndPageSettings) {
    // Many fields are moved off their defaults, such as delimiter 2 for 1 and outline levels 3 for
    // 1. The object read into starts at the defaults, so a field that was not read would otherwise
    // look right.
    auto schedExport = RetainPointer<cSchedExport>::Adopt(new cSchedExport);
    schedExport->mDestination = cExport::kDiskUTF16;
    schedExport->mDelimiter = 2;
    schedExport->mQuoteText = 1;
    schedExport->mBarSeparator = 2;
    schedExport->mAncestorNames = 0;
    schedExport->mRepeatActivityData = 1;
    schedExport->Export_Set_FileInfo(NewFile(u"/nowhere/vantrel/plan.txt"));
    schedExport->Export_Set_HTMLPrefs(NewPrefs());
    auto rsrcExport = RetainPointer<cRsrcExport>::Adopt(new cRsrcExport);
    rsrcExport->mUnicode = 1;
    auto schedImport = RetainPointer<cSchedImport>::Adopt(new cSchedImport);
    schedImport->mSource = cImport::kDisk;
    schedImport->mFirstLineIsData = 0;
    schedImport->mOutlineLevels = 3;
    schedImport->mMatchNames = 1;
    schedImport->Import_Set_FileInfo(NewFile(u"/nowhere/vantrel/in.txt"));
    auto rsrcImport = RetainPointer<cRsrcImport>::Adopt(new cRsrcImport);
    rsrcImport->mQuotedItems = 1;
    rsrcImport->mMonitor = 0;

    // obj is borrowed from the pointers above, which outlive the loop, and make gives a fresh
    // target for each read. The page settings are also tried on their own, outside the export that
    // holds them.
    struct Case {
        const char* name;
        cObj* obj;
        std::function<cObj*()> make;
    } cases[] = {
        {"schedule export", schedExport.get(), [] { return new cSchedExport; }},
        {"resource export", rsrcExport.get(), [] { return new cRsrcExport; }},
        {"schedule import", schedImport.get(), [] { return new cSchedImport; }},
        {"resource import", rsrcImport.get(), [] { return new cRsrcImport; }},
        {"page settings", schedExport->Export_HTMLPrefs(), [] { return new cHTMLTablePrefItem; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<char> bytes = ExchangeSettingsWritten(c.obj);
        Int err = -1;
        Long left = -1;
        RetainPointer<cObj> back = ReadInto(c.make(), bytes, false, &err, &left);
        ASSERT_TRUE(back);
        EXPECT_EQ(err, 0);
        EXPECT_EQ(left, 0);
        EXPECT_EQ(ExchangeSettingsWritten(back.get()), bytes);
        auto clone = RetainPointer<cObj>::Adopt(c.obj->Clone());
        ASSERT_TRUE(clone);
        EXPECT_EQ(clone->ObjectType(), c.obj->ObjectType());
        EXPECT_EQ(ExchangeSettingsWritten(clone.get()), bytes);
    }

    // Equal bytes would not reveal a field that is missing from the stored form altogether, so
    // some fields are looked at by name as well.
    Int err = -1;
    RetainPointer<cSchedExport> e =
        ReadInto(new cSchedExport, ExchangeSettingsWritten(schedExport.get()), false, &err);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->mVersion, 3u);
    EXPECT_EQ(e->mDestination, cExport::kDiskUTF16);
    EXPECT_EQ(e->mBarSeparator, 2);
    EXPECT_FALSE(e->mAncestorNames);
    ASSERT_NE(e->Export_FileInfo(), nullptr);
    cStr path;
    e->Export_FileInfo()->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
    EXPECT_EQ(ExchangeSettingsUtf8(path), "/nowhere/vantrel/plan.txt");
    ASSERT_NE(e->Export_HTMLPrefs(), nullptr);
    EXPECT_EQ(ExchangeSettingsUtf8(e->Export_HTMLPrefs()->mEmail), "a@b.example");
    EXPECT_EQ(e->Export_HTMLPrefs()->mCellPadding, 4);
    RetainPointer<cSchedImport> i =
        ReadInto(new cSchedImport, ExchangeSettingsWritten(schedImport.get()), false, &err);
    ASSERT_TRUE(i);
    EXPECT_EQ(i->mVersion, 2u);
    EXPECT_EQ(i->mOutlineLevels, 3);
    EXPECT_TRUE(i->mMatchNames);
    EXPECT_FALSE(i->mFirstLineIsData);
    EXPECT_NE(i->Import_FileInfo(), nullptr);
}

// Hand-made records of a big-endian writer.
TEST(ExchangeSettings, ReadsRecordsOfTheOtherByteOrder) {
    ImageBytes exp(true);
    // This record has page settings but no file: version 3, destination 1, delimiter 2, four
    // flags, then a 1 after which the page settings follow. The resource export further down has 0
    // in that place and none follow.
    exp.version(MachineType_Mac).header(cSchedExport::kObjectType).i16(3).u8(0).i16(1).i16(2);
    exp.u8(1).u8(0).u8(1).u8(0).i32(1);
    exp.header(cHTMLTablePrefItem::kObjectType).i16(2);
    // The texts are told apart by position alone: the third comes back as the footer and the last
    // as the date, so the empty second one must still take its place.
    for (const char16_t* text : {u"Title", u"", u"Foot", u"Me", u"me@x.example", u"1/2/2025"})
        StoredStr(exp, text);
    exp.u8(1).u8(0).u8(1).u8(0).u8(0).u8(1).i16(1).i16(2).i16(3).i16(-4);
    // The two bytes of 0x0102 differ, so a read in the wrong order would give 0x0201, 513 instead
    // of 258.
    exp.i16(0).i16(0x0102).u8(0).u8(0).u8(1).u8(1).u8(0);
    Int err = -1;
    Long left = -1;
    RetainPointer<cSchedExport> e = ReadInto(new cSchedExport, exp.bytes(), true, &err, &left);
    ASSERT_TRUE(e);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(e->mDestination, 1);
    EXPECT_EQ(e->mDelimiter, 2);
    EXPECT_TRUE(e->mFieldNames);
    EXPECT_TRUE(e->mQuoteText);
    EXPECT_EQ(e->mBarSeparator, 0x0102);
    EXPECT_FALSE(e->mOutlineColumns);
    EXPECT_TRUE(e->mSkipParentRows);
    EXPECT_TRUE(e->mBarsInOneRecord);
    ASSERT_NE(e->Export_HTMLPrefs(), nullptr);
    EXPECT_EQ(ExchangeSettingsUtf8(e->Export_HTMLPrefs()->mFooter), "Foot");
    EXPECT_EQ(ExchangeSettingsUtf8(e->Export_HTMLPrefs()->mDate), "1/2/2025");
    EXPECT_TRUE(e->Export_HTMLPrefs()->mShowEmail);
    EXPECT_EQ(e->Export_HTMLPrefs()->mAlignment, 1);
    EXPECT_EQ(e->Export_HTMLPrefs()->mCellPadding, -4);

    ImageBytes imp(true);
    // The flags for first line, quoted items, monitor and stacked bars are each stored opposite to
    // their default, so one that was not read would fail its check. Outline levels of 0x0203 show
    // the byte order again.
    imp.version(MachineType_Mac).header(cSchedImport::kObjectType).i16(2).u8(0).i16(1).i16(2);
    imp.u8(0).u8(1).u8(0).i16(1).i16(0x0203).u8(1).u8(0);
    RetainPointer<cSchedImport> i = ReadInto(new cSchedImport, imp.bytes(), true, &err, &left);
    ASSERT_TRUE(i);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(i->mSource, 1);
    EXPECT_EQ(i->mDelimiter, 2);
    EXPECT_FALSE(i->mFirstLineIsData);
    EXPECT_TRUE(i->mQuotedItems);
    EXPECT_FALSE(i->mMonitor);
    EXPECT_EQ(i->mOutlineLevels, 0x0203);
    EXPECT_TRUE(i->mStackBars);

    ImageBytes rexp(true);
    rexp.version(MachineType_Mac).header(cRsrcExport::kObjectType).i16(3).u8(0).i16(3).i16(1);
    // A resource record lacks the schedule kind's own settings, such as the bar separator, and
    // ends after one more 16-bit value; left must still come to 0.
    rexp.u8(0).u8(1).u8(0).u8(0).i32(0).i16(0);
    RetainPointer<cRsrcExport> re = ReadInto(new cRsrcExport, rexp.bytes(), true, &err, &left);
    ASSERT_TRUE(re);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(re->mDestination, 3);
    EXPECT_TRUE(re->mColumnSummaries);

    ImageBytes rimp(true);
    rimp.version(MachineType_Mac).header(cRsrcImport::kObjectType).i16(2).u8(0).i16(1).i16(1);
    rimp.u8(1).u8(1).u8(1).i16(0);
    RetainPointer<cRsrcImport> ri = ReadInto(new cRsrcImport, rimp.bytes(), true, &err, &left);
    ASSERT_TRUE(ri);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(ri->mSource, 1);
    EXPECT_TRUE(ri->mQuotedItems);
}

// A record cut anywhere, or whose file or page settings cannot be read, fails the read with an
// error instead of reading what follows as settings.
TEST(ExchangeSettings, ARecordThatCannotBeReadFailsWithAnError) {
    auto e = RetainPointer<cSchedExport>::Adopt(new cSchedExport);
    e->Export_Set_FileInfo(NewFile(u"/nowhere/vantrel/plan.txt"));
    e->Export_Set_HTMLPrefs(NewPrefs());
    auto i = RetainPointer<cSchedImport>::Adopt(new cSchedImport);
    i->Import_Set_FileInfo(NewFile(u"/nowhere/vantrel/in.txt"));
    struct Case {
        const char* name;
        cObj* obj;
        std::function<cObj*()> make;
    } cases[] = {
        {"schedule export", e.get(), [] { return new cSchedExport; }},
        {"schedule import", i.get(), [] { return new cSchedImport; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<char> whole = ExchangeSettingsWritten(c.obj);
        // Cuts run from 6 bytes to one short of the whole, so the end falls in each later field in
        // turn, those of the file and page settings included. The whole record is left out because
        // it reads without error.
        for (size_t n = 6; n < whole.size(); ++n) {
            SCOPED_TRACE(n);
            // Starts at 0, not at -1 as in the tests that expect success, so a nonzero value has
            // to come from the read.
            Int err = 0;
            EXPECT_FALSE(
                ReadInto(c.make(), std::vector<char>(whole.begin(), whole.begin() + long(n)), false, &err));
            EXPECT_NE(err, 0);
        }
    }

    // Page settings whose text claims more bytes than the record holds.
    ImageBytes bad(false);
    bad.header(cSchedExport::kObjectType).i16(3).u8(0).i16(1).i16(1).u8(0).u8(0).u8(0).u8(0).i32(1);
    // The first text claims 0x7FFFFFF0 bytes, about 2 GB, and none follow. That is 15 below the
    // largest signed 32-bit value, so adding 16 or more in that type would overflow. The failure
    // arises in the inner object but has to fail the export as a whole, with a null result and an
    // error.
    bad.header(cHTMLTablePrefItem::kObjectType).i16(2).i16(1).i32(0x7FFFFFF0);
    Int err = 0;
    EXPECT_FALSE(ReadInto(new cSchedExport, bad.bytes(), false, &err));
    EXPECT_NE(err, 0);
}
