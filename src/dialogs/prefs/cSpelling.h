// The Spelling dialog (layout 2500): one questionable word of a spelling check with the kit's
// suggestions and an editable replacement; the button pressed tells the check what to do.
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cSpellMgr;

namespace VADIZ {
class cEditText;
class cListView;
class cPushButton;
class cStaticText;
class cView;
}  // namespace VADIZ

class cSpelling : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 2500;
    enum : ULong {
        kView = 1002,
        kPrompt = 1003,
        kWord = 1004,
        kSuggestions = 1006,
        kIgnore = 1007,
        kIgnoreAll = 1008,
        kChangeAll = 1009,
        kSuggest = 1010,
        kChange = 1011,
        kAdd = 1012,
        kOptions = 1013,
        kReplacementLabel = 1014,
        kReplacement = 1015
    };
    // What the check does with the word: replace it, replace it every time, leave it, leave it
    // every time, add it to the user's dictionary, stop.
    enum : Long {
        kActionChange = 1,
        kActionChangeAll = 2,
        kActionIgnore = 3,
        kActionIgnoreAll = 4,
        kActionAdd = 6,
        kActionStop = 8
    };

    // The action; replacement receives the replacement text when the dialog ran. 3 at once
    // without a manager, and when the dialog cannot be shown (replacement untouched then).
    static Long Show(cSpellMgr* manager, const std::wstring& word, std::wstring& replacement);
    // The dialog on screen, or null.
    static cSpelling* Shown();

    // Asks the manager for the word's suggestions.
    cSpelling(cSpellMgr* manager, const std::wstring& word, const std::wstring& replacement);
    ~cSpelling() override;

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemClick(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleCancelButtonClick() override;

    cSpellMgr* GetMgr() const { return mSpellMgr; }
    const std::wstring& Replacement() const { return mReplacement; }
    const std::vector<std::wstring>& Suggestions() const { return mSuggestions; }
    Long Action() const { return mAction; }

private:
    void EndWith(Long action);

    cSpellMgr* mSpellMgr;
    std::wstring mWord;
    std::wstring mReplacement;
    std::vector<std::wstring> mSuggestions;
    Long mAction = kActionIgnore;
    VADIZ::cEditText* mReplacementEdit = nullptr;
    VADIZ::cListView* mList = nullptr;
    VADIZ::cStaticText* mWordText = nullptr;
    VADIZ::cView* mView = nullptr;
};
