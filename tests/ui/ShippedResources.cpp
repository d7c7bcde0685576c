/*
 * Registers a global test environment that loads the resources folder into an application object
 * before the first test runs and takes it down after the last. The strings host and the number and
 * date defaults are process-wide, so every test in the program shares them.
 */
#include "ShippedResources.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/platform/LocaleConventions.h"
#include "core/text/cDialogStrings.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"
#include "ui/resource/cResourceParser.h"

namespace uitest {

std::string ResourcesFolder() { return std::string(VANTREL_SOURCE_DIR) + "/resources"; }

namespace {

class ShippedResourcesEnvironment : public testing::Environment {
public:
    void SetUp() override {
        VADIZ::RegisterUIElements();
        mApp = std::make_unique<cUApp>();
        auto res = std::make_unique<cFileAppResources>();
        // A failed load returns from SetUp at once, and GoogleTest then runs no tests.
        ASSERT_TRUE(res->Load(ResourcesFolder()));
        mApp->UApp_Set_Resources(std::move(res));
        DialogStringsHost_Set(&mStrings);
        cNumLib::NumLib_Init_Dflt_From_Locale(testlocale::UnitedStates(), true, true);
        // Comes after the locale initialisation so that this sign is the one that stays.
        cNumLib::mNegativeSign.Str_Cpy("-");
        cDateTime::DateTime_Init_Dflt_From_Locale(testlocale::UnitedStates());
    }
    void TearDown() override {
        // The host was given the address of a member, so it is cleared before this object goes
        // away.
        DialogStringsHost_Set(nullptr);
        mApp.reset();
    }

private:
    std::unique_ptr<cUApp> mApp;
    cResDialogStrings mStrings;
};

// Registration happens during static initialisation, ahead of RUN_ALL_TESTS. GoogleTest takes
// ownership and deletes the environment.
testing::Environment* const sEnvironment = testing::AddGlobalTestEnvironment(new ShippedResourcesEnvironment);

}  // namespace
}  // namespace uitest
