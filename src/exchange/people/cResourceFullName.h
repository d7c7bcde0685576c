// The two small dialogs of a resource's name and postal address (layouts 5120 and 5130): six
// and five edit texts over the caller's strings, written back on OK only.
#pragma once

#include <string>
#include <vector>

#include "ui/pane/cPaneHelper.h"

namespace VADIZ {
class cDialogWindow;
}

class cResourcePartsDialog : public VADIZ::cPaneHelper {
public:
    cResourcePartsDialog(Long layout, std::vector<std::wstring*> parts);

    Long GetHelpIndex() override { return mLayout; }
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* text, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* text, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleApplyButtonClick() override;

    // The edit text of part i: 1004, 1006, ...
    static ULong PartPane(size_t i) { return ULong(1004 + 2 * i); }
    // The dialog while it runs, else null.
    static VADIZ::cDialogWindow* ShownWindow();

protected:
    // Runs the layout's dialog on the strings; a missing layout is logged under the name.
    static void Run(Long layout, std::vector<std::wstring*> parts, const char* name);

private:
    Long mLayout;
    std::vector<std::wstring*> mParts;
};

class cResourceFullName : public cResourcePartsDialog {
public:
    static constexpr Long kLayout = 5120;
    static void Show(std::wstring& title, std::wstring& first, std::wstring& middle, std::wstring& last,
                     std::wstring& suffix, std::wstring& nickname);
};

class cResourceAddress : public cResourcePartsDialog {
public:
    static constexpr Long kLayout = 5130;
    static void Show(std::wstring& street, std::wstring& city, std::wstring& state, std::wstring& zip,
                     std::wstring& country);
};
