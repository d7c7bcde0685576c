#include "exchange/ExchangeTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/platform/LocaleConventions.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/cVPlnDB.h"
#include "package/InstallPackageHosts.h"
#include "package/RegisterPackageObjTypes.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace {

class ExchangeEnvironment : public testing::Environment {
public:
    void SetUp() override {
        RegisterDocumentObjTypes();
        RegisterPackageObjTypes();
        mApp = std::make_unique<cUApp>();
        auto res = std::make_unique<cFileAppResources>();
        ASSERT_TRUE(res->Load(std::string(VANTREL_SOURCE_DIR) + "/resources"));
        mApp->UApp_Set_Resources(std::move(res));
        DialogStringsHost_Set(&mStrings);
        cNumLib::NumLib_Init_Dflt_From_Locale(testlocale::UnitedStates(), true, true);
        cNumLib::mNegativeSign.Str_Cpy("-");
        cDateTime::DateTime_Init_Dflt_From_Locale(testlocale::UnitedStates());
        INIT_DBMgr();
        INIT_DBAccess();
        InstallPackageHosts();
    }
    void TearDown() override {
        DISP_DBMgr();
        DialogStringsHost_Set(nullptr);
        mApp.reset();
    }

private:
    std::unique_ptr<cUApp> mApp;
    cResDialogStrings mStrings;
};

testing::Environment* const sEnvironment = testing::AddGlobalTestEnvironment(new ExchangeEnvironment);

}  // namespace

namespace exchangetest {

NewDocument::NewDocument() : mDoc(BUILD_VPlnDB(false)) {}

NewDocument::~NewDocument() {
    if (mDoc && wDBMgr) wDBMgr->DBMgr_Close_DB(mDoc);
}

cSchedSRpt* NewDocument::schedule() const {
    return mDoc ? dynamic_cast<cSchedSRpt*>(mDoc->DB_Rpt(1)) : nullptr;
}

cRsrcSRpt* NewDocument::resources() const {
    return mDoc ? dynamic_cast<cRsrcSRpt*>(mDoc->DB_Rpt(2)) : nullptr;
}

}  // namespace exchangetest
