/*
 * Draws the heading lines of a schedule into bitmaps and compares the painted pixels with the
 * cells that the column loop reports for the same area. The fixture sets up a report starting on
 * Monday 4 March 2024, and Use switches its unit and column width. A drawing is read back with
 * Bitmap::take before its pixels can be asked about. Tests that care about the text of a label,
 * not its place, step the drawing iterator directly through Labels.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "graphics/image/cQuartzImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "viewmodel/ViewModelTestSupport.h"
#include "viewmodel/scale/ScaleLineItr.h"
#include "viewmodel/scale/cScale.h"

namespace {

using ZOV::BitmapQuartzDrawingContext;
using ZOV::RetainPointer;

// Takes year, month, day and passes them on as month, day, year, the order the conversion wants.
Long ScaleDrawDay(Int y, Int m, Int d) { return cDateTime::DateTime_DayNum_From_Date(m, d, y); }

std::string ScaleDrawUtf8(const cStr& s) {
    std::string out;
    s.Str_Get(out);
    return out;
}

// A bitmap over (0, 0, width, height), and what was drawn in it read back once.
class Bitmap {
public:
    Bitmap(int width, int height)
        : mWidth(width), mHeight(height),
          mContext(ZOV::Rectangle(0, 0, float(width), float(height)), nullptr) {
        mContext.beginDrawing();
    }
    BitmapQuartzDrawingContext& dc() { return mContext; }

    // Reads the pixels drawn so far.
    void take() {
        // Drawing done after this call is not seen by painted or paintedIn until take is called
        // again.
        auto image = RetainPointer<ZOV::cImage>::Adopt(mContext.copyDrawnImage());
        auto* bitmap = static_cast<ZOV::cQuartzImage*>(image.get());
        mAlpha.assign(size_t(mWidth * mHeight), 0);
        for (int y = 0; y < mHeight; ++y)
            for (int x = 0; x < mWidth; ++x) {
                unsigned char p[4];
                bitmap->pixelAt(x, y, p);
                // The fourth byte is the alpha. Nothing else is kept, so a pixel counts as painted
                // whatever its colour, even at the faint edge of a letter.
                mAlpha[size_t(y * mWidth + x)] = p[3];
            }
    }
    bool painted(int x, int y) const { return mAlpha[size_t(y * mWidth + x)] > 0; }
    // Right and bottom are exclusive, and the range is cut to the bitmap first. A range that lies
    // wholly outside, or is turned around, counts 0.
    long paintedIn(int left, int top, int right, int bottom) const {
        long n = 0;
        for (int y = std::max(top, 0); y < std::min(bottom, mHeight); ++y)
            for (int x = std::max(left, 0); x < std::min(right, mWidth); ++x) n += painted(x, y);
        return n;
    }
    long paintedTotal() const { return paintedIn(0, 0, mWidth, mHeight); }

    // For a person to look at: saved as <name>.png into the folder VANTREL_KEEP_DRAWINGS names,
    // never into the folder the tests run in.
    void save(const std::string& name) {
        const char* folder = std::getenv("VANTREL_KEEP_DRAWINGS");
        if (!folder || !*folder) return;
        std::filesystem::create_directories(folder);
        // Takes its own copy of the drawing, so save works before or after take.
        auto image = RetainPointer<ZOV::cImage>::Adopt(mContext.copyDrawnImage());
        char* png = image ? image->writeToDataObject() : nullptr;
        if (png) {
            std::ofstream out(std::filesystem::path(folder) / (name + ".png"), std::ios::binary);
            // The image data is binary and may hold zero bytes, so its length comes from the
            // handle and not from a string length.
            out.write(png, HDL_SIZE(png));
        }
        DISP_HDL(png);
    }

    const int mWidth, mHeight;

private:
    BitmapQuartzDrawingContext mContext;
    std::vector<unsigned char> mAlpha;
};

class ScaleDrawing : public testing::Test {
protected:
    void SetUp() override {
        mDoc = NewScheduleDocument();
        mReport.Rpt_Set_DB(nullptr, mDoc.get());
        mReport.SRpt_Build_Scales();
        for (Int u = 1; u <= 6; ++u) mReport.SetSchedColWth(u, 24);
        // The week start is set before Use, because the SRpt_VDate at the end of Use lays out the
        // weeks with it.
        mReport.SetWeekStart(1, 2);  // weeks begin on Mondays
        Use(2, 24);
    }
    // Unit, width and period are all set before SRpt_VDate, which brings the report up to date
    // with them. Tests read the heading height after this call, since it depends on the unit.
    void Use(Int unit, Int width) {
        mReport.SetUnit(unit);
        mReport.SetSchedColWth(unit, width);
        // Monday 4 March 2024.
        mReport.SetPeriod(rMoment(ScaleDrawDay(2024, 3, 4), 0), cDateTime::NilMoment, 200);
        mReport.SRpt_VDate();
    }

    struct Cells {
        std::vector<Rect> cells;
        Rect clip{};
    };
    // Called back once per cell. The loop passes its data as a char pointer, which here is the
    // vector TopCells filled in for it.
    static void Collect(cScale*, Int line, Rect cell, Rect clip, char* data) {
        auto& all = *reinterpret_cast<std::vector<Cells>*>(data);
        // Lines count from 1 and may arrive in any order, so the list grows to the highest line
        // seen. A line without cells below that stays in the list, empty.
        if (all.size() < size_t(line)) all.resize(size_t(line));
        all[size_t(line - 1)].cells.push_back(cell);
        all[size_t(line - 1)].clip = clip;
    }
    std::vector<Cells> TopCells(const Rect& area, Long first, Int dx) {
        std::vector<Cells> all;
        mReport.SRpt_Loop_TopScale_Columns(Collect, area, first, dx, 0, reinterpret_cast<char*>(&all));
        return all;
    }

    // Draws one line of the current top scale alone, as the heading walk would.
    void DrawLine(Bitmap& bitmap, const Rect& area, Long line, Long first, Int dx) {
        Rect band = mReport.SRpt_TopScale_Line_Rect(area, 0, line);
        const Rect clip = band;
        // Only the left edge of the band moves by the scroll offset; the clip stays at the visible
        // area. With an offset of 10 the first cell starts at -10 and its hidden part is cut off.
        band.left = Int(area.left - dx);
        mReport.SRpt_Draw_ScaleLine(bitmap.dc(), mReport.SRpt_Cur_Top_Scale(), Int(line), band, clip, first,
                                    false, &mEditor);
    }

    // Every painted pixel of the drawing of a line lies inside the line's band and inside one
    // of its cells, off the border pixels the cells share.
    void ExpectLabelsInsideCells(const Bitmap& b, const Rect& band, const std::vector<Rect>& cells) {
        // Stray pixels are counted and checked once at the end, so a bad drawing gives two numbers
        // and not a failure for each pixel.
        long outside = 0, inBorders = 0;
        for (int y = 0; y < b.mHeight; ++y)
            for (int x = 0; x < b.mWidth; ++x) {
                if (!b.painted(x, y)) continue;
                if (y < band.top || y >= band.bottom) {
                    ++outside;
                    // A pixel outside the band is not tested against the cells as well, so it is
                    // counted once.
                    continue;
                }
                bool inCell = false;
                // A cell from 0 to 25 accepts pixels 1 to 23. Pixel 24 is the border it shares
                // with the next cell, which starts at 24.
                for (const Rect& c : cells)
                    if (x > c.left && x < c.right - 1) inCell = true;
                if (!inCell) ++inBorders;
            }
        EXPECT_EQ(outside, 0);
        EXPECT_EQ(inBorders, 0);
    }

    ZOV::RetainPointer<cVPlnDB> mDoc;
    cTestSRpt mReport;
    cRecordingSRE mEditor;
};

TEST_F(ScaleDrawing, EveryLineOfTheDayScaleLabelsItsCells) {
    const Rect area{0, 0, Int(mReport.SRpt_HthTopHdgs()), 1600};
    ASSERT_EQ(area.bottom, 64);
    const auto lines = TopCells(area, 1, 0);
    ASSERT_EQ(lines.size(), 4u);
    // ScaleDrawDay cells follow the columns; weeks start on Mondays here and months are whole.
    ASSERT_GE(lines[0].cells.size(), 66u);
    EXPECT_EQ(lines[0].cells[0].left, 0);
    EXPECT_EQ(lines[0].cells[0].right, 25);
    EXPECT_EQ(lines[0].cells[1].left, 24);
    // The period starts on a Monday, so the first week is whole and the second starts after 7
    // columns, at 168.
    EXPECT_EQ(lines[3].cells[1].left, 7 * 24);
    EXPECT_EQ(lines[2].cells[0].right, 28 * 24 + 1);  // 4 to 31 March
    for (Long line = 1; line <= 4; ++line) {
        SCOPED_TRACE(line);
        Bitmap b(1600, 64);
        DrawLine(b, area, line, 1, 0);
        b.take();
        const Rect band = mReport.SRpt_TopScale_Line_Rect(area, 0, line);
        ExpectLabelsInsideCells(b, band, lines[size_t(line - 1)].cells);
        // Every whole cell of the days and weekdays has its label.
        if (line <= 2) {
            for (const Rect& c : lines[size_t(line - 1)].cells) {
                // The last day cell runs from 1584 to 1609, past the bitmap. Its label may be cut
                // away entirely, so it is not required to show.
                if (c.right <= 1600) {
                    EXPECT_GT(b.paintedIn(c.left, band.top, c.right, band.bottom), 0) << c.left;
                }
            }
        }
        if (line >= 3) {
            // March ends at pixel 673, so paint within the first 600 must come from its own label
            // and not from the one for April.
            EXPECT_GT(b.paintedIn(0, band.top, 600, band.bottom), 0);
        }
    }
    Bitmap all(1600, 64);
    mReport.SRpt_Draw_TopScale(all.dc(), area, 1, 0, 0, &mEditor);
    all.save("day-scale");
    all.take();
    EXPECT_GT(all.paintedTotal(), 0);
}

TEST_F(ScaleDrawing, ScrolledHeadingsAndOtherUnits) {
    // The second case starts at column 5, scrolled by 10 pixels, and the fourth at column 3. The
    // others start at the first column, unscrolled.
    struct Case {
        Int unit, width;
        Long first;
        Int dx;
    } cases[] = {{1, 30, 1, 0}, {2, 24, 5, 10}, {3, 40, 1, 0}, {4, 60, 3, 0}, {5, 80, 1, 0}, {6, 90, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        Use(c.unit, c.width);
        const Rect area{0, 0, Int(mReport.SRpt_HthTopHdgs()), 1600};
        const auto lines = TopCells(area, c.first, c.dx);
        // TopCells grows its list to the highest line it meets, so equal counts mean that the last
        // line got cells too.
        ASSERT_EQ(Long(lines.size()), mReport.SRpt_Cur_Top_Scale()->Scale_NumLines());
        EXPECT_EQ(lines[0].cells[0].left, -c.dx);
        for (Long line = 1; line <= Long(lines.size()); ++line) {
            SCOPED_TRACE(line);
            Bitmap b(1600, area.bottom);
            DrawLine(b, area, line, c.first, c.dx);
            b.take();
            ExpectLabelsInsideCells(b, mReport.SRpt_TopScale_Line_Rect(area, 0, line),
                                    lines[size_t(line - 1)].cells);
            EXPECT_GT(b.paintedTotal(), 0);
        }
        Bitmap all(1600, area.bottom);
        mReport.SRpt_Draw_TopScale(all.dc(), area, c.first, c.dx, 0, &mEditor);
        all.save("top-scale-unit-" + std::to_string(c.unit));
    }
}

TEST_F(ScaleDrawing, ABandOnePixelHighDrawsNothing) {
    mReport.SRpt_Set_Top_ScaleLineHth(2, 0, false);
    const Rect area{0, 0, Int(mReport.SRpt_HthTopHdgs()), 800};
    const Rect band = mReport.SRpt_TopScale_Line_Rect(area, 0, 2);
    ASSERT_EQ(band.bottom - band.top, 1);
    Bitmap b(800, area.bottom);
    DrawLine(b, area, 2, 1, 0);
    b.take();
    EXPECT_EQ(b.paintedTotal(), 0);
    // Through the heading walk the other lines still draw, and nothing stands in the band's row
    // but what the neighbouring bands draw on their own rows.
    Bitmap all(800, area.bottom);
    mReport.SRpt_Draw_TopScale(all.dc(), area, 1, 0, 0, &mEditor);
    all.take();
    EXPECT_GT(all.paintedTotal(), 0);
    EXPECT_EQ(all.paintedIn(0, band.top, 800, band.bottom), 0);
}

TEST_F(ScaleDrawing, NarrowCellsClipTheMasterLineAndDropOtherLabels) {
    Use(2, 9);
    const Rect area{0, 0, Int(mReport.SRpt_HthTopHdgs()), 900};
    const auto lines = TopCells(area, 1, 0);
    // ScaleDrawDay numbers do not fit 9 pixels: they are clipped to each cell, one pixel in.
    Bitmap days(900, area.bottom);
    DrawLine(days, area, 1, 1, 0);
    days.take();
    const Rect band = mReport.SRpt_TopScale_Line_Rect(area, 0, 1);
    long outside = 0;
    for (int y = 0; y < area.bottom; ++y)
        for (int x = 0; x < 900; ++x) {
            if (!days.painted(x, y)) continue;
            bool in = false;
            // With columns of 9 the first cell runs from 0 to 10, leaving pixels 1 to 8 for its
            // number. The top and bottom rows of the band are kept free in the same way.
            for (const Rect& c : lines[0].cells)
                if (x >= c.left + 1 && x < c.right - 1 && y >= band.top + 1 && y < band.bottom - 1) in = true;
            if (!in) ++outside;
        }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(days.paintedTotal(), 0);
    // At one pixel a column the month names no longer fit their cells and are left out.
    Use(2, 1);
    const Rect thin{0, 0, Int(mReport.SRpt_HthTopHdgs()), 900};
    Bitmap months(900, thin.bottom);
    DrawLine(months, thin, 3, 1, 0);
    months.take();
    EXPECT_EQ(months.paintedTotal(), 0);
}

// The labels the drawing walk gives its cells, in order.
std::vector<std::string> Labels(cSRpt& report, ZOV::DrawingContext& dc, Long line, Long first, Int width) {
    // The band is 17 high, a line of 16 and its shared border row. Its width decides how many
    // cells, and so how many labels, come back.
    const Rect band{0, 0, 17, Int(width)};
    c_SRptDrawSLineItr itr(dc, &report, report.SRpt_Cur_Top_Scale(), Int(line), band, band, first, false);
    std::vector<std::string> labels;
    // Iterator_Init must come first, and a false result means there is nothing to walk.
    if (!itr.Iterator_Init()) return labels;
    while (itr.Iterator_Next()) {
        // The label is read after Iterator_Next has chosen the cell and before Iterator_Do draws
        // it.
        labels.push_back(ScaleDrawUtf8(itr.label()));
        itr.Iterator_Do();
        if (!itr.Iterator_Continue()) break;
    }
    return labels;
}

TEST_F(ScaleDrawing, GenericLinesNumberTheirCells) {
    rScaleLine& days = *mReport.SRpt_Cur_Top_Scale()->Scale_LinePtr(1);
    days.mGeneric = 1;
    days.mDisp = cSRpt::SRpt_Dflt_ScaleDisp(2, true);
    Bitmap b(7 * 24, 17);
    EXPECT_EQ(Labels(mReport, b.dc(), 1, 1, 7 * 24),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
    // Counting belongs to the timeline and not to the visible part: a view starting at column 5
    // begins with 5.
    EXPECT_EQ(Labels(mReport, b.dc(), 1, 5, 3 * 24), (std::vector<std::string>{"5", "6", "7"}));
    days.mDisp.generic.end = 4;
    // The end value 4 is itself shown, then the count goes on from 10. It is past the end by then,
    // so it runs on to 11 and 12.
    days.mDisp.generic.restart = 10;
    EXPECT_EQ(Labels(mReport, b.dc(), 1, 1, 7 * 24),
              (std::vector<std::string>{"1", "2", "3", "4", "10", "11", "12"}));
    // Restarting at 1 brings the count back below the end, so it repeats 1 to 4.
    days.mDisp.generic.restart = 1;
    EXPECT_EQ(Labels(mReport, b.dc(), 1, 1, 6 * 24),
              (std::vector<std::string>{"1", "2", "3", "4", "1", "2"}));
    // A generic week line counts weeks from the first week of the timeline.
    rScaleLine& weeks = *mReport.SRpt_Cur_Top_Scale()->Scale_LinePtr(4);
    weeks.mGeneric = 1;
    weeks.mDisp = cSRpt::SRpt_Dflt_ScaleDisp(3, true);
    // The 4 bytes are the letter and its terminator, two bytes each.
    std::memcpy(weeks.mDisp.generic.prefix, u"W", 4);
    // Column 8 is Monday 11 March, the start of the second week, and 14 days cover two weeks.
    EXPECT_EQ(Labels(mReport, b.dc(), 4, 8, 14 * 24), (std::vector<std::string>{"W2", "W3"}));
}

TEST_F(ScaleDrawing, WeekLabelsByDayOrNumber) {
    Use(3, 40);
    mReport.SetWeekStart(1, 2);
    mReport.SRpt_VDate();
    rScaleLine& weeks = *mReport.SRpt_Cur_Top_Scale()->Scale_LinePtr(1);
    // The weekday and year forms are 0 and drop out. With the slash after the month, the first
    // Monday reads 3/4.
    cDateTime::DateTime_Set_DateStl(&weeks.mDisp.date, cDateTime::mOrder, 0, 1, 1, 0, cStr(""), cStr("/"),
                                    cStr(""));
    Bitmap b(200, 17);
    EXPECT_EQ(Labels(mReport, b.dc(), 1, 1, 120), (std::vector<std::string>{"3/4", "3/11", "3/18"}));
    // Week mode 2 labels a week by its last day.
    mReport.SetWeekStart(2, 1);
    mReport.SRpt_VDate();
    EXPECT_EQ(Labels(mReport, b.dc(), 1, 1, 80), (std::vector<std::string>{"3/10", "3/17"}));
}

}  // namespace
