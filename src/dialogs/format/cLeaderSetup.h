// The leader line dialog (layout 2400): the line style the selected leaders share, edited in
// the common link panel in leader mode, and the point of the bar a bar leader attaches to. On
// OK every selected leader gets a copy of its own of the edited style.
#pragma once

#include "core/cTypes.h"
#include "document/items/rSchdlItem.h"
#include "ui/pane/cPaneHelper.h"

class cSchedSRE;

namespace VADIZ {
class cCheckBox;
class cCommonLink;
class cCommonLinkHelper;
class cCommonView;
class cDialogWindow;
class cPopUpMenu;
class cSeparator;
class cStaticText;
class cView;
}  // namespace VADIZ

class cLeaderSetup : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 2400;
    enum : ULong {
        kContentView = 1002,
        kLabel = 1003,
        kAttachPopUp = 1004,
        kSeparator = 1005,
        kModeCheckBox = 1006,
        kLinkPanel = 1007,
    };
    // The milestone's two entries.
    static constexpr Long kMilestoneString = 10006;
    static constexpr Long kRevisedMilestoneString = 10009;
    static constexpr Int kTargetBar = 2;
    static constexpr Int kAttachModeSet = 2;

    // True when OK closed it.
    static bool Show(cSchedSRE* view);
    static cLeaderSetup* Shown();

    cLeaderSetup(VADIZ::cDialogWindow* window, cSchedSRE* view);
    ~cLeaderSetup() override;

    // Reads the leaders among the view's selected entries into the working leader.
    void SetupLeader();
    // Marks as mixed each setting of merged that next does not share.
    static void SetGrpLeaderForMultSelections(rLeaderTL& merged, const rLeaderTL& next);
    // The attach point of a pop-up entry and back, with and without the milestone's two
    // entries; 0 for an entry or code the pop-up does not have.
    static Int AttachPoint_From_Entry(Long entry, bool milestone);
    static Long Entry_From_AttachPoint(Int point, bool milestone);

    Long GetHelpIndex() override { return kLayout; }
    bool HandleApplyButtonClick() override;
    bool HandleCancelButtonClick() override;
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(VADIZ::cCommonView* view, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleSeperatorSetup(VADIZ::cSeparator* separator, ULong id) override;

    const rLeaderTL& WorkingLeader() const { return mLeader; }
    bool Milestone() const { return mMilestone; }

private:
    VADIZ::cDialogWindow* mWindow;
    VADIZ::cCommonLinkHelper* mLinkHelper = nullptr;
    VADIZ::cCommonLink* mLinkView = nullptr;
    rLeaderTL mLeader;
    cSchedSRE* mView;
    bool mMilestone = false;
    VADIZ::cPopUpMenu* mAttachPopUp = nullptr;
    VADIZ::cSeparator* mSeparator = nullptr;
    VADIZ::cStaticText* mLabel = nullptr;
    VADIZ::cCheckBox* mModeCheckBox = nullptr;
    VADIZ::cView* mContentView = nullptr;
};
