// The hit analysis of a point of the grid-and-timeline editor: where it lies, what a press there
// would do, and the numbers the tracking routine needs. Cleared before every analysis.
#pragma once

#include "core/cTypes.h"

// Modifier bits: 1 command, 2 option, 4 shift.
using rSREAPtKeyBits = UInt;
inline constexpr UInt kSREAKeyCommand = 1, kSREAKeyOption = 2, kSREAKeyShift = 4;

struct rSREA {
    Int mode = 0;  // 1 modifiers from the keyboard now, 2 from the current event
    rSREAPtKeyBits keyBits = 0;
    Int type = 0;     // analysis type (ATyp_*)
    Int colSect = 0;  // 0 locked-left, 1 report/timeline, 2 locked-right
    Long line = 0;    // layout line, scale line or insertion line
    Long column = 0;  // combined column
    // The column's own number for column resizes, the hit column for insertion, the text line of
    // a cell (MaxL above or below the text, 0 for the layout's own file).
    Long value2 = 0;
    Long item[2] = {0, 0};
    // The resource view's data lines: the data line hit (1 the first shown), the allocation cell
    // and the sub-line of a scrolling data line, and the part of an assignment bar.
    Long dataLine = 0;
    Long allocCell = 0;
    Int subLine = 0;
    Int barPart = 0;
};

// Sector types.
enum : Int {
    STyp_None = 0,
    STyp_RptTHdg = 1,
    STyp_RptCont = 2,
    STyp_RptBHdg = 3,
    STyp_SchedTHdg = 4,
    STyp_SchedCont = 5,
    STyp_SchedBHdg = 6,
    STyp_UsageSumHdg = 7,
};

// Analysis types; their numbers are fixed (they map to selection types).
enum : Int {
    ATyp_SzTRptHdg = 0,
    ATyp_SzBRptHdg = 1,
    ATyp_SzTRptCol = 2,
    ATyp_SzRptCol = 3,
    ATyp_InsRptCol = 4,
    ATyp_SzSchdlCol = 5,
    ATyp_SzTScaleLine = 6,
    ATyp_SzBScaleLine = 7,
    ATyp_InsTScaleLine = 8,
    ATyp_InsBScaleLine = 9,
    ATyp_SelTScaleL = 10,
    ATyp_SelBScaleL = 11,
    ATyp_SelTRptHdg = 12,
    ATyp_InsTRptCol = 13,
    ATyp_SchedCont = 14,
    ATyp_SchedItem = 15,
    ATyp_SchedLnkItem = 16,
    ATyp_SchedLnkItem2 = 17,
    ATyp_SzRptLine = 18,
    ATyp_InsRptLine = 19,
    ATyp_SelRptLine = 20,
    ATyp_SelRptCell = 21,
    ATyp_CellTE = 23,
    ATyp_InsRptLine2 = 29,
    ATyp_SelfMouseFld = 38,
    ATyp_SchedCellTE = 39,
};

// Cursor codes of the analysis.
enum : Int {
    kCursArrow = 0,
    kCursText = 1,
    kCursSzCol = 501,
    kCursSzLine = 502,
    kCursInsCol = 507,
    kCursInsLine = 508,
    kCursSelect = 509,
    kCursExtend = 510,
    kCursSelHdg = 701,
};
