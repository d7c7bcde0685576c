// Commands that move or shift chart items, move a link or leader, and fill a bar. A move is
// undone by putting back the values its items had before it and redone by applying its move
// tables again; a shift is reversed by changing the sign of its offset; the others exchange the
// recorded state with the present one.
#pragma once

#include <memory>
#include <vector>

#include "core/date/rMoment.h"
#include "core/obj/RetainPointer.h"
#include "document/commands/EditCmdView.h"
#include "document/commands/cOldValCmd.h"
#include "document/items/rSchdlItem.h"

class cLinkStyle;
class WorkContour;

// Arguments: Int move[0..3] (drag mode, grabbed item's kind and number, vertical displacement),
// const cVLT* moved bars (rMoveBarTL lines), const cVLT* moved text blocks and pictures
// (rMoveItemTL lines); both tables are copied, and the stored values of every listed bar, text
// block and picture, and the work of every listed bar's assignments, are recorded before the
// tables are applied.
class cCmdMoveItem : public cEditCmd {
public:
    using cEditCmd::cEditCmd;
    void Cmnd_Init(va_list args) override;
    // Puts the recorded values back (the drag writers snap and validate, so replaying the offsets
    // backwards would not find the old dates), recalculates and reselects the moved items.
    bool Cmnd_Undo() override;
    // Applies the move tables as recorded.
    bool Cmnd_Redo() override;

private:
    // One stored value of a moved record as it was before the move; empty bytes for none.
    struct RecordedValue {
        UInt file = 0;
        UInt record = 0;
        UInt field = 0;
        std::vector<char> bytes;
    };
    // The work of one assignment of a moved bar before the move, and its bar's pending refit.
    // A drag that changes a bar's duration refits its assignments' work to the new dates, and
    // the recalculation lays the bar out from that work: without it the dates would not return.
    struct RecordedWork {
        UInt bar = 0;
        UInt resource = 0;
        std::shared_ptr<const WorkContour> contour;
        Long pendingMark = 0;
    };
    void MoveItem_Record(UInt file, UInt record);
    void MoveItem_Record_Work(UInt bar);
    void MoveItem_Restore_Work() const;

    Int mMove[4] = {};
    ZOV::RetainPointer<cVLT> mSel;
    ZOV::RetainPointer<cVLT> mBars;
    ZOV::RetainPointer<cVLT> mItems;
    std::vector<RecordedValue> mValues;
    std::vector<RecordedWork> mWork;
};

// Arguments: Long line, Int link part, Int item part; label 47 for a bar link, 46 for a leader.
class cCmdMoveLnkItem : public cEditCmd {
public:
    using cEditCmd::cEditCmd;
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;

private:
    Long mLine = 0;
    UInt mPart = 0;
    UInt mItem = 0;
    rLnkItemRec mLink;
    rLeaderTL mLeader;
    ZOV::RetainPointer<cLinkStyle> mStyle;
};

// Arguments: const rMoment* time offset, Int direction.
class cCmdShiftItem : public cEditCmd {
public:
    using cEditCmd::cEditCmd;
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;

private:
    rMoment mOffset{0, 0};
    Int mDirection = 0;
    ZOV::RetainPointer<cVLT> mSel;
};

// Arguments: Long display line, Int bar id; records the bar's percent complete and its actual
// dates and duration, which a new percentage completes.
class cCmdFillBar : public cEditCmd {
public:
    using cEditCmd::cEditCmd;
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;

private:
    struct Values {
        Double percent = 0.0;
        rMoment actualStart, actualFinish;
        Double actualDuration = 0.0;
    };
    Values Read() const;

    Long mLine = 0;
    UInt mBar = 0;
    Values mValues;
    bool mRedo = false;
};
