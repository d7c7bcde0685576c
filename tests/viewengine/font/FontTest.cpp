/*
 * Checks how fonts are named, numbered, listed and applied. FontTblFixture puts an in-memory store
 * in place and then starts the font manager, which builds the installed-fonts table and reads the
 * recent fonts from that store; a changed record therefore needs a new start to take effect.
 * FontMgrFixture works on a font manager of its own together with font maps, where an element
 * carries a map id and the map counts the uses of each id. The last test follows a change from the
 * manager along the command chain to the view in front.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/cUApp.h"
#include "core/appdata/IAppDataStore.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "graphics/text/FontFamilies.h"
#include "support/ByteImage.h"
#include "viewengine/RecordingViews.h"
#include "viewengine/ViewEngineTestSupport.h"
#include "viewengine/font/ThemeFont.h"
#include "viewengine/font/cFontMgr.h"
#include "viewengine/font/cFontTbl.h"
#include "viewengine/font/cRecentFontMgr.h"
#include "viewengine/text/TextAttributes.h"
#include "viewmodel/fonts/IFontNameHost.h"
#include "viewmodel/fonts/cFontMap.h"

namespace {

using Bytes = std::vector<char>;

// Starts from an empty string, so a line outside the table reads as "" when the lookup leaves the
// name alone.
std::string NameAt(Long line) {
    cStr name;
    cFontTbl::FontTbl_Get_DisplayFontName(line, &name);
    return Utf8(name);
}

Int FontNum(const char* name, Int length) {
    const cStr s(name);
    return cFontTbl::FontTbl_FontNum_From_FontName(&s, length);
}

// The recent-fonts record as a machine of the given byte order writes it.
Bytes RecentRecord(bool bigEndian, Int maxCount, const std::vector<Int>& fonts) {
    // The layout is one byte for the machine type, three fields of 16, 16 and 32 bits, the last
    // being the number of fonts, then 16 bits for each font. Two fonts make 1 + 2 + 2 + 4 + 4 = 13
    // bytes. The first byte tells the reader which byte order follows.
    Bytes b;
    b.push_back(char(bigEndian ? MachineType_Mac : MachineType_Native));
    auto put16 = [&](Int v) {
        const UInt u = UInt(v);
        if (bigEndian) {
            b.push_back(char(u >> 8));
            b.push_back(char(u & 0xFF));
        } else {
            b.push_back(char(u & 0xFF));
            b.push_back(char(u >> 8));
        }
    };
    put16(7);
    put16(maxCount);
    const ULong n = ULong(fonts.size());
    // Big-endian shifts by 24, 16, 8, 0 and so writes the highest byte first; the other order
    // shifts by 0, 8, 16, 24. The cast to char keeps the low byte of each shifted value.
    for (int i = 0; i < 4; ++i) b.push_back(char(bigEndian ? n >> (24 - 8 * i) : n >> (8 * i)));
    for (Int f : fonts) put16(f);
    return b;
}

// The installed-fonts table of the pinned test fonts, with an in-memory application data store.
struct FontTblFixture : testing::Test {
    cMemAppDataStore store;
    void SetUp() override {
        // The store has to be in place before INIT_FontMgr, which reads the recent fonts from it.
        // A fresh store has no record, so tests begin with no recent fonts.
        AppDataStoreHost_Set(&store);
        INIT_FontMgr();
    }
    void TearDown() override { AppDataStoreHost_Set(nullptr); }
    // Writes the record under the manager's own folder, type and id, then starts the manager
    // again, because the recent list is read at start-up.
    void Rebuild(const Bytes& record) {
        store.WriteAppData(cRecentFontMgr::kFolder, cRecentFontMgr::kType, cRecentFontMgr::kId, record.data(),
                           0, Long(record.size()));
        INIT_FontMgr();
    }
};

}  // namespace

TEST(ThemeFonts, EveryTypeOnTheApplicationFamily) {
    struct Case {
        SysFontType type;
        Int size;
        unsigned char style;
    } cases[] = {{1, Default_TInfo_TSize(), 0}, {2, 10, 1}, {3, 10, 0}, {4, 13, 1},
                 {5, Default_TInfo_TSize(), 0}, {0, 13, 0}, {9, 13, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Int size = 0;
        // 99 is none of the expected styles, so a call that left the style unwritten would fail,
        // also where 0 is expected. Types 0 and 9 lie outside the handled range and fall back to
        // size 13, plain.
        unsigned char style = 99;
        EXPECT_EQ(Get_Theme_Font(c.type, &size, &style), ZOV::kApplicationFontNumber);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(style, c.style);
    }
    EXPECT_EQ(Get_Theme_Font(2, nullptr, nullptr), ZOV::kApplicationFontNumber);
}

// Spacings 0, -1 and -2 have items 1, 2 and 3. Any other value, such as 3 or -5, shares item 4, so
// the way back can give only VoidI and not the original number. NilI maps to item 0, and an item
// past the last gives NilI.
TEST(FontPopUps, SpacingItems) {
    struct Case {
        Int spacing, item, back;
    } cases[] = {{0, 1, 0}, {-1, 2, -1}, {-2, 3, -2}, {3, 4, VoidI}, {-5, 4, VoidI}, {NilI, 0, NilI}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spacing);
        EXPECT_EQ(ITEMNUM_From_SPACING(c.spacing), c.item);
        EXPECT_EQ(SPACING_From_ITEMNUM(ITEMNUM_From_SPACING(c.spacing)), c.back);
    }
    EXPECT_EQ(SPACING_From_ITEMNUM(5), NilI);
}

TEST_F(FontTblFixture, ListsTheInstalledFamiliesInNameOrder) {
    cFontTbl* tbl = cFontTbl::FontTbl();
    ASSERT_NE(tbl, nullptr);
    ASSERT_GE(tbl->mNumLines, 2);
    // The strict comparison demands ascending order and also rules out two lines with the same
    // name.
    for (Long i = 2; i <= tbl->mNumLines; ++i) EXPECT_LT(NameAt(i - 1), NameAt(i));
    const Long sans = cFontTbl::FontTbl_LineNum_From_FontNum(ZOV::FontNumberForFamily("DejaVu Sans"));
    ASSERT_GT(sans, 0);
    EXPECT_EQ(NameAt(sans), "DejaVu Sans");
    EXPECT_EQ(cFontTbl::FontTbl_FontNum_From_LineNum(sans), ZOV::FontNumberForFamily("DejaVu Sans"));
    EXPECT_EQ(cFontTbl::FontTbl_FontNum_From_LineNum(0), NilI);
    EXPECT_EQ(cFontTbl::FontTbl_FontNum_From_LineNum(tbl->mNumLines + 1), NilI);
    EXPECT_EQ(NameAt(tbl->mNumLines + 1), "");
    EXPECT_EQ(cFontTbl::FontTbl_LineNum_From_FontNum(22), 0);
    // Not listed: the family's own name.
    cStr name;
    cFontTbl::FontTbl_Get_DisplayFontName_From_FontNum(22, &name);
    EXPECT_EQ(Utf8(name), "Courier");
    EXPECT_EQ(cFontTbl::FontTbl_Num_RecentFonts(), 0);
}

TEST_F(FontTblFixture, FontNumbersFromNames) {
    const Int sans = ZOV::FontNumberForFamily("DejaVu Sans");
    const Int serif = ZOV::FontNumberForFamily("DejaVu Serif");
    struct Case {
        // The length sets how many leading characters may stand for the name when there is no
        // exact match. A length of 0 or less, or one beyond the name, uses the whole name. Lines
        // are tried in name order, so "DejaVu S" finds DejaVu Sans before DejaVu Serif. Without a
        // match the answer is 0.
        const char* name;
        Int length, font;
    } cases[] = {
        {"DejaVu Sans", -1, sans},  // exact, on this machine
        {"Helvetica", -1, 21},      // a classic font keeps its number
        {"DejaVu Serif", 0, serif},
        {"DejaVu Sans Typewriter", -1, 0},    // not installed, and no line of the whole name
        {"DejaVu Sans Typewriter", 8, sans},  // the first line beginning with "DejaVu S"
        {"DejaVu Se", 9, serif},              // the first line beginning with the 9 characters
        {"Lucida Grande", 8, 0},
        {"DejaVu", 8, cFontTbl::FontTbl_FontNum_From_LineNum(1)},  // a length beyond the name: the whole name
        {"", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.length);
        EXPECT_EQ(FontNum(c.name, c.length), c.font);
    }
    EXPECT_EQ(cFontTbl::FontTbl_FontNum_From_FontName(nullptr, 8), 0);
}

TEST_F(FontTblFixture, RecentFontsAboveTheTable) {
    for (bool bigEndian : {true, false}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "native");
        // The two stored fonts take up three items, because item 3 is an extra one that answers
        // -1. The table therefore starts at item 4, and its last line is item mNumLines + 3, which
        // makes mNumLines + 4 the first item outside.
        Rebuild(RecentRecord(bigEndian, 6, {22, 20}));
        const cRecentFontMgr* recent = cFontTbl::FontTbl_RecentFontMgr();
        ASSERT_NE(recent, nullptr);
        EXPECT_EQ(recent->RecentFontMgr_MaxCount(), 6);
        EXPECT_EQ(cFontTbl::FontTbl_Num_RecentFonts(), 3);
        struct Case {
            Int item;
            bool withRecent;
            Int font;
        } cases[] = {
            {1, true, 22},
            {2, true, 20},
            {3, true, -1},
            {4, true, cFontTbl::FontTbl_FontNum_From_LineNum(1)},
            {0, true, NilI},
            {1, false, cFontTbl::FontTbl_FontNum_From_LineNum(1)},
            {Int(cFontTbl::FontTbl()->mNumLines + 4), true, NilI},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "item " << c.item << (c.withRecent ? " with recent" : ""));
            EXPECT_EQ(FontNum_From_ITEMNUM(c.item, c.withRecent), c.font);
        }
        EXPECT_EQ(recent->RecentFontMgr_FontNum(4), 0);
    }
    // A record that claims more fonts than it holds gives no list.
    Bytes damaged = RecentRecord(false, 4, {22});
    // Byte 0 is the machine type and bytes 1 to 4 are the two 16-bit fields, so byte 5 is the low
    // byte of the native count. The count goes from 1 to 100 while the data still holds a single
    // font.
    damaged[5] = 100;
    Rebuild(damaged);
    EXPECT_EQ(cFontTbl::FontTbl_Num_RecentFonts(), 0);
}

TEST_F(FontTblFixture, StartUpMakesTheSaveChangeInactive) {
    // Sets an active change first, so the checks can tell a reset at start-up from values that
    // happened to be inactive already.
    cFontTbl::mChangeTInfo_OnSave() = rChangeTInfo{true, 20, 2};
    INIT_FontMgr();
    EXPECT_FALSE(cFontTbl::mChangeTInfo_OnSave().on);
    EXPECT_EQ(cFontTbl::mChangeTInfo_OnSave().font, NilI);
    EXPECT_EQ(cFontTbl::mChangeTInfo_OnSave().sizeDelta, NilI);
    ASSERT_NE(UApp_FontMgr(), nullptr);
    EXPECT_EQ(UApp_FontMgr()->lastColorApplied(), cZOVColor::black);
    // Black and the null colour are different states: a fresh manager already has a real colour to
    // offer.
    EXPECT_FALSE(UApp_FontMgr()->lastColorApplied().IsNull());
}

// A map's names resolved on this machine: exactly, by their first 8 characters, else the default.
TEST_F(FontTblFixture, OpeningADocumentReResolvesItsFonts) {
    // Sends the map's name lookups to the installed table. It needs to be in place only while the
    // map is read, and it is taken away directly afterwards because it is a local object.
    struct cTableNames : IFontNameHost {
        Int FontNum_From_FontName(const cStr& name, Int length) override {
            return cFontTbl::FontTbl_FontNum_From_FontName(&name, length);
        }
    } names;
    cFontMap map;
    const Int serifId = map.FontMap_Inc_FontNum(ZOV::FontNumberForFamily("DejaVu Serif"));
    const Int lostId = map.FontMap_Inc_FontNum(ZOV::FontNumberForFamily("Lucida Grande"));
    const Int nearId = map.FontMap_Inc_FontNum(ZOV::FontNumberForFamily("DejaVu Serif Typewriter"));
    auto out = ZOV::RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(map.Obj_ApndTo_RWBf(out.get()), 0);

    // The stream creates the object from its stored type, so the map's type has to be registered
    // before the read.
    RegisterObjType<cFontMap>();
    FontNameHost_Set(&names);
    auto in = ZOV::RetainPointer<cExpRWBf>::Adopt(StreamOver(Written(out.get()), false));
    auto read = ZOV::RetainPointer<cObj>::Adopt(in->RWBf_Read_Obj());
    FontNameHost_Set(nullptr);
    auto* back = dynamic_cast<cFontMap*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->FontMap_FontNum(serifId), ZOV::FontNumberForFamily("DejaVu Serif"));
    EXPECT_EQ(back->FontMap_FontNum(lostId), back->FontMap_DfltFontNum());
    // Nothing is installed under the full name, so the first 8 characters, "DejaVu S", decide.
    // They give the first matching line in name order, which is DejaVu Sans although the document
    // named a Serif font.
    EXPECT_EQ(back->FontMap_FontNum(nearId), FontNum("DejaVu S", 8));
    // Falling back to the default font changes the number behind the id, not its use count, so
    // elements that carry the id stay valid.
    EXPECT_EQ(back->FontMap_Use_Count(lostId), 1);
}

namespace {

struct FontMgrFixture : testing::Test {
    cFontMgr mgr;
    // The font argument is an id of the map under test, not a font number; 0 is the default font.
    rTInfo Attrs(Int font, Int size, Char style) {
        rTInfo t;
        SET_TInfo(t, font, size, style, -1, 0, cZOVColor::black);
        return t;
    }
};

}  // namespace

TEST_F(FontMgrFixture, CollectsWhatTheSelectionHasInCommon) {
    cFontMap map;
    const Int id = map.FontMap_Inc_FontNum(22);
    EXPECT_FALSE(mgr.FontMgr_Has_Value());
    EXPECT_TRUE(EQUAL_TInfo(mgr.tInfo(), NIL_TInfo()));
    mgr.FontMgr_Set_TInfo(Attrs(id, 12, 1), &map);
    EXPECT_TRUE(mgr.FontMgr_Has_Value());
    EXPECT_EQ(mgr.tInfo().font, 22);  // the id as a font number
    rTInfo second = Attrs(id, 10, 1);
    second.color = cZOVColor::red;
    // A property stays while the values agree and turns nil at the first difference. Sizes 12 and
    // 10 give NilI, black and red give a null colour, and the font and style 1 remain because both
    // elements share them.
    mgr.FontMgr_Set_TInfo(second, &map);
    EXPECT_EQ(mgr.tInfo().font, 22);
    EXPECT_EQ(mgr.tInfo().size, NilI);
    EXPECT_EQ(mgr.tInfo().style, 1);
    EXPECT_TRUE(mgr.tInfo().color.IsNull());
    mgr.FontMgr_Set_TInfo(Attrs(0, 12, 1), &map);  // the default font
    EXPECT_EQ(mgr.tInfo().font, NilI);
    mgr.FontMgr_Clear_TInfo();
    EXPECT_FALSE(mgr.FontMgr_Has_Value());
    EXPECT_TRUE(EQUAL_TInfo(mgr.tInfo(), cFontMgr::FontMgr_Nil_TInfo()));
}

TEST_F(FontMgrFixture, SizeAndStyleChanges) {
    // A change size of -1 means one larger and -2 one smaller, within 1 to 254; at either limit,
    // or with a mixed size, nothing happens. For styles, 2 or 1 gives 3, and 3 and 254 gives 2.
    // The result reports a real difference, so removing bold from style 2 is no change.
    struct Case {
        const char* name;
        Int targetSize, changeSize;
        Char targetStyle, changeStyle;
        Int mode;
        bool changed;
        Int size;
        Char style;
    } cases[] = {
        {"bigger", 12, -1, 0, kNilStyle, 1, true, 13, 0},
        {"bigger at 253", 253, -1, 0, kNilStyle, 1, true, 254, 0},
        {"bigger at 254", 254, -1, 0, kNilStyle, 1, false, 254, 0},
        {"bigger when mixed", NilI, -1, 0, kNilStyle, 1, false, NilI, 0},
        {"smaller", 12, -2, 0, kNilStyle, 1, true, 11, 0},
        {"smaller at 1", 1, -2, 0, kNilStyle, 1, false, 1, 0},
        {"same size", 12, 12, 0, kNilStyle, 1, false, 12, 0},
        {"new size", 12, 18, 0, kNilStyle, 1, true, 18, 0},
        {"bold on", 12, NilI, 2, 1, kStyleOr, true, 12, 3},
        {"bold off", 12, NilI, 3, 254, kStyleAnd, true, 12, 2},
        {"bold off, not bold", 12, NilI, 2, 254, kStyleAnd, false, 12, 2},
        {"replace", 12, NilI, 5, 4, kStyleReplace, true, 12, 4},
        {"unknown mode", 12, NilI, 5, 4, 9, false, 12, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rTInfo target = Attrs(0, c.targetSize, c.targetStyle);
        rTInfo change = NIL_TInfo();
        change.size = c.changeSize;
        change.style = c.changeStyle;
        EXPECT_EQ(cFontMgr::FontMgr_Compare_and_Set_TInfo(change, &target, nullptr, c.mode), c.changed);
        EXPECT_EQ(target.size, c.size);
        EXPECT_EQ(target.style, c.style);
    }
    rTInfo target = Attrs(0, 12, 0);
    rTInfo change = NIL_TInfo();
    change.color = cZOVColor::black;
    // The colour is already black, so setting it again reports no change. A null target is refused
    // with false further down, even though the change carries values.
    EXPECT_FALSE(cFontMgr::FontMgr_Compare_and_Set_TInfo(change, &target, nullptr, 1));
    change.color = cZOVColor::blue;
    change.hAlign = 1;
    EXPECT_TRUE(cFontMgr::FontMgr_Compare_and_Set_TInfo(change, &target, nullptr, 1));
    EXPECT_EQ(target.color, cZOVColor::blue);
    EXPECT_EQ(target.hAlign, 1);
    EXPECT_FALSE(cFontMgr::FontMgr_Compare_and_Set_TInfo(change, nullptr, nullptr, 1));
}

// Three elements share a font; applying another font to each moves all three uses.
TEST_F(FontMgrFixture, ApplyingAFontMovesItsUses) {
    cFontMap map;
    const Int oldId = map.FontMap_Inc_FontNum(22);
    // The first FontMap_Inc_FontNum made the id with one use; these two calls add the uses of the
    // other elements.
    map.FontMap_Inc_ID(oldId, 22);
    map.FontMap_Inc_ID(oldId, 22);
    ASSERT_EQ(map.FontMap_Use_Count(oldId), 3);
    rTInfo elements[3] = {Attrs(oldId, 12, 0), Attrs(oldId, 10, 0), Attrs(oldId, 9, 1)};
    rTInfo change = NIL_TInfo();
    change.font = 20;
    Int newId = 0;
    for (rTInfo& e : elements) {
        // Each application moves one use. The counts for old and new go from 3 and 0 to 2 and 1,
        // then 1 and 2, then 0 and 3. At 0 the old font leaves the map and its id becomes free.
        EXPECT_TRUE(cFontMgr::FontMgr_Compare_and_Set_TInfo(change, &e, &map, 1));
        newId = e.font;
    }
    EXPECT_NE(newId, oldId);
    for (const rTInfo& e : elements) EXPECT_EQ(e.font, newId);
    EXPECT_EQ(map.FontMap_Use_Count(newId), 3);
    EXPECT_EQ(map.FontMap_Use_Count(oldId), 0);
    EXPECT_EQ(map.FontMap_FontID(22), NilI);
    EXPECT_EQ(map.FontMap_FontNum(newId), 20);
    // Applying it again changes nothing; a later new font takes the freed id.
    EXPECT_FALSE(cFontMgr::FontMgr_Compare_and_Set_TInfo(change, &elements[0], &map, 1));
    EXPECT_EQ(map.FontMap_Use_Count(newId), 3);
    rTInfo other = Attrs(0, 12, 0);
    change.font = 16;
    EXPECT_TRUE(cFontMgr::FontMgr_Compare_and_Set_TInfo(change, &other, &map, 1));
    // Ids are reused after their last use is gone, so an id kept outside the counted elements
    // could come to mean another font.
    EXPECT_EQ(other.font, oldId);
    // The default font is id 0 and is never a line.
    change.font = map.FontMap_DfltFontNum();
    EXPECT_TRUE(cFontMgr::FontMgr_Compare_and_Set_TInfo(change, &other, &map, 1));
    EXPECT_EQ(other.font, 0);
    EXPECT_EQ(map.FontMap_Use_Count(oldId), 0);
}

namespace {

// Keeps each change with its mode and also logs the call, so a test can check both the values and
// that the settings are refreshed after the change is applied.
class cFormatView : public cRecordingView {
public:
    using cRecordingView::cRecordingView;
    std::vector<rTInfo> changes;
    std::vector<Int> modes;
    void Util_Set_TInfo(const rTInfo& change, Int mode) override {
        changes.push_back(change);
        modes.push_back(mode);
        log.push_back("Set_TInfo");
    }
    void Util_VDate_FontMgr_Settings() override { log.push_back("VDate_FontMgr_Settings"); }
};

}  // namespace

// Only types 5, 6 and 7 receive the change, each as Util_Set_TInfo followed by the refresh of the
// manager's settings. Types 1 and 8 must not be called at all, even though they are in front.
TEST_F(FontMgrFixture, FormatChangesGoToTheFrontGridViewOrPreview) {
    cRecordingViewHost host;
    cScriptedChainHost chain;
    CommandHandler window;
    host.window = &window;
    chain.window = &window;
    struct Case {
        Int type;
        bool routed;
    } cases[] = {{5, true}, {6, true}, {7, true}, {8, false}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto* view = new cFormatView(host, c.type);
        chain.view = view;
        rTInfo change = NIL_TInfo();
        change.style = 1;
        mgr.FontMgr_SendTInfo(change, kStyleOr);
        if (c.routed) {
            EXPECT_EQ(view->log, (std::vector<std::string>{"Set_TInfo", "VDate_FontMgr_Settings"}));
            ASSERT_EQ(view->changes.size(), 1u);
            EXPECT_EQ(view->changes[0].style, 1);
            EXPECT_EQ(view->modes[0], kStyleOr);
        } else {
            EXPECT_TRUE(view->log.empty());
        }
        // The chain lets go of the view before it is disposed of, so its pointer never names a
        // dead view.
        chain.view = nullptr;
        DISP_Obj(view);
    }
    // The colour sent is remembered even with no view in front; a null colour is not.
    chain.window = nullptr;
    rTInfo change = NIL_TInfo();
    change.color = cZOVColor::red;
    mgr.FontMgr_SendTInfo(change, 1);
    EXPECT_EQ(mgr.lastColorApplied(), cZOVColor::red);
    mgr.FontMgr_SendTInfo(NIL_TInfo(), 1);
    EXPECT_EQ(mgr.lastColorApplied(), cZOVColor::red);
    EXPECT_FALSE(mgr.lastColorApplied().IsNull());
}
