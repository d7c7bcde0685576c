// Text measured and drawn with the pinned test font (DejaVu Sans) into bitmaps. Each drawing is
// also saved as viewengine-drawings/<name>.png in the folder the tests run in, for a person to
// look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/image/cQuartzImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "support/TextRecorder.h"
#include "viewengine/RecordingViews.h"
#include "viewengine/ViewEngineTestSupport.h"
#include "viewengine/text/TextAttributes.h"
#include "viewengine/text/cTE.h"
#include "viewengine/text/cTxtEdit.h"

namespace {

using ZOV::RetainPointer;

// A white bitmap over (0, 0, width, height), read back pixel by pixel.
class Bitmap {
public:
    Bitmap(int width, int height)
        : mWidth(width), mHeight(height),
          mContext(ZOV::Rectangle(0, 0, float(width), float(height)), nullptr) {
        mContext.beginDrawing();
        mContext.setColor(ZOV::cColor::white);
        mContext.fillRectangle(ZOV::Rectangle(0, 0, float(width), float(height)));
        mContext.resetBrushState();
    }
    ZOV::BitmapQuartzDrawingContext& dc() { return mContext; }

    // Takes what was drawn so far and saves it under the name.
    void take(const std::string& name) {
        auto image = RetainPointer<ZOV::cImage>::Adopt(mContext.copyDrawnImage());
        auto* bitmap = static_cast<ZOV::cQuartzImage*>(image.get());
        ASSERT_NE(bitmap, nullptr);
        mPixels.assign(size_t(mWidth * mHeight * 4), 0);
        for (int y = 0; y < mHeight; ++y)
            for (int x = 0; x < mWidth; ++x) bitmap->pixelAt(x, y, &mPixels[size_t((y * mWidth + x) * 4)]);
        std::filesystem::create_directories("viewengine-drawings");
        char* png = image->writeToDataObject();
        if (png) {
            std::ofstream out("viewengine-drawings/" + name + ".png", std::ios::binary);
            out.write(png, HDL_SIZE(png));
        }
        DISP_HDL(png);
    }
    // Blue, green, red of a pixel.
    const unsigned char* at(int x, int y) const { return &mPixels[size_t((y * mWidth + x) * 4)]; }
    bool dark(int x, int y) const {
        const unsigned char* p = at(x, y);
        return p[0] < 128 && p[1] < 128 && p[2] < 128;
    }
    bool white(int x, int y) const {
        const unsigned char* p = at(x, y);
        return p[0] > 250 && p[1] > 250 && p[2] > 250;
    }
    // The darkest channel sum in a rectangle (top, left, bottom, right).
    int darkest(const Rect& r) const {
        int least = 3 * 255;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                least = std::min(least, int(at(x, y)[0]) + at(x, y)[1] + at(x, y)[2]);
        return least;
    }
    // The first and last columns with a dark pixel, -1 when none.
    std::pair<int, int> inkColumns() const {
        int first = -1, last = -1;
        for (int x = 0; x < mWidth; ++x)
            for (int y = 0; y < mHeight; ++y)
                if (dark(x, y)) {
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
        return {first, last};
    }
    int inkRows() const {
        int rows = 0;
        for (int y = 0; y < mHeight; ++y)
            for (int x = 0; x < mWidth; ++x)
                if (dark(x, y)) {
                    ++rows;
                    break;
                }
        return rows;
    }

    const int mWidth, mHeight;

private:
    ZOV::BitmapQuartzDrawingContext mContext;
    std::vector<unsigned char> mPixels;
};

rTInfo Black(Int hAlign = -1) {
    rTInfo t;
    t.font = 0;
    t.size = 12;
    t.hAlign = hAlign;
    t.color = cZOVColor::black;
    return t;
}

const char* kNote =
    "The crane arrives on Monday and the steel erection starts once the anchor bolts have been "
    "surveyed. Concrete for the upper slab is poured in two pours, the second after seven days of "
    "curing. Incomprehensibilities aside, the schedule holds.";

// The width of characters first..last (1-based) as the engine measures them.
float Width(ZOV::TextLayoutManager& layout, const cStr& text, Long first, Long last) {
    if (last < first) return 0;
    return layout.stringLineWidth(text, ULong(first - 1), ULong(last - first + 1));
}

// Lines end after spaces and fill their box. In word wrap (1) each fits without its trailing
// spaces and the next line's first word would not have fitted on it; wrapping at spaces (2)
// keeps a word that overflows and breaks where the spaces after it overflow.
TEST(DrawnText, NoteLinesFillTheirBoxAndBreakAtSpaces) {
    for (Int wrap : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "engine wrap mode " << wrap);
        Bitmap canvas(240, 220);
        const cStr text(kNote);
        const Rect bounds{4, 10, 216, 210};
        const Rect insets{11, 2, 4, 2};
        cTxtEdit edit(canvas.dc(), Black(), bounds, insets, 15, 11, wrap, &text);
        const float available = float(bounds.right - bounds.left - insets.left - insets.right);
        // Measured part by part here, from one layout by the engine: the two may differ a little.
        constexpr float kSlack = 0.25f;
        const Int lines = edit.TxtEdit_NumLines();
        EXPECT_GT(lines, 4);
        canvas.dc().setFontInfo(Black());
        std::string joined;
        for (Int line = 1; line <= lines; ++line) {
            SCOPED_TRACE(testing::Message() << "line " << line);
            const Long start = edit.TxtEdit_LineStart(line), end = edit.TxtEdit_LineEnd(line);
            ASSERT_LT(start, end);
            cStr part;
            part.Str_Cpy(&text, start - 1, end - start);
            joined += Utf8(part);
            Long last = end - 1;
            while (last >= start && text.Str_Chr_At_Pos(last - 1) == ' ') --last;
            if (wrap == 1) {
                EXPECT_LE(Width(canvas.dc(), text, start, last), available + kSlack);
            } else {
                Long before = last;
                while (before >= start && text.Str_Chr_At_Pos(before - 1) != ' ') --before;
                EXPECT_LE(Width(canvas.dc(), text, start, before), available + kSlack);
            }
            if (line == lines) break;
            EXPECT_EQ(text.Str_Chr_At_Pos(end - 2), ' ');
            if (wrap == 1) {
                Long wordEnd = end;
                while (wordEnd <= text.Str_Length() && text.Str_Chr_At_Pos(wordEnd - 1) != ' ') ++wordEnd;
                EXPECT_GT(Width(canvas.dc(), text, start, wordEnd - 1), available - kSlack);
            } else {
                EXPECT_GT(Width(canvas.dc(), text, start, end - 1), available - kSlack);
            }
        }
        EXPECT_EQ(joined, kNote);

        edit.TxtEdit_Draw(canvas.dc(), 1, lines);
        canvas.take(wrap == 1 ? "note-word-wrap" : "note-space-wrap");
        const auto [first, last] = canvas.inkColumns();
        EXPECT_GE(first, bounds.left + insets.left - 1);
        // Only a word kept whole may stand out of the box.
        if (wrap == 1) {
            EXPECT_LE(last, bounds.right - insets.right);
        }
        // A line of ink for every text line, the glyphs' rows a little less than the line height.
        EXPECT_GT(canvas.inkRows(), lines * 9);
        EXPECT_LE(canvas.inkRows(), lines * 15);
    }
}

// A word wider than the box is split only where the engine may split words.
TEST(DrawnText, AWordWiderThanTheBox) {
    Bitmap canvas(120, 80);
    const cStr text("Incomprehensibilities");
    const Rect bounds{4, 4, 76, 64};
    const Rect insets{11, 2, 4, 2};
    cTxtEdit split(canvas.dc(), Black(), bounds, insets, 15, 11, 1, &text);
    cTxtEdit kept(canvas.dc(), Black(), bounds, insets, 15, 11, 2, &text);
    EXPECT_GT(split.TxtEdit_NumLines(), 1);
    EXPECT_EQ(kept.TxtEdit_NumLines(), 1);
    canvas.dc().setFontInfo(Black());
    for (Int line = 1; line <= split.TxtEdit_NumLines(); ++line) {
        SCOPED_TRACE(line);
        const Long start = split.TxtEdit_LineStart(line), end = split.TxtEdit_LineEnd(line);
        EXPECT_GE(end - start, 1);
        EXPECT_LE(Width(canvas.dc(), text, start, end - 1), 56.25f);
    }
    split.TxtEdit_Draw(canvas.dc(), 1, split.TxtEdit_NumLines());
    canvas.take("word-split");
    EXPECT_LE(canvas.inkColumns().second, 62);
}

// Typing and deleting measure only the edited paragraph again: after every edit the lines are
// those of an engine that measured the whole text afresh.
TEST(DrawnText, EditsKeepTheLinesOfAFreshLayout) {
    Bitmap canvas(240, 40);
    const Rect bounds{0, 10, 400, 210};
    const Rect insets{11, 2, 4, 2};
    cStr note(kNote);
    const cStr second("\rSecond paragraph: the scaffold comes down in week nine.\r\r");
    note.Str_Insert(&second, 90);
    cTxtEdit edit(canvas.dc(), Black(), bounds, insets, 15, 11, 1, &note);
    auto at = [&](Long offset) {
        const cTxtEdit::rCharPos p = edit.TxtEdit_PosFromOffset(offset);
        edit.TxtEdit_SetSel(1, p, p);
    };
    struct Step {
        const char* what;
        Long offset;
        const char* typed;  // null: one backspace
    } steps[] = {
        {"a letter in the first paragraph", 40, "W"},
        {"a space in the second", 120, " "},
        {"a word at the very start", 0, "Today "},
        {"a backspace in the last paragraph", 200, nullptr},
        {"a paste over the end", Long(note.Str_Length()) + 6, " More words to end it."},
        {"a line break", 60, "\r"},
        {"a backspace that joins two paragraphs", 61, nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        at(step.offset);
        if (step.typed) {
            const cStr typed(step.typed);
            edit.TxtEdit_Paste(&typed);
        } else {
            edit.TxtEdit_DeleteKey(8);
        }
        cTxtEdit fresh(canvas.dc(), Black(), bounds, insets, 15, 11, 1, &edit.TxtEdit_Text());
        ASSERT_EQ(edit.TxtEdit_NumLines(), fresh.TxtEdit_NumLines());
        for (Int line = 1; line <= fresh.TxtEdit_NumLines(); ++line) {
            SCOPED_TRACE(line);
            EXPECT_EQ(edit.TxtEdit_LineStart(line), fresh.TxtEdit_LineStart(line));
            EXPECT_EQ(edit.TxtEdit_LineTextWidth(line), fresh.TxtEdit_LineTextWidth(line));
        }
    }
}

// One line without an editor, placed by its alignment inside the box and clipped to it.
TEST(DrawnText, OneLineIsPlacedByItsAlignment) {
    const cStr text("Foundations");
    const Rect box{10, 20, 40, 220};
    struct Case {
        const char* name;
        Int hAlign;
    } cases[] = {{"line-left", -1}, {"line-centre", 0}, {"line-right", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap canvas(240, 50);
        cTE::TE_Draw_Text(canvas.dc(), Black(c.hAlign), 3, 20, box, Rect{0, 0, 50, 240}, &text);
        canvas.take(c.name);
        const auto [first, last] = canvas.inkColumns();
        ASSERT_GE(first, 0);
        switch (c.hAlign) {
        case -1:
            EXPECT_NEAR(first, box.left + 3, 2);
            break;
        case 1:
            EXPECT_NEAR(last, box.right - 3, 2);
            break;
        default:
            EXPECT_NEAR((first + last) / 2.0, (box.left + box.right) / 2.0, 2);
            break;
        }
    }
    // Clipped to the part of the box inside the clip.
    Bitmap clipped(240, 50);
    cTE::TE_Draw_Text(clipped.dc(), Black(), 3, 20, box, Rect{0, 0, 50, 50}, &text);
    clipped.take("line-clipped");
    EXPECT_LT(clipped.inkColumns().second, 50);
}

// A text of more lines than its cell holds shows the lines that fit whole (the first always),
// placed by the vertical alignment inside the cell, never half a line at its edge.
TEST(DrawnText, ACellShowsOnlyTheLinesThatFitWhole) {
    const cStr text("Book the lifts and the loading bay for the move day and the day after it");
    testsupport::TextRecorder probe(300, 400);
    rTInfo attrs = Black();
    rEInfo metrics = CALC_EInfo(probe, attrs, 0, 2, 1, 0, true, false, false);
    metrics.lineBreaks = 2;
    const Int lh = metrics.lineHeight;
    ASSERT_GT(lh, 8);
    const Int width = 110;
    cTE::TE_Draw_TE_Text(probe, attrs, metrics, Rect{0, 0, 400, width}, Rect{0, 0, 400, 300}, false, &text);
    const std::vector<testsupport::TextRecorder::Line> all = probe.lines;
    ASSERT_GE(all.size(), 4u);
    struct Case {
        float linesHigh;
        size_t shown;
    } heights[] = {{0.6f, 1}, {1.0f, 1}, {1.5f, 1}, {2.0f, 2}, {2.9f, 2}, {3.2f, 3}, {40.0f, all.size()}};
    for (Int vAlign : {0, 1, 2}) {
        attrs.vAlign = vAlign;
        for (const Case& c : heights) {
            SCOPED_TRACE(testing::Message()
                         << "vertical alignment " << vAlign << ", " << c.linesHigh << " lines high");
            // The text lies inside the box less a pixel each side.
            const Rect box{20, 10, Int(20 + Int(c.linesHigh * float(lh)) + 2), Int(10 + width)};
            testsupport::TextRecorder dc(300, 800);
            cTE::TE_Draw_TE_Text(dc, attrs, metrics, box, Rect{0, 0, 800, 300}, false, &text);
            ASSERT_EQ(dc.lines.size(), c.shown);
            for (size_t i = 0; i < c.shown; ++i) {
                EXPECT_EQ(dc.lines[i].text, all[i].text);
                if (c.linesHigh < 1) continue;
                EXPECT_GE(dc.lines[i].top(), float(box.top) - 0.5f);
                EXPECT_LE(dc.lines[i].bottom(), float(box.bottom) + 0.5f);
            }
        }
    }
}

// A number wider than its cell is not cut through its digits: the words after it are left out
// while the number fits, else the cell shows "#" marks; a date or a time keeps its words or
// shows the marks; any other text is drawn whole and clipped. Both ways of drawing a cell agree.
TEST(DrawnText, ANumberTooWideForItsCellKeepsItsDigitsOrShowsMarks) {
    testsupport::TextRecorder probe(300, 100);
    const rTInfo attrs = Black();
    probe.setFontInfo(attrs);
    const auto width = [&](const char* t) {
        return probe.stringLineWidth(cStr(t), 0, ULong(cStr(t).Str_Length()));
    };
    struct Case {
        const char *text, *room, *shown;  // shown null: "#" marks
    } cases[] = {
        {"8.00 hours", "8.00 hours", "8.00 hours"},
        {"8.00 hours", "8.00 hour", "8.00"},
        {"8.00 hours (100%)", "8.00 hours (10", "8.00 hours"},
        {"-1,250.50 days", "-1,250.50 da", "-1,250.50"},
        {"1,250.50", "1,250.5", nullptr},
        {"100%", "100", nullptr},
        {"03/01/27", "03/01/2", nullptr},
        {"03/01/27 8:00 AM", "03/01/27 8:00 A", nullptr},
        {"Book the lifts", "Book the", "Book the lifts"},
        {"3rd floor", "3rd", "3rd floor"},
    };
    for (const Case& c : cases) {
        for (bool editor : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.text << " in the room of " << c.room
                                            << (editor ? ", through an editor" : ", one line"));
            const float available = std::ceil(width(c.room));
            testsupport::TextRecorder dc(300, 100);
            const cStr text(c.text);
            if (editor) {
                // Margin 0 and indent 2: the text has the box less 2 on each side.
                rEInfo metrics = CALC_EInfo(dc, attrs, 0, 2, 1, 0, false, false, false);
                const Rect box{10, 10, 40, Int(10 + Int(available) + 4)};
                cTE::TE_Draw_TE_Text(dc, attrs, metrics, box, Rect{0, 0, 100, 300}, false, &text);
            } else {
                const Rect box{10, 10, 40, Int(10 + Int(available) + 2)};
                cTE::TE_Draw_Text(dc, attrs, 2, 20, box, Rect{0, 0, 100, 300}, &text);
            }
            const std::string hashes(size_t(available / width("#")), '#');
            ASSERT_EQ(dc.lines.size(), 1u);
            EXPECT_EQ(dc.lines[0].text, c.shown ? std::string(c.shown) : hashes);
        }
    }
}

struct EditorCanvas : testing::Test {
    cRecordingViewHost host;
    cRecordingView* view = nullptr;
    Bitmap canvas{240, 80};
    cTE* editor = nullptr;

    void SetUp() override { view = new cRecordingView(host); }
    void TearDown() override {
        DISP_Obj(editor);
        DISP_Obj(view);
    }
    void Open(const char* text, Int wrap) {
        rEInfo m;
        m.hInset = 3;
        m.baseline = 12;
        m.lineHeight = 15;
        m.lineBreaks = wrap;
        m.maxChars = 32000;
        const cStr s(text);
        editor = new cTE(canvas.dc(), view, Black(), m, Rect{10, 10, 70, 190}, Rect{0, 0, 80, 240}, &s, 0, 0);
        editor->TE_Activate(true);
    }
};

// A range over three lines is one tinted area; the text under it stays dark (multiplied), the
// text beside it is on white.
TEST_F(EditorCanvas, ASelectedRangeTintsItsLinesAndKeepsTheTextDark) {
    Open("Pour the slab and cure it for seven days before loading it onto the trucks at the gate", 2);
    ASSERT_GE(editor->TE_NumTxtLines(), 3);
    editor->TE_Set_Sel(5, Int(editor->TE_Engine().TxtEdit_LineEnd(3) - 3));
    const cTxtEdit& engine = editor->TE_Engine();
    ASSERT_EQ(engine.TxtEdit_NumSelRects(), 3);
    editor->drawInContext(canvas.dc());
    canvas.take("selection-three-lines");

    const Rect first = engine.TxtEdit_SelRect(0), middle = engine.TxtEdit_SelRect(2);
    // The background of the selection has one tint, not white.
    const int fx = first.right - 3, fy = first.top, mx = middle.right - 3, my = middle.top;
    EXPECT_FALSE(canvas.white(fx, fy));
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(canvas.at(fx, fy)[k], canvas.at(mx, my)[k], 2) << k;
    // Black text multiplied by the tint is still black; painted over at 0.4 it would be grey.
    EXPECT_LT(canvas.darkest(middle), 40);
    // Before the range the line is on white.
    EXPECT_TRUE(canvas.white(first.left - 2, fy));
}

// A caret is one black column as high as its line, between two characters.
TEST_F(EditorCanvas, TheCaretIsOneBlackColumn) {
    Open("ab    cd", 0);
    editor->TE_Set_Sel(4, 4);
    const Rect caret = editor->TE_Engine().TxtEdit_SelRect(0);
    ASSERT_EQ(caret.right - caret.left, 1);
    editor->drawInContext(canvas.dc());
    canvas.take("caret");
    for (int y = caret.top; y < caret.bottom; ++y) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(canvas.dark(caret.left, y));
        EXPECT_TRUE(canvas.white(caret.left - 2, y));
        EXPECT_TRUE(canvas.white(caret.left + 2, y));
    }
}

// Clicks between glyphs of a proportional font land in the nearer gap.
TEST_F(EditorCanvas, ClicksFindTheGapNearestThePoint) {
    Open("Wil lim", 0);
    const cTxtEdit& engine = editor->TE_Engine();
    const Int line = 1;
    const Int v = Int(engine.TxtEdit_DispRect().top + 5);
    for (Long gap = 0; gap <= 7; ++gap) {
        SCOPED_TRACE(gap);
        const cTxtEdit::rCharPos p = engine.TxtEdit_PosFromOffset(gap);
        const Int x = engine.TxtEdit_xCoordFromCharPos(p, line, 0);
        const cTxtEdit::rCharPos hit = engine.TxtEdit_CharPosFromPt(Point{v, Int(x - 1)}, false);
        EXPECT_EQ(hit.side == -1 ? hit.index - 1 : hit.index, gap);
    }
}

}  // namespace
