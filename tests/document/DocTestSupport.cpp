/*
 * Prepares the process once for all document tests and builds the documents they use. The
 * environment registers the classes and loads strings, locale settings and database services
 * before the first test, since building a document comes after all of these. The two functions
 * below then create a document and, where a test wants them, attach its spy view models.
 */
#include "DocTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/platform/LocaleConventions.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/schema/DocumentSchemaBuilder.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"

namespace {

// The document tests read the shipped string collections of the source tree.
class DocumentEnvironment : public testing::Environment {
public:
    void SetUp() override {
        RegisterDocumentObjTypes();
        // With both spy tags registered, a document that holds spies can be read back from a
        // stream, each spy under its own tag.
        RegisterObjType(SpyViewModel::kScheduleTag,
                        [](cRWBf*, Int) -> cObj* { return new SpyViewModel(SpyViewModel::kScheduleTag); });
        RegisterObjType(SpyViewModel::kResourceTag,
                        [](cRWBf*, Int) -> cObj* { return new SpyViewModel(SpyViewModel::kResourceTag); });
        mApp = std::make_unique<cUApp>();
        auto res = std::make_unique<cFileAppResources>();
        ASSERT_TRUE(res->Load(std::string(VANTREL_SOURCE_DIR) + "/resources"));
        mApp->UApp_Set_Resources(std::move(res));
        DialogStringsHost_Set(&mStrings);
        cNumLib::NumLib_Init_Dflt_From_Locale(testlocale::UnitedStates(), true, true);
        // This follows the locale defaults so that the plain hyphen is the sign that remains.
        cNumLib::mNegativeSign.Str_Cpy("-");
        cDateTime::DateTime_Init_Dflt_From_Locale(testlocale::UnitedStates());
        INIT_DBMgr();
        INIT_DBAccess();
    }
    void TearDown() override {
        DISP_DBMgr();
        // The host points to a member of this object, so it is cleared before the object goes.
        DialogStringsHost_Set(nullptr);
        mApp.reset();
    }

private:
    std::unique_ptr<cUApp> mApp;
    cResDialogStrings mStrings;
};

// Registered during static initialisation, before the tests run; gtest owns the object and deletes
// it.
testing::Environment* const sEnvironment = testing::AddGlobalTestEnvironment(new DocumentEnvironment);

}  // namespace

ZOV::RetainPointer<cVPlnDB> NewScheduleDocument() {
    auto doc = ZOV::RetainPointer<cVPlnDB>::Adopt(new cVPlnDB);
    cDB::initializeNewDB(*doc, nullptr, nullptr);
    EXPECT_EQ(DocumentSchema_Build(doc.get()), 0);
    doc->VPlnDB_Set_Key_Files_Flds_Rpts();
    return doc;
}

std::pair<SpyViewModel*, SpyViewModel*> AttachSpyViewModels(cVPlnDB* doc) {
    auto* schedule = new SpyViewModel(SpyViewModel::kScheduleTag);
    auto* resource = new SpyViewModel(SpyViewModel::kResourceTag);
    const cStr scheduleName("Schedule"), resourceName("Resources");
    cRpt::initializeNewReport(schedule, &scheduleName, doc, kActivitiesFile);
    cRpt::initializeNewReport(resource, &resourceName, doc, kResourcesFile);
    EXPECT_EQ(doc->DB_Add_Rpt(schedule, 1), 1u);
    EXPECT_EQ(doc->DB_Add_Rpt(resource, 2), 2u);
    doc->VPlnDB_Set_Key_Files_Flds_Rpts();
    return {schedule, resource};
}
