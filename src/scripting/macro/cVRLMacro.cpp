/*
 * Implements the macro type whose steps are the numbered commands of one table plus the built-in
 * Pause and Alert. The table ties each command number to a record kind and its parameter kinds;
 * the Add methods build the matching record, and the parameter methods later cast by that kind, so
 * table, record class and op code have to agree. Display names join a command name with a detail
 * read from the record. Defaults and choice lists come from string resources or from the document
 * and its front window, and degrade to empty text or short lists when these are absent. Indexes of
 * steps, parameters and choices are 1-based.
 */
#include "scripting/macro/cVRLMacro.h"

#include <memory>

#include "core/date/cDateTime.h"
#include "core/text/cDialogStrings.h"
#include "document/cVPlnDB.h"
#include "document/ranges/cZOVRange.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "graphics/exchange/cGraphicExportData.h"
#include "scripting/macro/cMacroMgr.h"
#include "scripting/macro/cPUMatStrTbl.h"
#include "shell/window/cDocumentWindow.h"
#include "ui/resource/cResourceManager.h"
#include "viewengine/command/CommandHandler.h"
#include "viewmodel/exchange/cExport.h"
#include "viewmodel/exchange/cImport.h"
#include "viewmodel/exchange/cSchedImport.h"
#include "viewmodel/filter/cVPlnFilter.h"
#include "viewmodel/filter/cVPlnFilterTbl.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/print/cPrintObj.h"
#include "viewmodel/sort/cVPlnSort.h"
#include "viewmodel/sort/cVPlnSortTbl.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/resource/cRsrcSRE.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

using K = eMacroCmdKind;

// Entry n - 1 is command n.
const rVRLCommandDef kVRLCommands[cVRLMacro::kNumCommands] = {
    {0, K::kPlain, {}, 0, 1},                 // 1 new
    {0, K::kFile, {8}, 1, 1},                 // 2 open
    {0, K::kFile, {8}, 1, 1},                 // 3 open template
    {0, K::kPlain, {}, 0, 1},                 // 4 save
    {0, K::kFile, {8}, 1, 2},                 // 5 save as
    {0, K::kPlain, {}, 0, 1},                 // 6 close
    {0, K::kPlain, {}, 0, 1},                 // 7 help
    {'S', K::kObject, {17}, 1, 2},            // 8 import text
    {'S', K::kObject, {17}, 1, 2},            // 9 export text
    {'S', K::kObject, {17}, 1, 2},            // 10 export HTML
    {'S', K::kObject, {17}, 1, 2},            // 11 export picture
    {0, K::kObject, {17}, 1, 2},              // 12 print
    {0, K::kPlain, {}, 0, 1},                 // 13 page options
    {0, K::kPlain, {}, 0, 1},                 // 14 page setup
    {0, K::kFlag, {4, 5}, 2, 2},              // 15 page preview
    {'S', K::kText, {6, 7}, 2, 2},            // 16 timeline unit
    {'S', K::kText, {6, 7}, 2, 2},            // 17 duration unit
    {'S', K::kText, {10, 12}, 2, 2},          // 18 shown start
    {'S', K::kText, {10, 12}, 2, 2},          // 19 shown finish
    {'S', K::kText, {11, 13}, 2, 2},          // 20 shown duration
    {'S', K::kText, {6, 7}, 2, 2},            // 21 layout
    {'S', K::kText, {6, 7}, 2, 2},            // 22 filter
    {'S', K::kText, {6, 7}, 2, 2},            // 23 sort
    {'S', K::kFlag, {4, 5}, 2, 1},            // 24 time-period summary
    {'S', K::kPlain, {}, 0, 1},               // 25 restore
    {0, K::kText, {6, 7}, 2, 3},              // 26 spell check
    {0, K::kTwoTexts, {6, 7, 14, 15}, 4, 2},  // 27 execute macro
    {0, K::kPlain, {}, -1, 0},                // 28 the old Pause: read as a Pause step
    {'S', K::kPlain, {}, 0, 1},               // 29 best fit
    {0, K::kFile, {8}, 1, 1},                 // 30 export MPX
    {'R', K::kText, {6, 7}, 2, 2},            // 31
    {'R', K::kText, {6, 7}, 2, 2},            // 32
    {'R', K::kText, {10, 12}, 2, 2},          // 33
    {'R', K::kText, {10, 12}, 2, 2},          // 34
    {'R', K::kText, {11, 13}, 2, 2},          // 35
    {'R', K::kText, {6, 7}, 2, 2},            // 36
    {'R', K::kText, {6, 7}, 2, 2},            // 37
    {'R', K::kText, {6, 7}, 2, 2},            // 38
    {'R', K::kPlain, {}, 0, 1},               // 39
    {'R', K::kPlain, {}, 0, 1},               // 40
    {0, K::kText, {6, 7}, 2, 1},              // 41 switch view
    {'S', K::kText, {6, 7}, 2, 1},            // 42 range
    {'R', K::kText, {6, 7}, 2, 1},            // 43
    {'C', K::kText, {6, 7}, 2, 1},            // 44
    {'S', K::kPlain, {}, 0, 1},               // 45 expand all
    {'S', K::kPlain, {}, 0, 1},               // 46 collapse all
    {'S', K::kFlag, {4, 5}, 2, 1},            // 47 links
    {'S', K::kFlag, {4, 5}, 2, 1},            // 48 summary bars
    {'S', K::kFlag, {4, 5}, 2, 1},            // 49 critical path
    {'S', K::kFlag, {4, 5}, 2, 1},            // 50 date line
    {'R', K::kObject, {17}, 1, 2},            // 51
    {'R', K::kObject, {17}, 1, 2},            // 52
    {'R', K::kObject, {17}, 1, 2},            // 53
    {'R', K::kObject, {17}, 1, 2},            // 54
    {'C', K::kObject, {17}, 1, 2},            // 55
    {'P', K::kObject, {17}, 1, 2},            // 56
    {'S', K::kText, {11, 13}, 2, 1},          // 57 expand to
    {0, K::kFile, {8}, 1, 1},                 // 58 export iCalendar
    {0, K::kFile, {8}, 1, 1},                 // 59 export Project XML
    {'S', K::kPlain, {}, 0, 1},               // 60 show all bars
    {'R', K::kPlain, {}, 0, 1},               // 61
    {'C', K::kPlain, {}, 0, 1},               // 62
    {0, K::kText, {6, 7}, 2, 1},              // 63 send to
};

// String collections and dialog strings of the command set.
constexpr Long kNames = 819;          // collection: names (1), descriptions (2); dialog strings: labels
constexpr Long kUtils = 820;          // collection: choices and flag details; dialog strings: labels, choices
constexpr Long kBuiltInNames = 520;   // names of Pause (1) and Alert (2)
constexpr Long kQwikStepTexts = 672;  // 9 clipboard, 10 not found, 11 no file, 12 default choice
constexpr Long kUnitNames = 515;      // 79 to 90: the duration-unit names
constexpr Long kFirstUnitName = 79;
// Entry of the kNames collection that stands in for entry 14 when command 14 is named.
constexpr Long kPageSetupNameEntry = 10141;

// The cache and the flag belong to the caller, one pair per id, and the cache keeps ownership of
// the returned strings. The result may be null.
const VADIZ::cDialogStrings* CachedDialogStrings(std::unique_ptr<VADIZ::cDialogStrings>& cache, bool& tried,
                                                 Long id) {
    // The flag is set before the read, so a failed read is remembered too: later calls return null
    // without trying the resource again.
    if (!tried) {
        tried = true;
        cache.reset(VADIZ::cResourceManager::ReadDialogStrings(id));
    }
    return cache.get();
}

cStr Collection(Long collection, Long index) { return cStr(collection, index, cStr::kXMLStrings); }

// Commands whose text names something kept in the document: a layout, filter or sort of the
// schedule (21 to 23) or resource editor (36 to 38), or a range (42 to 44). Their choices are
// gathered on each request, and a stored name may no longer exist.
bool NamedThingCommand(UInt op) {
    return (op >= 21 && op <= 23) || (op >= 36 && op <= 38) || (op >= 42 && op <= 44);
}
// Duration and timeline unit commands. Their texts come from the fixed unit names, which is why
// MacroObj_Set_ParmValue exempts them from the length limit.
bool UnitCommand(UInt op) { return op == 16 || op == 17 || op == 31 || op == 32; }

// Passes a missing editor on as a missing report, so callers need only one null test.
cVPlnSRpt* ReportOf(cVPlnSRE* editor) { return editor ? editor->VPlnSRpt() : nullptr; }

}  // namespace

// A call made from a destructor resolves to this class, so it is the MacroObj_Dispose_Command
// below that runs, even for a derived object.
cVRLMacro::~cVRLMacro() {
    for (Long i = 1; i <= MacroObj_NumCommands(); ++i) MacroObj_Dispose_Command(i);
}

Int cVRLMacro::ObjectType() const { return kObjectType; }

// Null means that no table row applies: 0, numbers above kNumCommands (Pause and Alert among them)
// and 28, whose row only fills its place and has a parameter count of -1. Command 8, for example,
// is read from element 7. Callers have to test the result unless they have already ruled these
// numbers out.
const rVRLCommandDef* cVRLMacro::VRLMacro_CommandDef(UInt opCode) {
    if (opCode < 1 || opCode > kNumCommands || opCode == 28) return nullptr;
    return &kVRLCommands[opCode - 1];
}

const VADIZ::cDialogStrings* cVRLMacro::GetQwikStepsNamesStrings() {
    // Function-level statics: the strings are read on first use and then shared by all macros.
    static std::unique_ptr<VADIZ::cDialogStrings> cache;
    static bool tried = false;
    return CachedDialogStrings(cache, tried, kNames);
}

const VADIZ::cDialogStrings* cVRLMacro::GetQwikStepsUtilsStrings() {
    static std::unique_ptr<VADIZ::cDialogStrings> cache;
    static bool tried = false;
    return CachedDialogStrings(cache, tried, kUtils);
}

// Gives empty text when the dialog strings could not be read, so labels go blank instead of
// failing.
cStr cVRLMacro::VRLMacro_NamesString(Long index) {
    cStr text;
    if (const auto* strings = GetQwikStepsNamesStrings()) text.Str_Cpy(strings->GetString(index));
    return text;
}

cStr cVRLMacro::VRLMacro_UtilsString(Long index) {
    cStr text;
    if (const auto* strings = GetQwikStepsUtilsStrings()) text.Str_Cpy(strings->GetString(index));
    return text;
}

// The second parameter, a size, is ignored: the whole name is assigned whatever its length.
void cVRLMacro::MacroObj_CommandNameFromOpCode(cStr* out, Long, UInt opCode) {
    if (!out) return;
    // Numbers below Pause index the command names directly, except 14, which has its own entry.
    // From Pause upwards the offset turns op code 30000 into entry 1 and 30001 into entry 2 of the
    // built-in names.
    if (opCode < kMacroCmd_Pause)
        *out = Collection(kNames, opCode == 14 ? kPageSetupNameEntry : Long(opCode));
    else
        *out = Collection(kBuiltInNames, Long(opCode) - 29999);
}

// Disposes what the record holds but does not take the record out of the list here. An index
// without a record is ignored.
void cVRLMacro::MacroObj_Dispose_Command(Long index) {
    if (rMacroCmd* record = MacroObj_CommandPtr(index)) record->Dispose();
}

// Null both when the macro has no database and when the database is of another type; each use in
// this class tests for it.
cVPlnDB* cVRLMacro::VRLMacro_Document() const { return dynamic_cast<cVPlnDB*>(MacroObj_DB()); }

// Null when there is no document, no window found for it, or no schedule editor in that window.
// The flag goes straight to the window lookup; default texts and choice lists pass false, while
// VRLMacro_SwitchViews looks up its window with true.
cSchedSRE* cVRLMacro::VRLMacro_Get_SchedSRE(bool activeOnly) const {
    cVPlnDB* document = VRLMacro_Document();
    cDocumentWindow* window =
        document ? cDocumentWindow::frontDocumentWindowForDB(document, activeOnly) : nullptr;
    return window ? window->scheduleReportEditor() : nullptr;
}

cRsrcSRE* cVRLMacro::VRLMacro_Get_RsrcSRE(bool activeOnly) const {
    cVPlnDB* document = VRLMacro_Document();
    cDocumentWindow* window =
        document ? cDocumentWindow::frontDocumentWindowForDB(document, activeOnly) : nullptr;
    return window ? window->resourceReportEditor() : nullptr;
}

cCalendarView* cVRLMacro::VRLMacro_Get_CalView(bool activeOnly) const {
    cVPlnDB* document = VRLMacro_Document();
    cDocumentWindow* window =
        document ? cDocumentWindow::frontDocumentWindowForDB(document, activeOnly) : nullptr;
    return window ? window->calendarView() : nullptr;
}

// The view number indexes the command table: 0 schedule, 1 resource, 2 calendar. True means that
// the command was handed to a window, not that the view is known to have changed.
bool cVRLMacro::VRLMacro_SwitchViews(Int view) {
    static const ULong kSwitch[3] = {CommandID("SScV"), CommandID("SReV"), CommandID("SCaV")};
    if (view < 0 || view > 2) return false;
    cVPlnDB* document = VRLMacro_Document();
    cDocumentWindow* window = document ? cDocumentWindow::frontDocumentWindowForDB(document, true) : nullptr;
    if (!window) return false;
    window->executeCommand(kSwitch[view], nullptr);
    return true;
}

// ---- Making steps ----

cObj* cVRLMacro::VRLMacro_New_Settings(UInt op) {
    // The caller owns the new object; SettingsStep hands it to the record. Each table row of kind
    // kObject has a case here, and a new row of that kind needs one too, or its step would be made
    // with null settings. Text and HTML export of one view share a settings class, so the step's
    // op code is what tells them apart.
    switch (op) {
    case 8: {
        auto* import = new cSchedImport;
        return import;
    }
    case 9:
    case 10:
        return new cSchedExport;
    case 51:
        return new cRsrcImport;
    case 52:
    case 53:
        return new cRsrcExport;
    case 11:
    case 54:
    case 55:
    case 56:
        return new cGraphicExportData(nullptr);
    case 12:
        return new cPrintObj;
    default:
        return nullptr;
    }
}

// The text a step gets when it is made without one. Empty is a valid result: it is what remains
// when there is no document, editor or first entry to name.
cStr cVRLMacro::VRLMacro_DefaultText(UInt op) const {
    cStr text;
    switch (op) {
    case 16:
    case 17:
    case 31:
    case 32:
        // The first unit name, which is also the first one VRLMacro_Get_Choices offers for these
        // commands.
        return Collection(kUnitNames, kFirstUnitName);
    case 18:
    case 19:
    case 33:
    case 34:
        // The day is turned into text now and stored in the step, so it stays the day on which the
        // step was made and does not follow the calendar.
        cDateTime::DateTime_DateStr_From_DayNum(cDateTime::DateTime_Cur_Moment().day, &text, 3, 7);
        return text;
    case 20:
    case 35:
        text.Str_Cpy("10");
        return text;
    case 57:
        text.Str_Cpy("1");
        return text;
    case 26:
        // Entries 101, 111 and 121 are the numbers at which the fixed lists for commands 26, 41
        // and 63 begin in VRLMacro_Get_Choices; keep both places in step.
        return VRLMacro_UtilsString(101);
    case 41:
        return VRLMacro_UtilsString(111);
    case 63:
        return VRLMacro_UtilsString(121);
    case 42:
    case 43:
    case 44: {
        cVPlnDB* document = VRLMacro_Document();
        const cZOVRangeMgr* ranges = document ? document->getRangeMgr() : nullptr;
        if (ranges && ranges->ZOVRangeMgr_NumRanges() >= 1)
            if (const cZOVRange* range = ranges->ZOVRangeMgr_GetRange(1))
                text.Str_Cpy(&range->ZOVRange_Name());
        return text;
    }
    default:
        break;
    }
    // Only 21 to 23 and 36 to 38 set an editor. Any other op code that gets this far has no report
    // and returns empty text.
    cVPlnSRE* editor = nullptr;
    if (op >= 21 && op <= 23) editor = VRLMacro_Get_SchedSRE(false);
    if (op >= 36 && op <= 38) editor = VRLMacro_Get_RsrcSRE(false);
    cVPlnSRpt* report = ReportOf(editor);
    if (!report) return text;
    if (op == 21 || op == 36) {
        // Layout 1 is taken in display order, not table order, to agree with the order in which
        // the choices are listed. Filters and sorts are taken by their table position.
        const cVPlnLayoutTbl* layouts = report->VPlnSRpt_LayoutTbl();
        const cVPlnLayoutDisTbl* order = layouts ? layouts->VPlnLayoutTbl_DisTbl() : nullptr;
        if (const cVPlnLayout* layout = order ? order->VPlnLayoutDisTbl_Layout_From_Num(1) : nullptr)
            text.Str_Cpy(&layout->VPlnLayout_Name());
    } else if (op == 22 || op == 37) {
        const cVPlnFilterTbl* filters = report->VPlnSRpt_FilterTbl();
        if (const cVPlnFilter* filter = filters ? filters->VPlnFilterTbl_Filter(1) : nullptr)
            text.Str_Cpy(&filter->VPlnFilter_Name());
    } else {
        const cVPlnSortTbl* sorts = report->VPlnSRpt_SortTbl();
        if (const cVPlnSort* sort = sorts ? sorts->VPlnSortTbl_Sort(1) : nullptr)
            text.Str_Cpy(&sort->VPlnSort_Name());
    }
    return text;
}

bool cVRLMacro::VRLMacro_AddFileCmd(UInt op, const rMacroCmd& header, Int mode, Long position) {
    const rVRLCommandDef* def = VRLMacro_CommandDef(op);
    // Refusing a command of another kind keeps the op code and the record class in agreement, on
    // which the parameter methods rely.
    if (!def || def->record != K::kFile) return false;
    auto record = std::make_unique<rFileInfoMCmd>(op, 1, header.mErrState);
    // Mode 0 stands for "not given" and becomes 1, which is what VRLMacro_AddCommandFrom_ResIndex
    // gets by passing 0. Other modes are kept as they are.
    record->mMode = mode == 0 ? Int(1) : mode;
    // The step starts with a blank file object that the record owns; a real one arrives later
    // through MacroObj_Set_ParmValue.
    record->mFile.adopt(new cFileInfo);
    return MacroObj_AddCommand(std::move(record), position);
}

namespace {
// Takes ownership of the settings. Only the error state is used from the header; op code and
// parameter count are set here.
std::unique_ptr<rObjectMCmd> SettingsStep(UInt op, const rMacroCmd& header, cObj* settings) {
    auto record = std::make_unique<rObjectMCmd>(op, 1, header.mErrState);
    record->mSettings.adopt(settings);
    return record;
}
}  // namespace

bool cVRLMacro::VRLMacro_AddImpTextCmd(const rMacroCmd& header, Long position, Int view) {
    // View 1 selects the resource command and any other value the schedule one. The text and HTML
    // export methods below follow the same rule.
    const UInt op = view == 1 ? 51 : 8;
    return MacroObj_AddCommand(SettingsStep(op, header, VRLMacro_New_Settings(op)), position);
}

bool cVRLMacro::VRLMacro_AddExpTextCmd(const rMacroCmd& header, Long position, Int view) {
    const UInt op = view == 1 ? 52 : 9;
    return MacroObj_AddCommand(SettingsStep(op, header, VRLMacro_New_Settings(op)), position);
}

bool cVRLMacro::VRLMacro_AddExpHtmlCmd(const rMacroCmd& header, Long position, Int view) {
    const UInt op = view == 1 ? 53 : 10;
    return MacroObj_AddCommand(SettingsStep(op, header, VRLMacro_New_Settings(op)), position);
}

bool cVRLMacro::VRLMacro_AddExpGrphCmd(const rMacroCmd& header, Long position, Int view) {
    // Here each view has its own command: 0 gives 11, 1 gives 54, 2 gives 55, and every other
    // value falls through to 56.
    const UInt op = view == 0 ? 11 : view == 1 ? 54 : view == 2 ? 55 : 56;
    return MacroObj_AddCommand(SettingsStep(op, header, VRLMacro_New_Settings(op)), position);
}

bool cVRLMacro::VRLMacro_AddPrintCmd(const rMacroCmd& header, Long position) {
    return MacroObj_AddCommand(SettingsStep(12, header, VRLMacro_New_Settings(12)), position);
}

bool cVRLMacro::VRLMacro_AddTextCmd(UInt op, const rMacroCmd& header, const cStr* text, Long position) {
    const rVRLCommandDef* def = VRLMacro_CommandDef(op);
    if (!def || def->record != K::kText) return false;
    auto record = std::make_unique<rTextMCmd>(op, 2, header.mErrState);
    // Null and empty text both lead to the default, except for command 57: there an empty text was
    // given on purpose and stays empty, while null still gives "1".
    if (text && !text->Str_Empty())
        record->mText.Str_Cpy(text);
    else if (op != 57 || !text)
        record->mText = VRLMacro_DefaultText(op);
    return MacroObj_AddCommand(std::move(record), position);
}

bool cVRLMacro::VRLMacro_AddExMacroCmd(const rMacroCmd& header, const cStr* choice, const cStr* name,
                                       Long position) {
    auto record = std::make_unique<rTwoTextsMCmd>(27, 4, header.mErrState);
    // A choice is kept only together with a macro name. Without a name the choice passed in is
    // dropped, the default choice text is stored and the name stays empty.
    if (name && !name->Str_Empty()) {
        if (choice) record->mChoice.Str_Cpy(choice);
        record->mMacroName.Str_Cpy(name);
    } else {
        record->mChoice = Collection(kQwikStepTexts, 12);
    }
    return MacroObj_AddCommand(std::move(record), position);
}

bool cVRLMacro::VRLMacro_AddFlagCmd(UInt op, const rMacroCmd& header, bool flag, Long position) {
    const rVRLCommandDef* def = VRLMacro_CommandDef(op);
    if (!def || def->record != K::kFlag) return false;
    auto record = std::make_unique<rFlagMCmd>(op, 2, header.mErrState);
    record->mFlag = flag;
    return MacroObj_AddCommand(std::move(record), position);
}

// Makes a step with default contents from a bare command number. The order of the tests matters:
// 28 and the built-in numbers are dealt with before the range check, because the table lookup
// below would give null for them.
bool cVRLMacro::VRLMacro_AddCommandFrom_ResIndex(Long opCode, Long position) {
    const rMacroCmd header;
    if (opCode == 28 || opCode == kMacroCmd_Pause) return MacroObj_AddPauseCmd(header, nullptr, position);
    if (opCode == kMacroCmd_Alert) return MacroObj_AddAlertCmd(header, nullptr, position);
    if (opCode < 1 || opCode > kNumCommands) return false;
    const UInt op = UInt(opCode);
    // Command 7 overrides the caller's position with 0.
    if (op == 7) position = 0;
    // Dereferenced without a test, since 28 and all numbers outside 1 to kNumCommands have already
    // returned.
    const rVRLCommandDef& def = *VRLMacro_CommandDef(op);
    switch (def.record) {
    case K::kPlain:
        return MacroObj_AddCommand(std::make_unique<rMacroCmd>(op, 0, 0), position);
    case K::kFlag:
        return VRLMacro_AddFlagCmd(op, header, true, position);
    case K::kText:
        return VRLMacro_AddTextCmd(op, header, nullptr, position);
    case K::kTwoTexts:
        return VRLMacro_AddExMacroCmd(header, nullptr, nullptr, position);
    case K::kFile:
        return VRLMacro_AddFileCmd(op, header, 0, position);
    case K::kObject:
        return MacroObj_AddCommand(SettingsStep(op, header, VRLMacro_New_Settings(op)), position);
    default:
        return false;
    }
}

// ---- Names and parameters ----

namespace {

// The settings' file as a display detail: the clipboard, the file's name, or the no-file mark.
cStr SettingsDetail(const cObj* settings) {
    // These values stay in force for null settings or a type not listed below, so such a step
    // shows the no-file text.
    Int where = 0;
    cFileInfo* file = nullptr;
    if (const auto* import = dynamic_cast<const cImport*>(settings)) {
        where = import->mSource;
        file = import->Import_FileInfo();
    } else if (const auto* exporter = dynamic_cast<const cExport*>(settings)) {
        where = exporter->mDestination;
        file = exporter->Export_FileInfo();
    } else if (const auto* picture = dynamic_cast<const cGraphicExportData*>(settings)) {
        where = picture->destination();
        file = picture->file();
    }
    // Destination 2 is the clipboard. It is tested before the file, so a file name still held by
    // the settings is not shown for a clipboard step.
    if (where == 2) return Collection(kQwikStepTexts, 9);
    cStr name;
    // The file has to be valid as well as named; otherwise the no-file text below is shown.
    if (file && file->FileInfo_IsValid() && file->mName) return cStr(file->mName);
    return Collection(kQwikStepTexts, 11);
}

}  // namespace

bool cVRLMacro::MacroObj_Get_CommandName(cStr* out, Long size, Long index) {
    if (out) out->Str_Cpy();
    rMacroCmd* record = MacroObj_CommandPtr(index);
    if (!record) return false;
    cStr name;
    // The base class supplies the plain command name; the code below adds the detail in brackets,
    // so a step named N with detail D reads "N [D]".
    cMacroObj::MacroObj_Get_CommandName(&name, cMacroObj::kMaxName, index);
    bool hasDetail = true;
    cStr detail;
    const UInt op = record->mOpCode;
    // An error state hides the real detail: the not-found text is shown until a successful
    // MacroObj_Set_ParmValue clears the state.
    if (record->mErrState != 0) {
        detail = Collection(kQwikStepTexts, 10);
    } else if (const auto* file = dynamic_cast<const rFileInfoMCmd*>(record)) {
        // Without a file name the detail stays empty and the name ends in an empty pair of
        // brackets.
        if (file->mFile && file->mFile->mName) detail.Str_Cpy(file->mFile->mName);
    } else if (const auto* object = dynamic_cast<const rObjectMCmd*>(record)) {
        // Print settings have no file to show, so a print step keeps its plain name.
        if (op == 12)
            hasDetail = false;
        else
            detail = SettingsDetail(object->mSettings.get());
    } else if (const auto* flag = dynamic_cast<const rFlagMCmd*>(record)) {
        // Command 15 has its own pair of texts, 6 for on and 7 for off; the other flag commands
        // share 9 and 10.
        detail =
            op == 15 ? Collection(kUtils, flag->mFlag ? 6 : 7) : Collection(kUtils, flag->mFlag ? 9 : 10);
    } else if (const auto* text = dynamic_cast<const rTextMCmd*>(record)) {
        detail.Str_Cpy(&text->mText);
    } else if (const auto* two = dynamic_cast<const rTwoTextsMCmd*>(record)) {
        detail.Str_Cpy(&two->mMacroName);
    } else {
        // Records that match none of the types above, such as those of plain commands, have
        // nothing to show.
        hasDetail = false;
    }
    if (hasDetail) {
        name.Str_Cat(" [");
        name.Str_Cat(&detail);
        name.Str_Cat("]");
    }
    if (out && size <= cMacroObj::kMaxName) out->Str_Cpy(&name);
    return true;
}

Long cVRLMacro::MacroObj_Get_NumParms(Long index) {
    const rMacroCmd* record = MacroObj_CommandPtr(index);
    return record ? record->mNumParms : 0;
}

// Parameter numbers are 1-based and 0 means "no such parameter". For command 27, parameter 3 is
// kinds[2], which is 14.
Int cVRLMacro::MacroObj_Get_ParmType(Long index, Long parm) {
    const rMacroCmd* record = MacroObj_CommandPtr(index);
    if (!record || parm < 1 || parm > record->mNumParms) return 0;
    if (record->mOpCode == kMacroCmd_Pause) return MacroObj_Get_PauseParmType(parm);
    if (record->mOpCode == kMacroCmd_Alert) return MacroObj_Get_AlertParmType(parm);
    const rVRLCommandDef* def = VRLMacro_CommandDef(record->mOpCode);
    // The count in the record was tested above, but the table has its own; this second test keeps
    // the index within the kinds the row really defines.
    if (!def || parm > def->numKinds) return 0;
    return def->kinds[parm - 1];
}

// Fills the list so that a value already set comes first and the rest follow in their usual order.
// With current B and names A, B, C the lines are B, A, C; with an empty current they are A, B, C.
void cVRLMacro::VRLMacro_Get_Choices(UInt op, const cStr& current, cPUMatStrTbl& choices) {
    auto offer = [&](const cStr& name) {
        // The current value already has its line at the top, so it is not offered again. Only
        // repeats of that value are dropped; equal names within the source list would all be kept.
        if (!current.Str_Empty() && name.Str_Length() == current.Str_Length() && name.Str_Cmp(&current) == 0)
            return;
        choices.Append(name);
    };
    if (NamedThingCommand(op)) {
        std::vector<cStr> names;
        // Ranges belong to the document, so they are listed even when no window is open. The test
        // for 42 and up is enough because NamedThingCommand has already limited the numbers.
        if (op >= 42) {
            cVPlnDB* document = VRLMacro_Document();
            const cZOVRangeMgr* ranges = document ? document->getRangeMgr() : nullptr;
            for (Long i = 1; ranges && i <= ranges->ZOVRangeMgr_NumRanges(); ++i)
                if (const cZOVRange* range = ranges->ZOVRangeMgr_GetRange(i))
                    names.push_back(range->ZOVRange_Name());
        } else {
            // The cast gives both branches a common type: pointers to two sibling classes cannot
            // be mixed in one conditional expression.
            cVPlnSRpt* report = ReportOf(op <= 23 ? static_cast<cVPlnSRE*>(VRLMacro_Get_SchedSRE(false))
                                                  : VRLMacro_Get_RsrcSRE(false));
            // 0 lists layouts, 1 filters and 2 sorts.
            const Int what = (op == 21 || op == 36) ? 0 : (op == 22 || op == 37) ? 1 : 2;
            if (report && what == 0 && report->VPlnSRpt_LayoutTbl()) {
                const cVPlnLayoutDisTbl* order = report->VPlnSRpt_LayoutTbl()->VPlnLayoutTbl_DisTbl();
                for (Long n = 1; order && n <= order->mNumLines; ++n)
                    if (const cVPlnLayout* layout = order->VPlnLayoutDisTbl_Layout_From_Num(n))
                        names.push_back(layout->VPlnLayout_Name());
            } else if (report && what == 1 && report->VPlnSRpt_FilterTbl()) {
                const cVPlnFilterTbl* filters = report->VPlnSRpt_FilterTbl();
                for (Long n = 1; n <= filters->VPlnFilterTbl_NumFilters(); ++n)
                    if (const cVPlnFilter* filter = filters->VPlnFilterTbl_Filter(n))
                        names.push_back(filter->VPlnFilter_Name());
            } else if (report && what == 2 && report->VPlnSRpt_SortTbl()) {
                const cVPlnSortTbl* sorts = report->VPlnSRpt_SortTbl();
                for (Long n = 1; n <= sorts->mNumLines; ++n)
                    if (const cVPlnSort* sort = sorts->VPlnSortTbl_Sort(n))
                        names.push_back(sort->VPlnSort_Name());
            }
        }
        if (!current.Str_Empty()) {
            bool exists = false;
            for (const cStr& name : names)
                if (name.Str_Length() == current.Str_Length() && name.Str_Cmp(&current) == 0) exists = true;
            choices.Append(exists ? current : Collection(kQwikStepTexts, 10));
        }
        for (const cStr& name : names) offer(name);
        return;
    }
    // Fixed lists. The timeline unit takes every second unit name, 79, 81 and so on to 89, which
    // makes six; the duration unit takes all twelve from 79 to 90.
    std::vector<cStr> fixed;
    if (op == 16 || op == 31)
        for (Long i = 79; i <= 89; i += 2) fixed.push_back(Collection(kUnitNames, i));
    else if (op == 17 || op == 32)
        for (Long i = 79; i <= 90; ++i) fixed.push_back(Collection(kUnitNames, i));
    else if (op == 26)
        for (Long i = 101; i <= 103; ++i) fixed.push_back(Collection(kUtils, i));
    else if (op == 41)
        for (Long i = 111; i <= 113; ++i) fixed.push_back(Collection(kUtils, i));
    else if (op == 63)
        for (Long i = 121; i <= 122; ++i) fixed.push_back(Collection(kUtils, i));
    if (!current.Str_Empty()) choices.Append(current);
    for (const cStr& text : fixed) offer(text);
}

// An unknown step or parameter leaves the value untouched, so the caller has to initialise it.
// Which member is filled depends on the parameter: record, flag, text or choices.
void cVRLMacro::MacroObj_Get_ParmValue(Long index, Long parm, rMacroParm& value) {
    rMacroCmd* record = MacroObj_CommandPtr(index);
    if (!record || parm < 1 || parm > record->mNumParms) return;
    const UInt op = record->mOpCode;
    switch (record->Kind()) {
    case K::kPause:
        MacroObj_Get_PauseParmValue(index, parm, value);
        return;
    case K::kAlert:
        MacroObj_Get_AlertParmValue(index, parm, value);
        return;
    case K::kFile:
    case K::kObject:
        // The caller gets a copy, so edits do not reach the step until they are passed back
        // through MacroObj_Set_ParmValue.
        if (parm == 1) value.mRecord = record->Clone();
        return;
    case K::kFlag: {
        const auto* flag = static_cast<const rFlagMCmd*>(record);
        // Parameter 1 is the flag itself and parameter 2 its label, for which commands 15 and 24
        // have entries of their own.
        if (parm == 1)
            value.mFlag = flag->mFlag;
        else
            value.mText = op == 15   ? VRLMacro_UtilsString(8)
                          : op == 24 ? VRLMacro_UtilsString(11)
                                     : VRLMacro_NamesString(op);
        return;
    }
    case K::kText: {
        const auto* text = static_cast<const rTextMCmd*>(record);
        if (parm == 2) {
            value.mText =
                (op == 26 || op == 41 || op == 63) ? Collection(kNames, op) : VRLMacro_NamesString(op);
        } else if (MacroObj_Get_ParmType(index, 1) == 6) {
            // For a list parameter the stored text is delivered through the list, as its first
            // line, and not in mText. The caller has to supply the table; without one nothing is
            // returned.
            if (value.mChoices) VRLMacro_Get_Choices(op, text->mText, *value.mChoices);
        } else {
            // Dates and durations are typed, not chosen, so the stored text goes back as it is.
            value.mText.Str_Cpy(&text->mText);
        }
        return;
    }
    case K::kTwoTexts: {
        const auto* two = static_cast<const rTwoTextsMCmd*>(record);
        if (parm == 1 && value.mChoices) {
            cMacroMgr* manager = MacroObj_MacroMgr();
            for (Long i = 1; manager && i <= manager->MacroMgr_NumMacros(); ++i) {
                const cMacroObj* macro = manager->MacroMgr_GetMacro(i);
                if (!macro) continue;
                // Leaves this macro out of the list it offers. The comparison is by name, so
                // another macro of the same name is left out as well.
                if (macro->mName.Str_Length() == mName.Str_Length() && macro->mName.Str_Cmp(&mName) == 0)
                    continue;
                value.mChoices->Append(macro->mName);
            }
        } else if (parm == 2) {
            value.mText = VRLMacro_NamesString(27);
        } else if (parm == 3) {
            value.mText.Str_Cpy(&two->mMacroName);
        } else if (parm == 4) {
            value.mText = VRLMacro_UtilsString(20);
        }
        return;
    }
    default:
        return;
    }
}

// True means that the parameter exists and was handled, not that something was stored: label
// parameters have nothing to store, and a text over the limit leaves the old one in place.
bool cVRLMacro::MacroObj_Set_ParmValue(Long index, Long parm, const rMacroParm& value) {
    rMacroCmd* record = MacroObj_CommandPtr(index);
    if (!record || parm < 1 || parm > record->mNumParms) return false;
    const UInt op = record->mOpCode;
    bool done = false;
    switch (record->Kind()) {
    case K::kPause:
        done = MacroObj_Set_PauseParmValue(index, parm, value);
        break;
    case K::kAlert:
        done = MacroObj_Set_AlertParmValue(index, parm, value);
        break;
    case K::kFile: {
        auto* file = static_cast<rFileInfoMCmd*>(record);
        if (parm == 1)
            if (const auto* from = dynamic_cast<const rFileInfoMCmd*>(value.mRecord.get())) {
                file->mMode = from->mMode;
                // The old file is released before the new one is read, so the value's record has
                // to be a different object from the step, as the clone from MacroObj_Get_ParmValue
                // is. If it holds no file, the step ends up without one.
                file->mFile.reset();
                if (from->mFile) file->mFile.adopt(from->mFile->FileInfo_Duplicate());
            }
        done = true;
        break;
    }
    case K::kObject: {
        auto* object = static_cast<rObjectMCmd*>(record);
        if (parm == 1)
            if (const auto* from = dynamic_cast<const rObjectMCmd*>(value.mRecord.get());
                from && from->mSettings) {
                // The copy is made first and adopted only if it exists, so a failed clone leaves
                // the step with its old settings.
                cObj* copy = CloneObject(from->mSettings.get());
                if (copy) object->mSettings.adopt(copy);
            }
        done = true;
        break;
    }
    case K::kFlag:
        if (parm == 1) static_cast<rFlagMCmd*>(record)->mFlag = value.mFlag;
        done = true;
        break;
    case K::kText: {
        // Texts picked from the lists of the unit commands, 41 and 63 are stored at any length;
        // other texts, names and typed values alike, only up to kMaxName.
        const bool anySize = UnitCommand(op) || op == 41 || op == 63;
        if (parm == 1 && (anySize || value.mText.Str_Length() <= kMaxName))
            static_cast<rTextMCmd*>(record)->mText.Str_Cpy(&value.mText);
        done = true;
        break;
    }
    case K::kTwoTexts: {
        auto* two = static_cast<rTwoTextsMCmd*>(record);
        // Parameters 1 and 3 are the choice and the macro name; 2 and 4 are labels, so setting
        // them changes no text.
        if (value.mText.Str_Length() <= kMaxName) {
            if (parm == 1) two->mChoice.Str_Cpy(&value.mText);
            if (parm == 3) two->mMacroName.Str_Cpy(&value.mText);
        }
        done = true;
        break;
    }
    default:
        return false;
    }
    // A handled set counts as settling the step's problem, so its name shows the real detail again
    // instead of the not-found text.
    if (done) record->mErrState = 0;
    return done;
}
