// Commands that size columns, rows, resource data lines and chart items: each keeps the sizes
// before the edit, and undo and redo exchange them with the present ones.
#pragma once

#include "core/date/rMoment.h"
#include "core/obj/RetainPointer.h"
#include "document/commands/cOldValCmd.h"
#include "document/commands/rItemSize.h"

// Arguments: Long column. Sizes the selected columns when the column is among them.
class cCmdSzCol : public cEditCmd {
public:
    using cEditCmd::cEditCmd;
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;

private:
    Long mColumn = 0;
    Int mWidth = 0;
    // Lines of 6 bytes: Long column, Int width; null for a single column.
    ZOV::RetainPointer<cVLT> mTable;
};

// Arguments: Long display line. Sizes the selected rows, or the one line.
class cCmdSzLine : public cOldValCmd {
public:
    using cOldValCmd::cOldValCmd;
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;

private:
    // Lines of 6 bytes: Int height, Long display line.
    ZOV::RetainPointer<cVLT> mTable;
    bool mFromRows = false;
};

// Arguments: Long display line, Long data line (its place among the shown data lines). Sizes
// resource data lines: those selected, or the given data line of each selected row, or the one.
class cCmdSzSubLine : public cOldValCmd {
public:
    using cOldValCmd::cOldValCmd;
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;

private:
    // Lines of 12 bytes: Int height, Long display line, Long data line (after 2 bytes of 0).
    ZOV::RetainPointer<cVLT> mTable;
    bool mFromSel = false;
    Int mSelType = 0;
};

// No arguments. Fits the selected rows or grid columns, or every line.
class cCmdAutoFit : public cOldValCmd {
public:
    using cOldValCmd::cOldValCmd;
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;
    bool Cmnd_Redo() override;

private:
    Int mSelType = 0;
    // Lines of 6 bytes: Int size, Long line or column.
    ZOV::RetainPointer<cVLT> mTable;
    ZOV::RetainPointer<cVLT> mSel;
};

// Arguments: Int kind (2 text block, 3 picture), Int id, Long line, const rItemSize* size: the
// item's place and size before the sizing.
class cCmdSzItem : public cEditCmd {
public:
    using cEditCmd::cEditCmd;
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;

private:
    UInt mKind = 0;
    UInt mId = 0;
    Long mLine = 0;
    rItemSize mSize;
};
