// The spelling walks of the schedule-family editor: the cells of the displayed columns and the
// text blocks of the rows' timelines, each stored text handed to the spelling manager, which
// shows a questionable word in place through the walk's callbacks.
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "viewengine/spell/cSpellMgr.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

constexpr UInt kVPlnSRESpelling_TextFld = 5;

}  // namespace

// A word in question in a cell: the cell's editor opens with the word selected.
class SREColumnsSpellcheckProblemCallbacks : public cSpellMgr::DBSpellcheckProblemCallbacks {
public:
    // textLine: 1 for the row's own value, n for the n-th visible bar of the row.
    SREColumnsSpellcheckProblemCallbacks(cVPlnDB& db, cVPlnSRpt& report, cVPlnSRE& editor, UInt file,
                                         UInt field, UInt record, Long line, Long column, Long textLine)
        : DBSpellcheckProblemCallbacks(db, report, editor, file, field, record), mEditor(editor), mLine(line),
          mColumn(column), mTextLine(textLine) {}

    void setupProblemFound(Long start, Long length) override {
        mEditor.Util_Undo_Sel();
        mEditor.SRE_TE_Select_Cell(mLine, mColumn, mTextLine, Int(start), Int(start + length));
        mEditor.SRE_Show_Cell(mLine, mColumn, mTextLine);
    }

private:
    cVPlnSRE& mEditor;
    Long mLine, mColumn, mTextLine;
};

// A word in question in a text block: the block's editor opens with the word selected.
class SRETextBlockSpellcheckProblemCallbacks : public cSpellMgr::DBSpellcheckProblemCallbacks {
public:
    SRETextBlockSpellcheckProblemCallbacks(cVPlnDB& db, cVPlnSRpt& report, cVPlnSRE& editor, UInt block,
                                           Long line)
        : DBSpellcheckProblemCallbacks(db, report, editor, kTextBlocksFile, kVPlnSRESpelling_TextFld, block),
          mEditor(editor), mLine(line) {}

    void setupProblemFound(Long start, Long length) override {
        mEditor.Util_Undo_Sel();
        mEditor.VPlnSRE_TE_Select_TxtBlk(mLine, cSRE::kSectMain, mRecord, Int(start), Int(start + length));
        mEditor.VPlnSRE_Show_Item(Int(kTextBlocksFile), mRecord, cSRE::kSectMain);
    }

private:
    cVPlnSRE& mEditor;
    Long mLine;
};

bool cVPlnSRE::checkColumnsSpelling(cSpellMgr& spelling) {
    if (!VPlnSRE_End_Pending_Edit()) return false;
    cVPlnDB* db = utilDB();
    cVPlnSRpt* report = VPlnSRpt();
    if (!db || !report || !mRecDisTbl) return true;
    const UInt ownFile = report->Rpt_FileID();
    const Long lines = mRecDisTbl->mNumLines, columns = report->SRpt_NumDisColumns();
    for (Long line = 1; line <= lines; ++line) {
        const UInt record = SRE_RecDisTbl_RecID(line);
        if (record == 0 || record == NilUI) continue;
        for (Long column = 1; column <= columns; ++column) {
            UInt file = 0, field = 0;
            SRE_Get_Column_FileID_FldID(column, &file, &field);
            if (file == 0 || field == 0) continue;
            if (file == ownFile) {
                cStr value;
                db->DB_Cpy_ValueStr(file, file, field, record, nullptr, &value);
                if (value.Str_Empty()) continue;
                SREColumnsSpellcheckProblemCallbacks callbacks(*db, *report, *this, file, field, record, line,
                                                               column, 1);
                spelling.VRLSpell_Check_Rec(*db, file, field, record, &callbacks);
                if (spelling.SpellMgr_Stopped()) return false;
                continue;
            }
            // Only an activity row shows bars in a cell, one visible bar a text line.
            if (file != kBarsFile || ownFile != kActivitiesFile) continue;
            Long count = 0;
            const rRowItemTL* items = db->getActivityItemLines(record, count);
            Long textLine = 0;
            for (Long i = 0; items && i < count; ++i) {
                if (items[i].file != Int(kBarsFile) || db->VPlnDB_Bar_Hidden(items[i].id)) continue;
                // Empty bars keep their text lines too: the line shown is the bar's own.
                ++textLine;
                const UInt bar = items[i].id;
                cStr value;
                db->DB_Cpy_ValueStr(file, file, field, bar, nullptr, &value);
                if (value.Str_Empty()) continue;
                SREColumnsSpellcheckProblemCallbacks callbacks(*db, *report, *this, file, field, bar, line,
                                                               column, textLine);
                spelling.VRLSpell_Check_Rec(*db, file, field, bar, &callbacks);
                if (spelling.SpellMgr_Stopped()) return false;
                // The check may have opened editors that changed the table's place.
                items = db->getActivityItemLines(record, count);
            }
        }
    }
    return true;
}

bool cVPlnSRE::checkTextBoxSpelling(cSpellMgr& spelling) {
    if (!VPlnSRE_End_Pending_Edit()) return false;
    cVPlnDB* db = utilDB();
    cVPlnSRpt* report = VPlnSRpt();
    // Text blocks hang on activity rows only.
    if (!db || !report || !mRecDisTbl || report->Rpt_FileID() != kActivitiesFile) return true;
    const Long lines = mRecDisTbl->mNumLines;
    for (Long line = 1; line <= lines; ++line) {
        const UInt record = SRE_RecDisTbl_RecID(line);
        if (record == 0 || record == NilUI) continue;
        Long count = 0;
        const rRowItemTL* items = db->getActivityItemLines(record, count);
        for (Long i = 0; items && i < count; ++i) {
            if (items[i].file != Int(kTextBlocksFile)) continue;
            const UInt block = items[i].id;
            SRETextBlockSpellcheckProblemCallbacks callbacks(*db, *report, *this, block, line);
            spelling.VRLSpell_Check_Rec(*db, kTextBlocksFile, kVPlnSRESpelling_TextFld, block, &callbacks);
            if (spelling.SpellMgr_Stopped()) return false;
            items = db->getActivityItemLines(record, count);
        }
    }
    return true;
}
