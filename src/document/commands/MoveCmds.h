// Commands that move or shift chart items, move a link or leader, and fill a bar: moves and
// shifts are reversed by changing the sign of their offset, the others exchange the recorded
// state with the present one.
#pragma once

#include "core/date/rMoment.h"
#include "core/obj/RetainPointer.h"
#include "document/commands/EditCmdView.h"
#include "document/commands/cOldValCmd.h"
#include "document/items/rSchdlItem.h"

class cLinkStyle;

// Arguments: Int move[0..3], const cVLT* moved bars (rMoveBarTL lines), const cVLT* moved text
// blocks and pictures (rMoveItemTL lines); both tables are copied.
class cCmdMoveItem : public cEditCmd {
public:
    using cEditCmd::cEditCmd;
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;

private:
    Int mMove[4] = {};
    ZOV::RetainPointer<cVLT> mSel;
    ZOV::RetainPointer<cVLT> mBars;
    ZOV::RetainPointer<cVLT> mItems;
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

// Arguments: Long display line, Int bar id; records the bar's percent complete.
class cCmdFillBar : public cEditCmd {
public:
    using cEditCmd::cEditCmd;
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;

private:
    Long mLine = 0;
    UInt mBar = 0;
    Double mPercent = 0.0;
};
