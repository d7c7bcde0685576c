// How a document writes its outline (work-breakdown) codes: an optional prefix and one format
// line per outline level (kind of sequence, greatest length of the level's part, separator
// written after it when a deeper level follows). The schedule view model owns one and numbers
// the activities with it; the record itself holds no codes.
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"
#include "core/obj/cObj.h"

class cRWBf;
class cStr;

class cWBSProp : public cObj {
public:
    static constexpr Int kObjectType = 743;
    static constexpr UInt kVersion = 2;

    // Sequence kinds of a level.
    enum : UInt { kSeq_Numbers = 1, kSeq_Capitals = 2, kSeq_Smalls = 3, kSeq_Roman = 4 };

    struct rWBSPropTblLn {
        UInt sequence = kSeq_Numbers;
        ULong length = ULong(MaxL);
        std::wstring separator = L".";
        bool operator==(const rWBSPropTblLn&) const = default;
    };
    // Answers every question about level 0 or a level beyond the table.
    static const rWBSPropTblLn DfltWBSPropTblLn;

    cWBSProp() = default;

    Int ObjectType() const override;
    cObj* NewSameClassObject() const override { return new cWBSProp; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    // Appends the lines read; a failure inside a separator or the prefix stays in the stream's
    // last error.
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    void WBSPropTblLn(UInt level, rWBSPropTblLn& line) const;
    void Add_WBSPropTblLn(const rWBSPropTblLn& line) { mLines.push_back(line); }
    void Add_Default_WBSPropTblLn() { mLines.push_back(DfltWBSPropTblLn); }
    // Removes the last line, whatever level is given: the format dialog passes its selected
    // row, and its rows are always removed from the end.
    void Del_WBSPropTblLn(UInt level);
    Long Num_WBSPropTblLns() const { return Long(mLines.size()); }

    UInt Get_Sequence(UInt level) const { return Line(level).sequence; }
    ULong Get_Length(UInt level) const { return Line(level).length; }
    void Get_Seperator(UInt level, std::wstring& out) const { out = Line(level).separator; }
    void getSeparator(UInt level, cStr* out) const;
    // Level 0 and levels beyond the table are ignored.
    void Set_Sequence(UInt level, UInt sequence);
    void Set_Length(UInt level, ULong length);
    void Set_Seperator(UInt level, const std::wstring& separator);

    void getPrefix(cStr* out) const;
    void setPrefix(const std::wstring& prefix) { mPrefix = prefix; }
    const std::wstring& prefix() const { return mPrefix; }
    bool getFlag() const { return mFlag; }
    void setFlag(bool on) { mFlag = on; }

    // The part of a level for the activity's position among its siblings (1 the first).
    void getValue(UInt level, Long number, cStr* out) const;
    // Bijective base-26 letters: 1 A, 26 Z, 27 AA, 702 ZZ; empty below 1.
    static std::string numberToLetter(Long number, bool capitals);

    // A new equal record made through a memory stream; null when writing failed. The caller
    // owns it (count 1).
    cWBSProp* Duplicate() const;

    bool operator==(const cWBSProp& o) const {
        return mLines == o.mLines && mFlag == o.mFlag && mPrefix == o.mPrefix;
    }

private:
    const rWBSPropTblLn& Line(UInt level) const {
        return level >= 1 && level <= mLines.size() ? mLines[level - 1] : DfltWBSPropTblLn;
    }
    rWBSPropTblLn* EditLine(UInt level) {
        return level >= 1 && level <= mLines.size() ? &mLines[level - 1] : nullptr;
    }

    std::vector<rWBSPropTblLn> mLines;
    bool mFlag = true;
    std::wstring mPrefix;
};
