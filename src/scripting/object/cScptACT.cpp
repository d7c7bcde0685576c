/*
 * Lets scripts find, read, change, count and delete the activities of a schedule document. The
 * accessors turn a document token and a key into an activity token or a list, and Create fills the
 * token with the record ID, the position and a snapshot of name and level. Reading a property
 * answers from that snapshot, while setting or deleting works on the live report and finds the
 * line again by record ID. Changes first finish any edit in progress. Many results are stored in
 * wScript_Err as well as returned.
 */
#include "scripting/object/cScptACT.h"

#include <algorithm>
#include <string>

#include "core/text/cStr.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "scripting/object/cScptBAR.h"
#include "scripting/object/cScptCUS.h"
#include "scripting/object/cScptMain.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

using plat::AEDesc;
using plat::OSStatus;

// A text property, as at most 255 characters of 'TEXT'.
void ActPutText(AEDesc* record, ULong key, const cStr& text) {
    cScptMain::Put_Desc_In_Record(record, key, plat::typeChar, &text, 0);
}

constexpr Int kActMsgEditNotFinished = 19, kActMsgUnknownProperty = 51,
              kActMsgValueNotTaken = cScptMain::kValueRefusedText;
constexpr UInt kActActNameField = 2;
// Record ids are 16-bit: a file holds at most this many records.
constexpr Long kActMaxRecords = 65535;

// Takes an activity token or a property token, and gives the activity inside either. The pointer
// leads into the token's own data, so it must not outlive the token; any other token gives null.
const rScptACT* ActTokenOf(const AEDesc* token) {
    if (!token) return nullptr;
    if (const auto* act = token->get<rScptACT>()) return act;
    if (const auto* prop = token->get<rScptACTProp>()) return &prop->mAct;
    return nullptr;
}

const rScptDOC* ActDocOf(const AEDesc* token) { return token ? token->get<rScptDOC>() : nullptr; }

// Must succeed before a script changes the document. On false the reply has been given its message
// and the caller returns *err at once; on true *err is left as it was.
bool ActFinishEdit(AEDesc* reply, OSStatus* err) {
    if (!ENT_CUR_Util_SEL()) {
        *err = cScptMain::Create_Error_Message(reply, kActMsgEditNotFinished);
        return false;
    }
    UNDO_CUR_Util_SEL();
    return true;
}

// The number of default records that position needs: the empty lines from the last line with
// an activity above it down to it.
Long ActRecordsNeeded(cSchedSRpt* report, Long position) {
    const Long count = report->SRpt_RecDisTbl_NumLines();
    if (position <= count && report->SRpt_RecDisTbl_RecID(position) != 0) return 0;
    Long last = std::min(position - 1, count);
    while (last > 0 && report->SRpt_RecDisTbl_RecID(last) == 0) --last;
    return position - last;
}

// The document as it was found: by the name in its record.
OSStatus ActDocSpecifier(const rScptDOC* doc, AEDesc* specifier) {
    AEDesc name;
    if (plat::AEGetKeyDesc(&doc->mRecord, FOUR_CC("pnam"), plat::typeUTF8Text, &name) == 0)
        return cScptDOC::Create_ObjSpecifier(specifier, plat::formName, &name);
    return cScptDOC::Create_NameSpecifier(doc->mDB, specifier);
}

}  // namespace

// Gives null for a null document, a missing report or one of another type, so callers need to test
// only this one result.
cSchedSRpt* cScptACT::Sched_SRpt(const cVPlnDB* document) {
    return document ? dynamic_cast<cSchedSRpt*>(document->DB_Rpt(1)) : nullptr;
}

cSchedSRE* cScptACT::Sched_SRE(const cVPlnDB* document) {
    cSchedSRpt* report = Sched_SRpt(document);
    return report ? dynamic_cast<cSchedSRE*>(report->SRpt_SRE(1)) : nullptr;
}

// Negative keys count back from the end: with 10 lines, -1 gives 10, -10 gives 1 and -11 gives 0,
// which means no such position. A positive key past the end is kept, so 15 stays 15 and the caller
// decides whether lines may be added.
Long cScptACT::Position_From_Key(Long key, Long count) {
    const Long position = key < 0 ? key + 1 + count : key;
    return position < 1 ? 0 : position;
}

// ---- Element access ----

OSStatus cScptACT::Accessor(ULong, const AEDesc* container, ULong, ULong keyForm, const AEDesc* keyData,
                            AEDesc* result, void*) {
    *result = AEDesc();
    if (keyForm == plat::formTest) return Activity_from_Whose(keyData);
    if (keyForm == plat::formRange) return Activity_from_Range(container, keyData, result);
    if (keyForm == plat::formAbsolutePosition)
        return Activity_from_AbsolutePosition(container, keyData, result);
    return plat::errAEEventFailed;
}

OSStatus cScptACT::Activity_from_AbsolutePosition(const AEDesc* container, const AEDesc* keyData,
                                                  AEDesc* result) {
    const rScptDOC* doc = ActDocOf(container);
    if (!doc || !keyData) return plat::errAENoSuchObject;
    if (keyData->descriptorType == plat::typeAbsoluteOrdinal)
        return Activity_from_AbsoluteOrdinal(doc, keyData, result);
    Long key = 0;
    if (keyData->descriptorType == plat::typeSInt32 && plat::AEGetLong(keyData, &key))
        return Activity_from_LongInteger(doc, key, result);
    return 0;
}

OSStatus cScptACT::Activity_from_LongInteger(const rScptDOC* doc, Long key, AEDesc* result) {
    cVPlnDB* db = doc ? doc->mDB : nullptr;
    cSchedSRpt* report = Sched_SRpt(db);
    if (!report) return wScript_Err = plat::errAENoSuchObject;
    const Long position = Position_From_Key(key, report->SRpt_RecDisTbl_NumLines());
    if (position == 0) return wScript_Err = plat::errAENoSuchObject;
    // A position far past the end makes every record up to it, or none when they do not fit.
    const Long needed = ActRecordsNeeded(report, position);
    if (needed > 0) {
        // This must come before the lookup below, which can add the records. With 65530 records in
        // the file, 5 more are accepted and 6 are refused before anything is made. Subtracting
        // from the limit keeps a huge needed out of an addition that could overflow.
        cFileObj* file = db->DB_File(kActivitiesFile);
        if (!file || needed > kActMaxRecords - Long(file->File_NumRecords()))
            return wScript_Err = plat::errAENoSuchObject;
    }
    const UInt record = report->VPlnSRpt_RecDisTbl_RecID(position, true, true);
    // Both 0 and NilUI mean that the line has no usable record.
    if (record == 0 || record == NilUI) return wScript_Err = plat::errAENoSuchObject;
    return Create(doc, position, record, result);
}

OSStatus cScptACT::Activity_from_AbsoluteOrdinal(const rScptDOC* doc, const AEDesc* keyData, AEDesc* result) {
    ULong ordinal = 0;
    cSchedSRpt* report = Sched_SRpt(doc->mDB);
    if (report && plat::AEGetCode(keyData, &ordinal) && ordinal == plat::kAEAll)
        return Create_List(result, doc, 1, report->SRpt_RecDisTbl_NumLines());
    return wScript_Err;
}

OSStatus cScptACT::Activity_from_Range(const AEDesc* container, const AEDesc* keyData, AEDesc* result) {
    const rScptDOC* doc = ActDocOf(container);
    if (!doc) return wScript_Err = plat::errAENoSuchObject;
    AEDesc startToken, stopToken;
    if (Int err = cScptMain::Resolve_Range(keyData, &startToken, &stopToken)) return err;
    // Both ends must be activity tokens themselves; a property token is refused here, unlike in
    // ActTokenOf. The ends are not swapped when they come in reverse order.
    const rScptACT* from = startToken.get<rScptACT>();
    const rScptACT* to = stopToken.get<rScptACT>();
    if (!from || !to) return wScript_Err = plat::errAENoSuchObject;
    return Create_List(result, doc, from->mPosition, to->mPosition);
}

OSStatus cScptACT::Activity_from_Whose(const AEDesc*) { return wScript_Err = plat::errAEEventNotHandled; }

OSStatus cScptACT::Create_List(AEDesc* list, const rScptDOC* doc, Long from, Long to) {
    AEDesc document;
    // The document is described only when the range holds something. A request for all activities
    // of a report with no lines arrives as 1 to 0 and passes on an empty descriptor.
    if (from <= to)
        if (OSStatus err = ActDocSpecifier(doc, &document)) return wScript_Err = Int(err);
    return cScptMain::Create_Index_List(list, kClass, document, from, to);
}

OSStatus cScptACT::Create_ObjSpecifier(AEDesc* specifier, const rScptDOC* doc, ULong keyForm,
                                       AEDesc* keyData) {
    AEDesc document;
    OSStatus err = ActDocSpecifier(doc, &document);
    // The true argument asks for the inputs to be disposed of, so the caller must not use keyData
    // after this call. If describing the document failed, the call is skipped and keyData is
    // untouched.
    if (err == 0) err = plat::CreateObjSpecifier(kClass, &document, keyForm, keyData, true, specifier);
    return wScript_Err = Int(err);
}

// Builds the token from a position and the record ID found there. The caller must have checked
// doc, which is read before any test. Name and level are copied into mRecord now, and later
// changes to the activity do not reach them.
OSStatus cScptACT::Create(const rScptDOC* doc, Long position, UInt record, AEDesc* token) {
    cVPlnDB* db = doc->mDB;
    cSchedSRpt* report = Sched_SRpt(db);
    if (!db || !report) return wScript_Err = plat::errAENoSuchObject;
    rScptACT act;
    act.mDoc = *doc;
    act.mDB = db;
    act.mPosition = position;
    act.mRecID = record;
    plat::AECreateList(true, &act.mRecord);
    cStr name;
    db->VPln_Auto_Get_Act_Field(kActActNameField, record, &name, nullptr);
    ActPutText(&act.mRecord, FOUR_CC("pnam"), name);
    const AEDesc level = plat::AELongDesc(report->SchedSRpt_Activity_Level(position));
    plat::AEPutKeyDesc(&act.mRecord, FOUR_CC("PYAA"), &level);
    *token = plat::AEValueDesc(kToken, act);
    return wScript_Err = 0;
}

// ---- Properties ----

OSStatus cScptACT::Prop_Accessor(ULong, const AEDesc* container, ULong, ULong keyForm, const AEDesc* keyData,
                                 AEDesc* result, void*) {
    // A property token is accepted as container too and stands for its activity. The property code
    // is not checked here; the get and set methods refuse the ones they do not know.
    const rScptACT* act = ActTokenOf(container);
    ULong code = 0;
    if (keyForm != plat::formPropertyID || !act || !plat::AEGetCode(keyData, &code)) return wScript_Err;
    *result = plat::AEValueDesc(kPropToken, rScptACTProp{code, *act});
    return wScript_Err = 0;
}

// Routes a request for something inside an activity by the class wanted. The resolved token is
// passed on as the container, with kClass as its class.
OSStatus cScptACT::Object_Prop_Accessor(const AEDesc* resolved, ULong desiredClass, const AEDesc*, ULong,
                                        ULong keyForm, const AEDesc* keyData, AEDesc* result, void* refcon) {
    if (desiredClass == cScptBAR::kClass)
        return cScptBAR::Accessor(desiredClass, resolved, kClass, keyForm, keyData, result, refcon);
    if (desiredClass == FOUR_CC("cCUS"))
        return cScptCUS::Accessor(desiredClass, resolved, kClass, keyForm, keyData, result, refcon);
    if (desiredClass == FOUR_CC("prop"))
        return Prop_Accessor(desiredClass, resolved, kClass, keyForm, keyData, result, refcon);
    return wScript_Err;
}

OSStatus cScptACT::GetData_PropToken(const AEDesc* token, AEDesc* result, AEDesc* reply) {
    const auto* prop = token ? token->get<rScptACTProp>() : nullptr;
    if (!prop) return cScptMain::Create_Error_Message(reply, kActMsgUnknownProperty);
    ULong type = 0;
    // Texts answer as UTF-8, which keeps every letter.
    if (prop->mCode == FOUR_CC("pnam")) type = plat::typeUTF8Text;
    if (prop->mCode == FOUR_CC("PYAA")) type = plat::typeSInt32;
    if (type == 0) return cScptMain::Create_Error_Message(reply, kActMsgUnknownProperty);
    // The value comes from the token's snapshot. After a set through the same token, this still
    // answers the old value until the activity is resolved again.
    return wScript_Err = Int(plat::AEGetKeyDesc(&prop->mAct.mRecord, prop->mCode, type, result));
}

OSStatus cScptACT::SetData_PropToken(const AEDesc* token, const AEDesc* value, AEDesc* reply) {
    const auto* prop = token ? token->get<rScptACTProp>() : nullptr;
    if (!prop) return cScptMain::Create_Error_Message(reply, kActMsgUnknownProperty);
    const rScptACT& act = prop->mAct;
    cVPlnDB* db = act.mDB;
    cSchedSRpt* report = Sched_SRpt(db);
    OSStatus err = 0;
    if (prop->mCode == FOUR_CC("pnam")) {
        cStr text;
        if (!cScptMain::Get_Str_From_Desc(value, &text)) return wScript_Err = plat::errAECoercionFail;
        // The value is converted before this point, so one of the wrong type is refused without
        // disturbing the edit in progress.
        if (!ActFinishEdit(reply, &err)) return err;
        // The line is looked up after the edit is finished and by record ID, since the position in
        // the token may no longer be right. A missing report gives 0 and is refused below.
        const Long line = report ? report->SRpt_RecDisTbl_RecLNum(act.mRecID) : 0;
        if (!db || line < 1 || !db->VPln_Auto_Put_Act_Field(kActActNameField, line, act.mRecID, &text))
            return cScptMain::Create_Error_Message(reply, kActMsgValueNotTaken);
        return wScript_Err = 0;
    }
    if (prop->mCode == FOUR_CC("PYAA")) {
        Long level = 0;
        if ((err = cScptMain::Get_Long_From_Desc(value, &level)) != 0) return err;
        if (!ActFinishEdit(reply, &err)) return err;
        // The activity's own line, whatever the view has selected.
        const Long line = report ? report->SRpt_RecDisTbl_RecLNum(act.mRecID) : 0;
        if (line < 1) return cScptMain::Create_Error_Message(reply, kActMsgValueNotTaken);
        // The editor shifts by a difference, not to a level: going from level 1 to 3 passes 2, and
        // from 3 to 1 passes -2. No difference counts as success without a shift.
        const Long delta = level - Long(report->SchedSRpt_Activity_Level(line));
        if (delta == 0) return wScript_Err = 0;
        cSchedSRE* editor = Sched_SRE(db);
        // The range is tested while delta is still a Long, before it is converted to Int for the
        // call.
        if (!editor || delta < -32767 || delta > 32767 ||
            !editor->SchedSRE_Shift_Line_Level(line, Int(delta)))
            return cScptMain::Create_Error_Message(reply, kActMsgValueNotTaken);
        return wScript_Err = 0;
    }
    return cScptMain::Create_Error_Message(reply, kActMsgUnknownProperty);
}

OSStatus cScptACT::CountData_Token(const AEDesc* token, Long* count, ULong) {
    const rScptACT* act = ActTokenOf(token);
    cSchedSRpt* report = act ? Sched_SRpt(act->mDB) : nullptr;
    // Counts the lines of the report, whatever class was asked for, and a line may have no record.
    // A token with no activity or report counts as 0 without an error.
    if (count) *count = report ? report->SRpt_RecDisTbl_NumLines() : 0;
    return 0;
}

OSStatus cScptACT::Delete(const AEDesc* token, AEDesc*) {
    const rScptACT* act = ActTokenOf(token);
    if (!ENT_CUR_Util_SEL()) return plat::errAEEventFailed;
    UNDO_CUR_Util_SEL();
    cSchedSRpt* report = act ? Sched_SRpt(act->mDB) : nullptr;
    cSchedSRE* editor = act ? Sched_SRE(act->mDB) : nullptr;
    // A report implies that act is not null, so this one test covers both. As in the setters, the
    // line is found by record ID after the edit is finished.
    const Long line = report ? report->SRpt_RecDisTbl_RecLNum(act->mRecID) : 0;
    if (!editor || line < 1) return plat::errAEEventFailed;
    if (!editor->SchedSRE_Delete_Activity_Line(line)) return plat::errAEEventFailed;
    // Reached only when the deletion succeeded. It uses the line number taken beforehand, because
    // the deleted record can no longer be relied on to give it.
    report->SRpt_VDate_SREs_For_TopDisLNum(line);
    return 0;
}
