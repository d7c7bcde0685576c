// Commands of a print preview's page editor: adding a text item, pasting, moving, sizing and
// deleting page items. A page item's locator is Item_SelTL(item number, file, id).
#pragma once

#include "core/obj/RetainPointer.h"
#include "document/commands/cOldValCmd.h"

// Arguments: Long item number (its place among the page items), Int item part (its record in
// the text-blocks file), Int stamp kind of the text item.
class cCmdNewPgeTxtItm : public cEditCmd {
public:
    using cEditCmd::cEditCmd;
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;
    bool Cmnd_Redo() override;

private:
    Long mNumber = 0;
    UInt mPart = 0;
    Int mStamp = 0;
};

// No arguments. The pasted page items are the selection when undo runs.
class cCmdPgEPasteItm : public cEditCmd {
public:
    using cEditCmd::cEditCmd;
    bool Cmnd_Undo() override;
    bool Cmnd_Redo() override;
};

// Arguments: Int horizontal offset, Int vertical offset.
class cCmdMovePgEItem : public cEditCmd {
public:
    using cEditCmd::cEditCmd;
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;

private:
    Int mDx = 0;
    Int mDy = 0;
    ZOV::RetainPointer<cVLT> mSel;
};

// Arguments: Int item kind, Long item number, Int grab handle; records the item's selection
// rectangle before the sizing.
class cCmdSzPgEItem : public cEditCmd {
public:
    using cEditCmd::cEditCmd;
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;

private:
    UInt mKind = 0;
    Long mNumber = 0;
    Rect mRect{};
    Int mHandle = 0;
    ZOV::RetainPointer<cVLT> mSel;
};

// No arguments. The selected page items are deleted after the command is made.
class cCmdDelPgEItem : public cOldValCmd {
public:
    using cOldValCmd::cOldValCmd;
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;
    bool Cmnd_Redo() override;

private:
    ZOV::RetainPointer<cVLT> mSel;
};
