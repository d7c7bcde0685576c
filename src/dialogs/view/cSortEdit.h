// The sort editor (layout 4027): a sort's name, its keys with their directions picked from the
// view's fields, and for a schedule view sort its scope (whole view or within the outline) with
// the outline levels kept locked. It edits a new sort or a copy; OK checks name and keys.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "core/obj/RetainPointer.h"
#include "ui/pane/cPaneHelper.h"

class cSchedSort;
class cSortSetup;
class cVLT;
class cVPlnDB;
class cVPlnSRpt;
class cVPlnSort;
class cVPlnSortTbl;

namespace VADIZ {
class cCheckBox;
class cControlGroup;
class cDialogWindow;
class cEditText;
class cGroupBox;
class cListView;
class cPushButton;
class cRadioButton;
class cSpinBox;
}  // namespace VADIZ

class cSortEdit : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 4027;
    static constexpr Long kNameInUse = 102;
    static constexpr Long kEmptyName = 103;
    static constexpr Long kNoLines = 104;
    enum : ULong {
        kNameEdit = 1004,
        kScopeGroupBox = 1005,
        kWholeViewRadio = 1006,
        kOutlineRadio = 1007,
        kScopeRadioGroup = 1011,
        kFieldsList = 1009,
        kSortLinesList = 1010,
        kAddButton = 1012,
        kRemoveButton = 1013,
        kClearButton = 1014,
        kDepthSpin = 1015,
        kLockCheck = 1016,
    };

    // 1 confirmed (the sort holds the edits), 2 cancelled, 0 when the dialog failed.
    static Long Show(cSortSetup* setup, cVPlnSRpt* report, cVPlnSort* sort);
    static cSortEdit* Shown();

    cSortEdit(VADIZ::cDialogWindow* window, cVPlnSRpt* report, cVPlnSort* sort);

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* group, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleRadioButtonSetup(VADIZ::cRadioButton* radio, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewCustomDrawCell(VADIZ::cListView* list, ULong id,
                                      VADIZ::cCustomListViewItem& item) override;
    bool HandleListViewItemClick(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewDoubleClick(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewRowMove(VADIZ::cListView* list, ULong id, VADIZ::cDragDropNotify& move) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* check, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* check, ULong id) override;
    bool HandleApplyButtonClick() override;

    void ThrowIfNullControl() const;
    // The view's sortable fields less those the sort's lines use, in the view's order.
    void ValidateFieldTable();
    void Add();
    void Remove();
    void Clear();

    VADIZ::cDialogWindow* Window() const { return mWindow; }
    Long Result() const { return mResult; }
    // Lines of the available fields, (file id, field id) each.
    const cVLT* FieldsTable() const { return mFieldsTable.get(); }
    bool LockFlag() const { return mLockFlag; }

private:
    cSchedSort* SchedSort() const;
    void FieldName(UInt file, UInt field, std::wstring& text) const;
    void ShowMessage(Long index) const;

    VADIZ::cEditText* mSortNameEditText = nullptr;
    VADIZ::cGroupBox* mApplyingSortGroup = nullptr;
    VADIZ::cRadioButton* mApplyViewRadio = nullptr;
    VADIZ::cRadioButton* mApplyOutlineRadio = nullptr;
    VADIZ::cControlGroup* mRadioGroupView = nullptr;
    VADIZ::cListView* mFieldsListView = nullptr;
    VADIZ::cListView* mSortFieldsListView = nullptr;
    VADIZ::cPushButton* mAddButton = nullptr;
    VADIZ::cPushButton* mRemoveButton = nullptr;
    VADIZ::cPushButton* mClearButton = nullptr;
    VADIZ::cSpinBox* mOutlineLevelDepth = nullptr;
    VADIZ::cCheckBox* mLockOutlinesCheck = nullptr;

    VADIZ::cDialogWindow* mWindow;
    cVPlnSRpt* mSReport;
    cVPlnSort* mSort;
    cVPlnDB* mDB = nullptr;
    ZOV::RetainPointer<cVLT> mFieldsTable;
    cVPlnSortTbl* mSortTable = nullptr;
    Long mResult = 2;
    std::wstring mNameText;
    bool mLockFlag = false;
};
