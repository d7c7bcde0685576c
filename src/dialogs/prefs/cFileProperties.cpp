#include "dialogs/prefs/cFileProperties.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"
#include "core/text/cStr.h"
#include "dialogs/prefs/cFilePropertiesTabs.h"
#include "document/cVPlnDB.h"
#include "ui/control/cEditText.h"
#include "ui/control/cTab.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {

constexpr const char* kFilePropertiesSource = "UI/Dialogs/uiFileProperties";

cFileProperties* sFilePropertiesShown = nullptr;

std::wstring FilePropertiesText(Long index) {
    std::wstring out;
    cStr(cFileProperties::kPropertyTexts, index, cStr::kXMLStrings).Str_Get(out);
    return out;
}

// The value as a decimal count of seconds, when it is one that the local time conversion takes.
bool FilePropertiesSeconds(const std::wstring& value, std::tm& local) {
    if (value.empty()) return false;
    errno = 0;
    wchar_t* end = nullptr;
    const long long seconds = std::wcstoll(value.c_str(), &end, 10);
    if (errno == ERANGE || end == value.c_str() || seconds <= 0) return false;
    const std::time_t t = std::time_t(seconds);
    if (static_cast<long long>(t) != seconds) return false;
    return localtime_r(&t, &local) != nullptr;
}

std::wstring FilePropertiesFormat(const std::tm& local, const char* format) {
    char buffer[64];
    const size_t n = std::strftime(buffer, sizeof buffer, format, &local);
    return std::wstring(buffer, buffer + n);
}

template <class T>
T* FilePropertiesAttach(cFileProperties* owner, cDialogWindow* window, ULong id, const char* message,
                        long line) {
    auto* page = dynamic_cast<cView*>(window->FindPaneByID(id));
    if (!page) throw cZOVException(message, kFilePropertiesSource, line);
    auto* helper = new T(owner);
    page->AttachPaneHelper(helper);
    return helper;
}

}  // namespace

class cFilePropertiesAttach {
public:
    static void Pages(cFileProperties* f, cDialogWindow* w) {
        f->mGeneralTab = FilePropertiesAttach<cFilePropertiesGeneralTab>(f, w, cFileProperties::kGeneralPage,
                                                                         "aGeneralView is NULL", 110);
        f->mSummaryTab = FilePropertiesAttach<cFilePropertiesSummaryTab>(f, w, cFileProperties::kSummaryPage,
                                                                         "aSummaryView is NULL", 114);
        f->mStatisticsTab = FilePropertiesAttach<cFilePropertiesStatisticsTab>(
            f, w, cFileProperties::kStatisticsPage, "aStatisticsView is NULL", 118);
        f->mContentsTab = FilePropertiesAttach<cFilePropertiesContentsTab>(
            f, w, cFileProperties::kContentsPage, "aContentsView is NULL", 122);
        f->mCustomTab = FilePropertiesAttach<cFilePropertiesCustomTab>(f, w, cFileProperties::kCustomPage,
                                                                       "aCustomView is NULL", 126);
    }
};

cFileProperties* cFileProperties::Shown() { return sFilePropertiesShown; }

void cFileProperties::Show(cVPlnDB* db) {
    if (!db) return;
    db->VPlnDB_SyncDocProperties();
    std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
    if (!window) {
        W_Bug("cFileProperties::Show(): Failed to create cDialogWindow");
        return;
    }
    try {
        auto* controller = new cFileProperties(db);
        window->AttachPaneHelper(controller);
        cFilePropertiesAttach::Pages(controller, window.get());
        // Several lines, Return and Tab typed into it, not locked.
        if (auto* contents =
                dynamic_cast<cEditText*>(window->FindPaneByID(cFilePropertiesContentsTab::kContents))) {
            contents->mMultiline = true;
            contents->mWantEnter = true;
            contents->mWantTab = true;
            contents->mLocked = false;
        }
        window->Create();
        sFilePropertiesShown = controller;
        window->Show();
    } catch (const std::exception& e) {
        W_Bug((std::string("cFileProperties::Show - ") + e.what()).c_str());
    }
    sFilePropertiesShown = nullptr;
}

cFileProperties::cFileProperties(cVPlnDB* db) : mDB(db) {
    if (!mDB)
        throw cZOVException("cFileProperties::cFileProperties - mDB is NULL", kFilePropertiesSource, 62);
    const cDocProperties* properties = mDB->getDocProperties();
    mDocProperties = std::make_unique<cDocProperties>(properties ? *properties : cDocProperties());
}

cFileProperties::~cFileProperties() {
    if (sFilePropertiesShown == this) sFilePropertiesShown = nullptr;
}

cDialogWindow* cFileProperties::Window() const { return dynamic_cast<cDialogWindow*>(mHelperParent); }

bool cFileProperties::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kTabControl:
        if (!mTab) mTab = dynamic_cast<cTab*>(pane);
        return false;
    case kMainView:
        if (!mMainView) mMainView = dynamic_cast<cView*>(pane);
        return false;
    default:
        return false;
    }
}

bool cFileProperties::HandleTabOkToAdd(cTab*, ULong id, ULong page) {
    return id == kTabControl && (page == kSummaryPage || page == kContentsPage);
}

bool cFileProperties::HandleTabSetup(cTab* tab, ULong id) {
    if (id != kTabControl || !tab) return false;
    tab->SetControlValue(1);
    return true;
}

bool cFileProperties::HandleApplyButtonClick() {
    if (cDocProperties* properties = mDB->getDocProperties()) *properties = *mDocProperties;
    mDB->DB_Flag_Mod(true, nullptr);
    return true;
}

std::wstring cFileProperties::ValueText(const std::wstring& type, const std::wstring& value) const {
    if (type == L"date" || type == L"time") {
        std::tm local{};
        // A value the local time conversion refuses (too large, not a number) shows as none.
        if (!FilePropertiesSeconds(value, local)) return FilePropertiesText(kNoDate);
        return FilePropertiesFormat(local, type == L"date" ? "%m/%d/%Y" : "%H:%M");
    }
    if (type == L"cost" || type == L"double") {
        cNumLib::rNumFormat format = cNumLib::NumLib_NumDispFormat(2);
        format.flags[cNumLib::kFlagCurrency] = type == L"cost";
        const Double number = std::wcstod(value.c_str(), nullptr);
        cStr out;
        cNumLib::NumLib_NumStr_From_Double(number, &out, true, format, &mDB->DB_CurrencySymbol(0),
                                           &mDB->DB_CurrencySymbol(1), false);
        std::wstring text;
        out.Str_Get(text);
        return text;
    }
    if (type == L"number" || type == L"integer")
        return std::to_wstring(std::wcstoll(value.c_str(), nullptr, 10));
    if (type == L"flag" || type == L"boolean")
        return FilePropertiesText(std::wcstoll(value.c_str(), nullptr, 10) != 0 ? kFlagOn : kFlagOff);
    return L"\"" + value + L"\"";
}

void cFileProperties::GetContents(cStr& text) const {
    std::wstring out;
    auto block = [&](const cDocProperties::KTV_Map& map) {
        for (const auto& [key, typed] : map) {
            out += L"\t" + mDocProperties->DocProperties_TranslatedKeyFromKey(key) + L":\n";
            const std::wstring& type = typed.first;
            const std::wstring& value = typed.second;
            if (type == L"list") {
                std::wstring lines;
                size_t start = 0;
                for (size_t mark = value.find(L';'); mark != std::wstring::npos;
                     mark = value.find(L';', start)) {
                    if (!lines.empty()) lines += L"\n";
                    lines += L"\t\t" + value.substr(start, mark - start);
                    start = mark + 1;
                }
                if (start > 0 && start < value.size()) {
                    if (!lines.empty()) lines += L"\n";
                    lines += L"\t\t" + value.substr(start);
                }
                out += lines;
            } else {
                out += L"\t\t" + ValueText(type, value);
            }
            out += L"\n";
        }
    };
    const Long privacy = mDB->getPrivacyLevel();
    const auto& computed = mDocProperties->DocProperties_DataProperties();
    if (!computed.empty()) {
        out += FilePropertiesText(kComputedHeading) + L"\n";
        if (privacy >= 0 && privacy <= 3) out += FilePropertiesText(kPrivacyFirst + privacy);
        out += L"\n";
        block(computed);
    } else if (privacy == 3) {
        out += FilePropertiesText(kComputedHeading) + L"\n" + FilePropertiesText(kPrivacyFirst + 3) + L"\n";
    }
    const auto& custom = mDocProperties->DocProperties_CustomProperties();
    if (!custom.empty()) {
        out += L"\n" + FilePropertiesText(kCustomHeading) + L"\n";
        block(custom);
    }
    text.Str_Cat(out);
}
