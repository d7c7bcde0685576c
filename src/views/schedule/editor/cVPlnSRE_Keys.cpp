// Keys of the schedule-family editor: command-Return opens a field's own dialog from its cell,
// Backspace and Delete remove the selection, Space opens the record form, the arrow keys nudge
// timeline items; and whether a cell may be edited, and the choice list of a new cell editor.
#include <cmath>
#include <string>

#include "core/app/IPromptHost.h"
#include "core/date/rMoment.h"
#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "core/text/cStr.h"
#include "database/buffer/cLRBf.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/field/cFld.h"
#include "database/hyperlink/cURLObj.h"
#include "document/cVPlnDB.h"
#include "viewengine/grid/cSRECellTE.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/ISREDialogsHost.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/editor/rItemTrackingData.h"

namespace {

constexpr UInt kVPlnSREKeys_Enter = 3, kVPlnSREKeys_Backspace = 8, kVPlnSREKeys_Return = 13,
               kVPlnSREKeys_Space = 32, kVPlnSREKeys_Delete = 127;
constexpr Int kVPlnSREKeys_AlertCollection = 801, kVPlnSREKeys_SchedCellAlert = 97;
constexpr UInt kVPlnSREKeys_BarFile = 1, kVPlnSREKeys_TextFile = 2, kVPlnSREKeys_PictFile = 3;
// The move modes of a nudge: both ends of the revised or of the scheduled dates.
constexpr Int kVPlnSREKeys_NudgeRevised = kItemTrk_Revised | kItemTrk_MovesBoth;
// Includes the revised bit, so a nudge of the scheduled dates takes the revised ones along, while
// the revised mode leaves the scheduled dates where they are.
constexpr Int kVPlnSREKeys_NudgeScheduled = kItemTrk_Scheduled | kItemTrk_Revised | kItemTrk_MovesBoth;
constexpr Int kVPlnSREKeys_ReviseTool = 4;

// In these selections Backspace and Delete belong to the text, so Util_KeyDown passes them to the
// base class and does not delete the selection.
bool VPlnSREKeys_IsTextSelType(Int type) {
    return type == 7 || type == 10 || type == 12 || type == 15 || type == 19;
}

// Line ends of the notes dialog are CR LF pairs; a cell keeps single CRs.
void VPlnSREKeys_CR_To_CRLF(cStr* text) {
    // The input must hold single CRs, since a LF is added after each one: "a", CR, "b" grows from
    // three characters to four. An existing CR LF would end up with two LFs.
    std::wstring in, out;
    text->Str_Get(in);
    out.reserve(in.size());
    for (wchar_t c : in) {
        out.push_back(c);
        if (c == L'\r') out.push_back(L'\n');
    }
    text->Str_Cpy(out);
}

void VPlnSREKeys_CRLF_To_CR(cStr* text) {
    std::wstring in, out;
    text->Str_Get(in);
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        out.push_back(in[i]);
        // Skips a LF only directly after a CR; a LF standing alone is kept.
        if (in[i] == L'\r' && i + 1 < in.size() && in[i + 1] == L'\n') ++i;
    }
    text->Str_Cpy(out);
}

}  // namespace

// ---- Keys ----

bool cVPlnSRE::Util_KeyDown(UInt key) {
    // Command-Return needs bit 1 set and bit 2 clear. If the cell or its field cannot be found,
    // the key goes on to the base class like any other.
    const UInt bits = CUREVENT_KEY_BITS();
    if ((key == kVPlnSREKeys_Return || key == kVPlnSREKeys_Enter) && (bits & 1) && !(bits & 2) &&
        mSelType == 7) {
        Long line = 0, column = 0;
        UInt file = 0, field = 0;
        if (SRE_Get_Sel_Cell(7, MaxL, &line, &column)) SRE_Get_Column_FileID_FldID(column, &file, &field);
        if (line >= 1 && file != 0 && field != 0)
            return VPlnSRE_CmdReturn_In_Cell(key, line, column, file, field);
    }
    if (key == kVPlnSREKeys_Backspace || key == kVPlnSREKeys_Delete) {
        // Delete and Space act only while this view is the current edit util; otherwise the base
        // class gets the key.
        if (!VPlnSREKeys_IsTextSelType(mSelType) && CurEditUtil == this) {
            VPlnSRE_Delete();
            return true;
        }
    } else if (key == kVPlnSREKeys_Space) {
        if (mSelType == 5 && CurEditUtil == this) {
            VPlnSRE_Show_Record_Form();
            return true;
        }
    }
    return cSRE::Util_KeyDown(key);
}

// Opens the dialog that fits the field's type: notes, calculation setup or hyperlink. True means
// the key is used up, even when no dialog appeared.
bool cVPlnSRE::VPlnSRE_CmdReturn_In_Cell(UInt key, Long line, Long column, UInt file, UInt field) {
    // Read before the entry below, which may change the text line being edited.
    const Long textLine = mEditTextLine;
    if (!ENT_CUR_Util_SEL()) return true;
    cVPlnDB* db = utilDB();
    cFld* fld = db ? db->DB_Fld(file, field) : nullptr;
    if (!db || !fld) return cSRE::Util_KeyDown(key);
    UInt recordFile = 0, record = 0;
    SRE_Get_Record_From_Cell(line, column, textLine, &recordFile, &record);
    const UInt activity = SRE_RecDisTbl_RecID(line);
    Int selStart = 0, selEnd = 0;
    // Null when no cell editor is open, so each branch tests it before use.
    cTE* te = dynamic_cast<cSRECellTE*>(utilTE());
    if (te) te->TE_Get_Sel(&selStart, &selEnd);
    // The database answers 0 for a modifiable field and another code when it is not.
    const bool modifiable = db->VPlnDB_Fld_Modifiable(file, field, activity, textLine) == 0;
    ISREDialogsHost* dialogs = SREDialogsHost_Get();

    switch (fld->FieldType()) {
    case FldTyp_Note:
        if (te && modifiable) {
            cStr text;
            te->TE_Cpy_String(text);
            VPlnSREKeys_CR_To_CRLF(&text);
            // The confirmed text goes into the cell editor and is marked as changed; the record
            // gets it only when the cell is entered.
            if (dialogs && dialogs->ShowNotes(*this, db, file, field, &text)) {
                VPlnSREKeys_CRLF_To_CR(&text);
                te->TE_Set_TE_String(text, 0, 0);
                te->TE_Set_Changed(true);
            }
        }
        if (te) te->TE_Set_Sel(0, 0);
        return true;
    case FldTyp_Calculation: {
        // The dialog works on a buffer field, so cancelling leaves the real field untouched and
        // only the buffer is released.
        cFld* buffer = db->DB_Create_Buffer_Fld(fld, file, field, fld->FieldType());
        UNDO_CUR_Util_SEL();
        SRE_Sel_Item(1, 0, Cell_SelTL(0, UInt(column)));
        // Taken before the replacement, after which fld may no longer be the field in the file.
        const Int oldDataType = fld->FieldDataType();
        if (buffer && dialogs && dialogs->ShowCalculationSetup(*this, db, file, field, buffer)) {
            db->DB_Replace_Fld(buffer, file, field, nullptr);
            // The file takes the buffer field over; one that did not go in is released here.
            cFld* replaced = db->DB_Fld(file, field);
            if (replaced != buffer) buffer->release();
            if (!replaced)
                throw VADIZ::cZOVException("cSchedSRE::Util_KeyDown: field == NULL, field replacement failed",
                                           "cVPlnSRE_Keys", __LINE__);
            // With the same data type it is enough to recalculate the values; a new type goes
            // through the database's wider update for a modified field.
            if (replaced->FieldDataType() == oldDataType) {
                if (cDBCalcMgr* calc = db->DB_CalcMgr())
                    calc->DBCalcMgr_For_Mod_Field(file, field, 0, false, false);
            } else {
                db->DB_VDate_For_Mod_Field(file, field, 0, true, false, 0);
            }
            if (cVPlnSRpt* report = VPlnSRpt()) {
                report->calculateSummaryBars(true);
                report->calculateColumnSummaries();
            }
            SRE_Inval_DisColNum(column);
        } else if (buffer) {
            buffer->release();
        }
        // The selection was undone before the dialog, so the cell is selected again with the text
        // range saved at the start.
        SRE_TE_Select_Cell(line, column, textLine, selStart, selEnd);
        return true;
    }
    case FldTyp_URL:
        if (VPlnSRE_Edit_Cell_Hyperlink(line, file, field, record, te)) {
            if (cVPlnSRpt* report = VPlnSRpt()) {
                report->calculateColumnSummaries();
                // A new row's record was made by the entry: its bars join the schedule.
                if (record == 0) {
                    report->calculateSchedule();
                    report->calculateSummaryBars(false);
                }
            }
        }
        return true;
    default:
        // The key is swallowed in a cell that cannot be modified, so it never reaches the base
        // class.
        if (!modifiable) return true;
        return cSRE::Util_KeyDown(key);
    }
}

// Edits a hyperlink through a row buffer of its own and enters the row only if the dialog is
// confirmed. An offered link is copied into a new object; otherwise the cell's link is cloned, so
// cancelling changes nothing in the row.
bool cVPlnSRE::VPlnSRE_Edit_Cell_Hyperlink(Long line, UInt file, UInt field, UInt record, cTE* editor,
                                           const cURLObj* offered) {
    cVPlnSRpt* report = VPlnSRpt();
    cSRptLRBf* row = report ? report->SRpt_Build_LRBf(file) : nullptr;
    if (!row) return false;
    report->SRpt_Load_LRBf(row, line, record);
    row->setDisplayLineNum(line);
    row->setOldDisplayLineNum(line);
    auto* url = offered ? nullptr : dynamic_cast<cURLObj*>(row->cloneObj(file, field));
    if (!url) url = new cURLObj();
    if (offered) {
        url->URLObj_Set_AddressStr(&offered->URLObj_Address());
        url->URLObj_Set_DisplayNameStr(&offered->URLObj_DisplayName());
    }
    ISREDialogsHost* dialogs = SREDialogsHost_Get();
    const bool confirmed = dialogs && dialogs->ShowURLProperties(*this, url);
    if (confirmed) {
        // The cell shows the display name, so the open editor gets it too, in place of its whole
        // text up to 32000 characters.
        if (editor) {
            cStr name;
            url->URLObj_Get_DisplayNameStr(&name);
            editor->TE_Set_TE_String(name, 0, 32000);
            editor->TE_Set_Changed(true);
        }
        // The buffer takes over a reference of its own.
        url->retain();
        row->setObj(file, field, url);
        SRE_Enter_LRBf(row);
    }
    // Gives up the reference held here; after a confirmed edit the buffer still has the one
    // retained for it.
    url->release();
    row->release();
    return confirmed;
}

// ---- Arrow keys and nudging ----

bool cVPlnSRE::Util_Advance_Sel(UInt key, Int direction) {
    if (mSelType != 8) return cSRE::Util_Advance_Sel(key, direction);
    // 1 is up, 2 left, 3 down and 4 right, as VPlnSRE_Nudge_Sel reads them. 5 is accepted without
    // effect, and any other number is logged.
    if (direction >= 1 && direction <= 4)
        VPlnSRE_Nudge_Sel(direction);
    else if (direction != 5)
        W_Bug("No direction...");
    return true;
}

// Up and down move the items by one row. Left and right move them by the time one pixel covers at
// the chosen item, so the step follows the scale. Without an item or a position on the scale it
// beeps and moves nothing.
void cVPlnSRE::VPlnSRE_Nudge_Sel(Int direction) {
    Long line = 0;
    Int kind = 0;
    UInt item = 0;
    if (!SRE_Get_Sel_Item(8, MaxL, &line, &kind, &item)) {
        Sys_Beep();
        return;
    }
    const rSelTL first{line, UInt(kind), item};
    // Brings a bar entry to the one file number that the tests below compare with.
    if (VPlnSRE_Item_Is_Bar(first)) kind = Int(kVPlnSREKeys_BarFile);
    cVPlnSRpt* report = VPlnSRpt();
    const bool revise = report && report->VPlnSRpt_ToolID() == kVPlnSREKeys_ReviseTool;
    const Int mode = revise ? kVPlnSREKeys_NudgeRevised : kVPlnSREKeys_NudgeScheduled;
    Long minutes = 0;
    Int rows = 0;
    if (direction == 1 || direction == 3) {
        rows = direction == 1 ? -1 : 1;
    } else {
        cVPlnDB* db = utilDB();
        rMoment anchor;
        if (!db) {
            Sys_Beep();
            return;
        }
        if (kind == Int(kVPlnSREKeys_TextFile) || kind == Int(kVPlnSREKeys_PictFile)) {
            db->getMoment(item, UInt(kind), 1, 2, anchor);
        } else if (kind == Int(kVPlnSREKeys_BarFile)) {
            if (mode == kVPlnSREKeys_NudgeRevised)
                db->getRevisedStartMoment(item, anchor);
            else
                db->getScheduledStartMoment(item, anchor);
        } else {
            Sys_Beep();
            return;
        }
        const Int x = anchor.isEmpty() ? NilI : SRE_xCoord_From_Moment(kSectMain, anchor);
        if (x == NilI || x == MaxI) {
            Sys_Beep();
            return;
        }
        // The start is read back from the pixel, not taken from the anchor, so the step is one
        // whole pixel. If a pixel covers 30 minutes and an anchor at 10:10 lies on the pixel that
        // reads 10:00, the next reads 10:30 and the step is 30 minutes, not 20.
        const rMoment from = SRE_Moment_From_xCoord(kSectMain, x);
        const rMoment to = SRE_Moment_From_xCoord(kSectMain, Int(direction == 2 ? x - 1 : x + 1));
        if (from.isEmpty() || to.isEmpty()) {
            Sys_Beep();
            return;
        }
        minutes = Long(std::llround(Double(to.get() - from.get())));
    }
    // One item was measured, but the same minutes and rows are passed on for the whole selection.
    VPlnSRE_Move_Sel_Items(line, kind, item, mode, minutes, rows, true);
    invalidate();
}

// ---- Cell editing permission ----

Int cVPlnSRE::VPlnSRE_Cell_Modifiable(Int, Long line, Long column, Long index) const {
    UInt file = 0, field = 0;
    SRE_Get_Column_FileID_FldID(column, &file, &field);
    cVPlnDB* db = utilDB();
    // Three kinds of answer: 0 allows the edit, a positive number is the alert that explains the
    // refusal, and -1, for a column without a field, refuses without an alert.
    if (!db || file == 0 || field == 0) return -1;
    return db->VPlnDB_Fld_Modifiable(file, field, SRE_RecDisTbl_RecID(line), index);
}

bool cVPlnSRE::SRE_Sel_OK_To_Edit(bool alert) {
    if (mSelType == 7) {
        // A selected image cell is accepted without asking the field.
        if (ImageCellSelected()) return true;
        Long line = 0, column = 0;
        if (!SRE_Get_Sel_Cell(7, MaxL, &line, &column)) return false;
        const Int code = VPlnSRE_Cell_Modifiable(0, line, column, mEditTextLine);
        if (code == 0) return true;
        if (alert && code > 0) PromptHost().SHOW_OK_ALERT(0, kVPlnSREKeys_AlertCollection, code);
        return false;
    }
    if (mSelType == 15) {
        Long line = 0;
        UInt a = 0, b = 0;
        if (!SRE_Get_Sel_SchedCell(15, MaxL, &line, &a, &b)) return false;
        if (VPlnSRE_SchedCell_Modifiable(15, line, a, b)) return true;
        if (alert) PromptHost().SHOW_OK_ALERT(0, kVPlnSREKeys_AlertCollection, kVPlnSREKeys_SchedCellAlert);
        return false;
    }
    // Selections other than cells and schedule cells are not restricted here.
    return true;
}

bool cVPlnSRE::SRE_Sel_OK_To_Edit(Int line, Long column, Long cellLine) {
    // For a schedule cell the column and cell line arguments carry the two numbers that identify
    // it, not a column and a text line.
    if (mSelType == 15) return VPlnSRE_SchedCell_Modifiable(15, line, UInt(column), UInt(cellLine));
    return VPlnSRE_Cell_Modifiable(0, line, column, cellLine) == 0;
}

cSRECellTE* cVPlnSRE::SRE_New_Cell_TE(Long line, Long column, Int selStart, Int selEnd) {
    cSRECellTE* te = cSRE::SRE_New_Cell_TE(line, column, selStart, selEnd);
    // A cell that may not be edited still gets its editor, but no choice list; the check is silent
    // because merely opening the editor should raise no alert.
    if (!te || !SRE_Sel_OK_To_Edit(false)) return te;
    UInt file = 0, field = 0;
    SRE_Get_Column_FileID_FldID(column, &file, &field);
    UInt recordFile = 0, record = 0;
    SRE_Get_Record_From_Cell(line, column, mEditTextLine, &recordFile, &record);
    if (cVPlnDB* db = utilDB(); db && file != 0 && field != 0) db->DB_Build_ChoicLst(record, file, field, te);
    return te;
}
