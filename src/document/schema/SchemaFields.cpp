/*
 * Turns the lines of the schema tables into fields: a tag selects the class, the new field gets
 * its name and flags, an extra adjusts its defaults, display or options, and the file takes it
 * under a fixed id. The calls belong in the order Make_Field, Apply_Extra, Add_Field, because
 * Add_Field disposes of a field it cannot add and the pointer is then dead.
 */
#include "document/schema/detail/SchemaFields.h"

#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/default/cDBDflVal.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/field/cDateFld.h"
#include "database/field/cDblFld.h"
#include "database/field/cFld.h"
#include "database/field/cIntFld.h"
#include "database/field/cLinkFld.h"
#include "database/field/cTxtFld.h"
#include "database/field/cVarFld.h"
#include "database/file/cFileObj.h"
#include "database/formula/cCalculationFld.h"
#include "database/objfield/ModularField.h"
#include "database/objfield/cURLFld.h"
#include "document/field/ConstraintTypeFld.h"
#include "document/field/TaskCalendarField.h"
#include "document/field/cBarRsrcListFld.h"
#include "document/field/cCalcNumberFlds.h"
#include "document/field/cFlagFld.h"
#include "document/field/cMultFld.h"
#include "document/field/cPerComplFld.h"
#include "document/field/cRecDataFld.h"
#include "document/field/cRsrcRateFld.h"
#include "document/field/cSchedTblFld.h"
#include "document/field/cUniqueIDFld.h"

namespace schema {

namespace {

// The texts of the choice list of resources field 3.
constexpr Long kProposalTexts = 670;
constexpr Long kProposalCount = 8;

// The default is stored as the word that cFlagFld gives for the value, not as the number itself.
void Set_Flag_Default(cFld* field, Int value) {
    auto dflt = ZOV::RetainPointer<cDBDflVal>::Adopt(new cDBDflVal);
    dflt->DflVal_Set_Type(cDBDflVal::kStatic, cFlagFld::kFieldType);
    cStr word;
    cFlagFld::getValueTypeString(value, word);
    dflt->DflVal_Set_Static_Str(&word);
    // False is passed because dflt releases its own reference on return; the DefaultNow case,
    // which holds a bare pointer, passes true.
    field->Fld_Dup_DBDflVal(dflt.get(), false);
}

void Set_Proposals(cFld* field) {
    // A list the field already has is extended; a new one is made only when there is none.
    ZOV::RetainPointer<cFldChoicLMgr> list(field->Fld_ChoicLMgr());
    if (!list) list.adopt(new cFldChoicLMgr);
    for (Long i = 1; i <= kProposalCount; ++i) {
        cStr text(kProposalTexts, i, cStr::kXMLStrings);
        // Missing texts are left out, so the list may have fewer than eight entries.
        if (!text.Str_Empty()) list->FldChoicLMgr_Ins_Str(&text, 0);
    }
    field->Fld_Dup_ChoicLMgr(list.get(), false);
}

}  // namespace

// A class used in a schema table needs its tag here or in New_SchedTblFld. Tags must differ from
// each other, as equal case labels do not compile.
cFld* New_Field(Int tag, UInt id) {
    switch (tag) {
    case cVarFld::kObjectType:
        return new cVarFld;
    case cTxtFld::kObjectType:
        return new cTxtFld;
    case cNoteFld::kObjectType:
        return new cNoteFld;
    case cIntFld::kObjectType:
        return new cIntFld;
    case cLIntFld::kObjectType:
        return new cLIntFld;
    case cDateFld::kObjectType:
        return new cDateFld;
    case cTimeFld::kObjectType:
        return new cTimeFld;
    case cDblFld::kObjectType:
        return new cDblFld;
    case cDurFld::kObjectType:
        return new cDurFld;
    case cLinkFld::kObjectType:
        return new cLinkFld;
    case cCalculationFld::kObjectType:
        return new cCalculationFld;
    case cURLFld::kObjectType:
        return new cURLFld;
    case ZOV::ImageField::kObjectType:
        return new ZOV::ImageField;
    case cActDataFld::kObjectType:
        return new cActDataFld;
    case cPerComplFld::kObjectType:
        return new cPerComplFld;
    case cUniqueIDFld::kObjectType:
        return new cUniqueIDFld;
    case cRsrcRateFld::kObjectType:
        return new cRsrcRateFld;
    case cBarRowIDFld::kObjectType:
        return new cBarRowIDFld;
    case cFlagFld::kObjectType:
        return new cFlagFld;
    case PredecessorsListFld::kObjectType:
        return new PredecessorsListFld;
    case SuccessorsListFld::kObjectType:
        return new SuccessorsListFld;
    case ConstraintTypeFld::kObjectType:
        return new ConstraintTypeFld;
    case TaskCalendarField::kObjectType:
        return new TaskCalendarField;
    case ResourceBaseCalendarField::kObjectType:
        return new ResourceBaseCalendarField;
    case cBarRsrcListFld::kObjectType:
        return new cBarRsrcListFld;
    case cBarRsrcTotFld::kObjectType:
        // One class serves several fields, such as 22 and 23 of the bars (work and resource cost),
        // so the object is told at construction which one it is. The other classes here ignore the
        // id.
        return new cBarRsrcTotFld(id);
    case cTotalCostCalcFld::kObjectType:
        return new cTotalCostCalcFld;
    case cStatusCalcFld::kObjectType:
        return new cStatusCalcFld;
    case cPercentUsedCalcFld::kObjectType:
        return new cPercentUsedCalcFld;
    default:
        // The schedule's table fields, or null.
        return New_SchedTblFld(tag);
    }
}

cFld* Make_Field(Int tag, UInt id, const cStr& name, bool reportable, bool second) {
    return cFld::initializeNewField(New_Field(tag, id), &name, reportable, second);
}

// The field must not be null, since the cases use it without a test; Build_Fields skips such a
// field before calling this.
void Apply_Extra(cFld* field, Extra extra) {
    switch (extra) {
    case Extra::None:
        break;
    case Extra::DurationFlag: {
        rFldDisp d = field->Fld_Dflt_FldDisp();
        // Sets the lowest bit and keeps the others, so 4 becomes 5. The display format is a copy
        // and takes effect only once it is set back on the field.
        d.Set_Word(2, Int(d.Word(2) | 1));
        field->Fld_Set_Dflt_FldDisp(d);
        break;
    }
    case Extra::NoDecimals: {
        rFldDisp d = field->Fld_Dflt_FldDisp();
        // Word 4 holds the number of decimals: 0 here, 2 for currency.
        d.Set_Word(4, 0);
        field->Fld_Set_Dflt_FldDisp(d);
        break;
    }
    case Extra::Currency: {
        rFldDisp d = field->Fld_Dflt_FldDisp();
        // The rest of the field's own format stays as it was, including the thousands separator
        // flag, which the custom currency fields turn on explicitly.
        d.bytes[cNumLib::kFlagCurrency] = 1;
        d.Set_Word(4, 2);
        field->Fld_Set_Dflt_FldDisp(d);
        break;
    }
    case Extra::DefaultYes:
        Set_Flag_Default(field, cFlagFld::kYes);
        break;
    case Extra::DefaultNo:
        Set_Flag_Default(field, cFlagFld::kNo);
        break;
    case Extra::DefaultNow: {
        auto* dflt = new cDBDflVal;
        dflt->DflVal_Set_Type(cDBDflVal::kCurrent, FldTyp_Txt);
        field->Fld_Dup_DBDflVal(dflt, true);
        break;
    }
    case Extra::LinkFlag:
        // On a field that is not a link field this extra does nothing.
        if (auto* link = dynamic_cast<cLinkFld*>(field)) link->LinkFld_Set_DeleteLinked(true);
        break;
    case Extra::HiddenFromForms:
        // The same value as kHiddenFromForms, which the custom fields get from the sixth of a
        // range on.
        field->Fld_Set_Options(16);
        break;
    case Extra::NoOptions:
        field->Fld_Set_Options(0);
        break;
    case Extra::OptionOne:
        field->Fld_Set_Options(1);
        break;
    case Extra::Unique:
        field->Fld_Set_Unique(true);
        break;
    case Extra::Proposals:
        Set_Proposals(field);
        break;
    }
}

// Takes over the field in every case: the file has it after true, and after false it is gone.
// Callers must not touch or dispose of it after a failure.
bool Add_Field(cFileObj* file, cFld* field, UInt id) {
    if (!field) return false;
    // A result of 0 means that the file refused the field; nothing else owns it then, so it is
    // disposed of here.
    if (!file || file->File_Add_Fld(field, 0, id) == 0) {
        DISP_Obj(field);
        return false;
    }
    return true;
}

}  // namespace schema
