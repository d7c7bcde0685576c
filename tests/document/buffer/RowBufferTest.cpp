/*
 * Exercises the row buffers through which bars, activities, text blocks and resources are edited:
 * a buffer is loaded with a record id, or 0 for a new record, its values are set, and enter()
 * completes and stores the row. The tests then read the stored fields straight from the document,
 * so they see what was written and not what the buffer still holds. Spy view models stand in for
 * the schedule and resource views; they feed the buffers display lines, outline levels, offsets
 * and font ids, and record what they were asked for. Other cases stream a buffer out and back,
 * refuse overlong durations and build initials from names.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "../DocTestSupport.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/buffer/cRBf.h"
#include "database/calc/cDBCalcMgr.h"
#include "document/buffer/ResourceUtils.h"
#include "document/buffer/cRsrcLRBf.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/buffer/cSchedScrapLRBf.h"
#include "engine/assign/cAssignDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/units/UnitsManager.h"
#include "support/ByteImage.h"
#include "support/ScriptedPrompts.h"

namespace {

using ZOV::RetainPointer;

// A schedule view model with display lines, outline levels, a proposal for new bars and a
// font map (font numbers to ids from 100 up, with use counts).
class RowSpyViewModel : public SpyViewModel {
public:
    using SpyViewModel::SpyViewModel;
    Long lineCount() const override { return Long(mLines.size()); }
    UInt lineRecord(Long line) const override {
        return line >= 1 && line <= Long(mLines.size()) ? mLines[size_t(line - 1)] : 0;
    }
    Int findActivityLevel(Long line) const override {
        ++mLevelLookups;
        auto it = mLevels.upper_bound(line);
        return it == mLevels.begin() ? 0 : std::prev(it)->second;
    }
    Int newBarVerticalOffset(Long, UInt, UInt) override { return mProposedOffset; }
    cLRBf* buildLineBuffer(UInt file) override {
        // Only the request is recorded; no buffer is handed back, so callers must cope with null.
        mBuffersBuilt.push_back(file);
        return nullptr;
    }
    // Mode 1 turns an id back into its font number, or 0 when the id is unknown. Any other mode
    // turns a number into an id, handing out 100, 101 and so on at first sight, and counts one use
    // per call, even for a number already known.
    Int convertFont(Int mode, Int font) override {
        if (mode == 1) return mNumberOf.count(font) ? mNumberOf[font] : 0;
        if (!mIdOf.count(font)) {
            const Int id = Int(100 + mIdOf.size());
            mIdOf[font] = id;
            mNumberOf[id] = font;
        }
        ++mUses[mIdOf[font]];
        return mIdOf[font];
    }

    std::vector<UInt> mLines;
    // Line of an activity row -> its level; lines below take the level of the nearest above.
    std::map<Long, Int> mLevels;
    // Mutable because the lookup it counts is a const method.
    mutable int mLevelLookups = 0;
    // A value of -1 stands for no proposal; the new bar then gets its own default offset.
    Int mProposedOffset = -1;
    std::vector<UInt> mBuffersBuilt;
    std::map<Int, Int> mIdOf, mNumberOf, mUses;
};

// Copies the bytes out so that the result does not depend on the local rValue. An empty value
// gives an empty vector, which is how tests recognise a field with nothing stored.
std::vector<char> Stored(cVPlnDB* doc, UInt file, UInt field, UInt record) {
    rValue v;
    doc->DB_Get_Value(file, file, field, record, true, v);
    return v.empty() ? std::vector<char>() : std::vector<char>(v.bytes(), v.bytes() + v.size);
}

// Text is stored as two-byte units. They are copied with memcpy because a char buffer promises no
// alignment, and an odd last byte is dropped.
std::wstring StoredText(cVPlnDB* doc, UInt file, UInt field, UInt record) {
    const std::vector<char> b = Stored(doc, file, field, record);
    std::wstring s;
    for (size_t i = 0; i + 1 < b.size(); i += 2) {
        char16_t c;
        std::memcpy(&c, b.data() + i, 2);
        s.push_back(wchar_t(c));
    }
    return s;
}

// One 24-byte text line with the font number in its first two bytes. The 12 in byte 3 is there so
// that a test can see that converting the font leaves its neighbours alone.
std::vector<char> TInfoLine(Int font) {
    std::vector<char> line(24, 0);
    std::memcpy(line.data(), &font, 2);
    line[3] = 12;
    return line;
}

class RowBufferTest : public testing::Test {
protected:
    // The view models are initialised for their file and name first, then added to the document,
    // which must accept them as reports 1 and 2. The key files, fields and reports are set only
    // once both are in place. The plain pointers let each test script the views and read their
    // records afterwards.
    void SetUp() override {
        mDoc = NewScheduleDocument();
        mSched = new RowSpyViewModel(SpyViewModel::kScheduleTag);
        auto* resource = mRsrc = new RowSpyViewModel(SpyViewModel::kResourceTag);
        const cStr scheduleName("Schedule"), resourceName("Resources");
        cRpt::initializeNewReport(mSched, &scheduleName, mDoc.get(), kActivitiesFile);
        cRpt::initializeNewReport(resource, &resourceName, mDoc.get(), kResourcesFile);
        ASSERT_EQ(mDoc->DB_Add_Rpt(mSched, 1), 1u);
        ASSERT_EQ(mDoc->DB_Add_Rpt(resource, 2), 2u);
        mDoc->VPlnDB_Set_Key_Files_Flds_Rpts();
    }

    UInt NewActivity() {
        cSchedLRBf row(mDoc.get(), kActivitiesFile);
        row.load(0);
        row.setActivityName(L"Row");
        EXPECT_TRUE(row.enter());
        return row.LRBf_MasterRecID();
    }

    // The kind sits in the first two bytes of a 24-byte header in field 16, where 1 makes a
    // milestone style and 0 a plain bar style. The rest of the header is left zero.
    UInt NewBarStyle(Int kind) {
        cLRBf row(mDoc.get(), kBarStylesFile);
        row.load(0);
        std::vector<char> header(24, 0);
        std::memcpy(header.data(), &kind, 2);
        row.setValue(kBarStylesFile, 16, rValue(header.data(), 0, Long(header.size())), nullptr);
        EXPECT_TRUE(row.enter());
        return row.LRBf_MasterRecID();
    }

    RetainPointer<cVPlnDB> mDoc;
    RowSpyViewModel* mSched = nullptr;
    RowSpyViewModel* mRsrc = nullptr;
};

// A missing scheduled or revised duration is taken from the other one, or from the actual duration
// when neither was given. With no duration at all the style decides: 1 for a bar, 0 for a
// milestone. Durations that were both given stay, so 5 and 6 survive an actual duration of 1.
TEST_F(RowBufferTest, ANewBarGetsItsDurations) {
    const UInt milestone = NewBarStyle(1);
    const UInt plain = NewBarStyle(0);
    struct Case {
        const char* name;
        UInt style;
        Double scheduled, revised, actual;
        Double wantScheduled, wantRevised;
    } cases[] = {
        {"nothing on a bar style", plain, NilD, NilD, NilD, 1, 1},
        {"nothing on a milestone style", milestone, NilD, NilD, NilD, 0, 0},
        {"only an actual duration", plain, NilD, NilD, 3, 3, 3},
        {"only a revised duration", plain, NilD, 4, NilD, 4, 4},
        {"only a scheduled duration", plain, 2, NilD, NilD, 2, 2},
        {"both kept", plain, 5, 6, 1, 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cSchedLRBf row(mDoc.get(), kBarsFile);
        row.load(0);
        row.setBarStyleID(c.style);
        // Cases without a value pass NilD here, which must count as not given and not as a
        // duration of 0.
        row.setScheduledDuration(c.scheduled);
        row.setRevisedDuration(c.revised);
        row.setActualDuration(c.actual);
        ASSERT_TRUE(row.enter());
        const UInt bar = row.LRBf_MasterRecID();
        // Field 5 holds the scheduled duration and field 10 the revised one.
        EXPECT_EQ(mDoc->DB_Get_Double(kBarsFile, kBarsFile, 5, bar), c.wantScheduled);
        EXPECT_EQ(mDoc->DB_Get_Double(kBarsFile, kBarsFile, 10, bar), c.wantRevised);
    }
}

// Durations are typed in the document's duration unit; 100 years of minutes either way is the
// longest one and the longest lag (109,500 work days of 8 hours, or 100 elapsed years).
TEST_F(RowBufferTest, TypedDurationsAndLagsBeyondOneHundredYearsAreRefused) {
    ScriptedPrompts prompts;
    cSchedLRBf made(mDoc.get(), kBarsFile);
    made.load(0);
    made.setBarStyleID(NewBarStyle(0));
    made.setRevisedDuration(2);
    ASSERT_TRUE(made.enter());
    const UInt bar = made.LRBf_MasterRecID();

    // The limit is 100 x 365 x 24 x 60 = 52,560,000 minutes, and it is inclusive. 109500 work days
    // of 480 minutes and a lag of 876000 hours both reach it exactly; 109500.01 days is 4.8
    // minutes too long. The same limit holds for negative values.
    struct Case {
        const char* name;
        Long unit;
        UInt field;
        const char* text;
        bool accepted;
        std::vector<std::string> shown;
    } cases[] = {
        {"work days at the limit", UnitsManager::kWorkDays, 10, "109500", true, {}},
        {"work days beyond", UnitsManager::kWorkDays, 10, "109500.01", false, {"ok 677/21"}},
        {"a negative duration beyond", UnitsManager::kWorkDays, 5, "-109501", false, {"ok 677/21"}},
        {"actual duration beyond", UnitsManager::kWorkDays, 15, "2000000", false, {"ok 677/21"}},
        {"100 elapsed years", UnitsManager::kElapsedYears, 10, "100", true, {}},
        {"beyond 100 elapsed years", UnitsManager::kElapsedYears, 10, "100.001", false, {"ok 677/21"}},
        {"100 work years are shorter", UnitsManager::kWorkYears, 10, "420", true, {}},
        {"text that is no number stays the field's", UnitsManager::kWorkDays, 10, "abc", false, {}},
        {"a lag at the limit", UnitsManager::kWorkDays, 49, "2FS+876000h", true, {}},
        {"a lag in weeks beyond", UnitsManager::kWorkDays, 49, "2FS+5300000w", false, {"ok 666/22"}},
        {"a lead beyond", UnitsManager::kWorkDays, 50, "2SS-109501", false, {"ok 666/22"}},
        // Unreadable link text is the entry's to tell.
        {"a row number no bar has", UnitsManager::kWorkDays, 50, "65536", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.shown.clear();
        // The unit has to be set before the text is, since the same digits mean different lengths:
        // 100 is read as elapsed years in one case and would be short as work days.
        mDoc->setDurationUnits(c.unit);
        cSchedLRBf row(mDoc.get(), kBarsFile);
        // Each case loads the stored bar afresh and never enters its row, so a value accepted in
        // one case does not leak into the next.
        row.load(bar);
        const Double before = row.getDouble(kBarsFile, c.field);
        const cStr text(c.text);
        EXPECT_EQ(row.setValue(kBarsFile, c.field, nullptr, &text, nullptr), c.accepted);
        EXPECT_EQ(prompts.shown, c.shown);
        // refusalTold() is true only when the buffer itself has shown a message. Text such as
        // "abc" is refused silently, which tells the caller that the user has not been informed
        // yet.
        EXPECT_EQ(row.refusalTold(), !c.shown.empty());
        // Fields 49 and 50 hold link text such as "2FS+876000h", so only the duration fields are
        // compared as numbers.
        if (!c.accepted && c.field < 49) {
            EXPECT_EQ(row.getDouble(kBarsFile, c.field), before);
        }
    }

    // The typed setters and the document's own refuse such durations too, storing nothing.
    prompts.shown.clear();
    mDoc->setDurationUnits(UnitsManager::kWorkDays);
    cSchedLRBf row(mDoc.get(), kBarsFile);
    row.load(bar);
    // Half a day past the limit is refused and the limit itself is accepted, after which the
    // buffer holds -109500. The row is not entered, so the stored duration read next is still the
    // document's own.
    EXPECT_FALSE(row.setRevisedDuration(-109500.5));
    EXPECT_TRUE(row.setRevisedDuration(-109500));
    EXPECT_EQ(row.getRevisedDuration(), -109500.0);
    const Double stored = mDoc->DB_Get_Double(kBarsFile, kBarsFile, 10, bar);
    // The document's setters report a refusal through their return value and show no prompt. The
    // stored duration is read again afterwards to prove that a refused call wrote nothing.
    EXPECT_EQ(mDoc->setRevisedDuration(bar, 2e6), cVPlnDB::kErr_DurationTooLong);
    EXPECT_EQ(mDoc->setScheduledDuration(bar, -2e6), cVPlnDB::kErr_DurationTooLong);
    EXPECT_EQ(mDoc->setActualDuration(bar, 1e300), cVPlnDB::kErr_DurationTooLong);
    EXPECT_EQ(mDoc->DB_Get_Double(kBarsFile, kBarsFile, 10, bar), stored);
    EXPECT_EQ(mDoc->setRevisedDuration(bar, 3), 0);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(RowBufferTest, ANewBarTakesItsDefaultsButKeepsWhatWasGiven) {
    const UInt act = NewActivity();
    mSched->mLines = {0, 0, act};
    mSched->mCurrentBarStyleId = NewBarStyle(0);

    cSchedLRBf row(mDoc.get(), kBarsFile);
    row.load(0);
    row.setDisplayLineNum(3);
    ASSERT_TRUE(row.enter());
    const UInt bar = row.LRBf_MasterRecID();
    EXPECT_EQ(mDoc->DB_Get_Int(kBarsFile, kBarsFile, 26, bar), Int(mSched->mCurrentBarStyleId));
    EXPECT_EQ(mDoc->DB_Get_Int(kBarsFile, kBarsFile, 37, bar), 1) << "as soon as possible";
    EXPECT_EQ(mDoc->DB_Get_Int(kBarsFile, kBarsFile, 24, bar), 10) << "no proposal from the view";
    EXPECT_EQ(mDoc->DB_Get_Double(kBarsFile, kBarsFile, 16, bar), 0.0);
    EXPECT_EQ(mDoc->DB_Get_Int(kBarsFile, kBarsFile, 61, bar), 2) << "not fixed duration";
    // A GUID written as text has 32 hex digits and 4 hyphens, 36 characters in all.
    EXPECT_EQ(StoredText(mDoc.get(), kBarsFile, 51, bar).size(), 36u) << "a new GUID";
    UInt owner = 0;
    mDoc->getBarActivityID(bar, owner);
    EXPECT_EQ(owner, act) << "the activity of the display line";

    mSched->mProposedOffset = 33;
    cSchedLRBf given(mDoc.get(), kBarsFile);
    given.load(0);
    // Values set before enter() win over the defaults: constraint type 4 is not replaced by 1, and
    // even the short text "G" is kept as the GUID. The offset was not given, so it comes from the
    // view.
    given.setConstraintType(4);
    given.setBarGUID(L"G");
    given.setPercentComplete(50);
    ASSERT_TRUE(given.enter());
    const UInt second = given.LRBf_MasterRecID();
    EXPECT_EQ(mDoc->DB_Get_Int(kBarsFile, kBarsFile, 37, second), 4);
    EXPECT_EQ(StoredText(mDoc.get(), kBarsFile, 51, second), L"G");
    EXPECT_EQ(mDoc->DB_Get_Double(kBarsFile, kBarsFile, 16, second), 50.0);
    EXPECT_EQ(mDoc->DB_Get_Int(kBarsFile, kBarsFile, 24, second), 33) << "the view's proposal";
}

TEST_F(RowBufferTest, BarBitsOfZeroAreStoredEmpty) {
    cSchedLRBf row(mDoc.get(), kBarsFile);
    row.load(0);
    row.setBarBits(kBarBit_Revised);
    ASSERT_TRUE(row.enter());
    const UInt bar = row.LRBf_MasterRecID();
    EXPECT_TRUE(mDoc->isBarRevised(bar));

    // The bits are changed in a second buffer on the stored bar. Making it a summary bar must
    // leave the revised bit alone.
    cSchedLRBf edit(mDoc.get(), kBarsFile);
    edit.load(bar);
    edit.setSummaryBar(true);
    EXPECT_TRUE(edit.isSummaryBar());
    EXPECT_TRUE(edit.isBarRevised());
    EXPECT_TRUE(edit.isSuspendCalculations()) << "a summary bar's calculations are the engine's";
    // With both flags cleared the bits come to 0, and enter() stores that as an empty value
    // instead of two zero bytes.
    edit.setSummaryBar(false);
    edit.markBarRevised(false);
    ASSERT_TRUE(edit.enter());
    EXPECT_TRUE(Stored(mDoc.get(), kBarsFile, 25, bar).empty());
}

TEST_F(RowBufferTest, ARowFlaggedForDeletionIsNotCompleted) {
    cSchedLRBf row(mDoc.get(), kBarsFile);
    row.load(0);
    // The flag has to be set before validateRecord(), which otherwise fills in defaults such as
    // the GUID in field 51 and the constraint type in field 37.
    row.deleteRecord();
    row.validateRecord();
    EXPECT_FALSE(row.isValueModified(kBarsFile, 51));
    EXPECT_FALSE(row.isValueModified(kBarsFile, 37));
}

TEST_F(RowBufferTest, TheOutlineLevelIsLookedUpOnceOnTheDisplayLine) {
    mSched->mLevels = {{2, 1}, {4, 3}};
    cSchedLRBf row(mDoc.get(), kActivitiesFile);
    EXPECT_EQ(row.getActivityLevel(), 1) << "no display line";
    // The level 1 given without a display line must not stick: once a line is set the view is
    // asked. The result is then kept, so the three calls add up to a single lookup.
    row.setDisplayLineNum(5);
    EXPECT_EQ(row.getActivityLevel(), 3);
    EXPECT_EQ(row.getActivityLevel(), 3);
    EXPECT_EQ(mSched->mLevelLookups, 1);

    cSchedLRBf above(mDoc.get(), kActivitiesFile);
    above.setDisplayLineNum(1);
    EXPECT_EQ(above.getActivityLevel(), 1) << "no activity above: level 1";
}

TEST_F(RowBufferTest, NewItemsAndActivitiesGetGUIDs) {
    cSchedLRBf text(mDoc.get(), kTextBlocksFile);
    text.load(0);
    // The GUID given here is that of the block's file. It does not count as the item's own, so
    // field 7 still receives a new one.
    text.setTextBlockFileGUID(L"F");
    ASSERT_TRUE(text.enter());
    EXPECT_EQ(StoredText(mDoc.get(), kTextBlocksFile, 7, text.LRBf_MasterRecID()).size(), 36u);

    cSchedLRBf act(mDoc.get(), kActivitiesFile);
    act.load(0);
    act.setActivityGUID(L"Mine");
    ASSERT_TRUE(act.enter());
    EXPECT_EQ(StoredText(mDoc.get(), kActivitiesFile, 13, act.LRBf_MasterRecID()), L"Mine");
}

TEST_F(RowBufferTest, StreamRoundTripKeepsEditorTypeAndLevel) {
    cSchedLRBf row(mDoc.get(), kBarsFile);
    row.load(0);
    row.setWork(8);
    row.setDisplayLineNum(4);
    row.setActivityLevel(2);
    auto out = RetainPointer<cRWBf>::Adopt(NewMemStream());
    // The row is streamed without being entered, so the edited values, display line and level have
    // to travel with the buffer itself.
    ASSERT_EQ(row.Obj_ApndTo_RWBf(out.get()), 0);
    const std::vector<char> bytes = Written(out.get());
    auto in = RetainPointer<cRWBf>::Adopt(StreamOver(bytes, false));
    auto back = RetainPointer<cSchedLRBf>::Adopt(
        static_cast<cSchedLRBf*>(in->RWBf_Get_Obj(new cSchedLRBf(mDoc.get(), 0))));
    // The receiving buffer was built for file 0, so what is checked below comes from the stream.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ObjectType(), cLRBf::kObjectType);
    EXPECT_EQ(back->getEditorType(), cVPlnLRBf::kScheduleEditor);
    EXPECT_EQ(back->getActivityLevel(), 2);
    EXPECT_EQ(back->getDisplayLineNum(), 4);
    EXPECT_EQ(back->getWork(), 8.0);
}

TEST_F(RowBufferTest, ReadsARowWrittenInTheOtherByteOrder) {
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        ImageBytes img(big);
        img.version(big ? 0 : 2).header(cLRBf::kObjectType).i16(10).i16(kBarsFile).i16(0);
        img.i32(0).i32(0).u8(0);
        // The numbers read differently when their bytes are reversed: 0x01020304 would become
        // 0x04030201 and 0x0203 would become 0x0302. A swap that is missed or done twice therefore
        // fails the checks.
        img.i32(0x01020304).i32(6).i16(cVPlnLRBf::kResourceEditor).i16(0x0203);
        auto in = RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes(), true));
        auto back = RetainPointer<cSchedLRBf>::Adopt(
            static_cast<cSchedLRBf*>(in->RWBf_Get_Obj(new cSchedLRBf(mDoc.get(), 0))));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->LRBf_MasterFile(), kBarsFile);
        EXPECT_EQ(back->getDisplayLineNum(), 0x01020304);
        EXPECT_EQ(back->getOldDisplayLineNum(), 6);
        EXPECT_EQ(back->getEditorType(), cVPlnLRBf::kResourceEditor);
        EXPECT_EQ(back->getActivityLevel(), 0x0203);
    }
}

TEST_F(RowBufferTest, NewResourcesGetUniqueNamesCalendarsAndGUIDs) {
    std::vector<UInt> ids;
    for (int i = 0; i < 2; ++i) {
        cRsrcLRBf row(mDoc.get());
        EXPECT_EQ(row.getEditorType(), cVPlnLRBf::kResourceEditor);
        row.load(0);
        // A new line of the resource view: nothing typed yet.
        row.setDisplayLineNum(i + 1);
        // Both rows are entered without a name. The first gets the base name, and the second has
        // to step aside to "New Resource 2".
        ASSERT_TRUE(row.enter());
        ids.push_back(row.LRBf_MasterRecID());
    }
    const std::wstring base = L"New Resource";
    EXPECT_EQ(StoredText(mDoc.get(), kResourcesFile, 2, ids[0]), base);
    EXPECT_EQ(StoredText(mDoc.get(), kResourcesFile, 2, ids[1]), base + L" 2");
    // A name nobody uses comes back unchanged. An empty one falls back to the base name and, with
    // that and number 2 taken, gets number 3.
    EXPECT_EQ(ResourceUtils::MakeUnigueName(mDoc.get(), L"Other"), L"Other");
    EXPECT_EQ(ResourceUtils::MakeUnigueName(mDoc.get(), L""), base + L" 3");

    std::vector<Long> calendars;
    for (UInt r : ids) {
        // Field 16 holds the id of the resource's own calendar and field 17 that of the base
        // calendar it builds on. The calendar must exist in the document's calendar database and
        // carry the resource's name.
        const Long id = mDoc->DB_Get_Long(kResourcesFile, kResourcesFile, 16, r);
        cWrkCal* cal = mDoc->getWorkCalendarDB()->getWorkCalendar(id);
        ASSERT_NE(cal, nullptr);
        EXPECT_EQ(cal->getCalendarType(), cWrkCal::kResourceCalendarType);
        std::wstring name;
        cal->getCalendarName().Str_Get(name);
        EXPECT_EQ(name, StoredText(mDoc.get(), kResourcesFile, 2, r));
        EXPECT_EQ(mDoc->DB_Get_Long(kResourcesFile, kResourcesFile, 17, r), cal->getBaseCalendarId());
        EXPECT_EQ(StoredText(mDoc.get(), kResourcesFile, 12, r).size(), 36u);
        calendars.push_back(id);
    }
    EXPECT_NE(calendars[0], calendars[1]) << "each resource owns its calendar";

    cRsrcLRBf chosen(mDoc.get());
    chosen.load(0);
    chosen.setResourceName(L"Vera");
    // A calendar chosen before enter() is kept, even though it already belongs to the first
    // resource; no new one replaces it.
    chosen.setWorkCalendarId(calendars[0], 1);
    ASSERT_TRUE(chosen.enter());
    EXPECT_EQ(mDoc->DB_Get_Long(kResourcesFile, kResourcesFile, 16, chosen.LRBf_MasterRecID()), calendars[0]);
}

// A changed bar value reaches the resources assigned to the bar when a resource field depends on it.
TEST_F(RowBufferTest, ABarChangeRefreshesTheFieldsOfItsResources) {
    cSchedLRBf bar(mDoc.get(), kBarsFile);
    bar.load(0);
    bar.setWork(1);
    ASSERT_TRUE(bar.enter());
    cRsrcLRBf rsrc(mDoc.get());
    rsrc.load(0);
    rsrc.setResourceName(L"Anna");
    ASSERT_TRUE(rsrc.enter());
    // The assignment is what ties the resource to the bar, so both must be stored before it can be
    // added.
    ASSERT_NE(mDoc->getAssignDB()->addAssignment(rsrc.LRBf_MasterRecID(), bar.LRBf_MasterRecID(), 60, 1.0),
              nullptr);
    // Registers two fields as depending on bar field 47: one of the resource file and one of the
    // bar file itself. Only the first gives the resource view something to refresh.
    mDoc->DB_AppDynCalcMgr()->DBCalcMgr_Add_ModUpdate(kBarsFile, 47, kResourcesFile, 5);
    mDoc->DB_AppDynCalcMgr()->DBCalcMgr_Add_ModUpdate(kBarsFile, 47, kBarsFile, 62);
    // Cleared because entering the rows above may already have asked the view for buffers.
    mRsrc->mBuffersBuilt.clear();

    cSchedLRBf edit(mDoc.get(), kBarsFile);
    edit.load(bar.LRBf_MasterRecID());
    edit.setWork(2);
    ASSERT_TRUE(edit.enter());
    // Both entries name the resource file: one request for the changed value and one for resource
    // field 5. A third would mean that bar field 62 had been passed on as well.
    EXPECT_EQ(mRsrc->mBuffersBuilt, (std::vector<UInt>{kResourcesFile, kResourcesFile}))
        << "the value and its dependants, once each; the bar's own dependant stays in the bar";

    mRsrc->mBuffersBuilt.clear();
    cSchedLRBf other(mDoc.get(), kBarsFile);
    other.load(bar.LRBf_MasterRecID());
    other.setPercentComplete(10);
    ASSERT_TRUE(other.enter());
    EXPECT_TRUE(mRsrc->mBuffersBuilt.empty()) << "nothing depends on percent complete";
}

TEST(ResourceInitials, FromText) {
    struct Case {
        const wchar_t* text;
        const wchar_t* initials;
    } cases[] = {
        {L"Jo  Ann", L"JA"}, {L" x", L"x"}, {L"", L""}, {L"Anna Lisa Smith", L"ALS"}, {L"a\tb ", L"ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << std::string(c.text, c.text + std::wcslen(c.text)) << "\"");
        // Starts out filled, to show that the result replaces the old text even when there are no
        // initials.
        std::wstring out = L"old";
        cRsrcLRBf::ExtractInitialsFromString(c.text, out);
        EXPECT_EQ(out, c.initials);
        std::wstring same = c.text;
        // Source and target are the same string here, so the function must not clear its output
        // before it has read the input.
        cRsrcLRBf::ExtractInitialsFromString(same, same);
        EXPECT_EQ(same, c.initials) << "in place";
    }
}

TEST_F(RowBufferTest, InitialsFollowTheNamesTypedInTheRow) {
    cRsrcLRBf row(mDoc.get());
    row.load(0);
    // The initials come from fields 80 and 82 and not from the resource name, which would have
    // given "B". They end up in field 88.
    row.setString(kResourcesFile, 80, L"Mary");
    row.setString(kResourcesFile, 82, L"Smith");
    row.setResourceName(L"Boss");
    ASSERT_TRUE(row.enter());
    EXPECT_EQ(StoredText(mDoc.get(), kResourcesFile, 88, row.LRBf_MasterRecID()), L"MS");

    cRsrcLRBf single(mDoc.get());
    single.load(0);
    // Without those two fields the resource name is used, but " x" yields a single letter and
    // field 88 stays untouched.
    single.setResourceName(L" x");
    single.validateRecord();
    EXPECT_FALSE(single.isValueModified(kResourcesFile, 88)) << "one letter is not stored";

    cRsrcLRBf deleted(mDoc.get());
    deleted.load(0);
    deleted.deleteRecord();
    deleted.validateRecord();
    EXPECT_FALSE(deleted.isValueModified(kResourcesFile, 12));
}

TEST_F(RowBufferTest, PastedRowsTakeThisDocumentsFontIds) {
    // Three lines of 24 bytes: two with font number 3 and an empty one marked by VoidI in place of
    // a font number.
    std::vector<char> lines = TInfoLine(3);
    const std::vector<char> second = TInfoLine(3);
    lines.insert(lines.end(), second.begin(), second.end());
    std::vector<char> empty(24, 0);
    std::memcpy(empty.data(), &VoidI, 2);
    lines.insert(lines.end(), empty.begin(), empty.end());

    cSchedScrapLRBf act(mDoc.get(), kActivitiesFile);
    act.load(0);
    act.setValue(kActivitiesFile, 3, rValue(lines.data(), 0, Long(lines.size())), nullptr);
    ASSERT_TRUE(act.enter());
    const std::vector<char> stored = Stored(mDoc.get(), kActivitiesFile, 3, act.LRBf_MasterRecID());
    ASSERT_EQ(stored.size(), lines.size());
    const Int id = mSched->mIdOf.at(3);
    // Offsets 0 and 24 are the two lines with a font. They share one id, because the map gives a
    // number the same id each time.
    for (size_t at = 0; at < 48; at += 24) {
        Int font;
        std::memcpy(&font, stored.data() + at, 2);
        EXPECT_EQ(font, id);
        EXPECT_EQ(stored[at + 3], 12) << "the rest of the line stays";
    }
    EXPECT_TRUE(std::equal(empty.begin(), empty.end(), stored.begin() + 48)) << "the empty line stays";
    EXPECT_EQ(mSched->mUses[id], 2) << "one use per converted line";

    // Leaving the document turns the ids back into numbers.
    cSchedScrapLRBf copy(mDoc.get(), kActivitiesFile);
    copy.load(act.LRBf_MasterRecID());
    // Mode 1 is the way back from ids to font numbers. It changes the copy's buffer only, which is
    // why the value is read from there and not from the document.
    copy.VRLScrapLRBf_VDate_Record_TInfo(1);
    rValue v;
    copy.getValue(kActivitiesFile, 3, true, v);
    Int font;
    std::memcpy(&font, v.bytes(), 2);
    EXPECT_EQ(font, 3);

    std::vector<char> item(88, 0);
    const Int number = 7;
    // In a text block the font number follows the 60-byte item header, so the conversion must
    // reach offset 60 of the 88-byte record.
    std::memcpy(item.data() + 60, &number, 2);
    cSchedScrapLRBf text(mDoc.get(), kTextBlocksFile);
    text.load(0);
    text.setValue(kTextBlocksFile, 4, rValue(item.data(), 0, Long(item.size())), nullptr);
    ASSERT_TRUE(text.enter());
    const std::vector<char> storedItem = Stored(mDoc.get(), kTextBlocksFile, 4, text.LRBf_MasterRecID());
    ASSERT_EQ(storedItem.size(), 88u);
    std::memcpy(&font, storedItem.data() + 60, 2);
    EXPECT_EQ(font, mSched->mIdOf.at(7));

    cRsrcScrapLRBf rsrc(mDoc.get());
    rsrc.load(0);
    const std::vector<char> rsrcLine = TInfoLine(9);
    rsrc.setValue(kResourcesFile, 11, rValue(rsrcLine.data(), 0, 24), nullptr);
    ASSERT_TRUE(rsrc.enter());
    const std::vector<char> storedRsrc = Stored(mDoc.get(), kResourcesFile, 11, rsrc.LRBf_MasterRecID());
    ASSERT_EQ(storedRsrc.size(), 24u);
    std::memcpy(&font, storedRsrc.data(), 2);
    // The id is looked up in the schedule view's font map, although the row belongs to the
    // resource file: pasted resources share the schedule's fonts.
    EXPECT_EQ(font, mSched->mIdOf.at(9));
}

}  // namespace
