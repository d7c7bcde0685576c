// A time scale: the list of scale lines standing above (or below) the timeline of one
// timeline unit, with the heights of their bands, their stored form and the fitting of labels.
#pragma once

#include "core/cTypes.h"
#include "core/date/cDateTime.h"
#include "core/obj/cObj.h"

class cVLT;
class cRWBf;
class cStr;
struct rScaleLine;
struct rGenericDisp;
namespace ZOV {
class ITextLineWidth;
}

class cScale : public cObj {
public:
    static constexpr Int kObjectType = 200;
    static constexpr UInt kVersion = 102;

    cScale();
    cScale(const cScale&) = delete;
    cScale& operator=(const cScale&) = delete;
    ~cScale() override;

    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    // A line count that the bytes left cannot hold fails with RWBf_Err_BadCount.
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cScale; }

    Long Scale_NumLines() const;
    // Null when absent.
    rScaleLine* Scale_LinePtr(Long n) const;
    // Sum of the line heights.
    Long Scale_TotHth() const;
    // The first master line, 0 when none.
    Long Scale_MstrScale_LineNum() const;
    // Inserts a copy before line n; n below 1 or past the end appends.
    void Scale_Insert_ScaleLine(Long n, const rScaleLine& line);
    // Makes the heights add up to h, keeping the lines from the last one upward.
    void Scale_VDate_HthLines(Long h);
    // Deletes line n unless it is a master line; true when deleted.
    bool Scale_Delete_ScaleLine(Long n);
    // True when moved; the target is clamped to 1 .. count + 1.
    bool Scale_Move_ScaleLine(Long from, Long to);

    // Rebuilds a date style for the application's date order.
    static void Scale_VDate_Display_DateDisp_With_DateTime(cDateTime::rDateStl* stl);
    // Shortens the line's label form until its sample fits width; false when it cannot.
    static bool Scale_VDate_Display_For_UseWth(const ZOV::ITextLineWidth& layout, rScaleLine& line,
                                               Int width);

    Int mUnit = 0;  // the timeline unit (1 to 6) the scale belongs to
    cVLT* mLines = nullptr;
};

// True when the label of the number 88 fits width; otherwise empties the wider of prefix and
// suffix (the suffix when equal) while either is not empty, and tries again.
bool VDATE_GenericStl_FOR_UseWth(const ZOV::ITextLineWidth& layout, rScaleLine& line, Int width);

// Prefix (when not empty), n in decimal, suffix (when not empty); out is emptied first.
cStr* GENERICSTR_FROM_GEN_STL(Long n, const rGenericDisp& disp, cStr* out);
