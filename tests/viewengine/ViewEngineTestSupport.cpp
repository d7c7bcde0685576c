/*
 * Sets up the process once for the test program: the application object with its resources, the
 * dialog strings, and number and date defaults from fixed United States conventions, so results
 * don't depend on the machine's locale. It also holds the two helpers that need full type
 * definitions.
 */
#include "ViewEngineTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/platform/LocaleConventions.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "storage/file/cFileInfo.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"

namespace {

class ViewEngineEnvironment : public testing::Environment {
public:
    void SetUp() override {
        mApp = std::make_unique<cUApp>();
        auto res = std::make_unique<cFileAppResources>();
        ASSERT_TRUE(res->Load(std::string(VANTREL_SOURCE_DIR) + "/resources"));
        mApp->UApp_Set_Resources(std::move(res));
        DialogStringsHost_Set(&mStrings);
        cNumLib::NumLib_Init_Dflt_From_Locale(testlocale::UnitedStates(), true, true);
        cNumLib::mNegativeSign.Str_Cpy("-");
        cDateTime::DateTime_Init_Dflt_From_Locale(testlocale::UnitedStates());
    }
    void TearDown() override {
        // The global pointer goes first, because the strings object it names is a member that dies
        // with this environment.
        DialogStringsHost_Set(nullptr);
        mApp.reset();
    }

private:
    std::unique_ptr<cUApp> mApp;
    cResDialogStrings mStrings;
};

// Initialised before main, which registers the environment in time; the test framework owns and
// deletes it.
testing::Environment* const sEnvironment = testing::AddGlobalTestEnvironment(new ViewEngineEnvironment);

}  // namespace

std::string Utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

void cScriptedChainHost::ImportGraphicFile(cEditorUtil*, cUtil*, cFileInfo* file) {
    calls.push_back("ImportGraphicFile");
    // The call is already recorded when this throws, but importedPath keeps its earlier value.
    if (importThrows) throw std::runtime_error("the picture cannot be read");
    cStr path;
    file->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
    importedPath = Utf8(path);
}
