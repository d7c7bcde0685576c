// The bar style editor's model against the stored style record: every built-in style survives
// model → record → model, each part's look lands in its own bytes, the one-byte offsets and the
// milestone's label anchors are kept as the record can hold them, and the sample is laid out at
// the scale and places the preview shows it at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "dialogs/format/cFormatBarStyles.h"
#include "dialogs/format/cGraphBar.h"
#include "dialogs/format/cPointSetup.h"
#include "document/styles/rBarStyle.h"
#include "package/builtin/BuiltInContent.h"
#include "ui/pane/cRect.h"
#include "views/schedule/graphics/GraphRecords.h"

using CT = cGraphBar::ComponentType;
using CP = cGraphBar::ComponentPart;

namespace {

// Built-in style n as the document builder makes it, with made-up point ids.
struct BuiltIn {
    explicit BuiltIn(Int n) {
        rBuiltInPointIds points;
        for (Int i = 1; i <= 14; ++i) points.id[i] = UInt(i);
        Int ids[6] = {};
        VPlnDB_Build_App_BarStyle(&record.style, n, ids, points, cells);
    }
    rGraphBar record;
    rBarDataCell cells[kBuiltInStyleCells];
};

std::string Block(const rBarStyle& s) {
    char block[kBarStyleBlockSize];
    rBarStyle_To_Block(s, block);
    return std::string(block, kBarStyleBlockSize);
}

std::string Cells(const rBarStyle& s) {
    return s.dataDisp ? std::string(s.dataDisp, size_t(s.numDataDisp) * kDataDispLineSize) : std::string();
}

// The cells of a style as a sorted list of their bytes.
std::vector<std::string> SortedCells(const rBarStyle& s) {
    const std::string all = Cells(s);
    std::vector<std::string> out;
    for (size_t at = 0; at + kDataDispLineSize <= all.size(); at += kDataDispLineSize)
        out.push_back(all.substr(at, kDataDispLineSize));
    std::sort(out.begin(), out.end());
    return out;
}

// The label cells of a record.
std::vector<rBarDataCell> CellsOf(const cGraphBarRecord& record) {
    std::vector<rBarDataCell> out(record.cells.size() / sizeof(rBarDataCell));
    if (!out.empty()) std::memcpy(out.data(), record.cells.data(), out.size() * sizeof(rBarDataCell));
    return out;
}

cBarLabel Label(Long field, Long v = 0, Long h = 0) {
    cBarLabel label;
    label.mFileID = 2;
    label.mFieldID = field;
    label.mVerticalOffset = v;
    label.mHorizontalOffset = h;
    return label;
}

}  // namespace

// A built-in style read and written back keeps its header, its scheduled component, the revised
// and actual components in the forms it shows them in (of an in-bar actual component only the
// progress fill) and its labels, though not in their order; reading that record again changes
// nothing further.
TEST(BarStyleModel, EveryBuiltInStyleSurvivesTheRoundTrip) {
    constexpr size_t kHeader = 24, kParts = 24, kPart = size_t(kComponentPartBlockSize);
    for (Int n = 1; n <= 14; ++n) {
        SCOPED_TRACE(testing::Message() << "built-in style " << n);
        BuiltIn in(n);
        const rBarStyle& original = in.record.style;
        cGraphBar model;
        model = in.record;
        const cGraphBarRecord once = model.GetRecord();
        const std::string a = Block(original), b = Block(once.bar.style);
        EXPECT_EQ(a.substr(0, kHeader), b.substr(0, kHeader));
        EXPECT_EQ(a.substr(kParts, kPart), b.substr(kParts, kPart));
        if (!model.mRevised.mShowAsLeaders) {
            EXPECT_EQ(a.substr(kParts + kPart, kPart), b.substr(kParts + kPart, kPart));
        }
        if (!model.mActual.mShowInScheduledBar) {
            EXPECT_EQ(a.substr(kParts + 2 * kPart, kPart), b.substr(kParts + 2 * kPart, kPart));
        } else {
            const rBar from = Bar_From_Block(original.parts[2].bodyAppearance);
            const rBar to = Bar_From_Block(once.bar.style.parts[2].bodyAppearance);
            EXPECT_EQ(from.fillColor, to.fillColor);
            EXPECT_EQ(from.fillPattern, to.fillPattern);
        }
        EXPECT_EQ(SortedCells(original), SortedCells(once.bar.style));
        cGraphBar again;
        again = once.bar;
        const cGraphBarRecord twice = again.GetRecord();
        EXPECT_EQ(Block(once.bar.style), Block(twice.bar.style));
        EXPECT_EQ(Cells(once.bar.style), Cells(twice.bar.style));
    }
}

// Each part's fill and border go to the appearance block of its component and place; the
// revised leader parts take the bar and end-point blocks of the revised component.
TEST(BarStyleModel, EachPartsLookIsWrittenToItsOwnBlock) {
    enum Block { kStart, kBody, kEnd };
    struct Case {
        CT type;
        CP part;
        bool leaders, milestone;
        int component;
        Block block;
    } cases[] = {
        {cGraphBar::kScheduled, cGraphBar::kStartPoint, false, false, 0, kStart},
        {cGraphBar::kScheduled, cGraphBar::kBar, false, false, 0, kBody},
        {cGraphBar::kScheduled, cGraphBar::kEndPoint, false, false, 0, kEnd},
        {cGraphBar::kRevised, cGraphBar::kStartPoint, false, false, 1, kStart},
        {cGraphBar::kRevised, cGraphBar::kBar, false, false, 1, kBody},
        {cGraphBar::kRevised, cGraphBar::kEndPoint, false, false, 1, kEnd},
        {cGraphBar::kActual, cGraphBar::kStartPoint, false, false, 2, kStart},
        {cGraphBar::kActual, cGraphBar::kBar, false, false, 2, kBody},
        {cGraphBar::kActual, cGraphBar::kEndPoint, false, false, 2, kEnd},
        {cGraphBar::kRevised, cGraphBar::kLeaderLine, true, false, 1, kBody},
        {cGraphBar::kRevised, cGraphBar::kLeaderStart, true, false, 1, kEnd},
        {cGraphBar::kScheduled, cGraphBar::kMilestonePoint, false, true, 0, kStart},
        {cGraphBar::kRevised, cGraphBar::kMilestonePoint, false, true, 1, kStart},
        {cGraphBar::kActual, cGraphBar::kMilestonePoint, false, true, 2, kStart},
        {cGraphBar::kRevised, cGraphBar::kLeaderStart, true, true, 1, kEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " part " << c.part);
        cGraphBar model;
        model.SetMilestone(c.milestone);
        model.mRevised.mShowAsLeaders = c.leaders;
        model.mActual.mShowInScheduledBar = false;
        const cZOVColor fill(10 << 8, 20 << 8, 30 << 8, true), border(40 << 8, 50 << 8, 60 << 8, true);
        ASSERT_TRUE(model.SetFillSize(c.type, c.part, 13));
        ASSERT_TRUE(model.SetFillPattern(c.type, c.part, 7));
        ASSERT_TRUE(model.SetFillColor(c.type, c.part, fill));
        ASSERT_TRUE(model.SetBorderSize(c.type, c.part, 150));
        ASSERT_TRUE(model.SetBorderPattern(c.type, c.part, 0));
        ASSERT_TRUE(model.SetBorderColor(c.type, c.part, border));
        const rCOMPONENTPARTDef& part = model.GetRecord().bar.style.parts[c.component];
        if (c.block == kBody) {
            const rBar body = Bar_From_Block(part.bodyAppearance);
            EXPECT_EQ(body.height, 13);
            EXPECT_EQ(body.fillPattern, 7);
            EXPECT_EQ(body.fillColor, fill);
            EXPECT_EQ(body.lineWidth, 150);
            EXPECT_EQ(body.frameFlag, 0);
            EXPECT_EQ(body.lineColor, border);
        } else {
            const rBarPoint point =
                BarPoint_From_Block(c.block == kStart ? part.startAppearance : part.endAppearance);
            EXPECT_EQ(point.size, 13);
            EXPECT_EQ(point.fillPattern, 7);
            EXPECT_EQ(point.fillColor, fill);
            EXPECT_EQ(point.lineWidth, 150);
            EXPECT_EQ(point.lineFlag, 0);
            EXPECT_EQ(point.lineColor, border);
        }
    }
}

// The revised and actual bars' offsets from the scheduled bar are one signed byte of the header;
// the points' offsets are 16-bit values of their blocks.
TEST(BarStyleModel, OffsetsGoToTheHeaderBytesOrToThePointBlocks) {
    cGraphBar model;
    model.SetVerticalOffset(cGraphBar::kRevised, cGraphBar::kBar, -128);
    model.SetVerticalOffset(cGraphBar::kActual, cGraphBar::kBar, 127);
    model.SetVerticalOffset(cGraphBar::kScheduled, cGraphBar::kStartPoint, 300);
    model.SetPointHorizontalOffset(cGraphBar::kActual, cGraphBar::kEndPoint, -200);
    const cGraphBarRecord record = model.GetRecord();
    const Char* h = record.bar.style.header;
    EXPECT_EQ(int8_t(h[3]), -128);
    EXPECT_EQ(int8_t(h[5]), 127);
    EXPECT_EQ(BarPoint_From_Block(record.bar.style.parts[0].startAppearance).vOffset, 300);
    EXPECT_EQ(BarPoint_From_Block(record.bar.style.parts[2].endAppearance).hOffset, -200);
    cGraphBar back;
    back = record.bar;
    Long value = 0;
    back.GetVerticalOffset(cGraphBar::kRevised, cGraphBar::kBar, value);
    EXPECT_EQ(value, -128);
    back.GetVerticalOffset(cGraphBar::kActual, cGraphBar::kBar, value);
    EXPECT_EQ(value, 127);
}

// A milestone style keeps the labels of its three milestone points, schedule and resource, and
// drops any other part's labels.
TEST(BarStyleModel, AMilestoneRecordKeepsOnlyTheMilestoneAnchors) {
    cGraphBar model;
    model.SetMilestone(true);
    const std::vector<cBarLabel> one{Label(5)};
    for (CT type : {cGraphBar::kScheduled, cGraphBar::kRevised, cGraphBar::kActual}) {
        model.SetLabelsList(type, cGraphBar::kMilestonePoint, one);
        model.SetResourceLabelsList(type, cGraphBar::kMilestonePoint, one);
    }
    model.mScheduled.mBar.mLabels = one;
    model.mActual.mStartPoint.mResourceLabels = one;
    model.mLabels = one;
    const cGraphBarRecord record = model.GetRecord();
    std::vector<int> anchors;
    for (const rBarDataCell& cell : CellsOf(record)) anchors.push_back(uint8_t(cell.anchor));
    std::sort(anchors.begin(), anchors.end());
    EXPECT_EQ(anchors, (std::vector<int>{1, 4, 7, 11, 14, 17}));
    EXPECT_EQ(model.LabelCount(), 6);
}

// A label's offsets are one signed byte of its cell.
TEST(BarStyleModel, ALabelsOffsetsAreOneSignedByte) {
    cGraphBar model;
    model.SetLabelsList(cGraphBar::kScheduled, cGraphBar::kBar, {Label(5, -127, 127)});
    const cGraphBarRecord record = model.GetRecord();
    const std::vector<rBarDataCell> cells = CellsOf(record);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(int8_t(cells[0].vOffset), -127);
    EXPECT_EQ(int8_t(cells[0].hOffset), 127);
    EXPECT_EQ(uint8_t(cells[0].anchor), 2);
}

// The part pop-up's rows: its first dialog string and the (component, part) of each item, by
// revised form, actual form and style kind.
TEST(BarStyleModel, ThePartPopUpRowsFollowTheFormsAndTheKind) {
    using Items = std::vector<std::pair<Long, Long>>;
    const Long S = 1, R = 2, A = 4;
    struct Case {
        bool leaders, inBar, milestone;
        Long first;
        Items items;
    } cases[] = {
        {false,
         false,
         false,
         1200000,
         {{S, 1}, {S, 2}, {S, 4}, {R, 1}, {R, 2}, {R, 4}, {A, 1}, {A, 2}, {A, 4}}},
        {false, false, true, 1800000, {{S, 8}, {R, 8}, {A, 8}}},
        {false, true, false, 1100000, {{S, 1}, {S, 2}, {S, 4}, {R, 1}, {R, 2}, {R, 4}, {A, 2}}},
        {false, true, true, 1700000, {{S, 8}, {R, 8}, {A, 8}}},
        {true, false, false, 1400000, {{S, 1}, {S, 2}, {S, 4}, {R, 32}, {R, 16}, {A, 1}, {A, 2}, {A, 4}}},
        {true, false, true, 1600000, {{S, 8}, {R, 32}, {R, 16}, {A, 8}}},
        {true, true, false, 1300000, {{S, 1}, {S, 2}, {S, 4}, {R, 32}, {R, 16}, {A, 2}}},
        {true, true, true, 1500000, {{S, 8}, {R, 32}, {R, 16}, {A, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "first string " << c.first);
        const auto rows = cFormatBarStyles_PartRows(c.leaders, c.inBar, c.milestone);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].first, c.first);
        EXPECT_EQ(rows[0].second, c.items);
    }
}

// A sample in a preview 100 pixels high: a 30-pixel bar is halved, the header's offsets with it,
// and without alignment flags the bar runs from 80 to W - 80 around y 30.
TEST(BarStyleModel, TheSampleIsFittedAndPlacedInThePreview) {
    cGraphBar model;
    model.mAlignFlags = 0;
    model.SetFillSize(cGraphBar::kScheduled, cGraphBar::kBar, 30);
    model.SetVerticalOffset(cGraphBar::kRevised, cGraphBar::kBar, 12);
    Int count = 0;
    const Rect preview{0, 0, 100, 400};  // top, left, bottom, right
    cGraphBarRecord sample = model.GetrGraphBar(cGraphBar::kScheduled, preview, nullptr, nullptr, count);
    EXPECT_FLOAT_EQ(model.mPreviewScale, 0.5f);
    EXPECT_EQ(model.ShrinkFactor(), 2);
    EXPECT_EQ(Bar_From_Block(sample.bar.style.parts[0].bodyAppearance).height, 15);
    EXPECT_EQ(int8_t(sample.bar.style.header[3]), 6);
    EXPECT_EQ(sample.bar.startX, 80);
    EXPECT_EQ(sample.bar.finishX, 320);
    EXPECT_EQ(sample.bar.centreY, 30);
    // A style that fits is drawn as it is.
    model.SetFillSize(cGraphBar::kScheduled, cGraphBar::kBar, 9);
    sample = model.GetrGraphBar(cGraphBar::kScheduled, preview, nullptr, nullptr, count);
    EXPECT_EQ(model.ShrinkFactor(), 1);
    EXPECT_EQ(Bar_From_Block(sample.bar.style.parts[0].bodyAppearance).height, 9);
}

// Editor points have their origin in the middle of the 24-pixel box with y upwards; a polygon
// record holds its size, bounds and the stored (v, h) pairs.
TEST(PointSymbolPolygon, PointsAndRecordsConvert) {
    Int v = -1, h = -1;
    cPointSetup::StoredPoint(VADIZ::cPoint(-12, 12), v, h);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(h, 0);
    const std::vector<VADIZ::cPoint> triangle{VADIZ::cPoint(-12, 12), VADIZ::cPoint(12, 12),
                                              VADIZ::cPoint(0, -12), VADIZ::cPoint(-12, 12)};
    const std::vector<char> record = cPointSetup::PolygonRecord(triangle);
    ASSERT_EQ(record.size(), 10u + 4 * 4);
    EXPECT_EQ(cPointSetup::PolygonPoints(record.data(), Long(record.size())), triangle);
    // A block too short for its frame has no points; one that claims more than it holds gives
    // only what it holds.
    EXPECT_TRUE(cPointSetup::PolygonPoints(record.data(), 6).empty());
    EXPECT_EQ(cPointSetup::PolygonPoints(record.data(), 10 + 2 * 4).size(), 2u);
}
