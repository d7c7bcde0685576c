// Commands that delete, cut, paste, insert and make rows, chart items and link items. Deletions
// record what they remove in the document's old values (and relink and reassignment tables);
// additions are undone by deleting what was added.
#pragma once

#include <vector>

#include "core/obj/RetainPointer.h"
#include "document/commands/EditCmdView.h"
#include "document/commands/cOldValCmd.h"
#include "document/items/rSchdlItem.h"
#include "document/links/cLinkStyle.h"

// No arguments. Records the selected rows: lines of 6 bytes, Long display line (NilL past the
// model's last line), UInt record id.
class cCmdDelLine : public cOldValCmd {
public:
    using cOldValCmd::cOldValCmd;
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;
    bool Cmnd_Redo() override;

protected:
    ZOV::RetainPointer<cVLT> mTable;
};

// No arguments. Undo deletes the pasted rows first.
class cCmdPasteLine : public cCmdDelLine {
public:
    using cCmdDelLine::cCmdDelLine;
    bool Cmnd_Undo() override;
    bool Cmnd_Redo() override;
};

// No arguments. The selected items are deleted after the command is made.
class cCmdDelItem : public cOldValCmd {
public:
    using cOldValCmd::cOldValCmd;
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;
    bool Cmnd_Redo() override;

    // The recorded items (rSelTL lines), with the ids they got back.
    const cVLT* DelItem_Sel() const { return mSel.get(); }

protected:
    bool DelItem_Redo(bool copyFirst);

    ZOV::RetainPointer<cVLT> mSel;
};

// No arguments. Undo puts back the removed assignments only.
class cCmdDelAssign : public cCmdDelItem {
public:
    using cCmdDelItem::cCmdDelItem;
    bool Cmnd_Undo() override;
};

// No arguments. Redo copies the items to the clipboard before deleting them again.
class cCmdCutItem : public cCmdDelItem {
public:
    using cCmdDelItem::cCmdDelItem;
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;
    bool Cmnd_Redo() override;

private:
    Int mScrapInfo = 0;
};

// No arguments. Records the selected link items with their link or leader.
class cCmdDelLnkItem : public cEditCmd {
public:
    using cEditCmd::cEditCmd;
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;
    bool Cmnd_Redo() override;

private:
    struct Line {
        rSelTL locator;
        rLnkItemRec link;
        rLeaderTL leader;
        ZOV::RetainPointer<cLinkStyle> style;  // the private copy of a leader's style
    };
    std::vector<Line> mLines;
};

// Arguments: Long display line, Int bar record id.
class cCmdNewBar : public cOldValCmd {
public:
    using cOldValCmd::cOldValCmd;
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;
    bool Cmnd_Redo() override;

    UInt NewBar_ID() const { return mBar; }

private:
    Long mLine = 0;
    UInt mBar = 0;
};

// No arguments. The pasted items are the selection when undo runs.
class cCmdPasteItem : public cEditCmd {
public:
    using cEditCmd::cEditCmd;
    bool Cmnd_Undo() override;
    bool Cmnd_Redo() override;
};

// Arguments: Long display line.
class cCmdInsertLine : public cEditCmd {
public:
    using cEditCmd::cEditCmd;
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;
    bool Cmnd_Redo() override;

private:
    Long mLine = 0;
};
