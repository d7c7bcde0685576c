#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "DocTestSupport.h"
#include "core/obj/RetainPointer.h"
#include "database/RegisterDatabaseObjTypes.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "engine/RegisterEngineObjTypes.h"
#include "engine/schedule/ScheduleEngine.h"
#include "support/ScheduleGenerator.h"

namespace {

using ZOV::RetainPointer;

bool SameBits(Double a, Double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A scheduled network with resources, and values of every kind a summary reads: empty ones,
// stored forms of the empty value, zeros, negative zeros and numbers in custom fields.
RetainPointer<cVPlnDB> VariedDocument() {
    RegisterDatabaseObjTypes();
    RegisterEngineObjTypes();
    RegisterDocumentObjTypes();
    auto doc = ScheduleGenerator({ScheduleShape::kNetworkWithResources, 120, 7}).build();
    EXPECT_TRUE(doc->getScheduleEngine()->calculate().ok);
    const Double values[] = {NilD, 0.0, -0.0, 1e-33, 12.5, -3.0, 100.0};
    for (UInt bar = 1; bar <= 120; ++bar) {
        const Double v = values[bar % 7];
        doc->setPercentComplete(bar, bar % 5 == 0 ? NilD : Double(bar % 101));
        doc->setBarNumber(bar, 46, v);
        doc->setBarNumber(bar, 250, v);
        doc->setBarNumber(bar, 251, Double(bar) * 0.25);
        if (bar % 3 == 0) doc->setActualStartMoment(bar, rMoment(16443 + Long(bar), NilI));
        if (bar % 4 == 0) doc->setActualFinishMoment(bar, rMoment(NilL, Int(bar)));
    }
    return doc;
}

// Every field id as a number (those of every class, and ids no field has) and moments of dates
// and times, of other fields and of no field: the reader gives what getBarNumber and
// getBarMoment give, held or not, for bars in use, bars past the last and bar 0.
TEST(BarValueReader, ReadsWhatTheValueByValueAccessorsRead) {
    auto doc = VariedDocument();
    const cFileObj* bars = doc->DB_File(kBarsFile);
    ASSERT_NE(bars, nullptr);
    std::vector<UInt> numbers;
    for (Long field = 1; field <= bars->File_Highest_FldID() + 2; ++field) numbers.push_back(UInt(field));
    numbers.push_back(9999);
    const std::vector<std::pair<UInt, UInt>> moments = {{1, 2},   {6, 7},   {8, 9},    {11, 12},
                                                        {13, 14}, {29, 30}, {35, 36},  {38, 39},
                                                        {10, 16}, {2, 1},   {9999, 2}, {1, 9998}};
    std::vector<UInt> ids = {0, UInt(bars->File_Highest_RecID() + 1), 60000};
    for (UInt bar = 1; bar <= bars->File_Highest_RecID(); ++bar) ids.push_back(bar);

    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "not held");
        if (held) doc->holdBarFields(true);
        auto reader = doc->newBarValueReader(numbers, moments);
        std::vector<Double> n(numbers.size());
        std::vector<rMoment> m(moments.size());
        for (UInt bar : ids) {
            reader->readBar(bar, n.data(), m.data());
            for (size_t i = 0; i < numbers.size(); ++i) {
                Double one = 0;
                doc->getBarNumber(bar, numbers[i], one);
                EXPECT_TRUE(SameBits(n[i], one)) << "bar " << bar << " field " << numbers[i] << ": " << n[i]
                                                 << " read, " << one << " by getBarNumber";
            }
            for (size_t i = 0; i < moments.size(); ++i) {
                rMoment one;
                doc->getBarMoment(bar, moments[i].first, moments[i].second, one);
                EXPECT_EQ(m[i], one) << "bar " << bar << " fields " << moments[i].first << "/"
                                     << moments[i].second;
            }
        }
        if (held) doc->holdBarFields(false);
    }
}

// One reader over the whole of an update: values written between its reads (computed fields'
// blocks grown, emptied and moved, fixed lines grown past the last bar) and a new bar are read
// as getBarNumber and getBarMoment read them at that moment, held or not.
TEST(BarValueReader, ReadsWhatIsWrittenBetweenItsReads) {
    auto doc = VariedDocument();
    const std::vector<UInt> numbers = {10, 16, 22, 23, 45, 46, 47, 62, 63, 250};
    const std::vector<std::pair<UInt, UInt>> moments = {{6, 7}, {8, 9}, {11, 12}};
    const Double values[] = {NilD, 0.0, 7.25, -2.0, 1e-33, 123456.5};
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "not held");
        if (held) doc->holdBarFields(true);
        auto reader = doc->newBarValueReader(numbers, moments);
        std::vector<Double> n(numbers.size());
        std::vector<rMoment> m(moments.size());
        UInt highest = doc->DB_File(kBarsFile)->File_Highest_RecID();
        for (UInt step = 0; step < 90; ++step) {
            // A write to one bar, then the reads of it and of another.
            const UInt bar = UInt(1 + step * 37 % highest);
            const UInt field = numbers[step % numbers.size()];
            doc->setBarNumber(bar, field, values[step % 6]);
            if (step % 9 == 4) doc->setRevisedStartMoment(bar, rMoment(16400 + Long(step), Int(step * 11)));
            if (step == 45) highest = doc->DB_File(kBarsFile)->File_New_RecID();
            for (UInt read : {bar, UInt(1 + (bar + 5) % highest), highest}) {
                reader->readBar(read, n.data(), m.data());
                for (size_t i = 0; i < numbers.size(); ++i) {
                    Double one = 0;
                    doc->getBarNumber(read, numbers[i], one);
                    EXPECT_TRUE(SameBits(n[i], one)) << "step " << step << " bar " << read << " field "
                                                     << numbers[i] << ": " << n[i] << " read, " << one;
                }
                for (size_t i = 0; i < moments.size(); ++i) {
                    rMoment one;
                    doc->getBarMoment(read, moments[i].first, moments[i].second, one);
                    EXPECT_EQ(m[i], one) << "step " << step << " bar " << read;
                }
            }
        }
        if (held) doc->holdBarFields(false);
    }
}

// While held, the 16-bit values of the variable-length flag fields and an activity's item
// lines read what the fields hold after each write between the reads: the held views of their
// blocks are taken again when the blocks change.
TEST(BarValueReader, HeldVariableFieldsReadWhatIsWritten) {
    auto doc = VariedDocument();
    const UInt flags[] = {60, 61, 64};
    const Int values[] = {0, 1, NilI, 2, 0};
    auto stored = [&](UInt field, UInt bar) {
        const rValue v = doc->DB_Fld(kBarsFile, field)->Fld_Get_Value(bar, true);
        Int value = NilI;
        if (!v.empty() && v.size == 2) std::memcpy(&value, v.bytes(), 2);
        return value;
    };
    doc->holdBarFields(true);
    for (UInt step = 0; step < 60; ++step) {
        const UInt bar = UInt(1 + step * 13 % 120);
        const UInt field = flags[step % 3];
        doc->setBarShortValue(bar, field, values[step % 5]);
        for (UInt read : {bar, UInt(1 + (bar + 7) % 120), UInt(0), UInt(200)})
            for (UInt f : flags)
                EXPECT_EQ(doc->getBarShortValue(read, f), stored(f, read))
                    << "step " << step << " bar " << read << " field " << f;
        const UInt activity = UInt(1 + step % 40);
        if (step % 4 == 0) doc->VPlnDB_Add_Activity_VisItem(activity, 1, UInt(500 + step), 0);
        Long count = 0;
        const rRowItemTL* lines = doc->getActivityItemLines(activity, count);
        const rValue v = doc->DB_Fld(kActivitiesFile, 4)->Fld_Get_Value(activity, true);
        ASSERT_EQ(count, v.empty() ? 0 : v.size / Long(sizeof(rRowItemTL))) << "step " << step;
        if (count > 0) {
            EXPECT_EQ(std::memcmp(lines, v.bytes(), size_t(count) * sizeof(rRowItemTL)), 0);
        }
    }
    doc->holdBarFields(false);
}

// The held number lookups answer as the unheld ones for every field and bar, and are dropped
// with the hold: a field replaced afterwards is the one read.
TEST(BarValueReader, HeldNumbersReadWhatTheFieldsHold) {
    auto doc = VariedDocument();
    const cFileObj* bars = doc->DB_File(kBarsFile);
    ASSERT_NE(bars, nullptr);
    const Long fields = bars->File_Highest_FldID() + 2;
    const UInt highest = bars->File_Highest_RecID();
    std::vector<Double> free;
    std::vector<Int> freeShort;
    for (Long field = 1; field <= fields; ++field)
        for (UInt bar = 0; bar <= highest + 1; ++bar) {
            Double v = 0;
            doc->getBarNumber(bar, UInt(field), v);
            free.push_back(v);
            freeShort.push_back(doc->getBarShortValue(bar, UInt(field)));
        }
    doc->holdBarFields(true);
    size_t k = 0;
    for (Long field = 1; field <= fields; ++field)
        for (UInt bar = 0; bar <= highest + 1; ++bar, ++k) {
            Double v = 0;
            doc->getBarNumber(bar, UInt(field), v);
            EXPECT_TRUE(SameBits(v, free[k])) << "bar " << bar << " field " << field;
            EXPECT_EQ(doc->getBarShortValue(bar, UInt(field)), freeShort[k])
                << "bar " << bar << " field " << field;
        }
    doc->holdBarFields(false);

    cFileObj* file = doc->DB_File(kBarsFile);
    cFld* fixedCost = file->File_Fld(46);
    cFld* fresh = doc->DB_Alloc_Fld(fixedCost->FieldType());
    ASSERT_NE(fresh, nullptr);
    fixedCost->retain();
    file->File_Replace_Fld(46, fresh);
    Double now = 0;
    doc->holdBarFields(true);
    doc->getBarNumber(4, 46, now);
    doc->holdBarFields(false);
    EXPECT_EQ(now, NilD);
    file->File_Replace_Fld(46, fixedCost);
    doc->holdBarFields(true);
    doc->getBarNumber(4, 46, now);
    doc->holdBarFields(false);
    EXPECT_EQ(now, 12.5);
}

// The activity reads of a summary update (level, summary options, item lines) answer the same
// held or not, for activities with data, without data, and ids no record has; once released,
// a field put in place of another is the one read.
TEST(BarValueReader, HeldActivityFieldsReadWhatTheFieldsHold) {
    auto doc = VariedDocument();
    for (UInt activity = 1; activity <= 120; activity += 2) {
        auto* data = static_cast<cActData*>(doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1));
        ASSERT_NE(data, nullptr);
        data->ActData_Set_Level(Int(1 + activity % 5));
        data->ActData_Set_MasterSumOption(Int(activity % 3));
        data->ActData_Set_PerStyleSumOption(Int(1 + activity % 2));
        cObj* obj = data;
        if (doc->DB_Put_Value(kActivitiesFile, 1, activity, ObjRef_Value(&obj)) != 0) DISP_Obj(obj);
    }
    auto read = [&](UInt activity) {
        std::vector<Long> v;
        v.push_back(doc->VPlnDB_Activity_Level(activity));
        rSummaryOptions o;
        doc->getActivitySummaryOptions(activity, o);
        v.insert(v.end(), {o.masterBar, o.perStyle, o.milestone, o.milestoneStyle, Long(o.sumBarStyle),
                           Long(o.sumMilestoneStyle)});
        Long count = 0;
        const rRowItemTL* lines = doc->getActivityItemLines(activity, count);
        v.push_back(count);
        for (Long i = 0; i < count; ++i) v.insert(v.end(), {lines[i].file, Long(lines[i].id)});
        return v;
    };
    std::vector<std::vector<Long>> free;
    for (UInt activity = 0; activity <= 125; ++activity) free.push_back(read(activity));
    doc->holdBarFields(true);
    for (UInt activity = 0; activity <= 125; ++activity)
        EXPECT_EQ(read(activity), free[activity]) << "activity " << activity;
    doc->holdBarFields(false);

    cFileObj* file = doc->DB_File(kActivitiesFile);
    cFld* items = file->File_Fld(4);
    // An empty text field in its place.
    cFld* fresh = doc->DB_Alloc_Fld(file->File_Fld(12)->FieldType());
    ASSERT_NE(fresh, nullptr);
    items->retain();
    file->File_Replace_Fld(4, fresh);
    Long count = 0;
    doc->getActivityItemLines(3, count);
    EXPECT_EQ(count, 0);
    file->File_Replace_Fld(4, items);
    doc->getActivityItemLines(3, count);
    EXPECT_EQ(count, free[3][7]);
}

// The level and per-style option read together, and the level and all the summary options read
// together, are those VPlnDB_Activity_Level and getActivitySummaryOptions read one by one: for activities
// with data of every option value, without data (the default's option counts), with the default data's option
// either way, and for ids no activity has.
TEST(BarValueReader, ActivityLevelAndPerStyleReadAsOneByOne) {
    auto doc = VariedDocument();
    const Int options[] = {1, 2, 0, 3, NilI};
    for (UInt activity = 1; activity <= 120; activity += 3) {
        auto* data = static_cast<cActData*>(doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1));
        ASSERT_NE(data, nullptr);
        data->ActData_Set_Level(Int(activity % 7) - 1);
        data->ActData_Set_PerStyleSumOption(options[activity % 5]);
        data->ActData_Set_MasterSumOption(options[(activity + 1) % 5]);
        data->ActData_Set_SumMileStoneOption(options[(activity + 2) % 5]);
        data->ActData_Set_MileStoneStyleOption(options[(activity + 3) % 5]);
        cObj* obj = data;
        if (doc->DB_Put_Value(kActivitiesFile, 1, activity, ObjRef_Value(&obj)) != 0) DISP_Obj(obj);
    }
    for (Int defaultOption : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "default option " << defaultOption);
        ASSERT_NE(doc->VPlnDB_Dflt_ActData(), nullptr);
        doc->VPlnDB_Dflt_ActData()->ActData_Set_PerStyleSumOption(defaultOption);
        for (UInt activity = 0; activity <= 130; ++activity) {
            rSummaryOptions o;
            doc->getActivitySummaryOptions(activity, o);
            bool perStyle = !(o.perStyle == 2);
            EXPECT_EQ(doc->getActivityLevelAndPerStyle(activity, perStyle),
                      doc->VPlnDB_Activity_Level(activity))
                << "activity " << activity;
            EXPECT_EQ(perStyle, o.perStyle == 2) << "activity " << activity;
            // And with all of the options.
            rSummaryOptions both;
            both.masterBar = both.perStyle = both.milestone = both.milestoneStyle = -5;
            both.sumBarStyle = both.sumMilestoneStyle = 999;
            EXPECT_EQ(doc->getActivityLevelAndSummaryOptions(activity, both),
                      doc->VPlnDB_Activity_Level(activity))
                << "activity " << activity;
            EXPECT_EQ(both.masterBar, o.masterBar) << "activity " << activity;
            EXPECT_EQ(both.perStyle, o.perStyle) << "activity " << activity;
            EXPECT_EQ(both.milestone, o.milestone) << "activity " << activity;
            EXPECT_EQ(both.milestoneStyle, o.milestoneStyle) << "activity " << activity;
            EXPECT_EQ(both.sumBarStyle, o.sumBarStyle) << "activity " << activity;
            EXPECT_EQ(both.sumMilestoneStyle, o.sumMilestoneStyle) << "activity " << activity;
        }
    }
}

// A reader that gathers blocks of bars gives what one reading bar by bar gives, whatever the
// order of the reads: bars in use across several blocks, bars past the last, bar 0 and the
// highest id, fields of every class (fixed, stored computed, others) and moments of each kind.
TEST(BarValueReader, ReadsInBlocksWhatItReadsBarByBar) {
    RegisterDatabaseObjTypes();
    RegisterEngineObjTypes();
    RegisterDocumentObjTypes();
    auto doc = ScheduleGenerator({ScheduleShape::kNetwork, 2300, 3}).build();
    ASSERT_TRUE(doc->getScheduleEngine()->calculate().ok);
    const Double values[] = {NilD, 0.0, -0.0, 1e-33, 12.5, -3.0};
    for (UInt bar = 1; bar <= 2300; bar += 3) {
        doc->setBarNumber(bar, 46, values[bar % 6]);
        doc->setPercentComplete(bar, bar % 4 == 0 ? NilD : Double(bar % 101));
        if (bar % 5 == 0) doc->setActualStartMoment(bar, rMoment(16443 + Long(bar), NilI));
    }
    const std::vector<UInt> fields = {5, 10, 15, 16, 22, 23, 45, 46, 47, 62, 63, 250, 9999};
    const std::vector<std::pair<UInt, UInt>> pairs = {{1, 2},   {6, 7},   {8, 9},   {11, 12}, {13, 14},
                                                      {29, 30}, {33, 34}, {35, 36}, {10, 16}, {9999, 2}};
    const UInt highest = UInt(doc->DB_File(kBarsFile)->File_Highest_RecID());
    std::vector<UInt> ascending = {0};
    for (UInt bar = 1; bar <= highest + 40; ++bar) ascending.push_back(bar);
    ascending.push_back(65535);
    const std::vector<UInt> descending(ascending.rbegin(), ascending.rend());
    std::vector<UInt> scattered;
    for (size_t i = 0; i < ascending.size(); ++i) scattered.push_back(ascending[i * 7919 % ascending.size()]);
    const struct {
        const char* name;
        const std::vector<UInt>& bars;
    } orders[] = {{"ascending", ascending}, {"descending", descending}, {"scattered", scattered}};
    // Readers of fewer fields after readers of more and the other way round: each reader takes
    // the stores of the blocks the last ones gathered.
    const std::vector<UInt> fewer = {16, 62};
    const std::vector<std::pair<UInt, UInt>> fewerPairs = {{6, 7}};
    for (bool held : {false, true}) {
        if (held) doc->holdBarFields(true);
        for (const auto& order : orders) {
            const bool few = &order.bars == &descending;
            SCOPED_TRACE(testing::Message()
                         << order.name << (held ? ", held" : "") << (few ? ", fewer" : ""));
            const std::vector<UInt>& numbers = few ? fewer : fields;
            const std::vector<std::pair<UInt, UInt>>& moments = few ? fewerPairs : pairs;
            auto one = doc->newBarValueReader(numbers, moments);
            auto blocks = doc->newBarValueReader(numbers, moments);
            blocks->readInBlocks();
            // Viewed in the reader's columns, each bar twice: the second time it is read as it is.
            auto viewed = doc->newBarValueReader(numbers, moments);
            viewed->readInBlocks();
            std::vector<Double> n1(numbers.size()), n2(numbers.size()), n3(numbers.size());
            std::vector<rMoment> m1(moments.size()), m2(moments.size()), m3(moments.size());
            for (UInt bar : order.bars) {
                one->readBar(bar, n1.data(), m1.data());
                blocks->readBar(bar, n2.data(), m2.data());
                for (size_t i = 0; i < numbers.size(); ++i)
                    EXPECT_TRUE(SameBits(n1[i], n2[i])) << "bar " << bar << " field " << numbers[i] << ": "
                                                        << n2[i] << " in blocks, " << n1[i];
                for (size_t i = 0; i < moments.size(); ++i)
                    EXPECT_EQ(m1[i], m2[i]) << "bar " << bar << " fields " << moments[i].first;
                for (int time = 0; time < 2; ++time) {
                    IBarValueReader::ColumnView view;
                    if (viewed->viewBar(bar, n3.data(), m3.data(), view)) {
                        for (size_t i = 0; i < numbers.size(); ++i) n3[i] = view.numbers[i * view.stride];
                        for (size_t i = 0; i < moments.size(); ++i)
                            m3[i] = rMoment(view.days[i * view.stride], view.minutes[i * view.stride]);
                    }
                    for (size_t i = 0; i < numbers.size(); ++i)
                        EXPECT_TRUE(SameBits(n1[i], n3[i])) << "bar " << bar << " field " << numbers[i]
                                                            << ": " << n3[i] << " viewed, " << n1[i];
                    for (size_t i = 0; i < moments.size(); ++i)
                        EXPECT_EQ(m1[i], m3[i])
                            << "bar " << bar << " fields " << moments[i].first << " viewed";
                }
            }
        }
        if (held) doc->holdBarFields(false);
    }
}

// The blocks a reader gathered are gathered again after a write that may reach bars other than
// the one it names (a row entered or deleted, formulas brought up to date, the view told of a
// hidden bar): a bar written before it is read as it is now.
TEST(BarValueReader, BlocksAreGatheredAgainAfterAWiderWrite) {
    const struct {
        const char* name;
        void (*write)(cVPlnDB&);
    } cases[] = {
        {"hidden bar", [](cVPlnDB& d) { d.hideBar(90, true); }},
        {"calculated value", [](cVPlnDB& d) { d.updateBarCalculationValue(90, 62); }},
        {"deleted bar", [](cVPlnDB& d) { d.deleteBarRecord(90); }},
    };
    const std::vector<UInt> numbers = {16, 46, 62};
    const std::vector<std::pair<UInt, UInt>> moments = {{6, 7}, {11, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = VariedDocument();
        doc->holdBarFields(true);
        auto reader = doc->newBarValueReader(numbers, moments);
        reader->readInBlocks();
        std::vector<Double> n(numbers.size());
        std::vector<rMoment> m(moments.size());
        reader->readBar(5, n.data(), m.data());
        doc->setBarNumber(6, 46, 321.5);
        doc->setActualStartMoment(6, rMoment(17000, 480));
        c.write(*doc);
        reader->readBar(6, n.data(), m.data());
        EXPECT_EQ(n[1], 321.5);
        EXPECT_EQ(m[1], rMoment(17000, 480));
        Double one = 0;
        doc->getBarNumber(6, 62, one);
        EXPECT_TRUE(SameBits(n[2], one)) << n[2] << " in blocks, " << one;
        doc->holdBarFields(false);
    }
}

// A bar is given as its block holds it only the first time it is read after the block was
// gathered: read again after a write, or read after a write the caller tells of (a bar made),
// it is read as it is now; a bar written but neither read nor told of keeps the gathered value.
TEST(BarValueReader, ABarReadOrToldOfIsReadAsItIsNow) {
    auto doc = VariedDocument();
    doc->holdBarFields(true);
    const std::vector<UInt> numbers = {16, 46};
    const std::vector<std::pair<UInt, UInt>> moments = {{6, 7}};
    auto reader = doc->newBarValueReader(numbers, moments);
    reader->readInBlocks();
    std::vector<Double> n(numbers.size());
    std::vector<rMoment> m(moments.size());
    const rMoment moved(17000, 480);
    Double gathered = 0;
    doc->getBarNumber(9, 46, gathered);
    reader->readBar(7, n.data(), m.data());
    for (UInt bar : {7u, 8u, 9u}) {
        doc->setBarNumber(bar, 46, 654.25);
        doc->setRevisedStartMoment(bar, moved);
    }
    reader->barWritten(8);
    const struct {
        UInt bar;
        bool now;
    } cases[] = {{7, true}, {8, true}, {9, false}, {7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "bar " << c.bar);
        reader->readBar(c.bar, n.data(), m.data());
        if (c.now) {
            EXPECT_EQ(n[1], 654.25);
            EXPECT_EQ(m[0], moved);
        } else {
            EXPECT_TRUE(SameBits(n[1], gathered)) << n[1];
        }
    }
    // Told of before any bar of its block was read.
    auto fresh = doc->newBarValueReader(numbers, moments);
    fresh->readInBlocks();
    doc->setBarNumber(10, 46, -8.5);
    fresh->barWritten(10);
    fresh->readBar(11, n.data(), m.data());
    doc->setBarNumber(10, 46, 99.0);
    fresh->readBar(10, n.data(), m.data());
    EXPECT_EQ(n[1], 99.0);
    doc->holdBarFields(false);
}

}  // namespace
