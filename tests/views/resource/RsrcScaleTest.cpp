// The value scales of the usage lines: their increments and labels for a height and a maximum,
// their width, their stored form, and what they draw on a light and on a black title part.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/color/cZOVColor.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "graphics/geometry/Geometry.h"
#include "support/ByteImage.h"
#include "support/TextRecorder.h"
#include "views/ViewsTestSupport.h"
#include "views/resource/line/cRsrcHourUsg.h"
#include "views/resource/line/cRsrcPerUsg.h"
#include "views/resource/row/cRsrcData.h"
#include "views/resource/scale/cHourUsgScale.h"
#include "views/resource/scale/cPerUsgScale.h"

namespace {

using ZOV::RetainPointer;

std::string RsrcScaleTest_Utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// The row's usage line of the id with its scale's style sized so that one label is exactly
// height pixels high on the canvas; null when no size gives that.
cRsrcDataScale* RsrcScaleTest_LineWithLabelHeight(cRsrcData& row, Long id, viewstest::Canvas& canvas,
                                                  Int height) {
    // The cast gives null both for an id without a view and for a view that has no scale, so
    // callers assert on the result before using it.
    auto* line = dynamic_cast<cRsrcDataScale*>(row.RsrcData_View(id));
    if (!line || !line->RsrcDataScale_Scale()) return nullptr;
    // Sizes are tried upwards, so the smallest one that gives the height wins. The size stays in
    // the line's own style after the return, and the later tick and draw calls measure with it; a
    // failed search leaves it at 30.
    for (Int size = 4; size <= 30; ++size) {
        line->RsrcDataView_Attr().mScale.mScaleStyle.size = size;
        if (line->RsrcDataScale_Scale()->RDScale_MinInc(canvas.ctx()) == height) return line;
    }
    return nullptr;
}

// Keeps the order of the ticks, lowest value first, so a comparison with a list checks order and
// number as well as text.
std::vector<std::string> RsrcScaleTest_Labels(const std::vector<cRDScale::rTick>& ticks) {
    std::vector<std::string> out;
    for (const auto& t : ticks) out.push_back(RsrcScaleTest_Utf8(cRDScale::RDScale_Label(t.value)));
    return out;
}

}  // namespace

// Each case fixes the height, the maximum and a 12-pixel label, and expects a step that leaves
// each label its room. For 150 percent over 100 pixels, 25 gives 6 steps of 16.7 pixels; for 8
// hours, 1 gives 8 steps of 12.5 pixels.
TEST(RsrcScaleTest, IncrementsAndLabelsForAHeightAndAMaximum) {
    viewstest::Canvas canvas(200, 200);
    cRsrcData row;
    struct Case {
        const char* name;
        Long id;
        Int height;
        double max;
        double increment, count;
        std::vector<std::string> labels;
    } cases[] = {
        {"percent to 150",
         cRsrcData::kPercentUsage,
         100,
         150,
         25,
         6,
         {"0", "25", "50", "75", "100", "125", "150"}},
        {"percent to 100", cRsrcData::kPercentUsage, 100, 100, 25, 4, {"0", "25", "50", "75", "100"}},
        {"percent far above the list", cRsrcData::kPercentUsage, 100, 5000, 5000, 1, {"0", "5000"}},
        {"hours to half an hour",
         cRsrcData::kHourUsage,
         100,
         0.5,
         0.1,
         5,
         {"0", "0.1", "0.2", "0.3", "0.4", "0.5"}},
        {"hours to 40 over 96 pixels",
         cRsrcData::kHourUsage,
         96,
         40,
         6,
         40.0 / 6.0,
         {"0", "6", "12", "18", "24", "30", "36", "42"}},
        {"hours to 8", cRsrcData::kHourUsage, 100, 8, 1, 8, {"0", "1", "2", "3", "4", "5", "6", "7", "8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cRsrcDataScale* line = RsrcScaleTest_LineWithLabelHeight(row, c.id, canvas, 12);
        ASSERT_NE(line, nullptr);
        cRDScale* scale = line->RsrcDataScale_Scale();
        // The order is top, left, bottom, right, so the third number is the height under test.
        const Rect values{0, 0, c.height, 40};
        // Starting from nil keeps an output that the call never wrote from passing as a result.
        double pixels = NilD, increment = NilD, count = NilD;
        scale->RDScale_Calc_Incs(canvas.ctx(), values, c.max, &pixels, &increment, &count);
        EXPECT_DOUBLE_EQ(increment, c.increment);
        // The count may be a fraction: 40 hours in steps of 6 are 6.67 steps, which over 96 pixels
        // lie 14.4 pixels apart.
        EXPECT_DOUBLE_EQ(count, c.count);
        EXPECT_DOUBLE_EQ(pixels, double(c.height) / c.count);
        // When the maximum is no multiple of the increment, the ticks run one step past it. For 40
        // hours the eighth tick is 42, at 96 - 7 x 14.4 = -4.8, cut to -4, which is above the
        // rectangle.
        const auto ticks = scale->RDScale_Ticks(canvas.ctx(), values, c.max, nullptr);
        EXPECT_EQ(RsrcScaleTest_Labels(ticks), c.labels);
        ASSERT_FALSE(ticks.empty());
        // y grows downwards, so the tick for zero lies on the bottom edge.
        EXPECT_EQ(ticks.front().y, c.height);
        // Ticks a step apart, from the bottom of the values rectangle up.
        for (size_t k = 1; k < ticks.size(); ++k)
            EXPECT_EQ(ticks[k].y, Long(double(c.height) - double(k) * pixels)) << k;
    }
}

// The last tick, above the top of the range, may lie at or beyond the edge of the strip: its
// label is drawn whole inside the strip, moved in a little, or left out where that would take it
// out of its own step; no label is cut in half by the strip's edge.
TEST(RsrcScaleTest, LabelsAtTheEndsOfTheScaleShowWholeOrNotAtAll) {
    viewstest::Canvas canvas(100, 100);
    cRsrcData row;
    cRsrcDataScale* line = RsrcScaleTest_LineWithLabelHeight(row, cRsrcData::kHourUsage, canvas, 12);
    ASSERT_NE(line, nullptr);
    cRDScale* scale = line->RsrcDataScale_Scale();
    // The strip of a usage line and its values rectangle, 6 pixels lower at the top.
    const Rect strip{0, 0, 60, 40}, values{6, 0, 59, 40};
    for (double max : {8.0, 7.0, 5.0}) {
        SCOPED_TRACE(testing::Message() << "hours to " << max);
        const auto ticks = scale->RDScale_Ticks(canvas.ctx(), values, max, nullptr);
        // With fewer than two ticks the checks below would have next to nothing to look at.
        ASSERT_GE(ticks.size(), 2u);
        // The recorder is as wide and high as the strip and keeps each drawn text with its
        // position, so the limits can be checked without reading pixels.
        testsupport::TextRecorder dc(40, 60);
        scale->RDScale_Draw(dc, nullptr, strip, values, max);
        std::vector<std::string> drawn;
        for (const auto& l : dc.lines) {
            SCOPED_TRACE(l.text);
            drawn.push_back(l.text);
            // The labels are digits: they stand on their baseline.
            EXPECT_GE(l.top(), float(strip.top) - 0.5f);
            // A baseline exactly on the bottom edge is allowed, since digits have nothing below
            // it.
            EXPECT_LE(l.baseline, float(strip.bottom));
        }
        // Every tick with room for its label around it inside the strip keeps its label.
        for (const auto& t : ticks) {
            // Half of a 12-pixel label is 6 pixels, so 8 leaves 2 to spare. Only ticks from 8 to
            // 52 must keep their label; nearer the edges it may be moved or left out.
            if (t.y < strip.top + 8 || t.y > strip.bottom - 8) continue;
            const std::string label = RsrcScaleTest_Utf8(cRDScale::RDScale_Label(t.value));
            EXPECT_NE(std::find(drawn.begin(), drawn.end(), label), drawn.end()) << label << " at " << t.y;
        }
    }
}

TEST(RsrcScaleTest, NoIncrementFitsAnEmptyRectangleOrAZeroMaximumAndTheBaseScaleHasNone) {
    viewstest::Canvas canvas(100, 100);
    cRsrcData row;
    cRsrcDataScale* line = RsrcScaleTest_LineWithLabelHeight(row, cRsrcData::kPercentUsage, canvas, 12);
    ASSERT_NE(line, nullptr);
    cRDScale* scale = line->RsrcDataScale_Scale();
    // Top and bottom are both 50, so the height is zero although the width is not.
    EXPECT_TRUE(scale->RDScale_Ticks(canvas.ctx(), Rect{50, 0, 50, 40}, 150, nullptr).empty());
    EXPECT_TRUE(scale->RDScale_Ticks(canvas.ctx(), Rect{0, 0, 100, 40}, 0, nullptr).empty());
    cRDScale plain(line);
    // The sevens are markers: the base class must leave all three outputs as they were, not set
    // them to zero.
    double pixels = 7, increment = 7, count = 7;
    plain.RDScale_Calc_Incs(canvas.ctx(), Rect{0, 0, 100, 40}, 150, &pixels, &increment, &count);
    EXPECT_EQ(pixels, 7);
    EXPECT_EQ(increment, 7);
    EXPECT_EQ(count, 7);
    EXPECT_TRUE(plain.RDScale_Ticks(canvas.ctx(), Rect{0, 0, 100, 40}, 150, nullptr).empty());
}

// The line is fetched directly here, because the search for a label height calls RDScale_MinInc,
// which already changes the alignments this test wants to see beforehand.
TEST(RsrcScaleTest, TheLabelHeightFixesTheStylesAlignmentsAndTheWidthFitsThreeDigits) {
    viewstest::Canvas canvas(100, 100);
    cRsrcData row;
    auto* line = dynamic_cast<cRsrcDataScale*>(row.RsrcData_View(cRsrcData::kHourUsage));
    ASSERT_NE(line, nullptr);
    rTInfo& style = line->RsrcDataView_Attr().mScale.mScaleStyle;
    EXPECT_EQ(style.vAlign, 127);
    // This call does the work: besides returning the height it writes the alignments and line
    // spacing into the line's style, so the checks before and after it must keep their places.
    EXPECT_GT(line->RsrcDataScale_Scale()->RDScale_MinInc(canvas.ctx()), 0);
    EXPECT_EQ(style.vAlign, 2);
    EXPECT_EQ(style.hAlign, 1);
    EXPECT_EQ(style.lineSpacing, 0);
    // The expected width has to be measured in the scale's own font. It is three zeros plus 8
    // pixels, cut to a whole number: 20.6 would give 28.
    canvas.ctx().setFontInfo(style);
    const cStr digits("000");
    EXPECT_EQ(line->RsrcDataScale_Scale()->RDScale_Width(canvas.ctx()),
              Int(canvas.ctx().stringLineWidth(digits, 0, 3) + 8.0f));
}

TEST(RsrcScaleTest, EachLineMakesItsKindOfScaleAndTheScalesStoreTheirVersions) {
    cRsrcData row;
    auto* percent = dynamic_cast<cRsrcDataScale*>(row.RsrcData_View(cRsrcData::kPercentUsage));
    auto* hours = dynamic_cast<cRsrcDataScale*>(row.RsrcData_View(cRsrcData::kHourUsage));
    ASSERT_NE(percent, nullptr);
    ASSERT_NE(hours, nullptr);
    ASSERT_NE(dynamic_cast<cPerUsgScale*>(percent->RsrcDataScale_Scale()), nullptr);
    ASSERT_NE(dynamic_cast<cHourUsgScale*>(hours->RsrcDataScale_Scale()), nullptr);
    // The scale points back to the line that made it.
    EXPECT_EQ(percent->RsrcDataScale_Scale()->RDScale_DataView(), percent);

    for (cRDScale* scale :
         {static_cast<cRDScale*>(percent->RsrcDataScale_Scale()), hours->RsrcDataScale_Scale()}) {
        SCOPED_TRACE(scale->ObjectType());
        auto out = RetainPointer<cRWBf>::Adopt(NewMemStream());
        ASSERT_EQ(scale->Obj_ApndTo_RWBf(out.get()), 0);
        // The whole record is the object's header followed by two 16-bit ones.
        EXPECT_EQ(Written(out.get()), ImageBytes(false).header(scale->ObjectType()).i16(1).i16(1).bytes());
        // Read back from the other byte order.
        for (bool big : {false, true}) {
            const auto image = ImageBytes(big)
                                   .version(big ? MachineType_Mac : MachineType_PC)
                                   .header(scale->ObjectType())
                                   .i16(1)
                                   .i16(1);
            auto in = RetainPointer<cRWBf>::Adopt(StreamOver(image.bytes()));
            // The empty object must be of the kind named in the record, and each kind is built on
            // its own line.
            cRDScale* fresh = scale->ObjectType() == cPerUsgScale::kObjectType
                                  ? static_cast<cRDScale*>(new cPerUsgScale(percent))
                                  : static_cast<cRDScale*>(new cHourUsgScale(hours));
            auto read = RetainPointer<cObj>::Adopt(in->RWBf_Get_Obj(fresh));
            ASSERT_NE(read.get(), nullptr) << big;
            EXPECT_EQ(in->RWBf_Last_Err(), 0);
            auto again = RetainPointer<cRWBf>::Adopt(NewMemStream());
            ASSERT_EQ(read->Obj_ApndTo_RWBf(again.get()), 0);
            // Writing the object again must give the same bytes whichever byte order it was read
            // from.
            EXPECT_EQ(Written(again.get()), Written(out.get()));
        }
    }
}

TEST(RsrcScaleTest, AUsageLineWhoseScaleRecordIsCutShortReportsTheErrorAndShowsNoStrip) {
    cRsrcData row;
    auto* line = dynamic_cast<cRsrcDataScale*>(row.RsrcData_View(cRsrcData::kPercentUsage));
    ASSERT_NE(line, nullptr);
    auto out = RetainPointer<cRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(line->Obj_ApndTo_RWBf(out.get()), 0);
    std::vector<char> bytes = Written(out.get());
    // The record ends in two 16-bit numbers, so losing 3 bytes leaves one byte of the first, and
    // the read fails inside the scale.
    bytes.resize(bytes.size() - 3);  // into the scale's record
    const auto image = ImageBytes(false).version(MachineType_PC).raw(bytes);
    auto in = RetainPointer<cRWBf>::Adopt(StreamOver(image.bytes()));
    cRsrcPerUsg fresh(&row);
    fresh.initializeDataViewAfterConstruction();
    Long zero = 0;
    Int tag = 0;
    // The header, a long and an int, is taken off by hand because the line is read into an
    // existing object and not through RWBf_Get_Obj.
    ASSERT_EQ(in->RWBf_Get_Long(zero), 0);
    ASSERT_EQ(in->RWBf_Get_Int(tag), 0);
    EXPECT_NE(fresh.Obj_GetFrom_RWBf(in.get()), 0);
    EXPECT_EQ(fresh.RsrcDataScale_Scale(), nullptr);
    // Opened up, so that the zero width below comes from the absent scale and not from a compacted
    // line.
    fresh.RsrcDataView_Attr().mCompacted = false;
    EXPECT_EQ(fresh.RsrcDataView_MultiPurpose_Width(nullptr), 0);
}

TEST(RsrcScaleTest, OnABlackTitleBackgroundTheTicksAndLabelsAreWhite) {
    cRsrcData row;
    auto* line = dynamic_cast<cRsrcDataScale*>(row.RsrcData_View(cRsrcData::kPercentUsage));
    ASSERT_NE(line, nullptr);
    rRsrcDataViewAttr& attr = line->RsrcDataView_Attr();
    const Rect values{10, 0, 110, 40};
    const auto draw = [&](Int option, const cZOVColor& ground, const char* name) {
        attr.mBackgroundOption = option;
        attr.mBackgroundColor = ground;
        viewstest::Canvas c(40, 120);
        // The canvas gets the same ground as the attribute, so contrast alone decides what can be
        // seen.
        c.ctx().setLegacyColor(ground, 1.0f);
        c.ctx().fillRectangle(ZOV::Rectangle(0, 0, 40, 120));
        line->RsrcDataScale_Scale()->RDScale_Draw(c.ctx(), nullptr, Rect{0, 0, 120, 40}, values, 150);
        c.take();
        c.save(name);
        long light = 0, dark = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 40; ++x) {
                const viewstest::RGB p = c.at(x, y);
                // Grey edge pixels between 90 and 160 count as neither light nor dark.
                if (p.r > 160 && p.g > 160 && p.b > 160) ++light;
                if (p.r < 90 && p.g < 90 && p.b < 90) ++dark;
            }
        return std::pair<long, long>(light, dark);
    };
    const auto onBlack = draw(2, cZOVColor::black, "usage-scale-on-black");
    // The ground adds no light pixels of its own, so these come from ticks and labels.
    EXPECT_GT(onBlack.first, 20);
    // Black applied only to the timeline part keeps the labels black: on a black canvas they vanish.
    const auto notApplied = draw(3, cZOVColor::black, "usage-scale-black-not-applied");
    EXPECT_EQ(notApplied.first, 0);
    const auto onWhite = draw(1, cZOVColor::white, "usage-scale-on-white");
    // Here the dark pixels are the drawn ones, as the ground is white.
    EXPECT_GT(onWhite.second, 20);
}
