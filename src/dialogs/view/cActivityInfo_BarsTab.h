// The Bars page of the activity information form: one bar of the current activity with its
// style, hidden and fixed-duration flags, duration and an example drawing, the buttons to the
// activity's other bars, and the tab control of the Tracking, Bar columns, Links and Assignments
// sub-pages. It keeps no copy: every control is filled from the document at setup.
#pragma once

#include "ui/pane/cPaneHelper.h"

class cActivityInfo;

class cActivityInfo_BarsTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kBarPreview = 1056,
        kPrevBarButton = 1057,
        kNextBarButton = 1058,
        kHiddenCheckBox = 1060,
        kStylePopUp = 1061,
        kBarIDLabel = 1062,
        kBarIDText = 1063,
        kBarLabel = 1064,
        kBarPositionText = 1065,
        kBarsCaption = 1067,
        kDurationSpinBox = 1080,
        kFixedDurationCheckBox = 1081,
        kBarsTabControl = 1011,
        kTrackingView = 1012,
        kBarColumnsView = 1070,
        kLinksView = 1041,
        kAssignmentsView = 1050,
    };

    explicit cActivityInfo_BarsTab(cActivityInfo* owner) : mOwner(owner) {}

    // The enabling rules: style and hidden are off only for a summary bar that is not the master
    // summary bar; the duration is off for a milestone and for every summary bar.
    static bool StyleEnabled(Int barBits);
    static bool DurationEnabled(Int barBits, bool milestone);
    // 3351 plus the sub-tab (1 to 4), else 3350.
    static Long HelpIndexOfSubTab(Long subTab);

    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleBarPopUpSetup(VADIZ::cBarPopUp* popUp, ULong id) override;
    bool HandleBarPopUpClick(VADIZ::cBarPopUp* popUp, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleCustomControlSetup(VADIZ::cCustomControl* control, ULong id) override;
    bool HandleCustomControlDraw(VADIZ::cDrawInfo& info, VADIZ::cCustomControl* control, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleTabSetup(VADIZ::cTab* tab, ULong id) override;
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandleCommonViewSetup(VADIZ::cCommonView*, ULong) override { return false; }
    bool HandleCommonViewModified(VADIZ::cCommonView*, ULong) override { return false; }

private:
    Int BarBits() const;
    void DrawPreview(VADIZ::cDrawInfo& info, VADIZ::cCustomControl* control) const;

    cActivityInfo* mOwner;
    VADIZ::cBarPopUp* mStylePopUp = nullptr;
    VADIZ::cCheckBox* mHiddenCheckBox = nullptr;
    VADIZ::cCheckBox* mFixedDurationCheckBox = nullptr;
    VADIZ::cCustomControl* mBarPreview = nullptr;
    VADIZ::cSpinBox* mDurationSpinBox = nullptr;
    VADIZ::cPushButton* mPrevBarButton = nullptr;
    VADIZ::cPushButton* mNextBarButton = nullptr;
    VADIZ::cStaticText* mBarIDLabel = nullptr;
    VADIZ::cStaticText* mBarIDText = nullptr;
    VADIZ::cStaticText* mBarLabel = nullptr;
    VADIZ::cStaticText* mBarPositionText = nullptr;
    VADIZ::cStaticText* mBarsCaption = nullptr;
    VADIZ::cTab* mBarsTabControl = nullptr;
    VADIZ::cView* mTrackingView = nullptr;
    VADIZ::cView* mBarColumnsView = nullptr;
    VADIZ::cView* mLinksView = nullptr;
    VADIZ::cView* mAssignmentsView = nullptr;
};
