// The row format dialog of a schedule view (layout 2490): the heights, page break, fill and
// bottom line of the selected activity rows, whether they take their look from the outline-level
// styles, and how their summary bars are built. It shows what the rows share and marks the rest
// mixed; OK and Apply write every value the user set into each row's display record, and a
// value left mixed stays each row's own.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cActData;
class cFormatRowDisplayTab;
class cFormatRowSummaryBarTab;
class cSchedSRE;
class cVPlnSRpt;

namespace VADIZ {
class cDialogWindow;
class cPushButton;
class cTab;
}  // namespace VADIZ

class cFormatRow : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 2490;
    static constexpr Long kMeterString = 20000;
    enum : ULong { kTabControl = 1003, kDisplayPage = 1004, kSummaryBarPage = 1034, kDefaultButton = 10 };

    // Nothing without the view or its view model. The tab (1 Display, 2 Summary bar) is shown
    // first; any other value keeps the layout's.
    static void Show(cSchedSRE* view, Int tab = 0);
    static cFormatRow* Shown();

    cFormatRow(VADIZ::cDialogWindow* window, cSchedSRE* view);
    ~cFormatRow() override;

    // Merges the display records of the selected rows into the working record.
    void SetupActData();
    // Writes what is set in the working record into target, in the order a row needs; newHeight
    // and oldHeight (when given) get the row height in effect after and before.
    void ApplySettingsToActData(cActData* target, Int* newHeight, Int* oldHeight) const;
    // The working values into the document's default display record of the view's file.
    void SetAsDefault();
    // OK's and Apply's work over the selected rows.
    void Apply();

    cActData& Working() { return *mWorking; }
    const cActData& Working() const { return *mWorking; }
    cSchedSRE* View() const { return mView; }
    cVPlnSRpt* ViewModel() const { return mModel; }
    VADIZ::cDialogWindow* Window() const { return mWindow; }
    // A change of a control: marks the dialog dirty (Apply) and runs every setup again.
    void Changed();

    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleTabSetup(VADIZ::cTab* tab, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleApplyButtonClick() override;

    // The two booleans' mixed marks.
    bool mPageBreakMixed = false;
    bool mUseOutlineStylesMixed = false;
    // Every line of the view is selected.
    bool mAllRows = false;
    // The user turned the use-outline-level-styles box on in this dialog.
    bool mStylesSwitchedOn = false;
    Int mFirstTab = 0;

    cFormatRowDisplayTab* mDisplayTab = nullptr;
    cFormatRowSummaryBarTab* mSummaryBarTab = nullptr;
    VADIZ::cTab* mTabControl = nullptr;
    VADIZ::cPushButton* mDefaultButton = nullptr;

private:
    VADIZ::cDialogWindow* mWindow = nullptr;
    cSchedSRE* mView = nullptr;
    cVPlnSRpt* mModel = nullptr;
    cActData* mWorking = nullptr;  // owned
};
