/*
 * Moves a custom field between the bars and activities files, names it, fills it from text and
 * gives it a choice list, and compares the outline depth of two activities. The functions keep no
 * state and do not call each other. Each works on the view model, field, buffer or document it is
 * handed and returns without effect when that is null or unavailable.
 */
#include "exchange/projectxml/FieldUtils.h"

#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/field/cFld.h"
#include "document/buffer/cVPlnLRBf.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "exchange/LRBfWrapper.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace ProjectXML::Utils {

void FieldUtils::ChangeVRLFieldFileID(cVPlnSRpt* viewModel, UInt fromFile, UInt toFile, UInt field) {
    if (!viewModel || fromFile == toFile) return;
    const bool toActivities = fromFile == kBarsFile && toFile == kActivitiesFile;
    const bool toBars = fromFile == kActivitiesFile && toFile == kBarsFile;
    if (!toActivities && !toBars) return;
    UInt column = 0;
    if (!viewModel->SRpt_FileID_FldID_ColID(fromFile, field, &column) || column == 0) return;
    // The conversion rebinds the column it is given by its place among the shown columns; a
    // column that is not shown is kept out of the old field's removal here and rebound after.
    const Long shown = viewModel->SRpt_DisColNum_From_ColID(column);
    // 0 tells the conversion that no shown column goes with the field.
    const Long col = shown > 0 ? viewModel->SRpt_ActCRptCNum_ColNum(shown) : 0;
    if (shown <= 0) viewModel->SRpt_Set_Column_Fld(column, 0, 0);
    const UInt moved = toActivities ? viewModel->VPlnSRpt_ConvData_BarField_To_ActField(field, col)
                                    : viewModel->VPlnSRpt_ConvData_ActField_To_BarField(field, col);
    // A hidden column was unbound above, so it is bound again even when the conversion returns 0.
    // It then goes back to fromFile, as it would otherwise stay without a field.
    if (shown <= 0) viewModel->SRpt_Set_Column_Fld(column, moved ? toFile : fromFile, field);
}

void FieldUtils::SetVRLFieldName(cFld* field, const std::string& name) {
    if (!field) return;
    cStr text;
    text.Str_Cpy(name);
    field->Fld_Set_Name(&text);
}

void FieldUtils::SetVRLFieldValue(UInt file, UInt field, LRBfWrapper& buffers, const std::string& text,
                                  rFldDisp* display) {
    cVPlnLRBf* buffer = buffers.GetLRBf(file);
    if (!buffer) return;
    cStr value;
    value.Str_Cpy(text);
    buffer->setValue(file, field, display, &value, nullptr);
}

void FieldUtils::SetVRLFieldValueList(cFld* field, const std::vector<std::string>& values, bool restrict) {
    if (!field) return;
    auto list = ZOV::RetainPointer<cFldChoicLMgr>::Adopt(new cFldChoicLMgr);
    for (const std::string& v : values) {
        cStr text;
        text.Str_Cpy(v);
        list->FldChoicLMgr_Ins_Str(&text, 0);
    }
    list->FldChoicLMgr_Set_Kind(cFldChoicLMgr::kDropDown);
    list->FldChoicLMgr_Set_Restrict(restrict);
    field->Fld_Dup_ChoicLMgr(list.get(), false);
}

bool TaskHasChild(cVPlnDB* doc, Long record, Long nextRecord) {
    auto* viewModel = doc ? dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_SchedViewModel()) : nullptr;
    if (!viewModel) return false;
    auto* a = dynamic_cast<cActData*>(viewModel->VPlnSRpt_DB_RecData(UInt(record)));
    auto* b = dynamic_cast<cActData*>(viewModel->VPlnSRpt_DB_RecData(UInt(nextRecord)));
    if (!a || !b) return false;
    // Strictly deeper: levels 2 and 3 give true, 2 and 2 or 3 and 2 give false. That nextRecord
    // directly follows record is not checked, so the caller has to pass neighbours.
    return a->ActData_Level() < b->ActData_Level();
}

}  // namespace ProjectXML::Utils
