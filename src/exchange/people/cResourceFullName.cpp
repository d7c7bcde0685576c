/*
 * Edits a group of strings in one dialog, with an edit text for each. Run shows the window, the
 * setup handler fills the edit texts, and the OK handler copies them back through the same
 * pointers. A string is tied to its pane by its position in mParts alone, so the order passed to
 * Run must match the layout. The strings stay the caller's and must outlive the run.
 */
#include "exchange/people/cResourceFullName.h"

#include <memory>

#include "core/log/W_Bug.h"
#include "ui/control/cEditText.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {
cDialogWindow* sPartsShown = nullptr;
}  // namespace

cDialogWindow* cResourcePartsDialog::ShownWindow() { return sPartsShown; }

cResourcePartsDialog::cResourcePartsDialog(Long layout, std::vector<std::wstring*> parts)
    : mLayout(layout), mParts(std::move(parts)) {}

void cResourcePartsDialog::Run(Long layout, std::vector<std::wstring*> parts, const char* name) {
    std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(layout, false));
    if (!window) {
        W_Bug((std::string(name) + "::Show(): Failed to create cDialogWindow").c_str());
        return;
    }
    // An exception from building or running the window is logged and ends here, so the caller sees
    // a normal return.
    try {
        window->AttachPaneHelper(new cResourcePartsDialog(layout, std::move(parts)));
        window->Create();
        // The initializer of outer runs before the constructor's body, so it still gets the
        // previous window. The destructor puts that back even when Show throws.
        struct Shown {
            cDialogWindow* outer = sPartsShown;
            explicit Shown(cDialogWindow* w) { sPartsShown = w; }
            ~Shown() { sPartsShown = outer; }
        } shown(window.get());
        window->Show();
    } catch (...) {
        W_Bug((std::string(name) + "::Show(): failed").c_str());
    }
}

bool cResourcePartsDialog::HandleViewSetup(cView*, ULong id) { return id == 1002; }

bool cResourcePartsDialog::HandleEditTextSetup(cEditText* text, ULong id) {
    for (size_t i = 0; i < mParts.size(); ++i)
        if (id == PartPane(i)) {
            text->SetDescriptor(*mParts[i]);
            return true;
        }
    return false;
}

// Needs at least one part, since size() - 1 would wrap around for none. Six parts cover the IDs
// 1004 to 1014.
bool cResourcePartsDialog::HandleEditTextModified(cEditText*, ULong id) {
    return id >= PartPane(0) && id <= PartPane(mParts.size() - 1);
}

// The same range moved down by one: 1003 to 1013 for six parts.
bool cResourcePartsDialog::HandleStaticTextSetup(cStaticText*, ULong id) {
    return id >= PartPane(0) - 1 && id <= PartPane(mParts.size() - 1) - 1;
}

bool cResourcePartsDialog::HandleApplyButtonClick() {
    for (size_t i = 0; i < mParts.size(); ++i) {
        if (!mHelperParent) break;
        cWindow* window = mHelperParent->GetContainingWindow();
        auto* text = window ? dynamic_cast<cEditText*>(window->FindPaneByID(PartPane(i))) : nullptr;
        // A part whose edit text is not found keeps its old string.
        if (text) text->GetDescriptor(*mParts[i]);
    }
    return true;
}

void cResourceFullName::Show(std::wstring& title, std::wstring& first, std::wstring& middle,
                             std::wstring& last, std::wstring& suffix, std::wstring& nickname) {
    // The order fixes the panes: title is 1004, nickname 1014.
    Run(kLayout, {&title, &first, &middle, &last, &suffix, &nickname}, "cResourceFullName");
}

void cResourceAddress::Show(std::wstring& street, std::wstring& city, std::wstring& state, std::wstring& zip,
                            std::wstring& country) {
    // Street is pane 1004, country 1012.
    Run(kLayout, {&street, &city, &state, &zip, &country}, "cResourceAddress");
}
