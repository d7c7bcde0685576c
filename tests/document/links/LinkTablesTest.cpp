#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "../DocTestSupport.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cIB.h"
#include "database/file/cFileObj.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/links/cBarSuccIndxTbl.h"
#include "document/links/cLinkStyle.h"
#include "document/links/cLinkStyleTbl.h"
#include "document/links/cPredTblFld.h"
#include "engine/links/rLink.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;

template <class T>
RetainPointer<T> LinkTablesReadBack(const std::vector<char>& bytes, bool withVersion) {
    RegisterDocumentObjTypes();
    auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(bytes, withVersion));
    return RetainPointer<T>::Adopt(dynamic_cast<T*>(s->RWBf_Read_Obj()));
}

template <class T>
std::vector<char> LinkTablesBytes(T& obj) {
    auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    EXPECT_EQ(obj.Obj_ApndTo_RWBf(s.get()), 0);
    return Written(s.get());
}

TEST(LinkStyleTbl, StandardStylesAndFallback) {
    cLinkStyleTbl table;
    table.LinkStyleTbl_Init_LinkStyles();
    ASSERT_EQ(table.LinkStyleTbl_NumStyles(), 8);
    EXPECT_EQ(table.LinkStyleTbl_LinkStyle(12), table.LinkStyleTbl_LinkStyle(3));
    EXPECT_EQ(table.LinkStyleTbl_LinkStyle(8)->mLineColor, cZOVColor(255, 255, 0, false));
    EXPECT_EQ(table.LinkStyleTbl_LinkStyle(0), nullptr);
    // Critical path 4 draws with style 6.
    const cLinkStyle* cyan = table.LinkStyleTbl_LinkStyle(4 + 2);
    EXPECT_EQ(cyan->mLineColor, cZOVColor(0, 255, 255, false));
    EXPECT_EQ(cyan->mLineWidth, 2);
    EXPECT_EQ(cyan->mArrowKind, 1);
    EXPECT_EQ(*table.LinkStyleTbl_LinkStyle(1), cLinkStyle());
    EXPECT_EQ(table.LinkStyleTbl_Add_Dflt_LinkStyle(), 9);

    cLinkStyleTbl two;
    two.LinkStyleTbl_Add_Dflt_LinkStyle();
    two.LinkStyleTbl_Add_Dflt_LinkStyle();
    EXPECT_EQ(two.LinkStyleTbl_LinkStyle(5), nullptr);
}

TEST(LinkStyleTbl, RoundTripAndDuplicate) {
    auto table = RetainPointer<cLinkStyleTbl>::Adopt(new cLinkStyleTbl);
    table->LinkStyleTbl_Init_LinkStyles();
    table->Put_Obj(10, new cLinkStyle);  // slot 9 stays empty
    const std::vector<char> bytes = LinkTablesBytes(*table);
    auto back = LinkTablesReadBack<cLinkStyleTbl>(bytes, false);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->LinkStyleTbl_NumStyles(), 10);
    EXPECT_EQ(back->Get_Obj(9), nullptr);
    for (Long i : {1, 3, 8, 10}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(*back->LinkStyleTbl_LinkStyle(i), *table->LinkStyleTbl_LinkStyle(i));
    }
    EXPECT_EQ(LinkTablesBytes(*back), bytes);

    auto copy = RetainPointer<cLinkStyleTbl>::Adopt(table->LinkStyleTbl_Duplicate());
    ASSERT_TRUE(copy);
    const cLinkStyle red = *table->LinkStyleTbl_LinkStyle(3);
    table.reset();
    EXPECT_EQ(*copy->LinkStyleTbl_LinkStyle(3), red);
}

TEST(LinkStyleTbl, ReadsBigEndianImage) {
    ImageBytes img(true);
    img.version(0).header(cLinkStyleTbl::kObjectType).i16(1).i32(2).i32(0).i32(1);
    img.header(cLinkStyle::kObjectType).i16(2).u8(2).u8(1).i16(1).i16(3);
    img.i16(0).i16(1).i16(2).i16(3).u8(1);
    img.f64(0.5).i16(8).i16(0).i16(1);
    img.i16(0).i16(0).i16(0).i16(0).u8(1);
    img.i16(2);
    auto back = LinkTablesReadBack<cLinkStyleTbl>(img.bytes(), true);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->LinkStyleTbl_NumStyles(), 2);
    EXPECT_EQ(back->Get_Obj(1), nullptr);
    ASSERT_NE(back->LinkStyleTbl_LinkStyle(2), nullptr);
    EXPECT_EQ(back->LinkStyleTbl_LinkStyle(2)->mLineWidth, 3);
    EXPECT_EQ(back->LinkStyleTbl_LinkStyle(2)->mArrowKind, 2);
}

TEST(LinkIndexTables, RoundTrip) {
    cBarSuccIndxTbl succ;
    auto* lines = new cBarSuccVLT;
    rSuccLinkTL l{5, {kLink_StartToStart, 120, kLagCal_Successor, 120}};
    lines->Ins_LDataPtr(0, &l);
    succ.Put_Obj(2, lines);
    const std::vector<char> sBytes = LinkTablesBytes(succ);
    auto sBack = LinkTablesReadBack<cBarSuccIndxTbl>(sBytes, false);
    ASSERT_TRUE(sBack);
    EXPECT_EQ(sBack->mNumLines, 2);
    EXPECT_EQ(sBack->BarSuccIndxTbl_Table(1), nullptr);
    ASSERT_NE(sBack->BarSuccIndxTbl_Table(2), nullptr);
    rSuccLinkTL r;
    ASSERT_TRUE(sBack->BarSuccIndxTbl_Table(2)->Get_LData(1, &r));
    EXPECT_EQ(Long(r.bar), 5);
    EXPECT_EQ(Long(r.link.type), kLink_StartToStart);
    EXPECT_EQ(Long(r.link.lag), 120);
    EXPECT_EQ(Long(r.link.lagCalendar), kLagCal_Successor);
    EXPECT_EQ(LinkTablesBytes(*sBack), sBytes);

    cLFromIndxTbl from;
    auto* preds = new cLFromTbl;
    preds->mOwner = 3;
    rLinkFromTL p{1, 8, {kLink_FinishToStart, 60, -1, 60}};
    preds->Ins_LDataPtr(0, &p);
    from.Put_Obj(3, preds);
    const std::vector<char> fBytes = LinkTablesBytes(from);
    auto fBack = LinkTablesReadBack<cLFromIndxTbl>(fBytes, false);
    ASSERT_TRUE(fBack);
    ASSERT_NE(fBack->LFromIndxTbl_Table(3), nullptr);
    EXPECT_EQ(fBack->LFromIndxTbl_Table(3)->mOwner, 3);
    rLinkFromTL q;
    ASSERT_TRUE(fBack->LFromIndxTbl_Table(3)->Get_LData(1, &q));
    EXPECT_EQ(Long(q.file), 1);
    EXPECT_EQ(Long(q.id), 8);
    // Only file and record id are stored.
    EXPECT_EQ(Long(q.link.type), 0);
    EXPECT_EQ(Long(q.link.lag), 0);
}

// The third stored long is the lag; the first is dropped.
TEST(LinkIndexTables, ReadBigEndianImages) {
    ImageBytes s(true);
    s.version(0).header(cBarSuccIndxTbl::kObjectType).i16(1).i32(2).i32(1);
    s.i16(1).i32(1).i16(7).i16(3).i32(999).i32(-3).i32(240);
    s.i32(0);
    auto sBack = LinkTablesReadBack<cBarSuccIndxTbl>(s.bytes(), true);
    ASSERT_TRUE(sBack);
    EXPECT_EQ(sBack->mNumLines, 2);
    ASSERT_NE(sBack->BarSuccIndxTbl_Table(1), nullptr);
    rSuccLinkTL r;
    ASSERT_TRUE(sBack->BarSuccIndxTbl_Table(1)->Get_LData(1, &r));
    EXPECT_EQ(Long(r.bar), 7);
    EXPECT_EQ(Long(r.link.type), 3);
    EXPECT_EQ(Long(r.link.lag), 240);
    EXPECT_EQ(Long(r.link.lagCalendar), -3);
    EXPECT_EQ(Long(r.link.duration), 240);

    ImageBytes f(true);
    f.version(0).header(cLFromIndxTbl::kObjectType).i16(1).i32(1).i32(1);
    f.i16(1).i16(4).i32(2).i16(1).i16(9).i16(2).i16(3);
    auto fBack = LinkTablesReadBack<cLFromIndxTbl>(f.bytes(), true);
    ASSERT_TRUE(fBack);
    cLFromTbl* t = fBack->LFromIndxTbl_Table(1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->mOwner, 4);
    ASSERT_EQ(t->mNumLines, 2);
    rLinkFromTL q;
    t->Get_LData(2, &q);
    EXPECT_EQ(Long(q.file), 2);
    EXPECT_EQ(Long(q.id), 3);

    ImageBytes bad(true);
    bad.version(0).header(cLFromIndxTbl::kObjectType).i16(1).i32(1000000);
    EXPECT_FALSE(LinkTablesReadBack<cLFromIndxTbl>(bad.bytes(), true));
}

// A successor field's stored form, with the given lines for record 1 and 2, read back through
// a stream of the given format number.
class LinkTblFldRead : public testing::Test {
protected:
    std::vector<char> FieldImage(const std::vector<rSuccLinkTL>& one, const std::vector<rSuccLinkTL>& two) {
        cSuccTblFld field;
        field.initializeFieldAfterConstruction();
        field.Fld_Put_Value(1, rValue(one.data(), 0, Long(one.size() * sizeof(rSuccLinkTL))));
        field.Fld_Put_Value(2, rValue(two.data(), 0, Long(two.size() * sizeof(rSuccLinkTL))));
        return LinkTablesBytes(field);
    }
    std::vector<rSuccLinkTL> Lines(cSuccTblFld& f, UInt record) {
        rValue v = f.Fld_Get_Value(record, false);
        std::vector<rSuccLinkTL> out(size_t(v.size) / sizeof(rSuccLinkTL));
        if (!out.empty()) std::memcpy(out.data(), v.bytes(), out.size() * sizeof(rSuccLinkTL));
        return out;
    }
};

TEST_F(LinkTblFldRead, RepairsNilLagsAndSelfLinks) {
    const std::vector<char> image =
        FieldImage({{2, {1, NilL, 7, 10}}, {1, {2, 30, 5, 0}}, {3, {1, 15, -1, 0}}}, {{1, {3, 0, -2, 0}}});
    for (int format : {139}) {
        SCOPED_TRACE(format);
        RegisterDocumentObjTypes();
        auto s = RetainPointer<cExpRWBf>::Adopt(
            StreamOver(ImageBytes(false).version(MachineType_Native, format).raw(image).bytes()));
        auto back = RetainPointer<cSuccTblFld>::Adopt(dynamic_cast<cSuccTblFld*>(s->RWBf_Read_Obj()));
        ASSERT_TRUE(back);
        const Long keep = format == 139 ? 7 : kLagCal_Default;
        const auto one = Lines(*back, 1);
        // The line of bar 1 to itself is gone.
        ASSERT_EQ(one.size(), 2u);
        EXPECT_EQ(Long(one[0].bar), 2);
        EXPECT_EQ(Long(one[0].link.lag), 0);
        EXPECT_EQ(Long(one[0].link.lagCalendar), keep);
        EXPECT_EQ(Long(one[0].link.duration), 10);
        EXPECT_EQ(Long(one[1].bar), 3);
        EXPECT_EQ(Long(one[1].link.lag), 15);
        EXPECT_EQ(Long(one[1].link.lagCalendar), format == 139 ? -1 : kLagCal_Default);
        const auto two = Lines(*back, 2);
        ASSERT_EQ(two.size(), 1u);
        EXPECT_EQ(Long(two[0].link.lagCalendar), format == 139 ? -2 : kLagCal_Default);
    }
}

// Streams of format 138 and older stored no lag-calendar codes worth keeping: every bar link
// gets the default lag calendar. (A whole 138 image cannot be made here, the older forms of the
// blocks below the field differ; the repair step is the part that depends on the format.)
TEST_F(LinkTblFldRead, OlderStreamsGetTheDefaultLagCalendar) {
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "writer of the other byte order" : "native writer");
        cSuccTblFld field;
        field.initializeFieldAfterConstruction();
        rSuccLinkTL line{2, {1, 30, 7, 10}};
        if (swapped) {
            // Only the checked fields need the other byte order for this test.
            auto rev = [](auto& v) {
                auto* b = reinterpret_cast<unsigned char*>(&v);
                std::reverse(b, b + sizeof v);
            };
            UInt bar = line.bar;
            rev(bar);
            line.bar = bar;
            Long lag = line.link.lag, code = line.link.lagCalendar;
            rev(lag);
            rev(code);
            line.link.lag = lag;
            line.link.lagCalendar = code;
        }
        field.Fld_Put_Value(1, rValue(&line, 0, Long(sizeof line)));
        field.LinkTblFld_Repair_Lines(swapped, true);
        auto lines = Lines(field, 1);
        ASSERT_EQ(lines.size(), 1u);
        Long code = lines[0].link.lagCalendar;
        if (swapped)
            std::reverse(reinterpret_cast<unsigned char*>(&code),
                         reinterpret_cast<unsigned char*>(&code) + 4);
        EXPECT_EQ(code, kLagCal_Default);
        // Format 139 keeps the code.
        rSuccLinkTL keep{3, {1, 30, 7, 10}};
        field.Fld_Put_Value(2, rValue(&keep, 0, Long(sizeof keep)));
        field.LinkTblFld_Repair_Lines(false, false);
        const auto kept = Lines(field, 2);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(Long(kept[0].link.lagCalendar), 7);
    }
}

// The repair of both link fields, in both byte orders and with and without resetting the lag
// calendars, on varied lines (links to the bar itself, empty lags, other calendars, lines of
// other files, lengths that are no whole number of lines), against the rule worked out line by
// line: a value shorter than a line stays; any other loses its partial line and its bar lines
// to the bar itself, its empty lags become 0 and, when reset, its bar lines' calendars the
// default one.
TEST(LinkTblFldRepair, EveryLineAsTheRuleSays) {
    struct Layout {
        Long fileAt, barAt;
    };
    auto put = [](std::vector<unsigned char>& b, size_t at, auto v, bool swapped) {
        auto* p = reinterpret_cast<unsigned char*>(&v);
        if (swapped) std::reverse(p, p + sizeof v);
        std::memcpy(b.data() + at, p, sizeof v);
    };
    for (bool pred : {false, true}) {
        for (bool swapped : {false, true}) {
            for (bool reset : {false, true}) {
                SCOPED_TRACE(testing::Message() << (pred ? "predecessors" : "successors") << " swapped "
                                                << swapped << " reset " << reset);
                cPredTblFld predField;
                cSuccTblFld succField;
                cLinkTblFld& field = pred ? static_cast<cLinkTblFld&>(predField) : succField;
                field.initializeFieldAfterConstruction();
                const Layout l = pred ? Layout{0, 2} : Layout{-1, 0};
                const Long size = l.barAt + 16;
                std::vector<std::vector<unsigned char>> values(120), expected(120);
                unsigned seed = 11;
                auto next = [&seed](unsigned n) {
                    seed = seed * 1103515245u + 12345u;
                    return (seed >> 16) % n;
                };
                for (UInt record = 1; record <= values.size(); ++record) {
                    std::vector<unsigned char>& v = values[record - 1];
                    std::vector<unsigned char>& e = expected[record - 1];
                    const unsigned lines = next(4);
                    for (unsigned k = 0; k < lines; ++k) {
                        const UInt file = pred && next(5) == 0 ? UInt(kActivitiesFile) : UInt(kBarsFile);
                        const UInt other = next(6) == 0 ? record : UInt(1 + next(150));
                        const Long lag = next(4) == 0 ? NilL : Long(next(1000));
                        const Long code = next(3) == 0 ? kLagCal_Default : Long(next(7)) - 3;
                        std::vector<unsigned char> line(size_t(size), 0);
                        if (pred) put(line, size_t(l.fileAt), file, swapped);
                        put(line, size_t(l.barAt), other, swapped);
                        put(line, size_t(l.barAt + 4), lag, swapped);
                        put(line, size_t(l.barAt + 8), code, swapped);
                        put(line, size_t(l.barAt + 12), Long(record * 3 + k), swapped);
                        v.insert(v.end(), line.begin(), line.end());
                        const bool bar = file == kBarsFile;
                        if (bar && other == record) continue;
                        if (lag == NilL) put(line, size_t(l.barAt + 4), Long(0), swapped);
                        if (reset && bar) put(line, size_t(l.barAt + 8), Long(kLagCal_Default), swapped);
                        e.insert(e.end(), line.begin(), line.end());
                    }
                    // A partial line now and then.
                    if (next(8) == 0) v.insert(v.end(), {1, 2, 3});
                    if (v.size() < size_t(size)) e = v;
                    if (!v.empty()) field.Fld_Put_Value(record, rValue(v.data(), 0, Long(v.size())));
                }
                field.LinkTblFld_Repair_Lines(swapped, reset);
                for (UInt record = 1; record <= values.size(); ++record) {
                    SCOPED_TRACE(testing::Message() << "record " << record);
                    const rValue got = field.Fld_Get_Value(record, false);
                    std::vector<unsigned char> bytes;
                    if (got.data) bytes.assign(got.bytes(), got.bytes() + got.size);
                    EXPECT_EQ(bytes, expected[record - 1]);
                }
            }
        }
    }
}

// The repair reads a read store's lines where its packed blocks lie, end to end or all of one
// length: on varied lines of both fields, in both byte orders, with and without resetting the
// calendars, a packed store is repaired to the same values, and learns the same bars, as the
// same store with its places.
TEST(LinkTblFldRepair, APackedStoreIsRepairedAsOneWithItsPlaces) {
    auto put = [](std::vector<unsigned char>& b, size_t at, auto v, bool swapped) {
        auto* p = reinterpret_cast<unsigned char*>(&v);
        if (swapped) std::reverse(p, p + sizeof v);
        std::memcpy(b.data() + at, p, sizeof v);
    };
    for (bool pred : {false, true})
        for (bool swapped : {false, true})
            for (bool reset : {false, true})
                for (int shape : {0, 1, 2}) {
                    // 0: partial lines now and then; 1: whole lines only; 2: one line each.
                    const bool oneLineEach = shape == 2, partials = shape == 0;
                    SCOPED_TRACE(testing::Message() << (pred ? "predecessors" : "successors") << " swapped "
                                                    << swapped << " reset " << reset << " shape " << shape);
                    const Long barAt = pred ? 2 : 0, size = barAt + 16;
                    cPredTblFld predPlain, predPacked;
                    cSuccTblFld succPlain, succPacked;
                    cLinkTblFld& plain = pred ? static_cast<cLinkTblFld&>(predPlain) : succPlain;
                    cLinkTblFld& packed = pred ? static_cast<cLinkTblFld&>(predPacked) : succPacked;
                    plain.initializeFieldAfterConstruction();
                    packed.initializeFieldAfterConstruction();
                    unsigned seed = 5;
                    auto next = [&seed](unsigned n) {
                        seed = seed * 1103515245u + 12345u;
                        return (seed >> 16) % n;
                    };
                    const UInt records = 300;
                    for (UInt record = 1; record <= records; ++record) {
                        std::vector<unsigned char> v;
                        const unsigned lines = oneLineEach ? 1 : next(4);
                        for (unsigned k = 0; k < lines; ++k) {
                            const UInt file = pred && next(5) == 0 ? UInt(kActivitiesFile) : UInt(kBarsFile);
                            const UInt other = next(9) == 0 ? record : UInt(1 + next(300));
                            const Long lag = next(6) == 0 ? NilL : Long(next(1000));
                            const Long code = next(3) == 0 ? kLagCal_Default : Long(next(7)) - 3;
                            std::vector<unsigned char> line(size_t(size), 0);
                            if (pred) put(line, 0, file, swapped);
                            put(line, size_t(barAt), other, swapped);
                            put(line, size_t(barAt + 4), lag, swapped);
                            put(line, size_t(barAt + 8), code, swapped);
                            v.insert(v.end(), line.begin(), line.end());
                        }
                        if (partials && next(8) == 0) v.insert(v.end(), {1, 2, 3});
                        if (partials && next(10) == 0) v.assign({4, 5, 6});
                        if (v.empty()) continue;
                        plain.Fld_Put_Value(record, rValue(v.data(), 0, Long(v.size())));
                        packed.Fld_Put_Value(record, rValue(v.data(), 0, Long(v.size())));
                    }
                    cIB* store = packed.VarFld_ValBlks();
                    ASSERT_NE(store, nullptr);
                    store->IB_Pack_Uniform();
                    const cIB::View view = store->IB_View();
                    EXPECT_EQ(view.spans, nullptr);
                    EXPECT_EQ(view.ends == nullptr, oneLineEach);
                    plain.LinkTblFld_Repair_Lines(swapped, reset);
                    packed.LinkTblFld_Repair_Lines(swapped, reset);
                    for (UInt record = 1; record <= records; ++record) {
                        SCOPED_TRACE(testing::Message() << "record " << record);
                        const rValue a = plain.Fld_Get_Value(record, false),
                                     b = packed.Fld_Get_Value(record, false);
                        std::vector<unsigned char> x, y;
                        if (a.data) x.assign(a.bytes(), a.bytes() + a.size);
                        if (b.data) y.assign(b.bytes(), b.bytes() + b.size);
                        EXPECT_EQ(x, y);
                    }
                    const uint64_t *namedPlain = nullptr, *namedPacked = nullptr;
                    ASSERT_TRUE(plain.LinkTblFld_Named_Bars(&namedPlain));
                    ASSERT_TRUE(packed.LinkTblFld_Named_Bars(&namedPacked));
                    ASSERT_NE(namedPlain, nullptr);
                    ASSERT_NE(namedPacked, nullptr);
                    EXPECT_TRUE(std::equal(namedPlain, namedPlain + cLinkTblFld::kLinkTblFld_NamedWords,
                                           namedPacked));
                }
}

// Runs of sound records are looked at eight lines at a time: with faults at every place of a
// run (in a group of eight lines and after the last whole group), empty records, long records,
// runs of more lines than are taken at once, lags that only look like NilL in part and lines to
// other files that name their own record, a packed store is repaired to the same values, and
// learns the same bars, as the same store with its places.
TEST(LinkTblFldRepair, MostlySoundPackedStoresAsWithTheirPlaces) {
    struct Case {
        const char* name;
        unsigned faultEvery;  // 0: no fault
        unsigned emptyEvery, longEvery;
        Long hugeRecord;  // a record of 4,200 lines, or 0
        Long nearNil;     // a lag with NilL's high half, not NilL
        bool otherFiles;
        bool edges;    // lines to the records beside, to 0 and to the highest id
        UInt faultAt;  // a record whose last line is at fault, or 0
    } cases[] = {
        {"sound", 0, 5, 0, 0, 0, false, true, 0},
        {"sound, no empty records", 0, 0, 0, 0, 0, false, true, 0},
        {"a fault now and then", 97, 4, 0, 0, 0, false, true, 0},
        {"a fault now and then, no edges", 97, 4, 0, 0, 0, false, false, 0},
        {"a fault often, no edges", 41, 4, 0, 0, 0, false, false, 0},
        {"a fault often, no empty records", 53, 0, 0, 0, 0, false, false, 0},
        {"one fault, at the end of the first run", 0, 5, 0, 0, 0, false, false, 256},
        {"one fault, at the end of the second run", 0, 0, 0, 0, 0, false, false, 512},
        {"one nil lag, at the end of the third run", 0, 0, 0, 0, 0, false, false, 768},
        {"one fault, in the middle of a run", 0, 5, 0, 0, 0, false, false, 300},
        {"one fault, at the end", 0, 5, 0, 0, 0, false, false, 900},
        {"a fault rarely, long records", 401, 3, 13, 0, 0, false, false, 0},
        {"a huge record", 0, 6, 0, 130, 0, false, true, 0},
        {"a huge record and faults", 211, 6, 17, 70, 0, false, false, 0},
        {"lags like NilL in part", 0, 5, 0, 0, Long(int32_t(0x80000005u)), false, true, 0},
        {"lines to other files", 151, 5, 11, 0, 0, true, true, 0},
        {"lines to other files, no edges", 151, 5, 11, 0, 0, true, false, 0},
    };
    auto put = [](std::vector<unsigned char>& b, size_t at, auto v, bool swapped) {
        auto* p = reinterpret_cast<unsigned char*>(&v);
        if (swapped) std::reverse(p, p + sizeof v);
        std::memcpy(b.data() + at, p, sizeof v);
    };
    for (const Case& c : cases)
        for (bool pred : {false, true})
            for (bool swapped : {false, true}) {
                if (c.otherFiles && !pred) continue;
                SCOPED_TRACE(testing::Message() << c.name << (pred ? ", predecessors" : ", successors")
                                                << (swapped ? ", swapped" : ""));
                const Long barAt = pred ? 2 : 0, size = barAt + 16;
                cPredTblFld predPlain, predPacked;
                cSuccTblFld succPlain, succPacked;
                cLinkTblFld& plain = pred ? static_cast<cLinkTblFld&>(predPlain) : succPlain;
                cLinkTblFld& packed = pred ? static_cast<cLinkTblFld&>(predPacked) : succPacked;
                plain.initializeFieldAfterConstruction();
                packed.initializeFieldAfterConstruction();
                unsigned seed = 7, line = 0;
                auto next = [&seed](unsigned n) {
                    seed = seed * 1103515245u + 12345u;
                    return (seed >> 16) % n;
                };
                const UInt records = 900;
                // The lines since the start of the run of 256 records that the reader takes.
                unsigned runLines = 0;
                for (UInt record = 1; record <= records; ++record) {
                    if ((record - 1) % 256 == 0) runLines = 0;
                    unsigned lines = record == UInt(c.hugeRecord)              ? 4200
                                     : c.longEvery && next(c.longEvery) == 0   ? 9 + next(20)
                                     : c.emptyEvery && next(c.emptyEvery) == 0 ? 0
                                                                               : 1 + next(3);
                    // The record at fault ends its run's lines five past a whole group of eight.
                    if (record == c.faultAt) lines = (5 + 8 - runLines % 8) % 8 + (runLines % 8 == 5 ? 8 : 0);
                    runLines += lines;
                    std::vector<unsigned char> v;
                    for (unsigned k = 0; k < lines; ++k, ++line) {
                        const bool fault = (c.faultEvery && next(c.faultEvery) == 0) ||
                                           (record == c.faultAt && k + 1 == lines);
                        // The one fault at a record is a nil lag where its id is a multiple of 3.
                        const bool nilLag =
                            fault && (record == c.faultAt ? c.faultAt % 3 == 0 : next(2) == 0);
                        const bool toOtherFile = c.otherFiles && next(7) == 0;
                        // Mostly bars close by, now and then the next or the one before, 0 or the highest id.
                        const unsigned pick = c.edges ? next(40) : 40;
                        const UInt other = (fault && !nilLag) || (toOtherFile && next(2) == 0) ? record
                                           : pick == 0 ? UInt(record + 1)
                                           : pick == 1 ? UInt(record - 1)
                                           : pick == 2 ? UInt(0)
                                           : pick == 3 ? MaxUI
                                                       : UInt(1 + next(records));
                        const Long lag = nilLag                      ? NilL
                                         : c.nearNil && next(9) == 0 ? c.nearNil
                                                                     : Long(next(900)) - 450;
                        std::vector<unsigned char> bytes(size_t(size), 0);
                        if (pred)
                            put(bytes, 0, toOtherFile ? UInt(kActivitiesFile) : UInt(kBarsFile), swapped);
                        put(bytes, size_t(barAt),
                            other == record && !fault && !toOtherFile ? UInt(record + 2) : other, swapped);
                        put(bytes, size_t(barAt + 4), lag, swapped);
                        put(bytes, size_t(barAt + 8), Long(kLagCal_Default), swapped);
                        put(bytes, size_t(barAt + 12), Long(line), swapped);
                        v.insert(v.end(), bytes.begin(), bytes.end());
                    }
                    if (v.empty()) continue;
                    plain.Fld_Put_Value(record, rValue(v.data(), 0, Long(v.size())));
                    packed.Fld_Put_Value(record, rValue(v.data(), 0, Long(v.size())));
                }
                cIB* store = packed.VarFld_ValBlks();
                ASSERT_NE(store, nullptr);
                store->IB_Pack_Uniform();
                ASSERT_EQ(store->IB_View().spans, nullptr);
                ASSERT_NE(store->IB_View().ends, nullptr);
                plain.LinkTblFld_Repair_Lines(swapped, false);
                packed.LinkTblFld_Repair_Lines(swapped, false);
                for (UInt record = 1; record <= records; ++record) {
                    SCOPED_TRACE(testing::Message() << "record " << record);
                    const rValue a = plain.Fld_Get_Value(record, false),
                                 b = packed.Fld_Get_Value(record, false);
                    std::vector<unsigned char> x, y;
                    if (a.data) x.assign(a.bytes(), a.bytes() + a.size);
                    if (b.data) y.assign(b.bytes(), b.bytes() + b.size);
                    ASSERT_EQ(x, y);
                }
                const uint64_t *namedPlain = nullptr, *namedPacked = nullptr;
                ASSERT_TRUE(plain.LinkTblFld_Named_Bars(&namedPlain));
                ASSERT_TRUE(packed.LinkTblFld_Named_Bars(&namedPacked));
                ASSERT_NE(namedPlain, nullptr);
                ASSERT_NE(namedPacked, nullptr);
                EXPECT_TRUE(
                    std::equal(namedPlain, namedPlain + cLinkTblFld::kLinkTblFld_NamedWords, namedPacked));
            }
}

class LinkTablesDoc : public testing::Test {
protected:
    void SetUp() override {
        mDoc = NewScheduleDocument();
        for (UInt& b : mBars) b = mDoc->DB_File(kBarsFile)->File_New_RecID();
    }
    RetainPointer<cVPlnDB> mDoc;
    UInt mBars[3] = {};
};

// Links to a missing bar or to the bar itself were stored as given.
TEST_F(LinkTablesDoc, RefusesLinksToMissingBarsAndToItself) {
    const UInt a = mBars[0], b = mBars[1];
    struct Case {
        const char* name;
        UInt other;
        Int want;
    } cases[] = {
        {"another bar", b, 0},
        {"itself", a, cVPlnDB::kErr_BadLink},
        {"no bar", 0, cVPlnDB::kErr_BadLink},
        {"a bar not made", 40, cVPlnDB::kErr_BadLink},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mDoc->clearSuccessorsTable(a);
        mDoc->clearPredecessorsTable(a);
        SuccessorsTable succ;
        succ.Append({c.other, {kLink_FinishToStart, 0, kLagCal_Default, 0}});
        EXPECT_EQ(mDoc->setSuccessorsTable(a, succ), c.want);
        PredecessorsTable pred;
        pred.Append({kBarsFile, c.other, {kLink_FinishToStart, 0, kLagCal_Default, 0}});
        EXPECT_EQ(mDoc->setPredecessorsTable(a, pred), c.want);
        EXPECT_EQ(mDoc->hasSuccessors(a), c.want == 0);
        EXPECT_EQ(mDoc->hasPredecessors(a), c.want == 0);
    }
    // A leader's line in a predecessor table names a text block, not a bar.
    PredecessorsTable leader;
    leader.Append({kTextBlocksFile, 40, {}});
    EXPECT_EQ(mDoc->setPredecessorsTable(a, leader), 0);
}

TEST_F(LinkTablesDoc, ReadingDropsLinesToBarsThatAreGone) {
    const UInt a = mBars[0], b = mBars[1], c = mBars[2];
    SuccessorsTable succ;
    succ.Append({b, {kLink_FinishToStart, 0, kLagCal_Default, 0}});
    succ.Append({c, {kLink_StartToStart, 0, kLagCal_Default, 0}});
    ASSERT_EQ(mDoc->setSuccessorsTable(a, succ), 0);
    PredecessorsTable pred;
    pred.Append({kBarsFile, a, {kLink_StartToStart, 0, kLagCal_Default, 0}});
    ASSERT_EQ(mDoc->setPredecessorsTable(c, pred), 0);
    // Bar b goes without its links being cleared.
    mDoc->DB_File(kBarsFile)->File_Free_Record(b);
    mDoc->DB_File(kBarsFile)->File_Free_Record(a);
    EXPECT_EQ(LinkTables_Drop_Dangling_Lines(mDoc.get()), 1);
    PredecessorsTable back;
    mDoc->getPredecessorsTable(c, back);
    EXPECT_EQ(back.mNumLines, 0);
}

// The sweep over the bars once a document is read ran forever when bar 65,535, the highest id
// a file holds, was in use: its counter could never pass the highest id.
TEST_F(LinkTablesDoc, ReadingRepairsTheLinesOfTheHighestBarAndEnds) {
    const UInt a = mBars[0], b = mBars[1];
    cFileObj* bars = mDoc->DB_File(kBarsFile);
    bars->File_Use_RecID(MaxUI);
    ASSERT_EQ(bars->File_Highest_RecID(), MaxUI);
    SuccessorsTable succ;
    succ.Append({b, {kLink_FinishToStart, 0, kLagCal_Default, 0}});
    succ.Append({a, {kLink_StartToStart, 0, kLagCal_Default, 0}});
    ASSERT_EQ(mDoc->setSuccessorsTable(MaxUI, succ), 0);
    PredecessorsTable pred;
    pred.Append({kBarsFile, a, {kLink_FinishToStart, 0, kLagCal_Default, 0}});
    pred.Append({kTextBlocksFile, 40, {}});
    ASSERT_EQ(mDoc->setPredecessorsTable(MaxUI, pred), 0);
    SuccessorsTable toLast;
    toLast.Append({MaxUI, {kLink_FinishToStart, 0, kLagCal_Default, 0}});
    ASSERT_EQ(mDoc->setSuccessorsTable(a, toLast), 0);
    bars->File_Free_Record(b);

    EXPECT_EQ(LinkTables_Drop_Dangling_Lines(mDoc.get()), 1);
    SuccessorsTable last;
    mDoc->getSuccessorsTable(MaxUI, last);
    ASSERT_EQ(last.mNumLines, 1);
    EXPECT_EQ(last.Line(1).bar, a);
    PredecessorsTable lastPred;
    mDoc->getPredecessorsTable(MaxUI, lastPred);
    ASSERT_EQ(lastPred.mNumLines, 2);
    EXPECT_EQ(lastPred.Line(2).file, kTextBlocksFile);
    SuccessorsTable first;
    mDoc->getSuccessorsTable(a, first);
    ASSERT_EQ(first.mNumLines, 1);
    EXPECT_EQ(first.Line(1).bar, MaxUI);
}

TEST_F(LinkTablesDoc, LagCalendarCodes) {
    const UInt p = mBars[0], s = mBars[1];
    WorkCalendarDB* calendars = mDoc->getWorkCalendarDB();
    const Long project = calendars->getProjectCalendarId();
    Long predCal = 2, succCal = 3;
    ASSERT_EQ(mDoc->DB_Put_Value(kBarsFile, 59, p, rValue(&predCal, 0, 4)), 0);
    ASSERT_EQ(mDoc->DB_Put_Value(kBarsFile, 59, s, rValue(&succCal, 0, 4)), 0);
    struct Case {
        Long code, dflt, want;
    } cases[] = {
        {5, -1, 5},
        {kLagCal_Predecessor, 7, 2},
        {kLagCal_Successor, 7, 3},
        {kLagCal_Project, 7, project},
        {-4, -2, 3},
        {-4, 7, 7},
        {-9, -1, 2},
        {-4, -4, project},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " default " << c.dflt);
        calendars->setDefaultLagCalendar(c.dflt);
        EXPECT_EQ(rLink::GetLagCalendarId(*mDoc, c.code, p, s), c.want);
        rLink link{kLink_FinishToStart, 0, c.code, 0};
        EXPECT_EQ(link.getLagCalendarId(*mDoc, p, s), c.want);
    }
}

}  // namespace

namespace {

// The bars that the bar lines of every whole line of the values name, as a sorted list.
std::vector<UInt> NamedIn(const std::vector<std::vector<unsigned char>>& values, Long size, Long fileAt,
                          Long barAt) {
    std::vector<UInt> out;
    for (const auto& v : values)
        for (size_t at = 0; at + size_t(size) <= v.size(); at += size_t(size)) {
            UInt file = kBarsFile, other = 0;
            if (fileAt >= 0) std::memcpy(&file, v.data() + at + size_t(fileAt), 2);
            std::memcpy(&other, v.data() + at + size_t(barAt), 2);
            if (file == kBarsFile) out.push_back(other);
        }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<UInt> Learnt(const cLinkTblFld& field, bool& known) {
    const uint64_t* named = nullptr;
    known = field.LinkTblFld_Named_Bars(&named);
    std::vector<UInt> out;
    for (Long id = 0; named && id <= Long(MaxUI); ++id)
        if ((named[id >> 6] >> (id & 63)) & 1) out.push_back(UInt(id));
    return out;
}

}  // namespace

// The repair learns which bars the lines to bars name, lines it drops or mends included, so
// that the sweep after reading need not look at every line again; what it learnt holds only
// while the field's lines are as it left them.
TEST(LinkTblFldRepair, LearnsTheBarsItsLinesName) {
    for (bool pred : {false, true}) {
        SCOPED_TRACE(pred ? "predecessors" : "successors");
        cPredTblFld predField;
        cSuccTblFld succField;
        cLinkTblFld& field = pred ? static_cast<cLinkTblFld&>(predField) : succField;
        field.initializeFieldAfterConstruction();
        bool known = true;
        EXPECT_TRUE(Learnt(field, known).empty());
        EXPECT_FALSE(known);
        const Long fileAt = pred ? 0 : -1, barAt = pred ? 2 : 0, size = barAt + 16;
        std::vector<std::vector<unsigned char>> values(90);
        unsigned seed = 5;
        auto next = [&seed](unsigned n) {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 16) % n;
        };
        for (UInt record = 1; record <= values.size(); ++record) {
            std::vector<unsigned char>& v = values[record - 1];
            for (unsigned k = next(4); k > 0; --k) {
                std::vector<unsigned char> line(size_t(size), 0);
                const UInt file = pred && next(4) == 0 ? UInt(kTextBlocksFile) : UInt(kBarsFile);
                // Now and then the bar itself, bar 0, or the highest id.
                const unsigned pick = next(12);
                const UInt other = pick == 0   ? record
                                   : pick == 1 ? 0
                                   : pick == 2 ? MaxUI
                                               : UInt(1 + next(3000));
                const Long lag = next(5) == 0 ? NilL : Long(next(100));
                if (pred) std::memcpy(line.data() + fileAt, &file, 2);
                std::memcpy(line.data() + barAt, &other, 2);
                std::memcpy(line.data() + barAt + 4, &lag, 4);
                const Long code = kLagCal_Default;
                std::memcpy(line.data() + barAt + 8, &code, 4);
                v.insert(v.end(), line.begin(), line.end());
            }
            if (next(9) == 0) v.insert(v.end(), {7, 7, 7});
            if (!v.empty()) field.Fld_Put_Value(record, rValue(v.data(), 0, Long(v.size())));
        }
        field.LinkTblFld_Repair_Lines(false, false);
        EXPECT_EQ(Learnt(field, known), NamedIn(values, size, fileAt, barAt));
        EXPECT_TRUE(known);
        // Any change of the lines, even one that names no other bar, makes it unknown.
        const rValue first = field.Fld_Get_Value(1, false);
        const std::vector<unsigned char> again(first.bytes(), first.bytes() + first.size);
        field.Fld_Put_Value(1, again.empty() ? rValue() : rValue(again.data(), 0, Long(again.size())));
        Learnt(field, known);
        EXPECT_FALSE(known);
        field.LinkTblFld_Repair_Lines(false, false);
        Learnt(field, known);
        EXPECT_TRUE(known);
        field.LinkTblFld_Forget_Named_Bars();
        Learnt(field, known);
        EXPECT_FALSE(known);
    }
}

// The sweep after a repair drops what the sweep over every line drops: when a bar named by a
// line has gone since, when a line was changed since, and nothing when all is sound.
// The sweep after reading knows the bars in use in runs of ids: with bars freed at and around
// the ends of its 64-id words and in a longer run, a bar's lines to every id are kept for the
// bars in use and dropped for the others and for ids past the highest bar, after a repair and
// without one.
TEST(LinkTablesSweep, BarsInUseAroundWordEdges) {
    const std::vector<UInt> freed = {1, 63, 64, 65, 127, 128, 130, 131, 132, 133, 134, 135, 191, 192, 200};
    for (bool repaired : {true, false}) {
        SCOPED_TRACE(repaired ? "after a repair" : "without one");
        RetainPointer<cVPlnDB> doc = NewScheduleDocument();
        cFileObj* bars = doc->DB_File(kBarsFile);
        std::vector<UInt> ids;
        for (int k = 0; k < 200; ++k) ids.push_back(bars->File_New_RecID());
        ASSERT_EQ(ids.front(), 1);
        ASSERT_EQ(ids.back(), 200);
        const UInt holder = 100;
        for (UInt id : freed) bars->File_Free_Record(id);
        std::vector<rSuccLinkTL> lines;
        for (UInt id = 1; id <= 230; ++id)
            if (id != holder) lines.push_back({id, {kLink_FinishToStart, 0, kLagCal_Default, 0}});
        doc->DB_Put_Value(kBarsFile, 58, holder,
                          rValue(lines.data(), 0, Long(lines.size() * sizeof lines[0])));
        auto* links = dynamic_cast<cLinkTblFld*>(doc->DB_Fld(kBarsFile, 58));
        ASSERT_NE(links, nullptr);
        links->LinkTblFld_Repair_Lines(false, false);
        if (!repaired) links->LinkTblFld_Forget_Named_Bars();
        EXPECT_EQ(LinkTables_Drop_Dangling_Lines(doc.get()), Long(freed.size() + 30));
        SuccessorsTable succ;
        doc->getSuccessorsTable(holder, succ);
        std::vector<UInt> kept, expected;
        for (Long k = 1; k <= succ.mNumLines; ++k) kept.push_back(succ.Line(k).bar);
        for (UInt id = 1; id <= 200; ++id)
            if (id != holder && std::find(freed.begin(), freed.end(), id) == freed.end())
                expected.push_back(id);
        EXPECT_EQ(kept, expected);
    }
}

// A repair that finds every line sound learns only the range of the bars they name: the sweep
// after it still drops the lines to a bar gone anywhere in that range, in its first, a middle
// or its last 64-id word, and keeps every line when none is gone.
TEST(LinkTablesSweep, ARangeOfNamedBarsWithOneGone) {
    struct Case {
        UInt lowest, highest, freed;  // freed 0: none
    } cases[] = {{2, 300, 0},  {2, 300, 2},    {2, 300, 150},  {2, 300, 256},  {2, 300, 300},
                 {70, 120, 0}, {70, 120, 100}, {65, 127, 127}, {129, 130, 130}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lowest << "-" << c.highest << " freed " << c.freed);
        RetainPointer<cVPlnDB> doc = NewScheduleDocument();
        cFileObj* bars = doc->DB_File(kBarsFile);
        for (int k = 0; k < 310; ++k) bars->File_New_RecID();
        if (c.freed) bars->File_Free_Record(c.freed);
        const UInt holder = 1;
        std::vector<rSuccLinkTL> lines;
        for (UInt id = c.lowest; id <= c.highest; ++id)
            lines.push_back({id, {kLink_FinishToStart, 0, kLagCal_Default, 0}});
        doc->DB_Put_Value(kBarsFile, 58, holder,
                          rValue(lines.data(), 0, Long(lines.size() * sizeof lines[0])));
        for (UInt f : {UInt(57), UInt(58)}) {
            auto* links = dynamic_cast<cLinkTblFld*>(doc->DB_Fld(kBarsFile, f));
            ASSERT_NE(links, nullptr);
            links->LinkTblFld_Repair_Lines(false, false);
        }
        EXPECT_EQ(LinkTables_Drop_Dangling_Lines(doc.get()), c.freed ? 1 : 0);
        SuccessorsTable succ;
        doc->getSuccessorsTable(holder, succ);
        EXPECT_EQ(succ.mNumLines, Long(lines.size()) - (c.freed ? 1 : 0));
    }
}

TEST_F(LinkTablesDoc, AfterARepairTheSweepDropsWhatTheWholeSweepDrops) {
    struct Case {
        const char* name;
        // What happens to the document after its lines were repaired.
        void (*after)(cVPlnDB* doc, const UInt* bars);
        Long dropped;
    } cases[] = {
        {"all sound", [](cVPlnDB*, const UInt*) {}, 0},
        {"a named bar freed",
         [](cVPlnDB* doc, const UInt* b) { doc->DB_File(kBarsFile)->File_Free_Record(b[1]); }, 2},
        {"a bar named by no line freed",
         [](cVPlnDB* doc, const UInt* b) { doc->DB_File(kBarsFile)->File_Free_Record(b[3]); }, 0},
        {"a line to a missing bar put",
         [](cVPlnDB* doc, const UInt* b) {
             const rSuccLinkTL lines[] = {{b[1], {kLink_FinishToStart, 0, kLagCal_Default, 0}},
                                          {UInt(b[3] + 9), {kLink_FinishToStart, 0, kLagCal_Default, 0}}};
             doc->DB_Put_Value(kBarsFile, 58, b[0], rValue(lines, 0, Long(sizeof lines)));
         },
         1},
        {"a line to the bar itself put",
         [](cVPlnDB* doc, const UInt* b) {
             const rPredLinkTL line{kBarsFile, b[2], {kLink_FinishToStart, 0, kLagCal_Default, 0}};
             doc->DB_Put_Value(kBarsFile, 57, b[2], rValue(&line, 0, Long(sizeof line)));
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each bar's lines as the other bar's ids, predecessor lines with their file.
        std::vector<std::vector<Long>> lines[2];
        Long dropped[2] = {};
        for (int whole = 0; whole < 2; ++whole) {
            RetainPointer<cVPlnDB> doc = NewScheduleDocument();
            UInt b[4] = {};
            for (UInt& bar : b) bar = doc->DB_File(kBarsFile)->File_New_RecID();
            // b0 -> b1 -> b2, and a leader's line naming a text block that does not exist.
            const rSuccLinkTL s01{b[1], {kLink_FinishToStart, 0, kLagCal_Default, 0}};
            const rSuccLinkTL s12{b[2], {kLink_StartToStart, 60, kLagCal_Default, 0}};
            const rPredLinkTL p10{kBarsFile, b[0], {kLink_FinishToStart, 0, kLagCal_Default, 0}};
            const rPredLinkTL p21[] = {{kBarsFile, b[1], {kLink_StartToStart, 60, kLagCal_Default, 0}},
                                       {kTextBlocksFile, 40, {}}};
            doc->DB_Put_Value(kBarsFile, 58, b[0], rValue(&s01, 0, Long(sizeof s01)));
            doc->DB_Put_Value(kBarsFile, 58, b[1], rValue(&s12, 0, Long(sizeof s12)));
            doc->DB_Put_Value(kBarsFile, 57, b[1], rValue(&p10, 0, Long(sizeof p10)));
            doc->DB_Put_Value(kBarsFile, 57, b[2], rValue(p21, 0, Long(sizeof p21)));
            for (UInt f : {UInt(57), UInt(58)}) {
                auto* links = dynamic_cast<cLinkTblFld*>(doc->DB_Fld(kBarsFile, f));
                ASSERT_NE(links, nullptr);
                links->LinkTblFld_Repair_Lines(false, false);
                if (whole) links->LinkTblFld_Forget_Named_Bars();
            }
            c.after(doc.get(), b);
            dropped[whole] = LinkTables_Drop_Dangling_Lines(doc.get());
            for (UInt bar : b) {
                SuccessorsTable succ;
                doc->getSuccessorsTable(bar, succ);
                PredecessorsTable pred;
                doc->getPredecessorsTable(bar, pred);
                std::vector<Long>& l = lines[whole].emplace_back();
                for (Long k = 1; k <= succ.mNumLines; ++k) l.push_back(succ.Line(k).bar);
                l.push_back(-1);
                for (Long k = 1; k <= pred.mNumLines; ++k)
                    l.push_back(pred.Line(k).file * 100000 + pred.Line(k).id);
            }
        }
        EXPECT_EQ(dropped[0], c.dropped);
        EXPECT_EQ(dropped[1], c.dropped);
        EXPECT_EQ(lines[0], lines[1]);
    }
}

// Records of every line count from none to seven, with and without a partial line, with the
// line to repair (a line of the bar to itself, an empty lag) at every place and with none, in
// the middle of the store and at its end: a few lines of a record are tested at once, the
// others one by one.
TEST(LinkTblFldRepair, EveryLineCountAndPlace) {
    for (bool pred : {false, true}) {
        for (bool swapped : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << (pred ? "predecessors" : "successors") << " swapped " << swapped);
            cPredTblFld predField;
            cSuccTblFld succField;
            cLinkTblFld& field = pred ? static_cast<cLinkTblFld&>(predField) : succField;
            field.initializeFieldAfterConstruction();
            const Long barAt = pred ? 2 : 0, size = barAt + 16;
            auto put = [swapped](std::vector<unsigned char>& b, size_t at, auto v) {
                auto* p = reinterpret_cast<unsigned char*>(&v);
                if (swapped) std::reverse(p, p + sizeof v);
                std::memcpy(b.data() + at, p, sizeof v);
            };
            std::vector<std::vector<unsigned char>> expected;
            UInt record = 0;
            for (int lines = 0; lines <= 7; ++lines)
                for (int bad = -1; bad < lines; ++bad)
                    for (int kind : {0, 1})
                        for (bool partial : {false, true}) {
                            if (bad < 0 && kind == 1) continue;
                            ++record;
                            std::vector<unsigned char> v, e;
                            for (int k = 0; k < lines; ++k) {
                                std::vector<unsigned char> line(size_t(size), 0);
                                const bool self = k == bad && kind == 0, noLag = k == bad && kind == 1;
                                if (pred) put(line, 0, UInt(kBarsFile));
                                put(line, size_t(barAt), UInt(self ? record : record + 1000 + k));
                                put(line, size_t(barAt + 4), noLag ? NilL : Long(k + 1));
                                put(line, size_t(barAt + 8), Long(kLagCal_Default));
                                v.insert(v.end(), line.begin(), line.end());
                                if (self) continue;
                                if (noLag) put(line, size_t(barAt + 4), Long(0));
                                e.insert(e.end(), line.begin(), line.end());
                            }
                            if (partial) v.insert(v.end(), {9, 9, 9, 9, 9});
                            if (v.size() < size_t(size)) e = v;
                            if (!v.empty()) field.Fld_Put_Value(record, rValue(v.data(), 0, Long(v.size())));
                            expected.push_back(e);
                        }
            field.LinkTblFld_Repair_Lines(swapped, false);
            for (UInt r = 1; r <= record; ++r) {
                SCOPED_TRACE(testing::Message() << "record " << r);
                const rValue got = field.Fld_Get_Value(r, false);
                std::vector<unsigned char> bytes;
                if (got.data) bytes.assign(got.bytes(), got.bytes() + got.size);
                EXPECT_EQ(bytes, expected[r - 1]);
            }
        }
    }
}
