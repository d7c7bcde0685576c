// The bases of the schedule's undoable edit commands: a command bound to the view that made it
// (and that view's view model), and one that records old values in the view's document while it
// exists. Commands are never streamed and keep cCmnd's tag.
#pragma once

#include "core/obj/RetainPointer.h"
#include "core/undo/cCmnd.h"

class cLinkStyle;
class cVLT;
class cVPlnDB;
class IEditCmdView;
class IEditCmdViewModel;
struct rLeaderTL;
struct rLnkItemRec;

// Label indexes of the schedule's commands in collection 805 (kUndoLabelCollection).
enum : Int {
    kUndoLabelSzCol = 21,
    kUndoLabelSzLine = 22,
    kUndoLabelSzItem = 23,
    kUndoLabelMove = 24,
    kUndoLabelNewBar = 25,
    kUndoLabelAutoFit = 33,
    kUndoLabelNewPgeTxtItm = 34,
    kUndoLabelInsertLine = 35,
    kUndoLabelFillBar = 36,
    kUndoLabelShift = 37,
    kUndoLabelCngeSelBars = 38,
    kUndoLabelUnLnkBar = 39,
    kUndoLabelResetDates = 42,
    kUndoLabelFreezeCol = 43,
    kUndoLabelHideCol = 44,
    kUndoLabelMoveLeader = 46,
    kUndoLabelMoveLink = 47,
    kUndoLabelInsertLine2 = 50,
    kUndoLabelSzLine2 = 51,
    kUndoLabelSzSubLine = 52,
};

class cEditCmd : public cCmnd {
public:
    explicit cEditCmd(IEditCmdView* view);

    // Every command survives the selection changes that it makes itself.
    void Cmnd_Init(va_list args) override;

    IEditCmdView* EditCmd_View() const { return mEditView; }
    IEditCmdViewModel* EditCmd_ViewModel() const { return mViewModel; }

    // A copy of the table; null for none.
    static ZOV::RetainPointer<cVLT> EditCmd_Copy_Table(const cVLT* table);

protected:
    // Finishes and cancels the pending selection edit; false when it could not be finished.
    bool EditCmd_Finish_Edits();
    // Schedule, summary bars, column summaries, graph summaries, critical path.
    void EditCmd_Recalc();
    // A copy of the view's selection table (8-byte locators); never null.
    ZOV::RetainPointer<cVLT> EditCmd_Copy_Sel() const;
    // Clears the view's selection and selects the copy's items, link items or rows again.
    void EditCmd_Reselect(const cVLT* copy, Int type);
    // The link item's record as the view model gives it, without its leader pointer: a leader's
    // line goes to leader with its style left out, and a private copy of that style to style.
    // False, link empty, when the view model shows no such link item.
    bool EditCmd_Get_Link(Long line, UInt part, UInt item, rLnkItemRec* link, rLeaderTL* leader,
                          ZOV::RetainPointer<cLinkStyle>* style) const;

    IEditCmdView* mEditView = nullptr;        // not owned
    IEditCmdViewModel* mViewModel = nullptr;  // not owned
};

class cOldValCmd : public cEditCmd {
public:
    explicit cOldValCmd(IEditCmdView* view);
    // Switches the document's recording off and clears it, unless a later command of the same
    // document took the recording over.
    ~cOldValCmd() override;

    // Binds the document of the command's own view and switches its recording on, clearing what
    // was recorded.
    void Cmnd_Init(va_list args) override;

    cVPlnDB* OldValCmd_DB() const { return mDoc; }

protected:
    void OldValCmd_Recording(bool on);

    cVPlnDB* mDoc = nullptr;  // not owned
};
