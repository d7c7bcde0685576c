// The Choice list tab of the column format dialog (pane 1033): whether the field's cells offer a
// list of texts, a date picker or a time picker; the texts of the list with copy, paste, clear,
// sort and build-from-data tools; and the restrict and append options of a text list. It works
// on a copy of the list and writes it on OK, only when the user changed something.
#pragma once

#include <string>
#include <unordered_set>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cColumnFormat;
class cFldChoicLMgr;

namespace VADIZ {
class cControlGroup;
class cCustomListViewItem;
class cListView;
class cPushButton;
}  // namespace VADIZ

class cColumnFormatChoiceListTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kNoListRadio = 1034,
        kRestrictCheck = 1035,
        kTextsRadio = 1036,
        kDatesRadio = 1037,
        kTimesRadio = 1038,
        kCopyButton = 1039,
        kClearButton = 1040,
        kSortUpButton = 1041,
        kPasteButton = 1042,
        kBuildButton = 1043,
        kSortDownButton = 1044,
        kList = 1045,
        kAppendCheck = 1134,
        kKindGroup = 1903,
    };
    static constexpr Long kNewChoiceString = 3001;

    explicit cColumnFormatChoiceListTab(cColumnFormat* owner);
    ~cColumnFormatChoiceListTab() override;

    void CopyChoices();
    void ClearChoices();
    void SortChoices(bool ascending);
    void PasteChoices();
    void BuildFromData();
    void AddFldRecord(UInt record);
    bool ShowValueAppendedAsList() const;
    void Strip_Blanks();
    void Apply();
    bool TextList() const;

    Long GetHelpIndex() override { return 0; }
    bool HandleCommonViewSetup(VADIZ::cCommonView*, ULong) override { return true; }
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewRowMove(VADIZ::cListView* list, ULong id, VADIZ::cDragDropNotify& move) override;
    bool HandleListViewCustomDrawCell(VADIZ::cListView* list, ULong id,
                                      VADIZ::cCustomListViewItem& item) override;
    // Whether row shows the row-move handle.
    bool IsHandleRow(VADIZ::cListView* list, Long row) const;
    static constexpr const char* kHandleImage = "Move_Row.png";
    static constexpr Long kHandleWidth = 12, kHandleHeight = 14;
    bool HandleListViewItemInsert(VADIZ::cListView* list, ULong id, Long row) override;
    bool HandleListViewItemOkToInsert(VADIZ::cListView*, ULong id, VADIZ::cOkToInsert&) override {
        return id == kList;
    }
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;

    cColumnFormat* mOwner = nullptr;
    VADIZ::cListView* mChoiceListView = nullptr;
    bool mHasChoiceList = false;
    bool mModified = false;
    cFldChoicLMgr* mChoicLMgr = nullptr;  // owned

private:
    bool Editable() const;
    void Refresh();
    // The texts already listed, kept beside the list while data is collected so that each value
    // is looked up once.
    std::unordered_set<std::wstring> mListed;
};
