// The page options of one print-preview kind of a report (0 standard pages, 1 tiled chart,
// 2 fit to pages): margins, the frame, blank lines, repeated columns and headings, page flags.
#pragma once

#include "core/cTypes.h"

struct rPrintPreviewPageOptions {
    Int mPageKind = 0;
    // A chart narrower than the pages across: -1 at the left, 0 centred, 1 at the right.
    Int mHorizAlign = 0;
    // Hundredths of the user's measurement unit.
    Rect mMargins{};
    bool mFrameShown = false;
    // Hundredths of a pixel.
    Int mFrameWidth = 0;
    // Hundredths of the user's measurement unit.
    Rect mFrameGaps{};
    Int mBlankLinesMin = 0;
    Int mBlankLinesMax = 0;
    bool mFillBlankLines = false;
    bool mRepeatLLckCols = false;
    bool mRepeatRLckCols = false;
    bool mRepeatTopHdgs = false;
    bool mRepeatBotHdgs = false;
    UInt mPageFlags = 0;
    UInt mPageValueB = 0;

    bool operator==(const rPrintPreviewPageOptions& o) const;
};

// Bits of mPageFlags.
inline constexpr UInt kPageFlag_Layout1 = 0x0001;
inline constexpr UInt kPageFlag_Layout2 = 0x0002;
inline constexpr UInt kPageFlag_ReverseOrder = 0x0004;
// Pages across of the fit-to-pages kind, 1 to 255, in bits 3 to 10.
inline constexpr UInt kPageFlag_PagesAcrossMask = 0x07F8;
inline constexpr Int kPageFlag_PagesAcrossShift = 3;
inline constexpr UInt kPageFlag_AllPagesAtOnce = 0x0800;
inline constexpr UInt kPageFlag_ShowPrintArea = 0x1000;
inline constexpr UInt kPageFlag_LineNumbers = 0x2000;
inline constexpr UInt kPageFlag_ShowMargins = 0x4000;

inline constexpr Int kNumPrintPreviewKinds = 3;

inline bool rPrintPreviewPageOptions::operator==(const rPrintPreviewPageOptions& o) const {
    const auto same = [](const Rect& a, const Rect& b) {
        return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
    };
    return mPageKind == o.mPageKind && mHorizAlign == o.mHorizAlign && same(mMargins, o.mMargins) &&
           mFrameShown == o.mFrameShown && mFrameWidth == o.mFrameWidth && same(mFrameGaps, o.mFrameGaps) &&
           mBlankLinesMin == o.mBlankLinesMin && mBlankLinesMax == o.mBlankLinesMax &&
           mFillBlankLines == o.mFillBlankLines && mRepeatLLckCols == o.mRepeatLLckCols &&
           mRepeatRLckCols == o.mRepeatRLckCols && mRepeatTopHdgs == o.mRepeatTopHdgs &&
           mRepeatBotHdgs == o.mRepeatBotHdgs && mPageFlags == o.mPageFlags && mPageValueB == o.mPageValueB;
}
