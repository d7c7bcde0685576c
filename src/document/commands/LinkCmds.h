// Commands that link and unlink bars, reset bar dates, and freeze or hide columns.
#pragma once

#include <vector>

#include "core/obj/RetainPointer.h"
#include "document/commands/cOldValCmd.h"
#include "document/undo/cReLnkTbl.h"

// No arguments. Records what the selected bars (the bars of the selected rows, or the selected
// link items) are linked to before the change; undo and redo exchange that with what they are
// linked to then.
class cCmdCngeSelBars : public cEditCmd {
public:
    using cEditCmd::cEditCmd;
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;

private:
    // A new table of the present links of the recorded selection.
    ZOV::RetainPointer<cReLnkTbl> RecordLinks() const;

    // The stored link tables (predecessors, successors) of every bar: unlinking and linking
    // again puts the lines back, but at the ends of the tables and without the link durations
    // of the last calculation; these bring the tables back as they were.
    struct LinkFields {
        UInt bar = 0;
        std::vector<char> pred, succ;
    };
    std::vector<LinkFields> RecordLinkFields() const;
    void RestoreLinkFields(const std::vector<LinkFields>& fields) const;

    cVPlnDB* mDoc = nullptr;  // not owned
    Int mSelType = 0;
    ZOV::RetainPointer<cVLT> mSel;
    ZOV::RetainPointer<cReLnkTbl> mTable;
    std::vector<LinkFields> mLinkFields;
};

// No arguments. The unlinking records the removed links in the document's relink table.
class cCmdUnLnkBar : public cOldValCmd {
public:
    using cOldValCmd::cOldValCmd;
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;
    bool Cmnd_Redo() override;

private:
    ZOV::RetainPointer<cVLT> mSel;
    Int mSelType = 0;  // a bar (items) or a link or leader (link items)
};

// Arguments: Int reset revised dates, Int reset actual dates.
class cCmdResetDates : public cOldValCmd {
public:
    using cOldValCmd::cOldValCmd;
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;
    bool Cmnd_Redo() override;

private:
    ZOV::RetainPointer<cVLT> mSel;
    Int mSelType = 0;
    Char mRevised = 0;
    Char mActual = 0;
};

// Arguments: Long the column frozen before the change.
class cCmdFreezeCol : public cEditCmd {
public:
    using cEditCmd::cEditCmd;
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;

private:
    Long mColumn = 0;
};

// Arguments: Int three layout values of the view model, Long the view's value, const cVLT* the
// view model's column table, all as they were before the change (the table is copied).
class cCmdHideCol : public cEditCmd {
public:
    using cEditCmd::cEditCmd;
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;

private:
    ZOV::RetainPointer<cVLT> mColumns;
    Int mLayout[3] = {};
    Long mViewValue = 0;
};
