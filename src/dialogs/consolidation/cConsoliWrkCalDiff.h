// The calendar differences of a consolidation run (layout 7060): says that work calendars of one
// name differ between the master and its sub-projects, and saves the run's log as text (Save,
// which leaves the dialog open) until OK closes it.
#pragma once

#include "consolidation/ConsolidationRun.h"
#include "ui/pane/cPaneHelper.h"

class ConsolidationCalendarDiffsLogger;

namespace VADIZ {
class cDialogWindow;
class cPushButton;
class cStaticText;
class cView;
}  // namespace VADIZ

class cConsoliWrkCalDiff : public VADIZ::cPaneHelper {
public:
    enum : ULong { kView = 1002, kFirstText = 1003, kSecondText = 1004, kThirdText = 1005, kSave = 1006 };
    static constexpr Long kLayout = 7060;

    static void Show(ConsolidationCalendarDiffsLogger& logger);
    static cConsoliWrkCalDiff* Shown();

    explicit cConsoliWrkCalDiff(ConsolidationCalendarDiffsLogger& logger) : mLogger(logger) {}
    ~cConsoliWrkCalDiff() override = default;

    VADIZ::cDialogWindow* Window() const { return mWindow; }
    void SetWindow(VADIZ::cDialogWindow* window) { mWindow = window; }

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleApplyButtonClick() override { return true; }

private:
    ConsolidationCalendarDiffsLogger& mLogger;
    VADIZ::cPushButton* mSave = nullptr;
    VADIZ::cStaticText* mTexts[3] = {nullptr, nullptr, nullptr};
    VADIZ::cView* mView = nullptr;
    VADIZ::cDialogWindow* mWindow = nullptr;
};

// What a consolidation run shows when its log holds differences.
class ConsoliWrkCalDiffDialog : public IConsolidationCalendarDiffsDialog {
public:
    void Show(ConsolidationCalendarDiffsLogger& logger) override { cConsoliWrkCalDiff::Show(logger); }
};
