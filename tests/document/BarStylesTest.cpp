/*
 * Checks how a document stores bar styles, the bar points they refer to and the order tables that
 * list both, and how a style moves between documents. The BarStyles fixture builds recognisable
 * styles and a built-in point table. The tests write through the document's methods, then read
 * back raw record fields or the notes its spy view models keep. Transfer tests run one chain: a
 * style is appended to a memory stream, its bytes are opened as a second stream, and another
 * document enters the style from there. Record ids and display positions count from 1, so many
 * expected numbers depend on the order in which records were made.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/stream/cExpRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/field/rFldDisp.h"
#include "database/file/cFileObj.h"
#include "document/items/ItemsDoc.h"
#include "document/items/rSchdlItem.h"
#include "document/styles/rBarStyle.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;

// Reads one field of a record as raw bytes. An absent value gives an empty vector, so tests can
// compare or call empty() without a separate check.
std::vector<char> Field(cVPlnDB* db, UInt file, UInt field, UInt id) {
    rValue v;
    db->DB_Get_Value(file, file, field, id, false, v);
    // The bytes are copied because v, which gives access to them, ends with this function.
    return v.empty() ? std::vector<char>() : std::vector<char>(v.bytes(), v.bytes() + v.size);
}

// A data-display line showing (file, field) in font.
std::vector<char> DataLine(UInt file, UInt field, Int font) {
    // Starts from zeros so that two lines made from the same arguments are equal byte for byte;
    // tests compare whole lines, not just the three fields set below.
    std::vector<char> l(kDataDispLineSize, 0);
    std::memcpy(l.data() + 16, &font, 2);
    std::memcpy(l.data() + 84, &file, 2);
    std::memcpy(l.data() + 86, &field, 2);
    // Sets a byte outside font, file and field, so a whole-line comparison also notices damage
    // elsewhere in the line.
    l[5] = char(field);
    return l;
}

// Fixture for styles and points. Its helpers are deterministic: the same kind and mark give the
// same style bytes, so a test can rebuild a style to compare with instead of keeping the one it
// added.
class BarStyles : public ItemsDocTest {
protected:
    // The display table of a new document: "no point" (id 0) first, then the fourteen built-in
    // points, shapes without custom data.
    static void BuiltInPoints(cVPlnDB* db) {
        // Odd ids get shape 4 and even ids shape 3: point 1 is 3 + 1 = 4, point 2 is 3 + 0 = 3.
        // Position 0 appends, so in a new document ids 1 to 14 are listed in order.
        for (Int i = 1; i <= 14; ++i) db->VPlnDB_Add_BarPoint(Int(3 + i % 2 * 1), nullptr, 0, 0, nullptr, 0);
        const UInt none = 0;
        // Inserting id 0 in front moves the points back by one: id 1 is at position 2 and id 14 at
        // position 15. This has to follow the loop, and the first custom point then lands at
        // position 16.
        db->VPlnDB_BarPointDisTbl()->Ins_LDataPtr(1, &none);
    }
    // A style of the kind, with recognisable appearances and the given data-display lines.
    static rBarStyle Style(Int kind, Char mark, const std::vector<char>* lines = nullptr) {
        rBarStyle s;
        s.setKind(kind);
        // The kind occupies the first two bytes of the header, so a mark at byte 5 leaves it
        // intact.
        s.header[5] = mark;
        for (int k = 0; k < 3; ++k) {
            // Gives the nine appearances different fill bytes. With mark 1 the starts are 1, 2, 3,
            // the bodies 11, 12, 13 and the ends 21, 22, 23, so a swapped part or a swapped
            // appearance shows up in a comparison.
            std::memset(s.parts[k].startAppearance, mark + k, kPointAppearanceSize);
            std::memset(s.parts[k].bodyAppearance, mark + 10 + k, kBodyAppearanceSize);
            std::memset(s.parts[k].endAppearance, mark + 20 + k, kPointAppearanceSize);
        }
        if (lines) {
            // The style borrows the vector's memory. The vector must outlive the style and must
            // not be resized while the style is in use.
            s.dataDisp = lines->data();
            s.dataDispSize = Int(lines->size());
            s.numDataDisp = Int(lines->size() / kDataDispLineSize);
        }
        return s;
    }
    UInt AddStyle(Int kind, Char mark, const Int ids[6] = nullptr, Long position = 0) {
        // With ids left null no points are passed, and position 0 appends. The style is entered
        // without font conversion, so its data is stored as given.
        rBarStyle s = Style(kind, mark);
        return mDoc->VPlnDB_Add_BarStyle(&s, ids, position, false);
    }
    std::vector<UInt> Ids(const cVLT* t) {
        std::vector<UInt> out;
        // Table lines count from 1. A null table gives an empty list, just like a table without
        // lines.
        for (Long i = 1; t && i <= t->mNumLines; ++i) out.push_back(VLT_UInt(t, i));
        return out;
    }
};

TEST_F(BarStyles, DeletingAStyleResetsItsBarsAndLeavesTheOrderTable) {
    const UInt a = AddStyle(kBarStyle_Bar, 1);
    const UInt b = AddStyle(kBarStyle_Bar, 2);
    cFileObj* bars = mDoc->DB_File(kBarsFile);
    for (int i = 0; i < 4; ++i) {
        const UInt bar = bars->File_New_RecID();
        // New records are numbered from 1, so i = 0 makes bar 1 with style b and i = 1 makes bar 2
        // with style a. Even bars therefore use the style that is about to be deleted.
        mDoc->DB_Set_Int(kBarsFile, 26, bar, Int(i % 2 ? a : b));
    }
    mDoc->VPlnDB_Delete_BarStyle(a, true);
    for (UInt bar = 1; bar <= 4; ++bar) {
        SCOPED_TRACE(testing::Message() << "bar " << bar);
        // Starts at 99, which is neither style nor 0, so a getter that leaves the variable
        // untouched fails the check.
        UInt style = 99;
        mDoc->getBarStyleID(bar, style);
        EXPECT_EQ(style, bar % 2 == 0 ? 0 : b);
    }
    EXPECT_EQ(Ids(mDoc->VPlnDB_BarStyleOrdTbl()), std::vector<UInt>{b});
    EXPECT_TRUE(mDoc->DB_File_Record_Free(kBarStylesFile, a, nullptr));
    // Both view models are told of the deletion exactly once, with the id of the style that went.
    EXPECT_EQ(mSched->mDeleted, std::vector<UInt>{a});
    EXPECT_EQ(mRsrc->mDeleted, std::vector<UInt>{a});
}

TEST_F(BarStyles, DeletingAStyleTellsTheLegends) {
    const UInt a = AddStyle(kBarStyle_Bar, 1);
    cFileObj* picts = mDoc->DB_File(kPicturesFile);
    for (UInt kind : {UInt(kPict_Composite), UInt(kPict_Platform), UInt(kPict_Composite)}) {
        const UInt p = picts->File_New_RecID();
        // The item is stored as raw struct bytes, so it is zero-initialised above to give its
        // other members defined values.
        rPictItem item{};
        item.kind = kind;
        mDoc->DB_Put_Value(kPicturesFile, 4, p, rValue(&item, 0, sizeof item));
    }
    mDoc->VPlnDB_Delete_BarStyle(a, false);
    // Pictures 1 and 3 are the composites; picture 2 has another kind and is passed over. The
    // pairs hold the picture first, then the deleted style.
    const std::vector<std::pair<UInt, UInt>> expected = {{1, a}, {3, a}};
    EXPECT_EQ(mSched->mLegends, expected);
}

TEST_F(BarStyles, AddingAtPositionZeroOrBeyondTheEndAppends) {
    // The position applies to the third insertion, when two entries exist. Position 1 gives 3, 1,
    // 2 and position 2 gives 1, 3, 2, while 0, -1 and 4 put the new entry last.
    struct Case {
        Long position;
        std::vector<UInt> order;
    } cases[] = {{0, {1, 2, 3}}, {4, {1, 2, 3}}, {-1, {1, 2, 3}}, {1, {3, 1, 2}}, {2, {1, 3, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position);
        // A fresh document for each case makes the new ids 1, 2 and 3 again, which the expected
        // orders rely on.
        RetainPointer<cVPlnDB> doc = RetainPointer<cVPlnDB>::Adopt(NewDoc(false));
        rBarStyle s;
        for (Long p : {Long{0}, Long{0}, c.position}) doc->VPlnDB_Add_BarStyle(&s, nullptr, p, false);
        EXPECT_EQ(Ids(doc->VPlnDB_BarStyleOrdTbl()), c.order);
        // Points follow the same position rule as styles. The built-in points are left out here,
        // so the display table holds just these three ids.
        for (Long p : {Long{0}, Long{0}, c.position}) doc->VPlnDB_Add_BarPoint(3, nullptr, 0, 0, nullptr, p);
        EXPECT_EQ(Ids(doc->VPlnDB_BarPointDisTbl()), c.order);
    }
}

TEST_F(BarStyles, PointTableIsStoredOnlyForShapes1And5) {
    RetainPointer<cVLT> points = RetainPointer<cVLT>::Adopt(new cVLT(4));
    const Point corners[] = {{0, 0}, {0, 8}, {8, 4}};
    for (const Point& p : corners) points->Ins_LDataPtr(0, &p);
    for (Int shape = 0; shape <= 6; ++shape) {
        SCOPED_TRACE(testing::Message() << "shape " << shape);
        const UInt id = mDoc->VPlnDB_Add_BarPoint(shape, nullptr, 0, 0, points.get(), 0);
        RetainPointer<cVLT> back = RetainPointer<cVLT>::Adopt(mDoc->VPlnDB_Get_PolyPtTbl(id));
        if (shape == 1 || shape == 5) {
            ASSERT_NE(back.get(), nullptr);
            EXPECT_EQ(back->mNumLines, 3);
            // Compares three corners of two 16-bit coordinates, 3 * 4 = 12 bytes, matching the
            // line size of 4 given to the table.
            EXPECT_EQ(std::memcmp(back->mLinesHdl, points->mLinesHdl, 12), 0);
        } else {
            EXPECT_EQ(back.get(), nullptr);
        }
        // Field 4 is filled for shapes without a table too, so its presence says nothing about
        // whether points were stored.
        EXPECT_FALSE(Field(mDoc.get(), kBarPointsFile, 4, id).empty());
    }
    // Custom data goes into field 2 and is handed out only for shapes 1, 2 and 5.
    const char picture[] = "picture bytes";
    for (Int shape : {1, 2, 3, 5}) {
        SCOPED_TRACE(testing::Message() << "data, shape " << shape);
        // Passes both custom data and a point table. The data wins: even shapes 1 and 5, which
        // kept their table above, have none when data is given.
        const UInt id = mDoc->VPlnDB_Add_BarPoint(shape, picture, 0, sizeof picture, points.get(), 0);
        EXPECT_EQ(RetainPointer<cVLT>::Adopt(mDoc->VPlnDB_Get_PolyPtTbl(id)).get(), nullptr);
        // The outputs start with values that no correct answer leaves in place, so a getter that
        // skips one of them is noticed.
        Int got = -1;
        char* data = nullptr;
        Long offset = -1, size = -1;
        mDoc->VPlnDB_Get_BarPoint(id, nullptr, nullptr, true, &got, &data, &offset, &size);
        EXPECT_EQ(got, shape);
        EXPECT_EQ(size, BarPointHasCustomData(shape) ? Long(sizeof picture) : 0);
        EXPECT_EQ(data != nullptr, BarPointHasCustomData(shape));
    }
}

// Shape -4 is accepted when the point is added and becomes 0 on reading, with result 0. The
// initial 9 proves that the getter wrote the shape; the outputs passed as null are simply not
// wanted.
TEST_F(BarStyles, NegativeShapeReadsAsZero) {
    const UInt id = mDoc->VPlnDB_Add_BarPoint(-4, nullptr, 0, 0, nullptr, 0);
    Int shape = 9;
    EXPECT_EQ(mDoc->VPlnDB_Get_BarPoint(id, nullptr, nullptr, false, &shape, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(shape, 0);
}

TEST_F(BarStyles, StyleRecordsRoundTrip) {
    BuiltInPoints(mDoc.get());
    const std::vector<char> lines = [] {
        std::vector<char> l = DataLine(1, 2, 1003);
        std::vector<char> m = DataLine(4, 9, 1004);
        l.insert(l.end(), m.begin(), m.end());
        return l;
    }();
    rBarStyle s = Style(kBarStyle_Milestone, 40, &lines);
    // The six ids are the start and end points of parts 0, 1 and 2 in turn, stored in fields 1, 5,
    // 6, 10, 11 and 15. The -1 is therefore the end point of part 1, field 10.
    const Int ids[6] = {1, 2, 3, -1, 5, 6};
    const UInt id = mDoc->VPlnDB_Add_BarStyle(&s, ids, 0, false);
    // Adding a style also reaches the schedule view model, once and with the new id.
    EXPECT_EQ(mSched->mDropped, std::vector<UInt>{id});
    EXPECT_FALSE(Field(mDoc.get(), kBarStylesFile, 18, id).empty());
    rBarStyle back;
    ASSERT_TRUE(mDoc->VPlnDB_Get_BarStyle(id, &back, false, false));
    EXPECT_EQ(std::memcmp(back.header, s.header, kBarStyleHeaderSize), 0);
    EXPECT_TRUE(back.isMilestone());
    EXPECT_EQ(back.numDataDisp, 2);
    ASSERT_EQ(back.dataDispSize, Int(lines.size()));
    // The lines read back begin dataDispOffset bytes after dataDisp, so the pointer alone must not
    // be taken as the first line.
    EXPECT_EQ(std::memcmp(back.dataDisp + back.dataDispOffset, lines.data(), lines.size()), 0);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(testing::Message() << "part " << k);
        EXPECT_EQ(
            std::memcmp(back.parts[k].startAppearance, s.parts[k].startAppearance, kPointAppearanceSize), 0);
        EXPECT_EQ(std::memcmp(back.parts[k].bodyAppearance, s.parts[k].bodyAppearance, kBodyAppearanceSize),
                  0);
        EXPECT_EQ(std::memcmp(back.parts[k].endAppearance, s.parts[k].endAppearance, kPointAppearanceSize),
                  0);
    }
    // A negative point id leaves the field as it was (empty here).
    EXPECT_EQ(mDoc->DB_Get_Int(kBarStylesFile, kBarStylesFile, 10, id), NilI);
    EXPECT_EQ(mDoc->DB_Get_UInt(kBarStylesFile, kBarStylesFile, 11, id), 5);
    // Part 1 starts with ids[2], which is point 3. As an odd id it was made with shape 3 + 1 = 4,
    // so the shape comes from the point record, not from the style passed in.
    EXPECT_EQ(back.parts[1].startShape, 3 + 3 % 2);
}

TEST_F(BarStyles, FirstStyleIdsMilestonesAndTheCurrentStyle) {
    EXPECT_EQ(mDoc->VPlnDB_Get_First_BarStyleID(), 0);
    EXPECT_EQ(mDoc->VPlnDB_Get_First_MilestoneStyleID(), 0);
    const UInt m = AddStyle(kBarStyle_Milestone, 1);
    const UInt b = AddStyle(kBarStyle_Bar, 2);
    // Inserted at position 1, so the order is odd, m, b. The first style follows this order and
    // not the ids. The first milestone style is still m, because the search passes over kind 3.
    const UInt odd = AddStyle(3, 3, nullptr, 1);
    EXPECT_EQ(mDoc->VPlnDB_Get_First_BarStyleID(), odd);
    EXPECT_EQ(mDoc->VPlnDB_Get_First_MilestoneStyleID(), m);

    const UInt bar = mDoc->DB_File(kBarsFile)->File_New_RecID();
    struct Case {
        UInt style;
        bool milestone;
    } cases[] = {{m, true}, {b, false}, {odd, true}};
    // Kind 3 counts as a milestone when a bar is asked, although the search for the first
    // milestone style does not accept it.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style);
        mDoc->DB_Set_Int(kBarsFile, 26, bar, Int(c.style));
        EXPECT_EQ(mDoc->isMilestoneBarStyle(bar), c.milestone);
    }

    mDoc->setDefaultBarStyleId(b);
    // Until a current style is set, the default style stands in for it.
    EXPECT_EQ(mDoc->getCurrentBarStyleId(), b);
    mDoc->setCurrentBarStyleId(m);
    EXPECT_EQ(mSched->mCurrentStyle, m);
    EXPECT_EQ(mRsrc->mCurrentStyle, m);
    EXPECT_EQ(mDoc->getCurrentBarStyleId(), m);
    // Setting 0 goes back to the default, and the view models receive the default's id b rather
    // than the 0.
    mDoc->setCurrentBarStyleId(0);
    EXPECT_EQ(mSched->mCurrentStyle, b);
    EXPECT_EQ(mRsrc->mCurrentStyle, b);
}

// While the bar fields are held the document keeps each style's kind: every change of a style
// during the hold (entered again with another kind, removed, its header written) is seen at once,
// as a document without the hold sees it.
TEST_F(BarStyles, MilestoneStylesWhileHeldFollowEveryChangeOfAStyle) {
    const UInt m = AddStyle(kBarStyle_Milestone, 1);
    const UInt b = AddStyle(kBarStyle_Bar, 2);
    const UInt odd = AddStyle(3, 3);
    cFileObj* bars = mDoc->DB_File(kBarsFile);
    std::vector<UInt> ids;
    const UInt styles[] = {m, b, odd, 0};
    for (int i = 0; i < 8; ++i) {
        ids.push_back(bars->File_New_RecID());
        // Two bars for each of m, b and odd, and two with style 0, whose answer comes from the
        // default style.
        mDoc->DB_Set_Int(kBarsFile, 26, ids.back(), Int(styles[i % 4]));
    }
    mDoc->setDefaultBarStyleId(m);
    auto answers = [&] {
        std::vector<bool> out;
        for (UInt bar : ids) out.push_back(mDoc->isMilestoneBarStyle(bar));
        return out;
    };
    struct Step {
        const char* what;
        bool changes;
        std::function<void()> change;
    } steps[] = {
        {"nothing changed", false, [] {}},
        {"the milestone style entered again as a bar", true,
         [&] {
             // Entering under the existing id m replaces that style in place, so bars that refer
             // to it change their answer without being touched. Those with style 0 follow, since m
             // is still the default.
             rBarStyle s = Style(kBarStyle_Bar, 4);
             mDoc->VPlnDB_Enter_BarStyle(&s, nullptr, m, false);
         }},
        {"the bar style's header written as a milestone's", true,
         [&] {
             rBarStyle s = Style(kBarStyle_Milestone, 5);
             // Writes the header field directly, past the style methods, so the kept kinds must
             // also follow plain database writes.
             mDoc->DB_Put_Value(kBarStylesFile, 16, b, rValue(s.header, 0, kBarStyleHeaderSize));
         }},
        {"the odd style removed", true, [&] { mDoc->VPlnDB_Delete_BarStyle(odd, false); }},
        {"the default style changed", true, [&] { mDoc->setDefaultBarStyleId(b); }},
    };
    // The steps build on each other, so their order matters: the last two expect the kinds that
    // the earlier ones left behind.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        mDoc->holdBarFields(true);
        // Asking inside the hold and before the change lets the document keep the old kinds.
        // Without this call an outdated kind could not show up afterwards.
        const std::vector<bool> before = answers();
        step.change();
        const std::vector<bool> heldAfter = answers();
        mDoc->holdBarFields(false);
        // After the hold is released the same questions are answered without the kept kinds, which
        // gives the reference to compare with.
        EXPECT_EQ(heldAfter, answers());
        // Guards against a step that changes nothing: two equal answers would then agree without
        // proving that the change was followed.
        EXPECT_EQ(heldAfter != before, step.changes);
    }
}

TEST_F(BarStyles, DeletedColumnLeavesEveryStylesDataDisplay) {
    std::vector<char> lines;
    // A line goes only if both file and field match the deleted column. Here (1, 5) occurs twice,
    // while (4, 5) shares just the field and (1, 6) just the file, so those two must stay, in
    // their order.
    for (auto [file, field, font] : {std::tuple{1, 5, 1001}, {4, 5, 1002}, {1, 5, 1003}, {1, 6, 1004}}) {
        const std::vector<char> l = DataLine(UInt(file), UInt(field), Int(font));
        lines.insert(lines.end(), l.begin(), l.end());
    }
    rBarStyle s = Style(0, 1, &lines);
    const UInt a = mDoc->VPlnDB_Add_BarStyle(&s, nullptr, 0, false);
    const UInt b = mDoc->VPlnDB_Add_BarStyle(&s, nullptr, 0, false);
    mDoc->VPlnDB_VDate_BarStyles_For_Deleted_Col(1, 5);
    std::vector<char> expected = DataLine(4, 5, 1002);
    const std::vector<char> last = DataLine(1, 6, 1004);
    expected.insert(expected.end(), last.begin(), last.end());
    EXPECT_EQ(Field(mDoc.get(), kBarStylesFile, 17, a), expected);
    EXPECT_EQ(Field(mDoc.get(), kBarStylesFile, 17, b), expected);
    // A removed line gives its font back, once per style. Both styles lose fonts 1001 and 1003,
    // which makes four releases, style a's before style b's.
    EXPECT_EQ(mSched->mReleasedFonts, (std::vector<Int>{1001, 1003, 1001, 1003}));
}

TEST_F(BarStyles, PointSearchAndDisplayPositions) {
    BuiltInPoints(mDoc.get());
    const char poly[] = {0, 10, 1, 2, 3, 4};
    const char other[] = {0, 10, 1, 2, 3, 5};
    // An identical built-in is not a match: the search starts at position 15.
    mDoc->VPlnDB_Enter_BarPoint(5, poly, 0, sizeof poly, nullptr, 13);
    UInt id = 77;
    EXPECT_FALSE(mDoc->VPlnDB_Search_BarPoint(5, poly, 0, sizeof poly, &id));
    // A failed search sets the id to 0 instead of leaving the earlier 77.
    EXPECT_EQ(id, 0);
    const UInt custom = mDoc->VPlnDB_Add_BarPoint(5, poly, 0, sizeof poly, nullptr, 0);
    EXPECT_TRUE(mDoc->VPlnDB_Search_BarPoint(5, poly, 0, sizeof poly, &id));
    EXPECT_EQ(id, custom);
    // A match needs the same shape, the same bytes and the same length. The three failing searches
    // differ in one of these each; the last one is a mere prefix of the stored data.
    EXPECT_FALSE(mDoc->VPlnDB_Search_BarPoint(1, poly, 0, sizeof poly, &id));
    EXPECT_FALSE(mDoc->VPlnDB_Search_BarPoint(5, other, 0, sizeof other, &id));
    EXPECT_FALSE(mDoc->VPlnDB_Search_BarPoint(5, poly, 0, sizeof poly - 1, &id));

    // Id 0 and fourteen built-in points come first, so the first custom point is at 1 + 14 + 1 =
    // 16.
    EXPECT_EQ(mDoc->VPlnDB_BarPointNum_From_BarPointDisTbl_BarPointID(custom), 16);
    // Id 0 does stand in the table, at position 1, yet it gives 0, the same answer as the unknown
    // id 999.
    EXPECT_EQ(mDoc->VPlnDB_BarPointNum_From_BarPointDisTbl_BarPointID(0), 0);
    EXPECT_EQ(mDoc->VPlnDB_BarPointNum_From_BarPointDisTbl_BarPointID(999), 0);
    EXPECT_EQ(mDoc->VPlnDB_BarPointID_From_BarPointDisTbl_BarPointNum(16), custom);
    // Position 1 gives 0 because id 0 is stored there, while 17 and 0 are outside the table and
    // also give 0. A caller cannot tell these cases apart by the result.
    EXPECT_EQ(mDoc->VPlnDB_BarPointID_From_BarPointDisTbl_BarPointNum(1), 0);
    EXPECT_EQ(mDoc->VPlnDB_BarPointID_From_BarPointDisTbl_BarPointNum(17), 0);
    EXPECT_EQ(mDoc->VPlnDB_BarPointID_From_BarPointDisTbl_BarPointNum(0), 0);

    const Int ids[6] = {Int(custom), 1, 2, Int(custom), 3, 4};
    const UInt style = AddStyle(0, 1, ids);
    mDoc->VPlnDB_Delete_BarPoint(custom);
    // Deleting the point sets the fields that referred to it, 1 and 10, to 0. Field 5 refers to
    // point 1 and keeps it.
    EXPECT_EQ(mDoc->DB_Get_UInt(kBarStylesFile, kBarStylesFile, 1, style), 0);
    EXPECT_EQ(mDoc->DB_Get_UInt(kBarStylesFile, kBarStylesFile, 10, style), 0);
    EXPECT_EQ(mDoc->DB_Get_UInt(kBarStylesFile, kBarStylesFile, 5, style), 1);
    EXPECT_EQ(mDoc->VPlnDB_BarPointNum_From_BarPointDisTbl_BarPointID(custom), 0);
    EXPECT_TRUE(mDoc->DB_File_Record_Free(kBarPointsFile, custom, nullptr));
}

// A style copied into another document travels with its custom points; a point the receiver
// already has (same shape and bytes) is reused, the others are added; fonts travel as numbers.
TEST_F(BarStyles, TransferBetweenDocumentsReusesIdenticalCustomPoints) {
    BuiltInPoints(mDoc.get());
    const char poly[] = {0, 10, 0, 0, 0, 0, 8, 8};
    const char picture[] = "a picture";
    RetainPointer<cVLT> points = RetainPointer<cVLT>::Adopt(new cVLT(4));
    const Point p{3, 4};
    points->Ins_LDataPtr(0, &p);
    // Covers three kinds of custom point: one the receiver already has, one it lacks, and one that
    // has a point table but no custom data.
    const UInt shared = mDoc->VPlnDB_Add_BarPoint(5, poly, 0, sizeof poly, nullptr, 0);
    const UInt pict = mDoc->VPlnDB_Add_BarPoint(2, picture, 0, sizeof picture, nullptr, 0);
    const UInt tabled = mDoc->VPlnDB_Add_BarPoint(1, nullptr, 0, 0, points.get(), 0);
    const std::vector<char> lines = DataLine(1, 2, 1007);
    rBarStyle s = Style(kBarStyle_Bar, 9, &lines);
    s.value432 = 432;
    s.value434 = 434;
    s.color = cZOVColor(1, 2, 3, true);
    const Int ids[6] = {Int(shared), Int(pict), 4, Int(tabled), 0, 14};
    const UInt id = mDoc->VPlnDB_Add_BarStyle(&s, ids, 0, false);

    cItemsSpyViewModel* sched = nullptr;
    RetainPointer<cVPlnDB> other = RetainPointer<cVPlnDB>::Adopt(NewDoc(true, &sched));
    BuiltInPoints(other.get());
    // Shifts the receiver's ids by one. The shared point is 15 in the sender and 16 here, where 15
    // is this filler, so an id copied without translation would point at the wrong shape.
    other->VPlnDB_Add_BarPoint(3, nullptr, 0, 0, nullptr, 0);
    const UInt existing = other->VPlnDB_Add_BarPoint(5, poly, 0, sizeof poly, nullptr, 0);

    auto stream = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(mDoc->VPlnDB_Appnd_BarStyle_To_RWBf(id, true, stream.get()), 0);
    // The sender's fonts are back to ids after writing.
    EXPECT_EQ(Field(mDoc.get(), kBarStylesFile, 17, id), lines);
    auto in = RetainPointer<cExpRWBf>::Adopt(StreamOver(Written(stream.get()), false));
    const Long copy = other->VPlnDB_Enter_BarStyle_From_RWBf(in.get(), 0, true);
    ASSERT_GT(copy, 0);
    // The reader must take exactly what the writer produced; bytes left over would mean that the
    // two disagree on the layout.
    EXPECT_EQ(in->RWBf_Bytes_Left(), 0);

    const UInt c = UInt(copy);
    EXPECT_EQ(other->DB_Get_UInt(kBarStylesFile, kBarStylesFile, 1, c), existing);
    const UInt newPict = other->DB_Get_UInt(kBarStylesFile, kBarStylesFile, 5, c);
    EXPECT_NE(newPict, 0);
    EXPECT_NE(newPict, existing);
    EXPECT_EQ(Field(other.get(), kBarPointsFile, 2, newPict),
              std::vector<char>(picture, picture + sizeof picture));
    EXPECT_EQ(other->DB_Get_Int(kBarPointsFile, kBarPointsFile, 1, newPict), 2);
    // Point 4 is built in, so its id is carried over as it is, like 14 in field 15. Id 0 stays 0.
    EXPECT_EQ(other->DB_Get_UInt(kBarStylesFile, kBarStylesFile, 6, c), 4);
    // The point with a table and no custom data is added with its table.
    const UInt newTabled = other->DB_Get_UInt(kBarStylesFile, kBarStylesFile, 10, c);
    EXPECT_EQ(other->DB_Get_Int(kBarPointsFile, kBarPointsFile, 1, newTabled), 1);
    EXPECT_EQ(Field(other.get(), kBarPointsFile, 3, newTabled), Field(mDoc.get(), kBarPointsFile, 3, tabled));
    EXPECT_EQ(other->DB_Get_UInt(kBarStylesFile, kBarStylesFile, 11, c), 0);
    EXPECT_EQ(other->DB_Get_UInt(kBarStylesFile, kBarStylesFile, 15, c), 14);
    // The receiver had 1 + 14 + 1 + 1 = 17 entries, and the transfer adds two, the picture and the
    // point with a table. The shared point adds none.
    EXPECT_EQ(other->VPlnDB_BarPointDisTbl()->mNumLines, 19);

    rBarStyle back;
    ASSERT_TRUE(other->VPlnDB_Get_BarStyle(c, &back, false, false));
    EXPECT_EQ(std::memcmp(back.header, s.header, kBarStyleHeaderSize), 0);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(std::memcmp(back.parts[k].bodyAppearance, s.parts[k].bodyAppearance, kBodyAppearanceSize),
                  0);
    // 1007 went out as number 7 and came in as this document's id 1007.
    EXPECT_EQ(Field(other.get(), kBarStylesFile, 17, c), lines);
}

TEST_F(BarStyles, TransferBlockLayout) {
    rBarStyle s = Style(kBarStyle_Milestone, 3);
    s.parts[2].endShape = 5;
    s.parts[0].startSize = 77;
    s.numDataDisp = 2;
    s.dataDispSize = 176;
    s.value432 = -2;
    s.value434 = 12345;
    s.value436 = -7;
    s.color = cZOVColor(10, 20, 30, false);
    char block[kBarStyleBlockSize];
    rBarStyle_To_Block(s, block);
    Int endShape;
    // The header with its padding takes 24 bytes and a part takes 132, so part 2 begins at 24 + 2
    // * 132 = 288. Its end shape is the last value of the part, at offset 130.
    std::memcpy(&endShape, block + 288 + 130, 2);
    EXPECT_EQ(endShape, 5);
    Int value;
    std::memcpy(&value, block + 434, 2);
    EXPECT_EQ(value, 12345);
    std::memcpy(&value, block + 436, 2);
    EXPECT_EQ(value, -7);
    rBarStyle back;
    rBarStyle_From_Block(block, back);
    EXPECT_EQ(back.parts[2].endShape, 5);
    EXPECT_EQ(back.parts[0].startSize, 77);
    // A size of 77 comes back beside a null pointer, so a size read from a block does not mean
    // that the data is there.
    EXPECT_EQ(back.parts[0].startData, nullptr);
    EXPECT_EQ(back.numDataDisp, 2);
    EXPECT_EQ(back.dataDispSize, 176);
    EXPECT_EQ(back.value432, -2);
    EXPECT_EQ(back.value434, 12345);
    EXPECT_EQ(back.value436, -7);
    EXPECT_EQ(back.color, s.color);
    EXPECT_FALSE(back.color.Is16Bit());
    EXPECT_EQ(std::memcmp(back.parts[1].endAppearance, s.parts[1].endAppearance, kPointAppearanceSize), 0);

    // The conversion form covers the block exactly.
    auto big = RetainPointer<cExpRWBf>::Adopt(StreamOver(ImageBytes(true).version(MachineType_Mac).bytes()));
    ASSERT_TRUE(big->HasToSwapBytes());
    // Swap_Type returns the position after the last converted byte. A form that is too short or
    // too long for the block would give a different pointer.
    EXPECT_EQ(big->Swap_Type(block, kBarStyleBlockForm), block + kBarStyleBlockSize);
}

// The closing values the built-in styles carry (0, 100, 1) are three 16-bit values: a block
// written in the other byte order reads back as them.
TEST_F(BarStyles, TheClosingValuesAreThreeShortsInEitherByteOrder) {
    rBarStyle s;
    s.value432 = 0;
    s.value434 = 100;
    s.value436 = 1;
    char block[kBarStyleBlockSize];
    rBarStyle_To_Block(s, block);
    auto other =
        RetainPointer<cExpRWBf>::Adopt(StreamOver(ImageBytes(true).version(MachineType_Mac).bytes()));
    ASSERT_TRUE(other->HasToSwapBytes());
    // Plays the writer with the other byte order, and rBarStyle_Swap_Block has to undo it. If one
    // step took the values at 434 and 436 as a single 32-bit number and the other as two short
    // ones, 100 and 1 would come back exchanged.
    other->Swap_Type(block, kBarStyleBlockForm);
    rBarStyle_Swap_Block(other.get(), block);
    rBarStyle back;
    rBarStyle_From_Block(block, back);
    EXPECT_EQ(back.value432, 0);
    EXPECT_EQ(back.value434, 100);
    EXPECT_EQ(back.value436, 1);
}

TEST_F(BarStyles, TransferFromTheOtherByteOrder) {
    ImageBytes img(true);
    img.version(MachineType_Mac);
    img.i16(kBarStyle_Milestone).zeros(22);  // header and pad
    for (int k = 0; k < 3; ++k) {
        img.i16(0).i32(0).i32(0).i32(0);
        // The point and body appearances take 36, 32 and 36 bytes. With 14 bytes of shape and data
        // values on either side, a part comes to 14 + 104 + 14 = 132.
        img.i16(0x0102).zeros(34).zeros(32).zeros(36);
        img.i32(0).i32(0).i32(0).i16(k + 1);
    }
    img.i16(0).i32(0).i32(0).i16(0).i16(-2).i32(70000).zeros(4).i16(1).i16(2).i16(3).u8(1).u8(0);
    // 28 bytes of stream start come before the block. This check stops the test if the
    // hand-written layout drifts from the real block size.
    ASSERT_EQ(img.bytes().size(), 28u + kBarStyleBlockSize);
    img.i32(0);  // no data-display lines
    // A point entry is a 16-bit id and one byte, which is 0 here as no point data follows. Only
    // the third entry refers to a point, and it ends up in field 6.
    for (int n = 0; n < 6; ++n) img.i16(n == 2 ? 3 : 0).u8(0);
    BuiltInPoints(mDoc.get());
    auto in = RetainPointer<cExpRWBf>::Adopt(StreamOver(img.bytes()));
    const Long id = mDoc->VPlnDB_Enter_BarStyle_From_RWBf(in.get(), 0, false);
    ASSERT_GT(id, 0);
    rBarStyle back;
    ASSERT_TRUE(mDoc->VPlnDB_Get_BarStyle(UInt(id), &back, false, false));
    EXPECT_EQ(back.kind(), kBarStyle_Milestone);
    UInt first;
    std::memcpy(&first, back.parts[1].startAppearance, 2);
    // 0x0102 has two different bytes, so an appearance that was not converted would read as
    // 0x0201.
    EXPECT_EQ(first, 0x0102);
    EXPECT_EQ(mDoc->DB_Get_UInt(kBarStylesFile, kBarStylesFile, 6, UInt(id)), 3);
}

TEST_F(BarStyles, DamagedTransferFailsWithoutAStyle) {
    BuiltInPoints(mDoc.get());
    const char picture[] = "picture";
    const UInt pict = mDoc->VPlnDB_Add_BarPoint(2, picture, 0, sizeof picture, nullptr, 0);
    rBarStyle s = Style(0, 1);
    const Int ids[6] = {Int(pict), 1, 1, 1, 1, 1};
    const UInt id = mDoc->VPlnDB_Add_BarStyle(&s, ids, 0, false);
    auto w = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(mDoc->VPlnDB_Appnd_BarStyle_To_RWBf(id, false, w.get()), 0);
    const std::vector<char> good = Written(w.get());
    std::vector<char> hugeSize = good;
    // The data-display size follows the block.
    const std::vector<char> huge = ImageBytes(false).i32(0x7FFFFFF0).bytes();
    // The size is positive, so a test for negative values would let it through; it has to be
    // refused because the stream holds far fewer bytes.
    std::copy(huge.begin(), huge.end(), hugeSize.begin() + kBarStyleBlockSize);
    struct Case {
        const char* name;
        std::vector<char> bytes;
    } cases[] = {
        {"cut in the block", std::vector<char>(good.begin(), good.begin() + 100)},
        {"cut in the points", std::vector<char>(good.begin(), good.begin() + kBarStyleBlockSize + 4 + 5)},
        {"cut in the point data", std::vector<char>(good.begin(), good.end() - 5)},
        {"huge data-display size", hugeSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RetainPointer<cVPlnDB> doc = RetainPointer<cVPlnDB>::Adopt(NewDoc(false));
        auto in = RetainPointer<cExpRWBf>::Adopt(StreamOver(c.bytes, false));
        EXPECT_LT(doc->VPlnDB_Enter_BarStyle_From_RWBf(in.get(), 0, false), 0);
        const cVLT* order = doc->VPlnDB_BarStyleOrdTbl();
        // A document without styles may have no order table at all, which counts as empty.
        // Together with the record count this shows that a failed transfer leaves no half-made
        // style behind.
        EXPECT_EQ(order ? order->mNumLines : 0, 0);
        EXPECT_EQ(doc->DB_File(kBarStylesFile)->File_NumRecords(), 0);
    }
}

}  // namespace

namespace {

Int IntAt(const Char* p) {
    Int v;
    // Copies instead of casting, since a 16-bit value inside a byte array need not be aligned.
    std::memcpy(&v, p, 2);
    return v;
}

}  // namespace

// Id 0 is the built-in part; a style's part has its appearances and its points' shapes, with the
// custom data only when asked for.
TEST_F(BarStyles, ComponentPartsOfAStyleAndTheBuiltInPart) {
    const rComponentPartFlds& scheduled = mDoc->VPlnDB_CompPartFlds(0);
    rCOMPONENTPARTDef part;
    // A wrong starting value, to show that the built-in part overwrites what the caller's struct
    // held.
    part.startShape = 9;
    mDoc->VPlnDB_Get_COMPONENTPARTDef(0, scheduled, &part, true);
    EXPECT_EQ(part.startShape, 5);
    EXPECT_EQ(part.endShape, 5);
    EXPECT_EQ(part.startData, nullptr);
    EXPECT_EQ(part.endSize, 0);
    EXPECT_EQ(IntAt(part.startAppearance), 8);
    EXPECT_EQ(IntAt(part.startAppearance + 2), 1);
    EXPECT_EQ(IntAt(part.startAppearance + 8), 0);
    EXPECT_EQ(IntAt(part.startAppearance + 10), 1);
    EXPECT_EQ(IntAt(part.bodyAppearance), 8);
    EXPECT_EQ(IntAt(part.bodyAppearance + 10), 1);
    // The six places hold the same three 16-bit values. They lie at offsets 20 and 28 of a point
    // appearance but at 16 and 24 of the shorter body appearance.
    for (const Char* colour : {part.startAppearance + 20, part.startAppearance + 28, part.bodyAppearance + 16,
                               part.bodyAppearance + 24, part.endAppearance + 20, part.endAppearance + 28}) {
        EXPECT_EQ(IntAt(colour), 147);
        EXPECT_EQ(IntAt(colour + 2), 167);
        EXPECT_EQ(IntAt(colour + 4), 206);
    }
    rCOMPONENTPARTDef direct;
    GET_DEFAULT_COMPONENTPARTDef(&direct);
    // Asking for style 0 and asking for the default part directly must lead to the same
    // appearance.
    EXPECT_EQ(std::memcmp(direct.endAppearance, part.endAppearance, kPointAppearanceSize), 0);

    BuiltInPoints(mDoc.get());
    const char picture[] = "pict";
    const UInt pict = mDoc->VPlnDB_Add_BarPoint(2, picture, 0, sizeof picture, nullptr, 0);
    // Part 1 takes slots 2 and 3, so it starts with no point and ends with the picture. Slot 0,
    // point 4, belongs to part 0 and is checked at the end.
    const Int ids[6] = {4, 0, 0, Int(pict), 0, 0};
    const UInt style = AddStyle(kBarStyle_Bar, 20, ids);
    // Style() gives the same bytes for the same kind and mark, so this equals what AddStyle
    // stored.
    const rBarStyle made = Style(kBarStyle_Bar, 20);
    for (bool withData : {false, true}) {
        SCOPED_TRACE(withData ? "with point data" : "without point data");
        rCOMPONENTPARTDef revised;
        mDoc->VPlnDB_Get_COMPONENTPARTDef(style, mDoc->VPlnDB_CompPartFlds(1), &revised, withData);
        EXPECT_EQ(std::memcmp(revised.startAppearance, made.parts[1].startAppearance, kPointAppearanceSize),
                  0);
        EXPECT_EQ(std::memcmp(revised.bodyAppearance, made.parts[1].bodyAppearance, kBodyAppearanceSize), 0);
        EXPECT_EQ(std::memcmp(revised.endAppearance, made.parts[1].endAppearance, kPointAppearanceSize), 0);
        EXPECT_EQ(revised.endShape, 2);
        EXPECT_EQ(revised.startShape, 0);
        if (withData) {
            ASSERT_NE(revised.endData, nullptr);
            EXPECT_EQ(std::vector<char>(revised.endData + revised.endOffset,
                                        revised.endData + revised.endOffset + revised.endSize),
                      std::vector<char>(picture, picture + sizeof picture));
        } else {
            // Without a request for data both pointer and size stay empty, while the shape is
            // still filled in.
            EXPECT_EQ(revised.endData, nullptr);
            EXPECT_EQ(revised.endSize, 0);
        }
    }
    rCOMPONENTPARTDef first;
    mDoc->VPlnDB_Get_COMPONENTPARTDef(style, scheduled, &first, false);
    EXPECT_EQ(first.startShape, mDoc->DB_Get_Int(kBarPointsFile, kBarPointsFile, 1, 4));
}

TEST_F(BarStyles, LegendsAreToldOnlyByCompositePictures) {
    cFileObj* picts = mDoc->DB_File(kPicturesFile);
    std::vector<UInt> made;
    for (UInt kind :
         {UInt(kPict_Platform), UInt(kPict_Composite), UInt(kPict_BitmapFile), UInt(kPict_Composite)}) {
        const UInt p = picts->File_New_RecID();
        rPictItem item{};
        item.kind = kind;
        mDoc->DB_Put_Value(kPicturesFile, 4, p, rValue(&item, 0, sizeof item));
        made.push_back(p);
    }
    // A picture without an item record is no legend, and a deleted one is not asked.
    picts->File_New_RecID();
    // Leaves picture 4 as the one remaining composite with a record: 1 and 3 have other kinds, 2
    // is deleted and 5 has no item.
    mDoc->DB_Delete_Record(kPicturesFile, made[1], nullptr, nullptr);
    // No style 7 was made; the number is passed on to the legends as it is.
    mDoc->VPlnDB_VDate_Legends_For_BarDel(7);
    const std::vector<std::pair<UInt, UInt>> told = {{made[3], 7}};
    EXPECT_EQ(mSched->mLegends, told);
    // Without a schedule view model nothing is asked.
    RetainPointer<cVPlnDB> bare = RetainPointer<cVPlnDB>::Adopt(NewDoc(false));
    bare->VPlnDB_VDate_Legends_For_BarDel(7);
}

TEST_F(BarStyles, LabelTextIsTheValueOfTheCellsField) {
    const UInt activity = mDoc->DB_File(kActivitiesFile)->File_New_RecID();
    const UInt bar = mDoc->DB_File(kBarsFile)->File_New_RecID();
    const cStr name("Foundations"), text("Pour concrete");
    mDoc->DB_Put_ValueStr(kActivitiesFile, 2, activity, nullptr, &name);
    mDoc->DB_Put_ValueStr(kBarsFile, 48, bar, nullptr, &text);
    mDoc->DB_Set_Double(kBarsFile, 46, bar, 3.14159);
    // Links the bar to its activity by the two-byte id in field 27. The activity name case needs
    // this, since it starts from the bar's record.
    mDoc->DB_Put_Value(kBarsFile, 27, bar, rValue(&activity, 0, 2));
    rFldDisp twoDecimals;
    // Byte 8 of the format sets the number of decimals, so 3.14159 becomes "3.14".
    twoDecimals.bytes[8] = 2;
    struct Case {
        const char* name;
        UInt file, field;
        rFldDisp format;
        bool withDocument;
        UInt record;
        std::string want;
    } cases[] = {
        {"a bar text", kBarsFile, 48, {}, true, bar, "Pour concrete"},
        {"the bar's activity name", kActivitiesFile, 2, {}, true, bar, "Foundations"},
        {"a number in the cell's format", kBarsFile, 46, twoDecimals, true, bar, "3.14"},
        {"a field the document lacks", kBarsFile, 999, {}, true, bar, ""},
        {"an empty value", kBarsFile, 55, {}, true, bar, ""},
        {"no document", kBarsFile, 48, {}, false, bar, ""},
        {"no record", kBarsFile, 48, {}, true, NilUI, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rBarDataCell cell;
        cell.file = c.file;
        cell.field = c.field;
        std::memcpy(cell.displayFormat, c.format.bytes, sizeof cell.displayFormat);
        rBarTextSource source{c.record, c.withDocument ? mDoc.get() : nullptr};
        // Starts with text, so the cases that expect an empty result prove that the string is
        // cleared and not just left alone.
        cStr out("left over");
        GET_VPlnDB_DATACELL_STR(reinterpret_cast<char*>(&source), &cell, &out);
        std::string got;
        out.Str_Get_UTF8string(got);
        EXPECT_EQ(got, c.want);
    }
    cStr out("left over");
    rBarDataCell cell;
    GET_VPlnDB_DATACELL_STR(nullptr, &cell, &out);
    EXPECT_TRUE(out.Str_Empty());
    // Null for the source, the cell and the output together must be accepted; the test passes if
    // the call returns.
    GET_VPlnDB_DATACELL_STR(nullptr, nullptr, nullptr);
}
