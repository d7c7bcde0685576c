// The formula editor (layout 2000): writes and checks the formula of a calculation, either a
// calculated column's or the one a filter criterion compares against. It offers the bar fields,
// the operators and the formula functions by category to insert at the caret, checks the
// formula with the formula engine and shows its result type. Show answers true only when the
// user confirmed with a formula that passed the check; after Cancel the calculation is as it
// was when the editor opened.
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cDB;
class cVPlnSRpt;
class cCalculation;
class cFuncListVLT;

namespace VADIZ {
class cDialogWindow;
class cEditText;
class cGroupBox;
class cListView;
class cPopUpMenu;
class cPushButton;
class cStaticText;
class cView;
}  // namespace VADIZ

class cCalculationSetup : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 2000;
    static constexpr Long kFormulaHelp = 2001;
    enum : ULong {
        kBody = 1002,
        kFieldList = 1003,
        kOperatorList = 1004,
        kFunctionList = 1005,
        kCategoryPopUp = 1006,
        kCheckButton = 1010,
        kFormulaText = 1011,
        kResultType = 1013,
        kFrame = 1014,
        kDescription = 1015,
        kHelpButton = 1050,
    };
    enum : Long {
        kOperatorTexts = 20000,
        kOperatorDescriptions = 21000,
        kFieldDescription = 22001,
        kFieldTypeBase = 22002,
        kFormulaValid = 23000,
        kErrorBase = 23013,
        kAskTypeChange = 23019,
        kTypeDouble = 24000,
        kTypeText = 24001,
        kTypeDate = 24002,
        kTypeTime = 24003,
        kTypeBool = 24004,
        kTypeOther = 24005,
    };
    static constexpr Int kOperatorCount = 15;

    static bool Show(cDB* db, cVPlnSRpt* report, long fileID, long fieldID, cCalculation* calculation);
    // The editor being shown, or null.
    static cCalculationSetup* Shown();

    cCalculationSetup();
    ~cCalculationSetup() override;
    cCalculationSetup(const cCalculationSetup&) = delete;
    cCalculationSetup& operator=(const cCalculationSetup&) = delete;

    void Setup(cDB* db, cVPlnSRpt* report, long fileID, long fieldID, cCalculation* calculation);
    // Checks the formula text, with the message of a valid formula when announce is set.
    bool CheckCalculation(bool announce);
    // The dialog string of the result type.
    static Long ResultTypeString(Int dataType);
    // Puts the calculation back as it was at opening (text, token table, data type).
    void RestoreCalculation();
    VADIZ::cDialogWindow* Window() const { return mWindow; }

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSelectionChanged(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewDoubleClick(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleApplyButtonClick() override;
    bool HandleCancelButtonClick() override;

    cDB* mDB = nullptr;
    cVPlnSRpt* mReport = nullptr;
    Long mFileID = 0;
    Long mFieldID = 0;
    cCalculation* mCalculation = nullptr;
    cFuncListVLT* mFunctionList = nullptr;
    cFuncListVLT* mShownFunctions = nullptr;
    Long mFunctionCategory = 1;
    std::wstring mFormulaText;
    Int mDataType = 0;
    std::vector<std::wstring> mFieldNames;
    std::vector<std::wstring> mOperatorTexts;
    std::vector<std::wstring> mFieldDescriptions;
    std::vector<std::wstring> mOperatorDescriptions;
    bool mResultOK = false;

    VADIZ::cDialogWindow* mWindow = nullptr;
    VADIZ::cView* mBody = nullptr;
    VADIZ::cListView* mFieldListView = nullptr;
    VADIZ::cListView* mOperatorListView = nullptr;
    VADIZ::cListView* mFunctionListView = nullptr;
    VADIZ::cPopUpMenu* mCategoryMenu = nullptr;
    VADIZ::cPushButton* mCheckButton = nullptr;
    VADIZ::cEditText* mFormulaEdit = nullptr;
    VADIZ::cStaticText* mResultTypeText = nullptr;
    VADIZ::cStaticText* mDescriptionText = nullptr;
    VADIZ::cGroupBox* mFrame = nullptr;

private:
    void BuildFldOrderTable();
    void BuildOperatorTable();
    void BuildFunctionList();
    std::wstring DialogString(Long index) const;
    void Message(Long index, bool twoButtons, bool* first = nullptr);
    void SelectErrorRange();
    void ShowResultType();
    void Insert(const std::wstring& text, Long caretFromStart, Long selectLength);

    // The calculation's state at opening, put back on Cancel; null when it could not be kept.
    cCalculation* mAtOpening = nullptr;
};
