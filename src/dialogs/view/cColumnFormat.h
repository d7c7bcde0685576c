// The column format dialog (layout 7000): formats the columns selected in a schedule or resource
// view. With one column it offers Setup, Default values, Choice list, Display, Text attributes and
// Summaries; with several only Display and Text attributes, whose settings are merged over the
// columns (a setting on which they differ is shown mixed and left alone unless the user sets it).
// Tabs keep their own copies and write only on OK, Setup first (it may refuse and keep the dialog
// open). The OK is not an undoable command.
#pragma once

#include <array>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cFld;
class cVPlnDB;
class cVPlnSRE;
class cVPlnSRpt;
class cColumnFormatSetupTab;
class cColumnFormatDisplayTab;
class cColumnFormatSummariesTab;
class cColumnFormatChoiceListTab;
class cColumnFormatDefaultValuesTab;
class cColumnFormatTextAttributesTab;

namespace VADIZ {
class cDialogWindow;
class cTab;
}  // namespace VADIZ

class cColumnFormat : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 7000;
    enum : ULong {
        kTabControl = 1003,
        kSetupPage = 1004,
        kDefaultValuesPage = 1018,
        kChoiceListPage = 1033,
        kDisplayPage = 1046,
        kTextAttributesPage = 1082,
        kSummariesPage = 1104,
    };
    // Tab table indexes, as callers pass them and mTabOffered is ordered.
    enum : Int {
        kSetup = 0,
        kDefaultValues = 1,
        kChoiceList = 2,
        kDisplay = 3,
        kTextAttributes = 4,
        kSummaries = 5
    };
    static constexpr ULong kTabPanes[6] = {kSetupPage,   kDefaultValuesPage,  kChoiceListPage,
                                           kDisplayPage, kTextAttributesPage, kSummariesPage};
    // Dialog strings of the layout used by the frame and the Setup tab.
    enum : Long {
        kTitleString = 1001,
        kSeveralString = 10001,
        kNameTakenString = 2116,
        kNameRefusedString = 2117
    };

    // Opens the dialog on the editor's selected column headings (selection 1) or column-summary
    // cell (13); tab is an index of the tab table. The flag has no effect.
    static void Show(cVPlnSRE* editor, Int tab, bool flag);
    // The dialog on screen, or null.
    static cColumnFormat* Shown();

    cColumnFormat(VADIZ::cDialogWindow* window, cVPlnSRE* editor, Int tab);
    ~cColumnFormat() override;

    VADIZ::cDialogWindow* Window() const { return mWindow; }
    cVPlnSRE* Editor() const { return mEditor; }
    cVPlnSRpt* ViewModel() const { return mViewModel; }
    cVPlnDB* Document() const;
    // The field of the first selected column in its file now (null when gone).
    cFld* Field() const;
    Long NumSelected() const;

    // The i-th selected column's display column number (and its combined number); 0 outside.
    Long ActCNum_From_SelTbl(Long i, Long* combined) const;
    // Data type of the column's field as the formula editor sees it.
    Int Get_FldDataType() const;
    // Data type of the formula: -1 when the field is missing, 0 for a field that is no formula.
    Int GetCalcFldDataType() const;
    // Data kind of the field type for the summary and choice-list rules.
    Int DataType_From_FldType() const;
    static Int DataKind_Of_FldType(Int fieldType, Int formulaDataType);
    // Whether the field counts as not editable for Default values and Choice list ("Filed" as
    // the framework's callers spell it).
    bool IsNonEditableFiled(bool lockedCustomEditable) const;
    static bool IsNonEditableFiled(cVPlnDB* db, cFld* field, UInt file, UInt id, bool lockedCustomEditable);

    // Whether the tab of the index is offered for n selected columns of (file, field, type);
    // allImages: every selected column shows an image field (or none is selected).
    static bool TabAccepted(Int index, Long n, UInt file, UInt field, Int type, bool nonEditable,
                            bool allImages);
    // 7000 plus the tab's place in the tab table for the front tab v among the offered tabs.
    static Long HelpIndexFor(const std::array<bool, 6>& offered, Long v);

    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleTabSetup(VADIZ::cTab* tab, ULong id) override;
    bool HandleTabOkToAdd(VADIZ::cTab* tab, ULong id, ULong page) override;
    bool HandleApplyButtonClick() override;

    bool mRecalcSummaries = false;
    VADIZ::cDialogWindow* mWindow = nullptr;
    cColumnFormatSetupTab* mSetupTab = nullptr;
    cColumnFormatDisplayTab* mDisplayTab = nullptr;
    cColumnFormatSummariesTab* mSummariesTab = nullptr;
    cColumnFormatChoiceListTab* mChoiceListTab = nullptr;
    cColumnFormatDefaultValuesTab* mDefaultValuesTab = nullptr;
    cColumnFormatTextAttributesTab* mTextAttributesTab = nullptr;
    std::array<bool, 6> mTabOffered{true, true, true, true, true, true};
    VADIZ::cTab* mTabControl = nullptr;
    Int mInitialTab = 0;
    cVPlnSRE* mEditor = nullptr;
    cVPlnSRpt* mViewModel = nullptr;
    bool mAmbiguousFieldSel = false;
    UInt mFileID = 0;
    UInt mFieldID = 0;
    UInt mFieldType = 0;
    cFld* mCalcFld = nullptr;  // owned: the confirmed formula edit, until OK puts it in place
    UInt mTargetFileID = 0;

private:
    void Set_AmbiguousFieldSel();
};
