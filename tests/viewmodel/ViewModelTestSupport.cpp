/*
 * Builds the process-wide state the view-model tests run in and the objects they share. A global
 * environment is registered while statics are initialised; its SetUp runs before the first test
 * and its TearDown after the last. Documents and reports are then built on that state, so they
 * belong inside tests and not in statics of their own. The recording editor turns requests into
 * strings, which a test takes and compares in order.
 */
#include "ViewModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/platform/LocaleConventions.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/schema/DocumentSchemaBuilder.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"
#include "viewmodel/InstallViewModelHosts.h"
#include "viewmodel/RegisterViewModelObjTypes.h"

namespace {

class ViewModelEnvironment : public testing::Environment {
public:
    void SetUp() override {
        RegisterViewModelObjTypes();
        mApp = std::make_unique<cUApp>();
        auto res = std::make_unique<cFileAppResources>();
        ASSERT_TRUE(res->Load(std::string(VANTREL_SOURCE_DIR) + "/resources"));
        mApp->UApp_Set_Resources(std::move(res));
        // The host is given the address of a member, so TearDown clears it while this object still
        // exists.
        DialogStringsHost_Set(&mStrings);
        cNumLib::NumLib_Init_Dflt_From_Locale(testlocale::UnitedStates(), true, true);
        cNumLib::mNegativeSign.Str_Cpy("-");
        cDateTime::DateTime_Init_Dflt_From_Locale(testlocale::UnitedStates());
        INIT_DBMgr();
        INIT_DBAccess();
        InstallViewModelHosts();
    }
    void TearDown() override {
        // Takes things down in the reverse of the set-up order, with the application object last.
        DISP_DBMgr();
        DialogStringsHost_Set(nullptr);
        mApp.reset();
    }

private:
    std::unique_ptr<cUApp> mApp;
    cResDialogStrings mStrings;
};

// Googletest owns and deletes the environment; the constant exists only to make the registration
// run.
testing::Environment* const sEnvironment = testing::AddGlobalTestEnvironment(new ViewModelEnvironment);

}  // namespace

ZOV::RetainPointer<cVPlnDB> NewScheduleDocument() {
    auto doc = ZOV::RetainPointer<cVPlnDB>::Adopt(new cVPlnDB);
    cDB::initializeNewDB(*doc, nullptr, nullptr);
    EXPECT_EQ(DocumentSchema_Build(doc.get()), 0);
    doc->VPlnDB_Set_Key_Files_Flds_Rpts();
    return doc;
}

ReportFixture::ReportFixture() : doc(NewScheduleDocument()), report(new cTestSRpt) {
    for (Int u = 0; u < cSRpt::kNumUnits; ++u) report->SetSchedColWth(u, 20);
    const cStr name("Schedule");
    cRpt::initializeNewReport(report, &name, doc.get(), 4);
}

ReportFixture::~ReportFixture() { DISP_Obj(report); }

rMoment At(int year, int month, int day, int hour, int minute) {
    // The time is kept as minutes after midnight: 13:30 gives 13 * 60 + 30 = 810.
    return rMoment(cDateTime::DateTime_DayNum_From_Date(Int(month), Int(day), Int(year)),
                   Int(hour * 60 + minute));
}

void cRecordingSRE::SRE_VDate(bool whole, bool redraw) {
    Log(std::string("SRE_VDate(") + (whole ? "1" : "0") + "," + (redraw ? "1" : "0") + ")");
}
void cRecordingSRE::SRE_Inval_TopDisLNum(Long line) {
    // MaxL is logged by name, so expected strings need not spell out its number.
    Log("SRE_Inval_TopDisLNum(" + (line == MaxL ? std::string("MaxL") : std::to_string(line)) + ")");
}
void cRecordingSRE::SRE_VDate_VertOff(Long line) { Log("SRE_VDate_VertOff(" + std::to_string(line) + ")"); }
void cRecordingSRE::SRE_Reset_ColOrigin(Long col) {
    mColOrigin = col;
    Log("SRE_Reset_ColOrigin(" + std::to_string(col) + ")");
}
void cRecordingSRE::SRE_Flag_Master_Info_Loaded(bool loaded) {
    Log(std::string("SRE_Flag_Master_Info_Loaded(") + (loaded ? "1" : "0") + ")");
}
void cRecordingSRE::SRE_Set_ColOrigin(Long col) {
    mColOrigin = col;
    Log("SRE_Set_ColOrigin(" + std::to_string(col) + ")");
}

std::vector<std::string> cRecordingSRE::Take() {
    std::vector<std::string> calls;
    // The swap leaves mCalls empty, so the next Take returns only later calls.
    calls.swap(mCalls);
    return calls;
}
