// createSummaryBar writes a new summary bar's record without the schedule row buffer where it
// can: the records must be those the row makes, field by field and in the written document.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/field/cFixedFld.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/DocTestSupport.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/styles/rBarStyle.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;

constexpr UInt kSummaryGUIDField = 51;
constexpr UInt kSummaryActivityGUIDField = 13;

// A schedule view model that shows the activities on lines and proposes a vertical offset by
// style; one line may show another activity than the one asked for.
class SummaryLinesViewModel : public SpyViewModel {
public:
    // The record shown on each line, and the line each activity is asked for on.
    std::vector<UInt> lines, asked;
    cObj* NewSameClassObject() const override { return new SummaryLinesViewModel; }
    Long lineOfRecord(UInt record) const override {
        for (size_t i = 0; i < asked.size(); ++i)
            if (asked[i] == record) return Long(i + 1);
        return 0;
    }
    Long lineCount() const override { return Long(lines.size()); }
    UInt lineRecord(Long line) const override {
        return line >= 1 && line <= Long(lines.size()) ? lines[size_t(line - 1)] : 0;
    }
    Int newBarVerticalOffset(Long line, UInt, UInt style) override {
        return style % 3 == 0 ? Int(-1) : Int(line * 2 + Long(style));
    }
};

struct MadeSummaryBar {
    UInt activity, style;
    bool master;
};

// A document with activities (and, when asked, a view model showing them), and the summary bars
// of the list made by one path or the other, with one deleted in between so that a freed id is
// taken again.
struct BuiltSummaryBars {
    RetainPointer<cVPlnDB> doc;
    // Two plain styles and a milestone style.
    UInt styles[3] = {};
    std::vector<UInt> activities;
    std::vector<UInt> bars;
};

BuiltSummaryBars PrepareSummaryDoc(bool withLines, bool fixedDuration) {
    BuiltSummaryBars b;
    b.doc = NewScheduleDocument();
    cVPlnDB* doc = b.doc.get();
    SummaryLinesViewModel* vm = nullptr;
    if (withLines) {
        vm = new SummaryLinesViewModel;
        auto* resource = new SpyViewModel(SpyViewModel::kResourceTag);
        const cStr a("Schedule"), r("Resources");
        cRpt::initializeNewReport(vm, &a, doc, kActivitiesFile);
        cRpt::initializeNewReport(resource, &r, doc, kResourcesFile);
        EXPECT_EQ(doc->DB_Add_Rpt(vm, 1), 1u);
        EXPECT_EQ(doc->DB_Add_Rpt(resource, 2), 2u);
        doc->VPlnDB_Set_Key_Files_Flds_Rpts();
    }
    doc->setFixedDuration(fixedDuration);
    const Int kinds[3] = {kBarStyle_Bar, kBarStyle_Bar, kBarStyle_Milestone};
    for (int k = 0; k < 3; ++k) {
        rBarStyle style;
        style.setKind(kinds[k]);
        b.styles[k] = doc->VPlnDB_Add_BarStyle(&style, nullptr, 0, false);
        EXPECT_NE(b.styles[k], 0u);
    }
    for (int i = 0; i < 4; ++i) {
        cSchedLRBf row(doc, kActivitiesFile);
        row.load(0);
        row.setActivityName(L"Group " + std::to_wstring(i));
        EXPECT_TRUE(row.enter());
        b.activities.push_back(row.LRBf_MasterRecID());
    }
    if (vm) {
        // The third activity's line shows the fourth: the row then completes the bar for the
        // activity shown.
        vm->lines = {b.activities[0], b.activities[1], b.activities[3], b.activities[3]};
        vm->asked = b.activities;
    }
    return b;
}

std::vector<char> StoredBytes(cVPlnDB* doc, UInt file, UInt field, UInt record) {
    cFld* f = doc->DB_Fld(file, field);
    const rValue v = f ? f->Fld_Get_Value(record, false) : rValue();
    return v.empty() ? std::vector<char>() : std::vector<char>(v.bytes(), v.bytes() + v.size);
}

// Makes the list's summary bars. Through the row, each bar's GUID is kept; made straight, each
// bar must have one of its own, in the same form, and then takes the row's, so that the
// documents can be compared byte for byte.
void MakeSummaryBars(BuiltSummaryBars& b, bool throughRow, const std::vector<MadeSummaryBar>& made,
                     std::vector<std::vector<char>>& guids) {
    cVPlnDB* doc = b.doc.get();
    for (size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "call " << i);
        const MadeSummaryBar& m = made[i];
        const UInt activity = m.activity == 0 ? 0 : b.activities[m.activity - 1];
        // Styles 1 to 3 are the document's; others are ids as they are.
        const UInt style = m.style >= 1 && m.style <= 3 ? b.styles[m.style - 1] : m.style;
        const UInt bar = throughRow ? doc->createSummaryBarThroughRow(activity, style, m.master)
                                    : doc->createSummaryBar(activity, style, m.master);
        b.bars.push_back(bar);
        const std::vector<char> guid =
            bar ? StoredBytes(doc, kBarsFile, kSummaryGUIDField, bar) : std::vector<char>();
        if (throughRow) {
            guids.push_back(guid);
        } else if (i < guids.size()) {
            EXPECT_EQ(guid.size(), guids[i].size());
            if (bar != 0) {
                EXPECT_EQ(guid.size(), 72u);
                EXPECT_NE(guid, guids[i]);
                EXPECT_EQ(doc->DB_Put_Value(kBarsFile, kSummaryGUIDField, bar,
                                            rValue(guids[i].data(), 0, Long(guids[i].size()))),
                          0);
            }
        }
        if (i == 2 && bar != 0) {
            EXPECT_EQ(doc->deleteBarRecord(bar), 0);
        }
    }
}

std::vector<char> WrittenSummaryDoc(cVPlnDB* doc) {
    auto s = RetainPointer<cRWBf>::Adopt(NewMemStream());
    EXPECT_EQ(s->RWBf_Apnd_Version(), 0);
    EXPECT_EQ(doc->Obj_ApndTo_RWBf(s.get()), 0);
    return Written(s.get());
}

RetainPointer<cVPlnDB> ReadSummaryDoc(const std::vector<char>& bytes) {
    auto s = RetainPointer<cRWBf>::Adopt(StreamOver(bytes, true));
    auto doc = RetainPointer<cVPlnDB>::Adopt(static_cast<cVPlnDB*>(s->RWBf_Get_Obj(new cVPlnDB)));
    EXPECT_EQ(s->RWBf_Last_Err(), 0);
    return doc;
}

TEST(SummaryBarRecord, MadeStraightAsTheRowMakesIt) {
    // Styles 1 and 2 plain, 3 a milestone, 0 none, 999 one without a record, 12 and 15 ids the
    // view leaves to the row's default offset or not; activity 0 is none, 3 is shown on another
    // activity's line.
    const std::vector<MadeSummaryBar> made = {
        {1, 1, true},   {1, 2, false}, {2, 3, false}, {2, 0, true}, {1, 999, false}, {3, 1, true},
        {4, 12, false}, {2, 1, false}, {0, 1, true},  {4, 3, true}, {1, 1, true},    {2, 15, false},
    };
    struct Case {
        const char* name;
        // held: the bar fields are held, as during a summary update.
        bool withLines, fixedDuration, held;
    } cases[] = {
        {"no view, durations not fixed", false, false, false},
        {"no view, fixed durations", false, true, false},
        {"lines, durations not fixed", true, false, false},
        {"lines, fixed durations", true, true, false},
        {"no view, held", false, false, true},
        {"lines, fixed durations, held", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a view both start from the same written document, GUIDs and all; the view
        // is not one that a document keeps.
        BuiltSummaryBars row = PrepareSummaryDoc(c.withLines, c.fixedDuration);
        BuiltSummaryBars direct = row;
        if (c.withLines) {
            direct = PrepareSummaryDoc(c.withLines, c.fixedDuration);
        } else {
            const std::vector<char> start = WrittenSummaryDoc(row.doc.get());
            row.doc = ReadSummaryDoc(start);
            direct.doc = ReadSummaryDoc(start);
            ASSERT_TRUE(row.doc && direct.doc);
        }
        std::vector<std::vector<char>> guids;
        for (BuiltSummaryBars* b : {&row, &direct}) {
            if (c.held) b->doc->holdBarFields(true);
            MakeSummaryBars(*b, b == &row, made, guids);
            if (c.held) b->doc->holdBarFields(false);
        }
        ASSERT_EQ(row.bars, direct.bars);
        cFileObj* rowBars = row.doc->DB_File(kBarsFile);
        cFileObj* directBars = direct.doc->DB_File(kBarsFile);
        ASSERT_EQ(rowBars->File_NumRecords(), directBars->File_NumRecords());
        ASSERT_EQ(rowBars->File_NumFldPositions(), directBars->File_NumFldPositions());
        for (size_t i = 0; i < row.bars.size(); ++i) {
            const UInt bar = row.bars[i];
            if (bar == 0) continue;
            SCOPED_TRACE(testing::Message() << "bar " << bar << " of call " << i);
            ASSERT_EQ(row.doc->isBarInUse(bar), direct.doc->isBarInUse(bar));
            for (Long p = 1; p <= rowBars->File_NumFldPositions(); ++p) {
                const UInt field = rowBars->File_Fld_ID(p);
                SCOPED_TRACE(testing::Message() << "field " << field);
                const std::vector<char> a = StoredBytes(row.doc.get(), kBarsFile, field, bar);
                const std::vector<char> b = StoredBytes(direct.doc.get(), kBarsFile, field, bar);
                EXPECT_EQ(a, b);
            }
        }
        for (size_t i = 0; i < row.activities.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "items of activity " << row.activities[i]);
            EXPECT_EQ(StoredBytes(row.doc.get(), kActivitiesFile, 4, row.activities[i]),
                      StoredBytes(direct.doc.get(), kActivitiesFile, 4, row.activities[i]));
        }
        // Every field's storage is grown alike, and the written documents are the same bytes.
        for (Long p = 1; p <= rowBars->File_NumFldPositions(); ++p) {
            const UInt field = rowBars->File_Fld_ID(p);
            const auto* a = dynamic_cast<const cFixedFld*>(row.doc->DB_Fld(kBarsFile, field));
            const auto* b = dynamic_cast<const cFixedFld*>(direct.doc->DB_Fld(kBarsFile, field));
            if (!a || !b || !a->FixedFld_ValTbl() || !b->FixedFld_ValTbl()) continue;
            EXPECT_EQ(a->FixedFld_ValTbl()->mNumLines, b->FixedFld_ValTbl()->mNumLines) << "field " << field;
        }
        if (!c.withLines) {
            // A bar for no activity makes an activity as well, with a GUID of its own.
            for (UInt activity = 1; activity <= 64; ++activity) {
                if (row.doc->DB_File_Record_Free(kActivitiesFile, activity, nullptr)) continue;
                const std::vector<char> guid =
                    StoredBytes(row.doc.get(), kActivitiesFile, kSummaryActivityGUIDField, activity);
                ASSERT_EQ(direct.doc->DB_Put_Value(kActivitiesFile, kSummaryActivityGUIDField, activity,
                                                   rValue(guid.data(), 0, Long(guid.size()))),
                          0);
            }
            EXPECT_EQ(WrittenSummaryDoc(row.doc.get()), WrittenSummaryDoc(direct.doc.get()));
        }
    }
}

}  // namespace

namespace {

// While the bar fields are held, each style's kind is read once: the answers for bars of every
// kind of style are those of the document not held, and a hold begun after a style changed sees
// the change.
TEST(SummaryBarRecord, MilestoneStylesWhileHeldAsNotHeld) {
    BuiltSummaryBars b = PrepareSummaryDoc(false, false);
    cVPlnDB* doc = b.doc.get();
    cFileObj* file = doc->DB_File(kBarsFile);
    // Plain, plain, milestone, none (the default style), one without a record.
    const UInt styles[] = {b.styles[0], b.styles[1], b.styles[2], 0, 999};
    std::vector<UInt> bars;
    for (int round = 0; round < 2; ++round)
        for (UInt style : styles) {
            const UInt bar = file->File_New_RecID();
            doc->DB_Set_Int(kBarsFile, 26, bar, Int(style));
            bars.push_back(bar);
        }
    auto answers = [&] {
        std::vector<bool> out;
        for (UInt bar : bars) out.push_back(doc->isMilestoneBarStyle(bar));
        return out;
    };
    const std::vector<bool> alone = answers();
    EXPECT_TRUE(alone[2]);
    EXPECT_FALSE(alone[0]);
    doc->holdBarFields(true);
    EXPECT_EQ(answers(), alone);
    EXPECT_EQ(answers(), alone);
    doc->holdBarFields(false);
    // The milestone style becomes a plain one.
    std::vector<char> header = StoredBytes(doc, kBarStylesFile, 16, b.styles[2]);
    ASSERT_GE(header.size(), 2u);
    const Int plainKind = kBarStyle_Bar;
    std::memcpy(header.data(), &plainKind, 2);
    ASSERT_EQ(
        doc->DB_Put_Value(kBarStylesFile, 16, b.styles[2], rValue(header.data(), 0, Long(header.size()))), 0);
    const std::vector<bool> changed = answers();
    EXPECT_FALSE(changed[2]);
    doc->holdBarFields(true);
    EXPECT_EQ(answers(), changed);
    doc->holdBarFields(false);
}

}  // namespace
