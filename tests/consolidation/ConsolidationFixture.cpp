/*
 * Starts the application pieces that consolidation tests run on and gives those tests short
 * helpers to build, change, read and save schedule documents. A global environment registers
 * types, installs hosts and opens the database manager before the tests run. The helpers then
 * address data by file number, field number and record ID, while the document's reports hold the
 * visible rows. Record IDs are scanned from 1, which leaves 0 free to mean "not found". The
 * notifier and file dialog at the end replace interactive parts and record how they were used.
 */
#include "ConsolidationFixture.h"

#include <cstring>
#include <memory>

#include "consolidation/ConsolidationText.h"
#include "consolidation/InstallConsolidationHosts.h"
#include "core/RegisterCoreObjTypes.h"
#include "core/app/cUApp.h"
#include "core/clip/GUID.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/LocaleConventions.h"
#include "core/text/cStr.h"
#include "database/InstallDatabaseHosts.h"
#include "database/RegisterDatabaseObjTypes.h"
#include "database/db/cDBMgr.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "engine/InstallEngineHosts.h"
#include "engine/RegisterEngineObjTypes.h"
#include "engine/assign/cAssignDB.h"
#include "engine/links/rLink.h"
#include "graphics/InstallGraphicsHosts.h"
#include "graphics/RegisterGraphicsObjTypes.h"
#include "package/InstallPackageHosts.h"
#include "package/RegisterPackageObjTypes.h"
#include "package/cVPlnDBFilePkg.h"
#include "storage/InstallStorageHosts.h"
#include "storage/RegisterStorageObjTypes.h"
#include "storage/file/cFileInfo.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"
#include "viewengine/InstallViewEngineHosts.h"
#include "viewengine/RegisterViewEngineObjTypes.h"
#include "viewengine/status/WaitMeter.h"
#include "viewengine/status/cStatMeter.h"
#include "viewmodel/InstallViewModelHosts.h"
#include "viewmodel/RegisterViewModelObjTypes.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"

using consolidation::StoredText;
using consolidation::StoreText;
using ZOV::RetainPointer;

namespace {

class ConsolidationEnvironment : public testing::Environment {
public:
    void SetUp() override {
        RegisterCoreObjTypes();
        RegisterDatabaseObjTypes();
        RegisterEngineObjTypes();
        RegisterStorageObjTypes();
        RegisterGraphicsObjTypes();
        RegisterDocumentObjTypes();
        RegisterViewModelObjTypes();
        RegisterPackageObjTypes();
        RegisterViewEngineObjTypes();
        InstallEngineHosts();
        InstallDatabaseHosts();
        InstallStorageHosts();
        mApp = std::make_unique<cUApp>();
        auto res = std::make_unique<cFileAppResources>();
        ASSERT_TRUE(res->Load(std::string(VANTREL_SOURCE_DIR) + "/resources"));
        mApp->UApp_Set_Resources(std::move(res));
        // The host gets the address of a member, so TearDown has to clear it before this object
        // goes away.
        DialogStringsHost_Set(&mStrings);
        InstallGraphicsHosts();
        InstallViewModelHosts();
        InstallPackageHosts();
        InstallViewEngineHosts();
        InstallConsolidationHosts();
        // Fixed United States conventions keep number and date text the same whatever locale the
        // machine uses.
        cNumLib::NumLib_Init_Dflt_From_Locale(testlocale::UnitedStates(), true, true);
        cNumLib::mNegativeSign.Str_Cpy("-");
        cDateTime::DateTime_Init_Dflt_From_Locale(testlocale::UnitedStates());
        INIT_DBMgr();
        INIT_DBAccess();
    }
    // Undoes the set-up backwards: database manager, then dialog strings, then the application
    // object.
    void TearDown() override {
        DISP_DBMgr();
        DialogStringsHost_Set(nullptr);
        mApp.reset();
    }

private:
    std::unique_ptr<cUApp> mApp;
    cResDialogStrings mStrings;
};

// GoogleTest takes ownership of the environment, so nothing here deletes it. The initialiser runs
// during static initialisation, which registers it before the tests start.
testing::Environment* const sEnvironment = testing::AddGlobalTestEnvironment(new ConsolidationEnvironment);

std::u16string NewGUIDText() {
    cStr g;
    CreateNewGUID(g);
    std::wstring w;
    g.Str_Get(w);
    return consolidation::U16(w);
}

std::string Narrow(const std::wstring& w) {
    cStr s;
    s.Str_Cpy(w);
    std::string out;
    s.Str_Get(out);
    return out;
}

}  // namespace

namespace consoltest {

// Creates the record with its data, name and GUID first, then its report row, then its bars, and
// returns the new record ID. Report 1 has to be a cSchedSRpt.
UInt AddActivity(cVPlnDB* doc, const rAct& a) {
    auto* vm = dynamic_cast<cSchedSRpt*>(doc->DB_Rpt(1));
    const UInt act = doc->DB_File(kActivitiesFile)->File_New_RecID();
    if (cRecData* data = doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1)) {
        // The level goes into the clone before it is stored, so the record receives it together
        // with the default data.
        if (auto* d = dynamic_cast<cActData*>(data)) d->ActData_Set_Level(a.level);
        cObj* obj = data;
        // A nonzero result means the document did not take the object, so it is disposed of here.
        if (doc->DB_Put_Value(kActivitiesFile, 1, act, ObjRef_Value(&obj)) != 0) DISP_Obj(obj);
    }
    std::u16string name;
    // Widens one char at a time, which is right for ASCII names only.
    for (const char* c = a.name; *c; ++c) name.push_back(char16_t(*c));
    StoreText(doc, kActivitiesFile, 2, act, name);
    StoreText(doc, kActivitiesFile, 13, act, NewGUIDText());
    vm->SRpt_Add_Record(act, vm->SRpt_RecDisTbl_NumLines() + 1, true, false, false);
    for (int b = 0; b < a.bars; ++b) {
        const UInt bar = doc->DB_File(kBarsFile)->File_New_RecID();
        // Ownership is kept on both sides: field 27 of the bar holds the activity's ID, and the
        // next call lists the bar under that activity. Change both together, as MoveBar does.
        doc->DB_Set_Int(kBarsFile, 27, bar, Int(act));
        doc->VPlnDB_Add_Activity_VisItem(act, Int(kBarsFile), bar, 0);
        doc->setRevisedDuration(bar, 480.0);
        StoreText(doc, kBarsFile, 51, bar, NewGUIDText());
    }
    vm->renumberRowIDField();
    vm->renumberLineNumField();
    return act;
}

// Rows end up in the order of the vector, because each activity is appended below the last.
cVPlnDB* MakeDoc(const std::vector<rAct>& acts) {
    cVPlnDB* doc = BUILD_VPlnDB(false);
    for (const rAct& a : acts) AddActivity(doc, a);
    return doc;
}

void MoveBar(cVPlnDB* doc, UInt bar, UInt activity) {
    // The old owner must be read before field 27 is overwritten. Moving bar 5 from activity 2 to 3
    // removes it from 2, adds it to 3, then writes 3 into the field.
    const UInt old = doc->DB_Get_UInt(kBarsFile, kBarsFile, 27, bar);
    doc->VPlnDB_Del_Activity_VisItem(old, Int(kBarsFile), bar);
    doc->VPlnDB_Add_Activity_VisItem(activity, Int(kBarsFile), bar, 0);
    doc->DB_Set_Int(kBarsFile, 27, bar, Int(activity));
}

void DeleteActivity(cVPlnDB* doc, UInt activity) {
    auto* vm = dynamic_cast<cSchedSRpt*>(doc->DB_Rpt(1));
    vm->deleteActivity(activity, vm->SRpt_RecDisTbl_RecLNum(activity), true);
}

// Freed records are skipped, and the lowest ID wins when two activities share a name.
UInt ActivityNamed(cVPlnDB* doc, const std::u16string& name) {
    const cFileObj* f = doc->DB_File(kActivitiesFile);
    for (UInt r = 1; r <= f->File_Highest_RecID(); ++r)
        if (!f->File_Record_Free(r, nullptr) && StoredText(doc, kActivitiesFile, 2, r) == name) return r;
    return 0;
}

std::u16string Name(cVPlnDB* doc, UInt activity) { return StoredText(doc, kActivitiesFile, 2, activity); }

// Goes by field 27 of the bars, not by the activity's own list, and leaves out summary bars. The
// result is in ascending record ID.
std::vector<UInt> BarsOf(cVPlnDB* doc, UInt activity) {
    std::vector<UInt> out;
    const cFileObj* f = doc->DB_File(kBarsFile);
    for (UInt r = 1; r <= f->File_Highest_RecID(); ++r)
        if (!f->File_Record_Free(r, nullptr) && doc->DB_Get_UInt(kBarsFile, kBarsFile, 27, r) == activity &&
            !doc->isSummaryBar(r))
            out.push_back(r);
    return out;
}

Int Level(cVPlnDB* doc, UInt activity) { return doc->VPlnDB_Activity_Level(activity); }

UInt AddResource(cVPlnDB* doc, const std::u16string& name) {
    const UInt r = doc->DB_File(kResourcesFile)->File_New_RecID();
    StoreText(doc, kResourcesFile, 2, r, name);
    StoreText(doc, kResourcesFile, 12, r, NewGUIDText());
    // The row is added only if report 2 is a cSRpt; the resource record exists either way.
    if (auto* vm = dynamic_cast<cSRpt*>(doc->DB_Rpt(2)))
        vm->SRpt_Add_Record(r, vm->SRpt_RecDisTbl_NumLines() + 1, true, false, false);
    return r;
}

UInt ResourceNamed(cVPlnDB* doc, const std::u16string& name) {
    const cFileObj* f = doc->DB_File(kResourcesFile);
    for (UInt r = 1; r <= f->File_Highest_RecID(); ++r)
        if (!f->File_Record_Free(r, nullptr) && StoredText(doc, kResourcesFile, 2, r) == name) return r;
    return 0;
}

void Assign(cVPlnDB* doc, UInt resource, UInt bar) {
    // 480.0 equals the revised duration that AddActivity gives its bars.
    doc->getAssignDB()->addAssignment(resource, bar, 480.0, 100.0);
}

void LinkBars(cVPlnDB* doc, UInt from, UInt to) {
    auto* vm = dynamic_cast<cSchedSRpt*>(doc->DB_Rpt(1));
    // A failed assertion returns from this helper only; the calling test carries on.
    ASSERT_TRUE(vm->addLink(from, to, kLink_FinishToStart, 0, 0));
}

std::vector<UInt> Successors(cVPlnDB* doc, UInt bar) {
    rValue v;
    doc->DB_Get_Value(kBarsFile, kBarsFile, 58, bar, true, v);
    std::vector<UInt> out;
    // The value is a packed run of entries, read while a whole one still fits. With 16-byte
    // entries and 40 bytes, it reads at 0 and 16 and stops at 32. An empty value gives an empty
    // list.
    for (Long at = 0; at + Long(sizeof(rSuccLinkTL)) <= v.size; at += Long(sizeof(rSuccLinkTL))) {
        rSuccLinkTL line;
        // Copying avoids relying on the raw bytes being aligned for the struct.
        std::memcpy(&line, v.bytes() + at, sizeof line);
        out.push_back(line.bar);
    }
    return out;
}

// Follows the report's line order, which can differ from record ID order.
std::vector<std::u16string> LineNames(cVPlnDB* doc) {
    auto* vm = dynamic_cast<cSchedSRpt*>(doc->DB_Rpt(1));
    std::vector<std::u16string> out;
    for (Long l = 1; l <= vm->SRpt_RecDisTbl_NumLines(); ++l)
        out.push_back(Name(doc, vm->SRpt_RecDisTbl_RecID(l)));
    return out;
}

Long RecordCount(cVPlnDB* doc, UInt file) { return Long(doc->DB_File(file)->File_NumRecords()); }

Int Save(cVPlnDB* doc, const std::string& path) {
    auto pkg = RetainPointer<cVPlnDBFilePkg>::Adopt(NEW_VPlnDBFilePkg(false));
    cStr p;
    p.Str_Cpy(path);
    auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
    pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
    pkg->OFilePkg_Set_Object(doc);
    const Int err = pkg->FilePkg_Save_To_Disk();
    // Closes the file even when saving failed; the save's result is what the caller gets.
    pkg->FilePkg_Close_File();
    return err;
}

void MakeCurrentMaster(cVPlnDB* doc, const std::string& path) {
    // With an empty path nothing is saved and no package is attached; the document just becomes
    // the current one.
    if (!path.empty()) {
        auto* pkg = NEW_VPlnDBFilePkg(false);
        cStr p;
        p.Str_Cpy(path);
        auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
        pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
        pkg->OFilePkg_Set_Object(doc);
        ASSERT_EQ(pkg->FilePkg_Save_To_Disk(), 0);
        pkg->FilePkg_Close_File();
        // The document takes over the package's reference.
        doc->DB_Set_FilePkg(pkg);
    }
    wDBMgr->DBMgr_Set_CurDB(doc);
}

void RecordingNotifier::start(Long count) {
    ++starts;
    StatMeterConsolidationNotifier::start(count);
}

void RecordingNotifier::consolidatingBars(const std::wstring& name) {
    // Throws before the base class is told, so the meter does not see the refused stage.
    if (failIn == "bars") throw std::runtime_error("bars refused");
    StatMeterConsolidationNotifier::consolidatingBars(name);
}

void RecordingNotifier::consolidatingLinks(const std::wstring& name) {
    // Throws a bare string, not a std::exception, so a handler for std::exception alone will not
    // catch it. The bars case covers the other kind.
    if (failIn == "links") throw "links refused";
    StatMeterConsolidationNotifier::consolidatingLinks(name);
}

// Lets the base class act first, then notes the label, value and maximum. Label "Bars" with value
// 3 of 10 gives "Bars|3/10"; a following call without a label and with value 12 gives "Bars|-/10",
// since the last label is kept and out-of-range values become a dash. Nothing is recorded while
// there is no meter.
void RecordingNotifier::step(const std::wstring* label, Long value) {
    StatMeterConsolidationNotifier::step(label, value);
    if (!meter()) return;
    if (label) mLabel = Narrow(*label);
    cStatMeter* m = meter()->Meter();
    const Long max = m->GetMaxValue();
    steps.push_back(mLabel + "|" + (value >= 0 && value <= max ? std::to_string(value) : std::string("-")) +
                    "/" + std::to_string(max));
}

// Installs itself and remembers the previous dialog for the destructor to put back, so nested
// instances must be destroyed in reverse order.
ScriptedFileDialog::ScriptedFileDialog() : mBefore(FileDialogHost_Get()) { FileDialogHost_Set(this); }
ScriptedFileDialog::~ScriptedFileDialog() { FileDialogHost_Set(mBefore); }

// Each call uses up the front answer. With none left it returns false, like a cancelled dialog,
// and leaves path alone; the call is still counted.
bool ScriptedFileDialog::FileDialog_GetFile(const rFileDialogOptions&, IFileDialogFilter*,
                                            std::string& path) {
    ++gets;
    if (answers.empty()) return false;
    path = answers.front();
    answers.erase(answers.begin());
    return true;
}

// Draws on the same answers as FileDialog_GetFile, so a script must list them in the order both
// kinds of dialog will appear.
bool ScriptedFileDialog::FileDialog_PutFile(const rFileDialogOptions&, std::string& path) {
    ++puts;
    if (answers.empty()) return false;
    path = answers.front();
    answers.erase(answers.begin());
    return true;
}

// Looks the wording up in the string resources, so expectations follow the text there instead of
// repeating it.
std::string AlertText(Long item) {
    const cStr text(consolidation::kAlerts, item, cStr::kXMLStrings);
    std::string out;
    text.Str_Get(out);
    return out;
}

// If alert 4 read "No file", Box(4, "a") would give "box No file|a".
std::string Box(Long item, const std::string& variable) { return "box " + AlertText(item) + "|" + variable; }

}  // namespace consoltest
