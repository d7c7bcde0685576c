// The outline code format dialog (layout 4700): a working copy of the schedule view model's
// outline-code format in a level table with a live sample code; OK installs it and renumbers
// every activity's outline code when it differs.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cSchedSRE;
class cSchedSRpt;
class cWBSProp;

namespace VADIZ {
class cDialogWindow;
class cEditText;
class cGroupBox;
class cListView;
class cListViewItem;
class cPushButton;
class cStaticText;
}  // namespace VADIZ

class cWBSFormat : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 4700;
    enum : ULong {
        kPrefixEdit = 250,
        kGroupBox = 1003,
        kLevelList = 1004,
        kPreviewText = 1006,
        kButton = 1007,
    };
    // List columns.
    enum : Long { kLevelColumn = 1, kSequenceColumn = 2, kLengthColumn = 3, kSeparatorColumn = 4 };
    static constexpr Long kNumSeparators = 11;

    // True when OK closed it.
    static bool Show(cSchedSRE* view);
    static cWBSFormat* Shown();

    // Throws when the view has no schedule view model holding a format.
    cWBSFormat(VADIZ::cDialogWindow* window, cSchedSRE* view);
    ~cWBSFormat() override;

    Long GetHelpIndex() override { return kLayout; }
    bool HandleApplyButtonClick() override;
    bool HandleCancelButtonClick() override { return true; }
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemDelete(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;

    // The sample code: each level's first value and, between levels, its separator, after the
    // prefix.
    std::wstring GeneratePreviewString() const;
    // Whether the working copy writes codes as the view model's format does.
    bool Equal_WBSPropTbl() const;
    // The separator pop-up's entries 1-11 both ways; a text not in the table is entry 1, an
    // entry outside it the full stop.
    static Long GetSeperatorControlValue_FromChar(const std::wstring& separator);
    static std::wstring GetChar_FromSeperatorControlValue(Long entry);

    cWBSProp* WorkingCopy() const { return mWBSProp; }

private:
    // Removes the last level (one at least must be left) and selects the empty row.
    void DeleteLastLevel(Long column);
    std::wstring Text(Long index) const;

    VADIZ::cDialogWindow* mWindow;
    cSchedSRE* mView;
    cSchedSRpt* mSchedSRpt = nullptr;
    cWBSProp* mWBSProp = nullptr;
    VADIZ::cGroupBox* mGroupBox = nullptr;
    VADIZ::cListView* mListView = nullptr;
    VADIZ::cPushButton* mButton = nullptr;
    VADIZ::cStaticText* mPreview = nullptr;
    VADIZ::cEditText* mPrefix = nullptr;
};
