#include "DBTestSupport.h"

#include "FakeHosts.h"
#include "core/app/cUApp.h"

#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/text/cDialogStrings.h"

namespace {
class DBEnvironment : public testing::Environment {
public:
    void SetUp() override {
        RegisterDatabaseObjTypes();
        RegisterObjType<cFakeRpt>(9118);
        cNumLib::NumLib_Init_Dflt_From_System(true, true);
        cNumLib::mNegativeSign.Str_Cpy("-");
        cDateTime::DateTime_Init_Dflt_From_System();
        auto put = [this](Long id, std::initializer_list<std::pair<Long, const wchar_t*>> texts) {
            VADIZ::cDialogStrings s;
            for (auto& [i, t] : texts) s.SetText(VADIZ::cDialogStrings::kStrings, i, t);
            mStrings.Add(id, s);
        };
        put(508, {{8, L"Untitled"}, {15, L"Calculated"}});
        put(680, {{2, L"Text"}, {8, L"Date"}, {13, L"Link"}, {21, L"Field of type"}, {22, L"giving"}});
        put(677, {{8, L"[read-only]"}});
        put(515, {{81, L"days"}});
        VADIZ::cResourceManager::SetDialogStringsSource(&mStrings);
    }
    void TearDown() override { VADIZ::cResourceManager::SetDialogStringsSource(nullptr); }

private:
    VADIZ::cMemDialogStrings mStrings;
};

testing::Environment* const sEnvironment = testing::AddGlobalTestEnvironment(new DBEnvironment);
}  // namespace
