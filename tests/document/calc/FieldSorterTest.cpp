#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "../DocTestSupport.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "document/calc/FieldSorter.h"

namespace {

using ZOV::RetainPointer;

// The bars' custom number fields take the names under test.
constexpr UInt kFirst = 250;

class FieldSorterTest : public testing::Test {
protected:
    void SetUp() override { mDoc = NewScheduleDocument(); }

    rFldOrdTL Named(UInt slot, const char* name) {
        const rFldOrdTL line{kBarsFile, UInt(kFirst + slot)};
        const cStr text(name);
        mDoc->DB_Fld(line.file, line.field)->Fld_Set_Name(&text);
        return line;
    }

    RetainPointer<cVPlnDB> mDoc;
};

TEST_F(FieldSorterTest, NamesCompareWithTheirTrailingNumbers) {
    struct Case {
        const char *a, *b;
        bool aFirst, bFirst;
    } cases[] = {
        {"Work 9", "Work 10", true, false},
        {"Cost", "Cost 1", true, false},
        {"Cost 2", "Cost 10", true, false},
        {"Cost", "cost", true, false},
        // Only the leading integer of the number is read.
        {"Rate 1.5", "Rate 1", false, false},
        {"Rate 1.5", "Rate 2", true, false},
        {"Rate 1,000", "Rate 2", true, false},
        // No space before the suffix: one name, compared as text.
        {"Start-10", "Start-2", true, false},
        // The tested suffix starts with the space, so a minus makes it no number.
        {"Lag 1", "Lag -5", true, false},
        {"Lag", "Lag -5", true, false},
        // A trailing space is an empty number.
        {"Notes ", "Notes", false, false},
        {"Same", "Same", false, false},
        {"Alpha 3", "Beta 1", true, false},
    };
    FieldSorter less(mDoc.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.a << "\" vs \"" << c.b << '"');
        const rFldOrdTL a = Named(0, c.a), b = Named(1, c.b);
        EXPECT_EQ(less(a, b), c.aFirst);
        EXPECT_EQ(less(b, a), c.bFirst);
    }
}

TEST_F(FieldSorterTest, MissingFieldsComeLastByFileAndId) {
    FieldSorter less(mDoc.get());
    const rFldOrdTL present = Named(0, "Zulu");
    const rFldOrdTL gone1{kBarsFile, 19}, gone2{kBarsFile, 20}, gone3{kActivitiesFile, 7};
    EXPECT_TRUE(less(present, gone1));
    EXPECT_FALSE(less(gone1, present));
    EXPECT_TRUE(less(gone1, gone2));
    EXPECT_FALSE(less(gone2, gone1));
    EXPECT_TRUE(less(gone2, gone3));
    EXPECT_FALSE(less(gone1, gone1));
}

// Sorting needs a strict weak ordering: irreflexive, transitive, and with "neither before the
// other" transitive too. Checked over every triple of a mix of names and missing fields.
TEST_F(FieldSorterTest, IsAStrictWeakOrdering) {
    const char* names[] = {"Work 10",  "Work 9", "Work",   "Cost 1",  "Cost", "cost",
                           "Rate 1.5", "Rate 1", "Lag -5", "Start-2", "Same", "Same"};
    std::vector<rFldOrdTL> lines;
    for (UInt i = 0; i < std::size(names); ++i) lines.push_back(Named(i, names[i]));
    for (UInt id : {19, 20, 65}) lines.push_back({kBarsFile, id});
    lines.push_back({kActivitiesFile, 8});
    FieldSorter less(mDoc.get());
    auto equiv = [&](const rFldOrdTL& a, const rFldOrdTL& b) { return !less(a, b) && !less(b, a); };
    for (const auto& a : lines) {
        EXPECT_FALSE(less(a, a));
        for (const auto& b : lines)
            for (const auto& c : lines) {
                if (less(a, b) && less(b, c)) {
                    EXPECT_TRUE(less(a, c));
                }
                if (equiv(a, b) && equiv(b, c)) {
                    EXPECT_TRUE(equiv(a, c));
                }
            }
    }
    std::mt19937 random(7);
    std::shuffle(lines.begin(), lines.end(), random);
    std::sort(lines.begin(), lines.end(), less);
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end(), less));
    EXPECT_EQ(lines.back().file, kActivitiesFile);
    EXPECT_EQ(lines.back().field, 8);
}

TEST_F(FieldSorterTest, ANullDocumentIsRefused) {
    try {
        FieldSorter sorter(nullptr);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "FieldSorter::FieldSorter:: db is null");
    }
}

// The document's sorted field lists use the same order.
TEST_F(FieldSorterTest, SortedFieldListsOfTheDocument) {
    Named(0, "Zeta 10");
    Named(1, "Zeta 9");
    auto table = RetainPointer<cVLT>::Adopt(mDoc->VPlnDB_Build_User_FldPosTbl(true, true));
    Long at10 = 0, at9 = 0;
    for (Long i = 1; i <= table->mNumLines; ++i) {
        rFldOrdTL l;
        std::memcpy(&l, table->L_Ptr(i), 4);
        if (l.file == kBarsFile && l.field == kFirst) at10 = i;
        if (l.file == kBarsFile && l.field == kFirst + 1) at9 = i;
    }
    ASSERT_GT(at10, 0);
    ASSERT_GT(at9, 0);
    EXPECT_LT(at9, at10);
}

}  // namespace
