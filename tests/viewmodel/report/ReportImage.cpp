#include "viewmodel/report/ReportImage.h"

#include "viewmodel/fonts/cFontMap.h"

ImageBytes ReportImage(const ReportImageLayout& layout) {
    ImageBytes i(layout.big);
    const auto colour = [&i](int r, int g, int b) { i.i16(0).i16(r).i16(g).i16(b).u8(0); };
    const auto tinfo = [&](int size) {
        i.i16(0).i16(size).u8(0).u8(0).i16(-1).i16(0);
        colour(0, 0, 0);
    };
    const auto idTable = [&i](const std::vector<int>& ids) {
        i.header(10).i32(Long(ids.size())).i16(2).i32(Long(ids.size() * 2));
        for (int id : ids) i.i16(id);
    };
    i.version(layout.big ? MachineType_Mac : MachineType_Native);
    i.header(layout.tag).i16(1);
    StoredStr(i, u"Old");
    i.i16(3).i16(4);
    i.i16(layout.version);
    i.i16(1).i16(2).i16(3).i16(4).i16(5).i16(6).i16(7).i16(8);  // two rectangles
    i.i16(21).i16(22).i16(23).i16(24);
    i.i32(0);  // no print settings
    for (int k : layout.kinds) i.i16(k);
    for (int k = 0; k < 3; ++k) {
        i.i16(k).i16(1).i16(50).i16(100).i16(60).i16(110);  // kind, alignment, left, top, right, bottom
        i.u8(0).i16(250).i16(10).i16(11).i16(12).i16(13);   // frame shown, width, gaps
        i.i16(2).i16(6).u8(0).u8(1);                        // blank lines, fill, frame shown again
        i.u8(1).u8(0).u8(1).u8(0).u8(1);                    // repeats, bottom headings again
        i.i16(0x1000 + k).i16(9);
    }
    i.i16(1);
    colour(7, 8, 9);
    i.i16(2);
    i.u8(1).u8(0).u8(1).u8(0);
    if (layout.version <= 6) {
        // One date line in the older order, then the Bool that is dropped.
        i.i16(300).i32(9000).i16(30).i16(2).i16(4);
        colour(1, 2, 3);
        i.u8(1).u8(0);
    } else {
        for (int n = 0; n < 13; ++n) {
            i.u8(n % 2);
            colour(n, 0, 0);
            i.i16(1).i16(1 + n % 3).i16(n * 10).i32(9000 + n).i16(n == 0 ? 60 : NilI);
            if (layout.version == 7) i.u8(0xEE);
        }
        i.u8(0);  // date lines not shown
    }
    i.i16(0).i32(15000).i16(0).i32(15100).i16(0).i32(14990);
    i.i32(NilL);
    i.i16(2).i16(1).i16(0).i16(3).i16(1).i16(2).i16(5);  // position … week start day
    if (layout.version >= 7) i.u8(layout.useAppStartDay ? 1 : 0);
    for (int u = 0; u < 7; ++u) i.i16(1).i16(layout.gridUnit);
    i.i16(10);
    for (int u = 0; u < 7; ++u) i.i16(2);
    i.i16(2).i16(10).u8(1).u8(0);
    for (int t = 0; t < 2; ++t) i.header(10).i32(0).i16(4).i32(0);  // empty scale tables
    for (int u = 0; u < 7; ++u) i.i16(20 + u);
    i.i16(2).i16(6).i16(5).i16(0).i16(540).i16(1020).i16(8).i16(0).i16(145);
    colour(199, 199, 199);
    for (int u = 1; u <= 6; ++u) i.u8(0).u8(u == 2 ? 1 : 0);
    i.i32(54);
    i.u8(1).u8(1).u8(0).u8(1);
    i.i16(30).i16(20).i16(500);
    idTable(layout.lines);
    i.i32(layout.masterHeight);
    if (layout.masterHeight != NilL) idTable(layout.master);
    // Column table: one column showing the field, or none.
    i.i16(2).i32(layout.columnField ? 1 : 0);
    if (layout.columnField) {
        i.i16(1).i16(layout.columnField).i16(0);
        i.i16(0x0102).i16(0x0304).zeros(6);  // display format: two words
        i.i32(0).u8(1).i16(80);
        tinfo(9);
        tinfo(10);
        i.u8(0).i16(0).u8(0).i32(0);
    }
    idTable(layout.columnField ? std::vector<int>{1} : std::vector<int>{});
    i.i16(10).u8(1).u8(1);
    i.i32(0).i32(0);  // no summaries
    i.i16(NilI);
    i.i32(0);  // no header/footer
    i.header(cFontMap::kObjectType).i32(1);
    StoredStr(i, u"Helvetica");
    i.i16(0).i32(layout.fontCount);
    if (layout.version >= 8) {
        colour(65535, 65535, 65535);
        i.i32(0);
        colour(237, 243, 254);
        i.i32(0).i16(2);
        i.i32(40).u8(1).i32(12).u8(0).u8(1);  // graph: height 40 (below one band), shown
        i.u8(0).i32(15001).i16(30).i32(15002).i16(45).u8(1);
    }
    return i;
}
