/*
 * Answers scripts about open documents: finds them by name or position, reads and sets their
 * properties, and makes, closes, saves and prints them. Create fills a property record when a
 * document is resolved and packs it into the token, so a later get answers from that record, while
 * a set works on the live document and then refreshes the view. Tokens can outlast their document,
 * so setting, closing, saving and printing first check that it is still open. Close, Save and
 * Print bring the document's window to the front and end the pending edit before sending the
 * matching command. Documents are handed back to scripts as specifiers by name.
 */
#include "scripting/object/cScptDOC.h"

#include <filesystem>
#include <string>

#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "core/text/cStr.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "scripting/object/cScptACT.h"
#include "scripting/object/cScptMain.h"
#include "scripting/object/cScptRSR.h"
#include "shell/file/NewDocuments.h"
#include "shell/window/cDocumentWindow.h"
#include "storage/pkg/cFilePkg.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

using plat::AEDesc;
using plat::OSStatus;

// A text property, as at most 255 characters of 'TEXT'.
void DocPutText(AEDesc* record, ULong key, const cStr& text) {
    cScptMain::Put_Desc_In_Record(record, key, plat::typeChar, &text, 0);
}

// The two view types treated specially here. Any other value from getViewType is handled as a view
// of the schedule report.
constexpr Int kDocViewResource = 4, kDocViewCalendar = 6;

// Message numbers passed to Create_Error_Message. 39 answers a property that the current view does
// not offer, which includes the time period summary in the resource view as well as the calendar
// cases.
constexpr Int kDocMsgEditNotFinished = 19, kDocMsgNotInCalendar = 39, kDocMsgUnknownProperty = 49;

// The read-only properties and their messages.
struct rDocReadOnly {
    ULong code;
    Int message;
};
// SetData_PropToken searches this table before its switch, so a code listed here never reaches a
// case there. To make a property writable, take it out of this table and add a case; doing one
// without the other leaves it refused.
constexpr rDocReadOnly kDocReadOnly[] = {
    {FOUR_CC("PDAA"), 22}, {FOUR_CC("PDAH"), 23}, {FOUR_CC("PDAB"), 25}, {FOUR_CC("pnam"), 28},
    {FOUR_CC("PDAI"), 29}, {FOUR_CC("PDAC"), 31}, {FOUR_CC("PDAD"), 32}, {FOUR_CC("PDAE"), 33},
};

// The type each property is read as.
struct rDocPropType {
    ULong code;
    ULong type;
};
// Needs an entry for each property Create puts in the record: a code without one is answered with
// message 49 on get, even when its value is in the record. The type should match what Create
// stores, for example typeEnumerated for a value written with DocPutEnum.
constexpr rDocPropType kDocPropTypes[] = {
    {FOUR_CC("pnam"), plat::typeChar},       {FOUR_CC("PDAA"), plat::typeBoolean},
    {FOUR_CC("PDAD"), plat::typeBoolean},    {FOUR_CC("PDAB"), plat::typeChar},
    {FOUR_CC("PDAC"), plat::typeChar},       {FOUR_CC("PDAE"), plat::typeBoolean},
    {FOUR_CC("PDAM"), plat::typeBoolean},    {FOUR_CC("PDAH"), plat::typeChar},
    {FOUR_CC("PDAG"), plat::typeEnumerated}, {FOUR_CC("PDAF"), plat::typeEnumerated},
    {FOUR_CC("PDAN"), plat::typeEnumerated}, {FOUR_CC("PDAJ"), plat::typeChar},
    {FOUR_CC("PDAK"), plat::typeChar},       {FOUR_CC("PDAL"), plat::typeSInt32},
    {FOUR_CC("PDAI"), plat::typeBoolean},
};

// Gives 0 for a code that is not in the table. No entry has the type 0, so callers can take it as
// "unknown property".
ULong DocPropType(ULong code) {
    for (const rDocPropType& p : kDocPropTypes)
        if (p.code == code) return p.type;
    return 0;
}

// Bridges the std::string texts of this code to DocPutText, which takes a cStr; DocUtf8 goes the
// other way.
cStr DocFromUtf8(const std::string& utf8) {
    cStr s;
    s.Str_Cpy(utf8);
    return s;
}

std::string DocUtf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

void DocPutBool(AEDesc* record, ULong key, bool on) {
    const AEDesc d = plat::AEBoolDesc(on);
    plat::AEPutKeyDesc(record, key, &d);
}

// Stored as typeEnumerated, the type GetData_PropToken later asks for, so a script gets a constant
// and not a number.
void DocPutEnum(AEDesc* record, ULong key, ULong code) {
    const AEDesc d = plat::AECodeDesc(plat::typeEnumerated, code);
    plat::AEPutKeyDesc(record, key, &d);
}

void DocPutLong(AEDesc* record, ULong key, Long n) {
    const AEDesc d = plat::AELongDesc(n);
    plat::AEPutKeyDesc(record, key, &d);
}

// Turns a day number into date text for the start and finish properties. Setting those properties
// goes the opposite way, through DateTime_DayNum_From_Str.
std::string DocDateText(Long day) {
    cStr text;
    cDateTime::DateTime_DateStr_From_DayNum(day, &text, 0, 0);
    return DocUtf8(text);
}

// Report 1 is the schedule report and report 2, fetched below, the resource report. Both lookups
// give null for a null document, a missing report or one of another class, so callers test the
// result.
cSchedSRpt* DocSchedSRpt(const cVPlnDB* db) {
    return db ? dynamic_cast<cSchedSRpt*>(db->DB_Rpt(1)) : nullptr;
}
cRsrcSRpt* DocRsrcSRpt(const cVPlnDB* db) { return db ? dynamic_cast<cRsrcSRpt*>(db->DB_Rpt(2)) : nullptr; }

// A summary that exists but is suspended counts as not shown. This mirrors the set of PDAM, which
// suspends the summary and does not remove it.
bool DocSummaryShown(cSchedSRpt* report) {
    const cTimePeriodSummary* summary = report ? report->SRpt_TimePerSum() : nullptr;
    return summary && !summary->TimePerSum_Suspended();
}

std::string DocCurrentLayoutName(cVPlnSRpt* report) {
    cVPlnLayoutTbl* table = report ? report->VPlnSRpt_LayoutTbl() : nullptr;
    const Long id = table ? table->VPlnLayoutTbl_Get_Current_LayoutID(report) : 0;
    // Without a layout table the id is 0, so the test on id also keeps the null table from being
    // used. An id of 0 or less, NilL, or one the table has no layout for, ends in the "no layout"
    // text below.
    cVPlnLayout* layout = id > 0 && id != NilL ? table->VPlnLayoutTbl_VPlnLayout(id) : nullptr;
    if (!layout) return DocUtf8(cStr(cScptMain::kErrorStrings, cScptMain::kNoLayoutText, cStr::kXMLStrings));
    cStr name;
    layout->VPlnLayout_Get_Name(&name);
    return DocUtf8(name);
}

// The full path of the folder of the document's file, ending with '/'; empty without a file.
std::string DocFolderPath(const cVPlnDB* db) {
    auto* package = db ? dynamic_cast<cFilePkg*>(db->DB_FilePkg()) : nullptr;
    if (!package || !package->mHasFile) return {};
    const std::string path = DocUtf8(package->FilePkg_Path());
    if (path.empty()) return {};
    std::string folder = std::filesystem::path(path).parent_path().string();
    // The empty test must come first, since back() on an empty string is undefined.
    // "/Plans/House/a" has the parent "/Plans/House" and becomes "/Plans/House/", while a file
    // directly under the root already has "/" and gets no second slash.
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// Ends the pending edit of the current view; message 19 when it did not finish.
bool DocFinishEdit(AEDesc* reply, OSStatus* err) {
    if (!ENT_CUR_Util_SEL()) {
        *err = cScptMain::Create_Error_Message(reply, kDocMsgEditNotFinished);
        return false;
    }
    UNDO_CUR_Util_SEL();
    return true;
}

// The document's front window, brought to the front; null when it has none.
cDocumentWindow* DocFrontWindowOf(cVPlnDB* db) {
    cDocumentWindow* window = db ? cDocumentWindow::frontDocumentWindowForDB(db, false) : nullptr;
    if (window) window->Wnd_Show();
    return window;
}

// A document token's data, also from a document property token.
const rScptDOC* DocTokenOf(const AEDesc* token) {
    if (!token) return nullptr;
    if (const auto* doc = token->get<rScptDOC>()) return doc;
    if (const auto* prop = token->get<rScptDOCProp>()) return &prop->mDoc;
    return nullptr;
}

// The document is still open (tokens may outlive a document within one event).
bool DocIsOpen(const cVPlnDB* db) {
    if (!db) return false;
    // The pointer is only compared with the open documents and never followed, which is what lets
    // this accept one whose document has been closed. Call it before using mDB from a token.
    for (Long p = 1; p <= cScptDOC::Num_Docs(); ++p)
        if (cScptDOC::Doc_At(p) == db) return true;
    return false;
}

}  // namespace

// ---- Finding documents ----

Long cScptDOC::Num_Docs() { return wDBMgr ? wDBMgr->ObjPosSrv_Num_Pos() : 0; }

// Positions count from 1: with three documents open, 0 and 4 give null. An object that is not a
// cVPlnDB also gives null, so a position within range can still have no document and loops have to
// test for it.
cVPlnDB* cScptDOC::Doc_At(Long position) {
    if (!wDBMgr || position < 1 || position > Num_Docs()) return nullptr;
    return dynamic_cast<cVPlnDB*>(wDBMgr->ObjPosSrv_Get_Obj(wDBMgr->ObjPosSrv_Get_ID(position)));
}

cStr cScptDOC::Name_Of(const cVPlnDB* document) {
    cStr name;
    if (document) document->DB_Get_Display_FileName(&name, true);
    return name;
}

// Matches against the display name, with both the length and the comparison having to agree. When
// two open documents show the same name, the one at the lower position is found.
cVPlnDB* cScptDOC::Named_DB(const cStr& name) {
    for (Long p = 1; p <= Num_Docs(); ++p) {
        cVPlnDB* db = Doc_At(p);
        if (!db) continue;
        const cStr own = Name_Of(db);
        if (own.Str_Length() == name.Str_Length() && own.Str_Cmp(&name) == 0) return db;
    }
    return nullptr;
}

OSStatus cScptDOC::Accessor(ULong, const AEDesc*, ULong, ULong keyForm, const AEDesc* keyData, AEDesc* result,
                            void*) {
    if (keyForm == plat::formName) return Doc_from_Name(keyData, result);
    if (keyForm == plat::formAbsolutePosition) return Doc_from_AbsolutePosition(keyData, result);
    return wScript_Err;
}

// The name the script asked for is passed on to Create, which stores it as pnam without working
// out the display name again.
OSStatus cScptDOC::Doc_from_Name(const AEDesc* keyData, AEDesc* token) {
    cStr name;
    if (!cScptMain::Get_Str_From_Desc(keyData, &name)) return plat::errAEEventFailed;
    cVPlnDB* db = Named_DB(name);
    if (!db) return plat::errAEEventFailed;
    rScptDOC record;
    record.mDB = db;
    return Create(&record, &name, token);
}

// The same key form carries either a number ("document 2") or an ordinal ("every document"), and
// the descriptor's type tells them apart. A number yields one document token, an ordinal a list.
OSStatus cScptDOC::Doc_from_AbsolutePosition(const AEDesc* keyData, AEDesc* token) {
    if (!keyData) return plat::errAEEventFailed;
    if (keyData->descriptorType == plat::typeAbsoluteOrdinal) return Doc_from_AbsoluteOrdinal(keyData, token);
    if (keyData->descriptorType == plat::typeSInt32) return Doc_from_LongInteger(keyData, token);
    return plat::errAEEventFailed;
}

OSStatus cScptDOC::Doc_from_LongInteger(const AEDesc* keyData, AEDesc* token) {
    Long position = 0;
    if (!plat::AEGetLong(keyData, &position)) return plat::errAEEventFailed;
    cVPlnDB* db = Doc_At(position);
    if (!db) return plat::errAEEventFailed;
    rScptDOC record;
    record.mDB = db;
    const cStr name = Name_Of(db);
    return Create(&record, &name, token);
}

OSStatus cScptDOC::Doc_from_AbsoluteOrdinal(const AEDesc* keyData, AEDesc* token) {
    ULong ordinal = 0;
    // "Every document" gives a list of name specifiers, not document tokens. With nothing open the
    // range is 1 to 0, the loop in Create_List does not run, and the list is empty but valid.
    if (plat::AEGetCode(keyData, &ordinal) && ordinal == plat::kAEAll)
        return Create_List(token, 1, Num_Docs());
    return wScript_Err;
}

// ---- Specifiers and tokens ----

OSStatus cScptDOC::Create_List(AEDesc* list, Long from, Long to) {
    OSStatus err = plat::AECreateList(false, list);
    for (Long p = from; err == 0 && p <= to; ++p) {
        AEDesc specifier;
        err = Create_NameSpecifier(Doc_At(p), &specifier);
        if (err == 0) err = plat::AEPutDesc(list, 0, &specifier);
    }
    return wScript_Err = Int(err);
}

// The container is left as a fresh, empty descriptor, which stands for the application itself, as
// documents are its direct elements. The true lets CreateObjSpecifier dispose of its inputs, so a
// caller must not use keyData afterwards.
OSStatus cScptDOC::Create_ObjSpecifier(AEDesc* specifier, ULong keyForm, AEDesc* keyData) {
    AEDesc application;
    return wScript_Err =
               Int(plat::CreateObjSpecifier(kClass, &application, keyForm, keyData, true, specifier));
}

OSStatus cScptDOC::Create_NameSpecifier(const cVPlnDB* document, AEDesc* specifier) {
    if (!document) return plat::errAENoSuchObject;
    AEDesc name = plat::AETextDesc(DocUtf8(Name_Of(document)));
    return Create_ObjSpecifier(specifier, plat::formName, &name);
}

// Takes a record with mDB already set and fills mRecord with the values of this moment. With a
// null name the display name is looked up. The steps follow the view: some properties are left out
// when the current view has no such value.
OSStatus cScptDOC::Create(rScptDOC* record, const cStr* name, AEDesc* token) {
    cVPlnDB* db = record->mDB;
    if (!db) return plat::errAENoSuchObject;
    AEDesc* r = &record->mRecord;
    plat::AECreateList(true, r);
    const cStr shown = name ? cStr(*name) : Name_Of(db);
    DocPutText(r, FOUR_CC("pnam"), shown);
    DocPutBool(r, FOUR_CC("PDAA"), wDBMgr && wDBMgr->CurrentDB() == db);
    const IFilePkg* package = db->DB_FilePkg();
    DocPutBool(r, FOUR_CC("PDAD"), package && package->mReadOnly);
    const std::string folder = DocFolderPath(db);
    // A document without a file has no folder, so both path properties carry the shown name and
    // are never missing from the record.
    if (folder.empty()) {
        DocPutText(r, FOUR_CC("PDAB"), shown);
        DocPutText(r, FOUR_CC("PDAC"), shown);
    } else {
        // Paths here are '/' paths: a ':' is a letter of a folder's name, so nothing is cut.
        DocPutText(r, FOUR_CC("PDAB"), DocFromUtf8(folder));
        DocPutText(r, FOUR_CC("PDAC"), DocFromUtf8(folder));
    }
    // The sense is inverted: true means there are no unsaved changes, so DB_Mod is negated.
    DocPutBool(r, FOUR_CC("PDAE"), !db->DB_Mod());

    const Int kind = db->getViewType();
    const bool calendar = kind == kDocViewCalendar;
    // In the calendar this is still the schedule report and not null, which is why the blocks
    // below test calendar as well.
    cVPlnSRpt* current = Current_SRpt(db);
    DocPutBool(r, FOUR_CC("PDAM"),
               kind != kDocViewResource && !calendar && DocSummaryShown(DocSchedSRpt(db)));
    DocPutText(r, FOUR_CC("PDAH"),
               calendar ? cStr(cScptMain::kErrorStrings, cScptMain::kCalendarViewText, cStr::kXMLStrings)
                        : DocFromUtf8(DocCurrentLayoutName(current)));
    // The calendar has no schedule units, so the key is left out. GetData_PropToken then finds no
    // entry for it and returns the error of AEGetKeyDesc. The period properties below behave the
    // same way.
    if (!calendar && current)
        DocPutEnum(r, FOUR_CC("PDAG"), cScptMain::RawSUS_from_SUS(current->SRpt_SchedUnits()));
    DocPutEnum(r, FOUR_CC("PDAF"), cScptMain::RawDUS_from_DUS(db->getDurationUnits()));
    // Does not depend on the view: the work units come from the resource report even while the
    // schedule is shown.
    if (cRsrcSRpt* resources = DocRsrcSRpt(db))
        DocPutEnum(r, FOUR_CC("PDAN"), cScptMain::RawDUS_from_DUS(resources->getWorkUnits()));
    if (!calendar && current) {
        rMoment start, finish;
        Long duration = 0;
        current->SRpt_Calc_StartFin_Moms(&start, &finish, &duration);
        DocPutText(r, FOUR_CC("PDAJ"), DocFromUtf8(DocDateText(start.day)));
        DocPutText(r, FOUR_CC("PDAK"), DocFromUtf8(DocDateText(finish.day)));
        DocPutLong(r, FOUR_CC("PDAL"), current->SRpt_Period_Duration());
        DocPutBool(r, FOUR_CC("PDAI"), current->SRpt_Needs_Restored());
    }
    *token = plat::AEValueDesc(kToken, *record);
    return wScript_Err = 0;
}

// The resource view gives the resource report, and everything else, the calendar included, gives
// the schedule report. Callers that must refuse the calendar have to test for it themselves.
cVPlnSRpt* cScptDOC::Current_SRpt(const cVPlnDB* document) {
    if (!document) return nullptr;
    if (document->getViewType() == kDocViewResource) return DocRsrcSRpt(document);
    return DocSchedSRpt(document);
}

bool cScptDOC::In_Calendar(const cVPlnDB* document) {
    return document && document->getViewType() == kDocViewCalendar;
}

// ---- Properties ----

OSStatus cScptDOC::Prop_Accessor(ULong, const AEDesc* container, ULong, ULong keyForm, const AEDesc* keyData,
                                 AEDesc* result, void*) {
    // The container may be a document token or a document property token. The whole document
    // record is copied into the new token, so the property keeps its values without the container.
    // The code is not checked here; an unknown one is refused with message 49 on get or set.
    const rScptDOC* doc = DocTokenOf(container);
    ULong code = 0;
    if (keyForm != plat::formPropertyID || !doc || !plat::AEGetCode(keyData, &code)) return wScript_Err;
    *result = plat::AEValueDesc(kPropToken, rScptDOCProp{code, *doc});
    return wScript_Err = 0;
}

// Called once a reference has been resolved to a document. The resolved token takes the place of
// the container, with kClass as its class, so the accessors see the document and not the
// reference.
OSStatus cScptDOC::Object_Prop_Accessor(const AEDesc* resolved, ULong desiredClass, const AEDesc*, ULong,
                                        ULong keyForm, const AEDesc* keyData, AEDesc* result, void* refcon) {
    if (desiredClass == cScptACT::kClass)
        return cScptACT::Accessor(desiredClass, resolved, kClass, keyForm, keyData, result, refcon);
    if (desiredClass == FOUR_CC("cRSR"))
        return cScptRSR::Accessor(desiredClass, resolved, kClass, keyForm, keyData, result, refcon);
    if (desiredClass == FOUR_CC("prop"))
        return Prop_Accessor(desiredClass, resolved, kClass, keyForm, keyData, result, refcon);
    return wScript_Err;
}

// Always returns 0, and a null count is tolerated.
OSStatus cScptDOC::CountData_Token(const AEDesc* token, Long* count, ULong desiredClass) {
    // The activities or resources of the document are its own elements; anything else counts
    // the open documents.
    const rScptDOC* doc = DocTokenOf(token);
    cVPlnSRpt* lines = nullptr;
    if (doc && desiredClass == cScptACT::kClass) lines = DocSchedSRpt(doc->mDB);
    if (doc && desiredClass == FOUR_CC("cRSR")) lines = DocRsrcSRpt(doc->mDB);
    if (count) *count = lines ? lines->SRpt_RecDisTbl_NumLines() : Num_Docs();
    return 0;
}

OSStatus cScptDOC::GetData_PropToken(const AEDesc* token, AEDesc* result, AEDesc* reply) {
    const auto* prop = token ? token->get<rScptDOCProp>() : nullptr;
    if (!prop) return cScptMain::Create_Error_Message(reply, kDocMsgUnknownProperty);
    ULong type = DocPropType(prop->mCode);
    if (type == 0) return cScptMain::Create_Error_Message(reply, kDocMsgUnknownProperty);
    // Texts answer as UTF-8, which keeps every letter.
    if (type == plat::typeChar) type = plat::typeUTF8Text;
    // Read from the record stored in the token, not from the document. A change made after the
    // token was created does not show until the reference is resolved again.
    return wScript_Err = Int(plat::AEGetKeyDesc(&prop->mDoc.mRecord, prop->mCode, type, result));
}

// The checks run in a fixed order: read-only codes, then whether the document is open, then the
// view and the value, then the pending edit. Only after all of them does the document change, so a
// refused request leaves its properties as they were.
OSStatus cScptDOC::SetData_PropToken(const AEDesc* token, const AEDesc* value, AEDesc* reply) {
    const auto* prop = token ? token->get<rScptDOCProp>() : nullptr;
    if (!prop) return cScptMain::Create_Error_Message(reply, kDocMsgUnknownProperty);
    for (const rDocReadOnly& r : kDocReadOnly)
        if (r.code == prop->mCode) return cScptMain::Create_Error_Message(reply, r.message);
    // A copy, because the token is const while VDate_SRpt takes a record it could change. The
    // token's stored values are not updated by a set.
    rScptDOC doc = prop->mDoc;
    cVPlnDB* db = doc.mDB;
    // Must precede the view tests below, which follow the pointer.
    if (!DocIsOpen(db)) return plat::errAENoSuchObject;
    const bool calendar = In_Calendar(db);
    const bool resource = db->getViewType() == kDocViewResource;
    cVPlnSRpt* current = Current_SRpt(db);
    OSStatus err = 0;
    switch (prop->mCode) {
    case FOUR_CC("PDAF"): {
        Long unit = 0;
        if ((err = cScptMain::Desc_to_DUS(value, &unit, reply)) != 0) return err;
        if (!DocFinishEdit(reply, &err)) return err;
        db->setDurationUnits(unit);
        // The column headings belong to the schedule report and are updated even when the resource
        // view is showing. The unit is read back from the document, so the headings use what was
        // stored.
        if (cSchedSRpt* schedule = DocSchedSRpt(db))
            schedule->VPlnSRpt_VDate_ColumnHeadings_For_Mod_DurUnits(Int(db->getDurationUnits()));
        VDate_SRpt(&doc, false);
        return 0;
    }
    case FOUR_CC("PDAG"): {
        // For a property tied to the current report, the view is tested before the value is read,
        // so the calendar is answered with message 39 whatever the value is.
        if (calendar || !current) return cScptMain::Create_Error_Message(reply, kDocMsgNotInCalendar);
        Long unit = 0;
        if ((err = cScptMain::Desc_to_SUS(value, &unit, reply)) != 0) return err;
        if (!DocFinishEdit(reply, &err)) return err;
        current->SRpt_Set_SchedUnits(Int(unit));
        VDate_SRpt(&doc, false);
        return 0;
    }
    case FOUR_CC("PDAJ"):
    case FOUR_CC("PDAK"): {
        if (calendar || !current) return cScptMain::Create_Error_Message(reply, kDocMsgNotInCalendar);
        cStr text;
        Long day = 0;
        // Text that is no date fails here, before the pending edit is touched.
        if (!cScptMain::Get_Str_From_Desc(value, &text) ||
            !cDateTime::DateTime_DayNum_From_Str(&text, &day, NilI))
            return plat::errAEEventFailed;
        if (!DocFinishEdit(reply, &err)) return err;
        // A new start is stored with the present finish and duration. A new finish is stored with
        // the present start and NilL as the duration, so the old duration is not handed over next
        // to a finish it no longer fits.
        if (prop->mCode == FOUR_CC("PDAJ"))
            current->SRpt_Store_Period(rMoment(day, 0), current->SRpt_FinishMom(),
                                       current->SRpt_Period_Duration());
        else
            current->SRpt_Store_Period(current->SRpt_StartMom(), rMoment(day, 0), NilL);
        VDate_SRpt(&doc, true);
        return 0;
    }
    case FOUR_CC("PDAL"): {
        if (calendar || !current) return cScptMain::Create_Error_Message(reply, kDocMsgNotInCalendar);
        Long duration = 0;
        if ((err = cScptMain::Get_Long_From_Desc(value, &duration)) != 0) return err;
        if (!DocFinishEdit(reply, &err)) return err;
        // The counterpart of setting the finish: start and duration are given and the finish is
        // passed as a nil moment.
        current->SRpt_Store_Period(current->SRpt_StartMom(), rMoment{NilL, NilI}, duration);
        VDate_SRpt(&doc, true);
        return 0;
    }
    case FOUR_CC("PDAM"): {
        if (calendar || resource) return cScptMain::Create_Error_Message(reply, kDocMsgNotInCalendar);
        // 'true', and a 'bool' holding true, turn the summary on.
        const bool on = cScptMain::Get_Bool_From_Desc(value);
        cSchedSRpt* schedule = DocSchedSRpt(db);
        if (!schedule) return cScptMain::Create_Error_Message(reply, kDocMsgNotInCalendar);
        if (!DocFinishEdit(reply, &err)) return err;
        cTimePeriodSummary* summary = schedule->SRpt_TimePerSum();
        // A summary is created only when turning it on. Turning it off when there is none skips
        // both steps and just refreshes the view. Since the call sets "suspended", on is negated:
        // true is passed as false.
        if (!summary && on) summary = schedule->SRpt_Init_New_TimePerSum();
        if (summary) summary->TimePerSum_Set_Suspended(!on, false, false);
        VDate_SRpt(&doc, true);
        return 0;
    }
    case FOUR_CC("PDAN"): {
        Long unit = 0;
        if ((err = cScptMain::Desc_to_DUS(value, &unit, reply)) != 0) return err;
        if (!DocFinishEdit(reply, &err)) return err;
        // The script's unit is first converted to an allocation unit for this document. The
        // converted value, not the one from the script, goes to both the document and the
        // headings, which keeps the two in step.
        const Int stored = Int(cScptMain::DUS_to_ResourceAllocUnits(db, unit));
        db->setWorkUnits(stored);
        if (cRsrcSRpt* resources = DocRsrcSRpt(db))
            resources->VPlnSRpt_VDate_ColumnHeadings_For_Mod_WorkUnits(stored);
        // Work values are shown in the allocation unit.
        if (cDBCalcMgr* calc = db->DB_CalcMgr()) {
            calc->DBCalcMgr_Recalc_All_For_Fld(7, 7, true);
            calc->DBCalcMgr_Recalc_All_For_Fld(1, 22, true);
        }
        VDate_SRpt(&doc, false);
        return 0;
    }
    default:
        return cScptMain::Create_Error_Message(reply, kDocMsgUnknownProperty);
    }
}

// Refreshes the current report after a set. Pass true for summary when the period or the summary
// itself changed, false for a change of units. The summary is rebuilt only outside the resource
// and calendar views. A null record or a missing report is ignored, and a non-null report implies
// a non-null db.
void cScptDOC::VDate_SRpt(rScptDOC* record, bool summary) {
    cVPlnDB* db = record ? record->mDB : nullptr;
    cVPlnSRpt* current = Current_SRpt(db);
    if (!current) return;
    current->SRpt_VDate();
    current->SRpt_VDate_All_SREs(1, 1);
    const Int kind = db->getViewType();
    if (summary && kind != kDocViewResource && kind != kDocViewCalendar) {
        current->SRpt_TimePerSum_VDate();
        current->SRpt_Regenerate_TimePerSum();
    }
}

// ---- Making, closing, saving and printing ----

OSStatus cScptDOC::CreateElement(AEDesc* reply) {
    cVPlnDB* db = DO_NEW_SCHEDULE(true, nullptr, 0, false);
    if (!db) return plat::errAEEventFailed;
    AEDesc specifier;
    OSStatus err = Create_NameSpecifier(db, &specifier);
    // A reply of typeNull means the sender wants no answer. The document is made all the same, and
    // only the specifier is not returned.
    if (err == 0 && reply && reply->descriptorType != plat::typeNull)
        err = plat::AEPutKeyDesc(reply, plat::keyDirectObject, &specifier);
    return wScript_Err = Int(err);
}

Int cScptDOC::Close(const AEDesc* token, bool) {
    const rScptDOC* doc = DocTokenOf(token);
    cVPlnDB* db = doc && DocIsOpen(doc->mDB) ? doc->mDB : nullptr;
    // The save choice travels through the application's flags, which the close reads.
    cDocumentWindow* window = DocFrontWindowOf(db);
    // Covers a bad token, a closed document and a document without a window, since each of them
    // ends in a null window.
    if (!window) return plat::errAEEventFailed;
    if (!ENT_CUR_Util_SEL()) return plat::errAEEventFailed;
    window->executeCommand(CommandID("clos"), nullptr);
    // 0 says that the command was sent; the outcome of the command itself is not examined.
    return 0;
}

Int cScptDOC::Save(const AEDesc* token) {
    const rScptDOC* doc = DocTokenOf(token);
    cVPlnDB* db = doc && DocIsOpen(doc->mDB) ? doc->mDB : nullptr;
    cDocumentWindow* window = DocFrontWindowOf(db);
    if (!window) return plat::errAEEventFailed;
    if (!ENT_CUR_Util_SEL()) return plat::errAEEventFailed;
    // The command goes to the main view shown in the window, or to the window itself when there is
    // none. Print picks its target the same way.
    CommandHandler* handler = window->displayedMainUtil();
    (handler ? handler : window)->executeCommand(CommandID("save"), nullptr);
    return 0;
}

Int cScptDOC::Print(const AEDesc* token, bool showDialog) {
    const rScptDOC* doc = DocTokenOf(token);
    cVPlnDB* db = doc && DocIsOpen(doc->mDB) ? doc->mDB : nullptr;
    cDocumentWindow* window = DocFrontWindowOf(db);
    if (!window || !ENT_CUR_Util_SEL()) return plat::errAEEventFailed;
    // Comes after the checks, so a print that is refused does not activate the application, and
    // before the command, which may open a dialog.
    cScptMain::Send_Activate();
    cVPlnSRE::rPrintViewArg request;
    request.showDialog = showDialog;
    CommandHandler* handler = window->displayedMainUtil();
    (handler ? handler : window)->executeCommand(CommandID("prnt"), &request);
    return 0;
}
