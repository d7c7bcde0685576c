// The pages of the resource information editor: Information (pane 1004), Work calendar (1018)
// and Other fields (1021). Each control reads the editor's field cache at setup and writes a
// change back into it at once; the editor applies the cache.
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"
#include "dialogs/view/ListViewColumnSorter.h"
#include "ui/pane/cPaneHelper.h"

// This header uses cObj and cResourceInfo only through pointers, so naming them is enough; code
// that looks inside either one has to include its full definition.
class cObj;
class cResourceInfo;

namespace VADIZ {
class cCommonWorkCalendarHelper;
class cListView;
class cPopUpMenu;
class cStaticText;
}  // namespace VADIZ

// Holds no copy of the resource's values: its state is the editor pointer and two flags, so
// anything a handler shows or changes goes through mOwner.
class cResourceInfoInformationTab : public VADIZ::cPaneHelper {
public:
    // The type is ULong to match the id parameter of the handlers, so cases and comparisons need
    // no cast. The full name and the two addresses pair a button with the text control one id
    // above it: 1031 with 1032, 1041 with 1042, 1043 with 1044. The web page and free/busy buttons
    // have no such partner in this list.
    enum : ULong {
        kFullNameButton = 1031,
        kFullName = 1032,
        kBusinessAddressButton = 1041,
        kBusinessAddress = 1042,
        kHomeAddressButton = 1043,
        kHomeAddress = 1044,
        kPicture = 1039,
        kBusinessWebPageButton = 1068,
        kHomeWebPageButton = 1070,
        kFreeBusyButton = 1076,
    };
    // The pointer is stored unchecked and never deleted by this class, so the editor must outlive
    // the page.
    explicit cResourceInfoInformationTab(cResourceInfo* owner) : mOwner(owner) {}

    // The resources field a text control edits or shows (0: none).
    static UInt FieldOfPane(ULong id);
    // The resources fields a button edits: the parts of the full name or of an address, or one
    // web address; none for another pane.
    static std::vector<UInt> FieldsOfButton(ULong id);
    // The combo boxes' suggestion lists, again from the editor's.
    void ReloadSuggestions();

    // Marking the handlers override turns a signature that no longer matches cPaneHelper into a
    // compile error; without it the handler would become a separate function that the base class
    // never calls.
    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextSetupCustomValidator(VADIZ::cEditText* edit, ULong id,
                                            VADIZ::ICustomValidator** out) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandleComboBoxSetup(VADIZ::cComboBox* box, ULong id) override;
    bool HandleComboBoxSetupCustomValidator(VADIZ::cComboBox* box, ULong id,
                                            VADIZ::ICustomValidator** out) override;
    bool HandleComboBoxModified(VADIZ::cComboBox* box, ULong id) override;
    bool HandleComboBoxClick(VADIZ::cComboBox* box, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleCustomControlSetup(VADIZ::cCustomControl* control, ULong id) override;
    bool HandleCustomControlDraw(VADIZ::cDrawInfo& info, VADIZ::cCustomControl* control, ULong id) override;
    // The point arrives by non-const reference here and in the double click, so a handler may
    // change the caller's copy; HandleContextClick gets it const and can't.
    bool HandleCustomControlClick(VADIZ::cCustomControl* control, ULong id, VADIZ::cPoint& where) override;
    bool HandleCustomControlDoubleClick(VADIZ::cCustomControl* control, ULong id,
                                        VADIZ::cPoint& where) override;
    bool HandleContextClick(VADIZ::cPane* pane, ULong id, const VADIZ::cPoint& where) override;

private:
    void Modified(VADIZ::cPane* pane, ULong id);
    void EditParts(const std::vector<UInt>& fields);
    cObj* CachedPicture() const;
    cResourceInfo* mOwner;
    bool mBound = false;
    // While set, setup fills the combo boxes' lists again.
    bool mReloadPending = false;
};

// Like the Information page it borrows the editor, but its single control is a common view, so the
// work is left to a separate helper object.
class cResourceInfoWorkCalendarTab : public VADIZ::cPaneHelper {
public:
    static constexpr ULong kCalendarView = 1019;
    explicit cResourceInfoWorkCalendarTab(cResourceInfo* owner) : mOwner(owner) {}

    // Returns null until mHelper has been set, as the constructor doesn't set it; callers must
    // check before using the result.
    VADIZ::cCommonWorkCalendarHelper* Helper() const { return mHelper; }

    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(VADIZ::cCommonView* view, ULong id) override;

private:
    void Init();
    cResourceInfo* mOwner;
    // A plain pointer: destroying the page does not by itself destroy the helper.
    VADIZ::cCommonWorkCalendarHelper* mHelper = nullptr;
};

class cResourceInfoOtherFields : public VADIZ::cPaneHelper {
public:
    enum : ULong { kFieldsList = 1017, kFieldsCaption = 1080, kFieldGroupPopUp = 1081 };
    // explicit, as on the other two pages, so that an editor pointer never turns silently into a
    // page.
    explicit cResourceInfoOtherFields(cResourceInfo* owner);

    // Which columns of a row of the field kind may be clicked.
    static bool OkToClick(Long kind, Long column);

    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popUp, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popUp, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewSetupCustomValidator(VADIZ::cListView* list, ULong id,
                                            VADIZ::cListViewItem& item) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewCustomDrawCell(VADIZ::cListView* list, ULong id,
                                      VADIZ::cCustomListViewItem& cell) override;
    bool HandleListViewItemClick(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemOkToClick(VADIZ::cListView* list, ULong id, VADIZ::cOkToClick& ok) override;
    bool HandleListViewItemOkToSelect(VADIZ::cListView* list, ULong id, VADIZ::cOkToSelect& ok) override;
    bool HandleListViewRowMove(VADIZ::cListView* list, ULong id, VADIZ::cDragDropNotify& notify) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;

private:
    // Const, like ColumnOf: asking for the group or for an item's column leaves the page's members
    // as they are.
    Long Group() const;
    UInt ColumnOf(const VADIZ::cListViewItem& item) const;

    // Declared before mOwner and so constructed before it, whatever order an initializer list is
    // written in. Its initializer must not read mOwner, which has no value at that point; use the
    // constructor's parameter.
    ListViewColumnSorter mColumnSorter;
    cResourceInfo* mOwner;
    // This pointer and the two control pointers below start null, so a handler that can run before
    // they are set has to test them.
    VADIZ::cListView* mFieldsList = nullptr;
    VADIZ::cPopUpMenu* mColumnType_1081PopUpMenu = nullptr;
    VADIZ::cStaticText* mFieldsCaption = nullptr;
};
