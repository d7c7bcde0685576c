// The spelling options (layout 2505): the spelling manager's five checking options and the
// words of the user's dictionary, edited in a copy and written back on OK.
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cSpellMgr;

namespace VADIZ {
class cCheckBox;
class cGroupBox;
class cListView;
class cView;
}  // namespace VADIZ

class cSpellingOptions : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 2505;
    enum : ULong {
        kView = 1002,
        kGroup = 1003,
        kFirstBox = 1004,
        kHiddenBox = 1008,
        kLastBox = 1009,
        kWords = 1011
    };
    // Alerts of collection 683: 3 the options and the words were not stored.
    static constexpr Long kSpellAlerts = 683;
    static constexpr Long kNotStored = 3;

    // Without a manager one is made for the dialog and stores what OK left when it goes.
    static void Show(cSpellMgr* manager);
    // The dialog on screen, or null.
    static cSpellingOptions* Shown();

    // Reads the manager's options and words.
    explicit cSpellingOptions(cSpellMgr* manager);
    ~cSpellingOptions() override;

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemDelete(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleApplyButtonClick() override;

    // Word index (from 0) of the list; empty outside it.
    std::wstring GetDictionary(Long index) const;
    // An empty word deletes the entry; a word typed into the last, empty entry adds a new empty
    // one after it. Outside the list nothing changes.
    void SetDictionary(Long index, std::wstring word);
    // The last, empty entry is never removed.
    void DeleteDictionaryItem(Long index);
    void GetCache();
    void SetCache();

    const std::vector<std::wstring>& Words() const { return mWords; }
    bool Flag(ULong box) const { return box >= kFirstBox && box <= kLastBox && mFlags[box - kFirstBox]; }

private:
    void Changed();

    cSpellMgr* mSpellMgr;
    // The boxes 1004 to 1009 in order; that of 1008 is kept but never passed on.
    bool mFlags[6] = {false, false, false, false, false, false};
    std::vector<std::wstring> mWords;
    VADIZ::cCheckBox* mBoxes[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    VADIZ::cGroupBox* mGroup = nullptr;
    VADIZ::cListView* mList = nullptr;
    VADIZ::cView* mView = nullptr;
};
