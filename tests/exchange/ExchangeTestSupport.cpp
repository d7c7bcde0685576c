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
#include "support/PackageEnvironment.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace {

testing::Environment* const sExchangeEnvironment =
    testing::AddGlobalTestEnvironment(new testsupport::PackageEnvironment);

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
