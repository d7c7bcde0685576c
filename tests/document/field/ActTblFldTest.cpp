/*
 * Tests the table fields, which keep for each record a table of fixed-size lines numbered from 1,
 * through the shared TableFld calls and the rules that single classes add. For cAColTInfo, putting
 * a line at a position sets or clears that cell; for cItmVisOrdFld the same call inserts. The
 * helpers work on raw line bytes: TInfo builds a line, Fonts lists a record's lines, and
 * FontMapModel supplies the font conversions.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "document/IDocumentViewModel.h"
#include "document/field/cAColTInfo.h"
#include "document/field/cItmVisOrdFld.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;

// A 24-byte text-attribute line with the given font id and a size mark.
std::vector<char> TInfo(Int font, Int size = 12) {
    // The font id takes bytes 0 and 1, the size bytes 2 and 3. The size lets a test see that a
    // font change leaves the rest of the line alone.
    std::vector<char> line(24, 0);
    std::memcpy(line.data(), &font, 2);
    std::memcpy(line.data() + 2, &size, 2);
    return line;
}

// The font ids of a record's lines, VoidI for empty ones.
std::vector<Int> Fonts(const cTableFld& f, UInt record) {
    std::vector<Int> out;
    for (Long n = 1;; ++n) {
        const char* line = f.TableFld_Tbl_L_Ptr(record, n);
        // Null marks the end of the lines. An empty cell still returns a line, so gaps do not stop
        // the scan.
        if (!line) break;
        Int font;
        std::memcpy(&font, line, 2);
        out.push_back(font);
    }
    return out;
}

template <class T, class Base = T>
RetainPointer<Base> NewField() {
    auto* f = new T;
    f->initializeFieldAfterConstruction();
    return RetainPointer<Base>::Adopt(f);
}

// A font map whose font numbers are the ids plus 100; it records the uses it gives up.
class FontMapModel : public IDocumentViewModel {
public:
    // Mode 1 maps 3 to 103 and another mode maps 103 back to 3, so the direction of a conversion
    // can be read from the cells.
    Int convertFont(Int mode, Int font) override { return mode == 1 ? Int(font + 100) : Int(font - 100); }
    void releaseFont(Int id) override { released.push_back(id); }
    std::vector<Int> released;
};

}  // namespace

TEST(AColTInfo, SettingAndClearingCells) {
    const Int E = VoidI;
    // Clearing must not leave an empty cell at the end: clearing cell 3 of 5, empty, 6 also drops
    // cell 2 and leaves just 5. A cleared middle cell stays as an empty line, which keeps later
    // positions. Setting beyond the end fills the gap, so cell 5 of two adds empty cells 3 and 4
    // first.
    struct Case {
        const char* name;
        std::vector<Int> before;
        Long position;
        Int font;  // E clears the cell
        std::vector<Int> after;
    } cases[] = {
        {"clear the last of set, empty, set", {5, E, 6}, 3, E, {5}},
        {"clear the last of empty, empty, set", {E, E, 6}, 3, E, {}},
        {"clear a middle cell", {5, 6, 7}, 2, E, {5, E, 7}},
        {"clear beyond the end", {5, 6}, 4, E, {5, 6}},
        {"set cell 5 of two", {5, 6}, 5, 9, {5, 6, E, E, 9}},
        {"set an existing cell", {5, 6}, 1, 9, {9, 6}},
        {"set the first cell of none", {}, 1, 9, {9}},
        {"position 0 changes nothing", {5}, 0, 9, {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = NewField<cAColTInfo>();
        for (size_t i = 0; i < c.before.size(); ++i) {
            const std::vector<char> line = c.before[i] == E
                                               ? std::vector<char>(cAColTInfo::AColTInfo_Empty_TInfo(),
                                                                   cAColTInfo::AColTInfo_Empty_TInfo() + 24)
                                               : TInfo(c.before[i]);
            // The starting cells go in as whole tables, not through the call under test. Each pass
            // loads what record 3 has, grows it by one line and puts it back.
            cDynVLT t(24);
            f->TableFld_Load_Tbl(3, &t);
            t.Set_NumLines(Long(i + 1));
            std::memcpy(t.L_Ptr(Long(i + 1)), line.data(), 24);
            f->TableFld_Put_Tbl(3, &t, false);
        }
        ASSERT_EQ(Fonts(*f, 3), c.before);
        const std::vector<char> line = TInfo(c.font);
        f->TableFld_Put_LDataPtr(3, c.position, c.font == E ? nullptr : line.data(), nullptr, false);
        EXPECT_EQ(Fonts(*f, 3), c.after);
    }
    // Record 0 is never written.
    auto f = NewField<cAColTInfo>();
    const std::vector<char> line = TInfo(4);
    f->TableFld_Put_LDataPtr(0, 1, line.data(), nullptr, false);
    EXPECT_TRUE(f->Fld_Get_Value(0, true).empty());
}

TEST(AColTInfo, EmptyAttributes) {
    struct Case {
        // Emptiness goes by particular ids, not by a range around them: the id next to VoidI is a
        // font, and so is 0.
        Int font;
        bool empty;
    } cases[] = {{VoidI, true},           {NilI, true}, {Int(-32768), true},
                 {Int(VoidI + 1), false}, {0, false},   {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.font);
        EXPECT_EQ(cAColTInfo::AColTInfo_Empty_TInfoPtr(TInfo(c.font).data()), c.empty);
    }
    EXPECT_TRUE(cAColTInfo::AColTInfo_Empty_TInfoPtr(nullptr));
    EXPECT_TRUE(cAColTInfo::AColTInfo_Empty_TInfoPtr(cAColTInfo::AColTInfo_Empty_TInfo()));
}

TEST(AColTInfo, FontsOfDeletedAndRestoredRecords) {
    auto f = NewField<cAColTInfo>();
    const std::vector<char> a = TInfo(3), b = TInfo(4);
    f->TableFld_Put_LDataPtr(2, 1, a.data(), nullptr, false);
    f->TableFld_Put_LDataPtr(2, 3, b.data(), nullptr, false);
    FontMapModel map;
    // Deleting converts each font with mode 1 and gives up the use of the old id, so 3 and 4 are
    // released, not 103 and 104. The empty cell is neither converted nor released.
    f->AColTInfo_VDate_TInfo_For_Delete(2, &map);
    EXPECT_EQ(Fonts(*f, 2), (std::vector<Int>{103, VoidI, 104}));
    EXPECT_EQ(map.released, (std::vector<Int>{3, 4}));
    f->AColTInfo_VDate_TInfo_For_OldVal(2, &map);
    EXPECT_EQ(Fonts(*f, 2), (std::vector<Int>{3, VoidI, 4}));
    // The rest of each line is kept.
    Int size;
    std::memcpy(&size, f->TableFld_Tbl_L_Ptr(2, 3) + 2, 2);
    EXPECT_EQ(size, 12);
    // Without a font map nothing changes.
    f->AColTInfo_VDate_TInfo_For_Delete(2, nullptr);
    EXPECT_EQ(Fonts(*f, 2), (std::vector<Int>{3, VoidI, 4}));
}

TEST(ItmVisOrdFld, ItemsAreInsertedBeforeAPosition) {
    auto f = NewField<cItmVisOrdFld>();
    auto item = [](Int file, UInt id) {
        std::vector<char> b(4);
        std::memcpy(b.data(), &file, 2);
        std::memcpy(b.data() + 2, &id, 2);
        return b;
    };
    auto ids = [&]() {
        std::vector<UInt> out;
        for (Long n = 1; const char* p = f->TableFld_Tbl_L_Ptr(7, n); ++n) {
            UInt id;
            std::memcpy(&id, p + 2, 2);
            out.push_back(id);
        }
        return out;
    };
    // Position 0 appends, a position within the lines inserts before it, and one past the end
    // appends. The ids grow as 10; then 10, 11; then 12, 10, 11; then 12, 10, 13, 11; and position
    // 9 puts 14 last.
    f->TableFld_Put_LDataPtr(7, 0, item(1, 10).data(), nullptr, false);
    f->TableFld_Put_LDataPtr(7, 0, item(1, 11).data(), nullptr, false);
    f->TableFld_Put_LDataPtr(7, 1, item(2, 12).data(), nullptr, false);
    f->TableFld_Put_LDataPtr(7, 3, item(3, 13).data(), nullptr, false);
    f->TableFld_Put_LDataPtr(7, 9, item(1, 14).data(), nullptr, false);
    EXPECT_EQ(ids(), (std::vector<UInt>{12, 10, 13, 11, 14}));
}

TEST(ActTblFlds, CodesAndLineSizes) {
    struct Case {
        RetainPointer<cTableFld> field;
        Int tag, type, line;
    } cases[] = {
        {NewField<cAColTInfo, cTableFld>(), 322, 1002, 24},
        {NewField<cItmVisOrdFld, cTableFld>(), 323, 1003, 4},
        {NewField<cCompActsFld, cTableFld>(), 324, 1004, 2},
        {NewField<cSumBaryOffTblFld, cTableFld>(), 325, 1005, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(c.field->ObjectType(), c.tag);
        EXPECT_EQ(c.field->FieldType(), c.type);
        ASSERT_NE(c.field->TableFld_Template(), nullptr);
        EXPECT_EQ(c.field->TableFld_Template()->mSizeLine, c.line);
        auto same = RetainPointer<cObj>::Adopt(c.field->NewSameClassObject());
        EXPECT_EQ(same->ObjectType(), c.tag);
        // The factory picks the class from the tag alone. No RetainPointer holds its object, so
        // the test disposes of it by hand.
        auto* made = New_SchedTblFld(c.tag);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->FieldType(), c.type);
        DISP_Obj(made);
    }
}

// A table read back keeps its class's line size and its lines.
TEST(ActTblFlds, RoundTripWithLines) {
    auto f = NewField<cAColTInfo>();
    const std::vector<char> a = TInfo(3), b = TInfo(8);
    // Writing cell 2 of an untouched record makes cell 1 an empty line, so the trip covers a gap
    // too.
    f->TableFld_Put_LDataPtr(1, 2, a.data(), nullptr, false);
    f->TableFld_Put_LDataPtr(4, 1, b.data(), nullptr, false);
    auto s = RetainPointer<cRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(f->Obj_ApndTo_RWBf(s.get()), 0);
    const std::vector<char> bytes = Written(s.get());
    auto in = RetainPointer<cRWBf>::Adopt(StreamOver(bytes, false));
    // The target does not go through NewField, so its template and line size of 24 must come from
    // the class or from the read.
    auto back = RetainPointer<cAColTInfo>::Adopt(static_cast<cAColTInfo*>(in->RWBf_Get_Obj(new cAColTInfo)));
    ASSERT_TRUE(back);
    ASSERT_NE(back->TableFld_Template(), nullptr);
    EXPECT_EQ(back->TableFld_Template()->mSizeLine, 24);
    EXPECT_EQ(Fonts(*back, 1), (std::vector<Int>{VoidI, 3}));
    EXPECT_EQ(Fonts(*back, 4), (std::vector<Int>{8}));
    auto again = RetainPointer<cRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(back->Obj_ApndTo_RWBf(again.get()), 0);
    EXPECT_EQ(Written(again.get()), bytes);
}
