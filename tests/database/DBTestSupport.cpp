/*
 * Registers a global googletest environment that prepares what the database code reads: stored
 * object types, number and date defaults, and dialog strings. The strings live in the environment
 * object and reach the code through a host pointer, which TearDown clears.
 */
#include "DBTestSupport.h"

#include "FakeHosts.h"
#include "core/app/cUApp.h"

#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/platform/LocaleConventions.h"
#include "core/server/cIDSrv.h"
#include "core/server/cObjPosSrv.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cDialogStrings.h"
#include "database/RegisterDatabaseObjTypes.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/default/cDBDflVal.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/field/cFld.h"
#include "database/field/cLinkFld.h"
#include "database/file/cFileObj.h"
#include "database/report/cRpt.h"

namespace {
class DBEnvironment : public testing::Environment {
public:
    void SetUp() override {
        RegisterDatabaseObjTypes();
        RegisterObjType<cFakeRpt>();
        cNumLib::NumLib_Init_Dflt_From_Locale(testlocale::UnitedStates(), true, true);
        // Comes after the locale call, so the minus sign is "-" whatever that call set.
        cNumLib::mNegativeSign.Str_Cpy("-");
        cDateTime::DateTime_Init_Dflt_From_Locale(testlocale::UnitedStates());
        auto put = [this](Long id, std::initializer_list<std::pair<Long, const wchar_t*>> texts) {
            VADIZ::cDialogStrings s;
            for (auto& [i, t] : texts) s.SetText(VADIZ::cDialogStrings::kStrings, i, t);
            mStrings.Add(id, s);
        };
        put(508, {{8, L"Untitled"}, {15, L"Calculated"}});
        put(680, {{2, L"Text"}, {8, L"Date"}, {13, L"Link"}, {21, L"Field of type"}, {22, L"giving"}});
        put(677, {{8, L"[read-only]"}});
        put(515, {{81, L"elapsed days"}, {82, L"days"}});
        // The host is given the address of a member, so the environment has to outlive the use of
        // its strings.
        DialogStringsHost_Set(&mStrings);
    }
    void TearDown() override { DialogStringsHost_Set(nullptr); }

private:
    VADIZ::cMemDialogStrings mStrings;
};

// googletest takes ownership and deletes the environment; the variable is there to run the
// registration during static initialization.
testing::Environment* const sEnvironment = testing::AddGlobalTestEnvironment(new DBEnvironment);
}  // namespace
