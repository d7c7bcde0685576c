/*
 * Builds numbered names by probing n = 1, 2, 3 and so on through the caller's predicate, so each
 * loop ends only when it answers false.
 */
#include "dialogs/view/SetupListNames.h"

std::wstring SetupList_NewName(const std::wstring& base,
                               const std::function<bool(const std::wstring&)>& taken) {
    for (long n = 1;; ++n) {
        std::wstring name = base + L" " + std::to_wstring(n);
        if (!taken(name)) return name;
    }
}

std::wstring SetupList_DuplicateName(const std::wstring& rowText, const std::wstring& marker,
                                     const std::function<bool(const std::wstring&)>& taken) {
    std::wstring text = rowText + L" ";
    if (!marker.empty()) {
        // With marker "copy", row text "Plan copy 2" is cut to "Plan ".
        const size_t at = text.rfind(marker);
        if (at != std::wstring::npos) text.erase(at);
    }
    for (long n = 1;; ++n) {
        std::wstring name = text + marker + L" " + std::to_wstring(n);
        if (!taken(name)) return name;
    }
}
