// The people picker (layout 5100): the people of the desktop's address book or of a vCard file,
// narrowed by a search text, several of them chosen at once.
#pragma once

#include <string>
#include <vector>

#include "platform/core/DesktopServices.h"
#include "ui/pane/cPaneHelper.h"

namespace VADIZ {
class cDialogWindow;
class cListView;
}  // namespace VADIZ

class cPersonPicker : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 5100;
    enum : ULong { kSource = 1004, kSearch = 1006, kList = 1007, kStatus = 1008 };
    enum Source : Long { kAddressBook = 1, kVCardFile = 2 };

    // Runs the picker; false when it was cancelled or nobody was chosen.
    static bool Show(std::vector<plat::PersonRecord>& chosen);
    static cPersonPicker* Shown();
    VADIZ::cDialogWindow* Window() const { return mWindow; }

    explicit cPersonPicker(VADIZ::cDialogWindow* window);

    // The people the list shows now, in its order.
    const std::vector<const plat::PersonRecord*>& Shown_People() const { return mShown; }
    // Reads the people of a vCard file in place of those shown.
    bool LoadVCardFile(const std::string& path);

    Long GetHelpIndex() override { return kLayout; }
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandleWindowPreShow(VADIZ::cPane* pane, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* text, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleApplyButtonClick() override;

private:
    void LoadAddressBook();
    void Filter();
    VADIZ::cListView* List() const;

    VADIZ::cDialogWindow* mWindow;
    std::vector<plat::PersonRecord> mPeople;
    std::vector<const plat::PersonRecord*> mShown;
    std::wstring mSearch;
    std::wstring mStatusText;
    std::vector<plat::PersonRecord> mChosen;
    bool mConfirmed = false;
};
