// The page format and the print settings of a print job in the form every print port takes:
// the sheet, its orientation and unprintable margins; the page range, destination and job name.
// Both flatten to UTF-8 "key=value" lines, the form a document stores.
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"

class cPrPageFormat {
public:
    // Orientations: 1 portrait, 2 landscape, 3 reverse portrait, 4 reverse landscape.
    static constexpr Int kPortrait = 1;
    static constexpr Int kLandscape = 2;

    std::string mPaper = "Letter";
    // The portrait sheet in points.
    Double mWidth = 612;
    Double mHeight = 792;
    Int mOrientation = kPortrait;
    // Unprintable margins of the portrait sheet in points: left, top, right, bottom.
    Double mMargins[4] = {18, 18, 18, 18};

    // Whether sizes, margins and orientation describe a sheet with a printable area.
    bool PageFormat_Valid() const;
    // left, top, right, bottom in points, relative to the top-left corner of the printable area
    // of the sheet as it is turned by the orientation; the paper's corner is therefore negative.
    void PageFormat_PaperRect(Double out[4]) const;
    void PageFormat_PageRect(Double out[4]) const;

    std::vector<char> PageFormat_Flatten() const;
    // False, leaving the object as it was, for bytes that are not a flattened page format.
    bool PageFormat_Unflatten(const char* data, Long n);
    bool operator==(const cPrPageFormat& o) const;
};

class cPrSettings {
public:
    // Destination kinds: 1 the printer.
    static constexpr Int kDestPrinter = 1;
    // An open end of the page range.
    static constexpr Long kAllPages = MaxI;

    // Pages chosen for printing; first 0 counts as 1 and last 0 as every page.
    Long mFirstPage = 1;
    Long mLastPage = kAllPages;
    // The range the print dialog offers.
    Long mMinPage = 1;
    Long mMaxPage = kAllPages;
    Int mDestination = kDestPrinter;
    std::string mJobName;
    // Where the job goes when the print dialog chose a file; not stored.
    std::string mOutputPath;
    // The printer the print dialog chose (empty for the default port's own output) and the
    // toolkit's own settings of the job as text, both stored so that the dialog offers them again.
    std::string mPrinter;
    std::string mToolkitSettings;

    bool PrintSettings_Valid() const;
    std::vector<char> PrintSettings_Flatten() const;
    bool PrintSettings_Unflatten(const char* data, Long n);
    bool operator==(const cPrSettings& o) const;
};
