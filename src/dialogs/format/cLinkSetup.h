// The link style dialog (layout 2550): a deep copy of the schedule view model's link style
// table, edited on two tabs (the ordinary links' styles 1 and 2, and the critical paths'
// styles 3 and up), that OK puts in place of the view model's table.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cLinkStyle;
class cLinkStyleTbl;
class cSchedSRE;

namespace VADIZ {
class cCommonView;
class cDialogWindow;
class cPopUpMenu;
class cStaticText;
class cTab;
}  // namespace VADIZ

class cLinkSetup : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 2550;
    enum : ULong {
        kTabControl = 2001,
        kLinkPage = 2002,
        kCriticalPathPage = 2003,
        kCaption = 2004,
        kStylePopUp = 2005,
        kLinkPanel = 2006,
        kCriticalPathPanel = 2007,
        kAddButton = 2008,
    };
    static constexpr Long kStyleTitleString = 1008;

    // What both tabs add to a pane controller, in this order.
    class cLinkSetupTab : public VADIZ::cPaneHelper {
    public:
        explicit cLinkSetupTab(cLinkSetup* owner, Long linkType) : mOwner(owner), mLinkType(linkType) {}
        virtual void SetLinkType(Long value) = 0;
        virtual Long GetLinkType() const = 0;
        virtual void BuildPopUpMenuStrings() = 0;

        Long GetHelpIndex() override { return 0; }
        bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
        bool HandleCommonViewModified(VADIZ::cCommonView* view, ULong id) override;
        bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
        bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
        bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;

        // The table index the tab shows.
        Long LinkTypeIndex() const { return mLinkType; }

    protected:
        virtual ULong PanelID() const = 0;

        cLinkSetup* mOwner;
        Long mLinkType;
        VADIZ::cCommonView* mPanel = nullptr;
        VADIZ::cPopUpMenu* mPopUp = nullptr;
    };
    class cFormatLinkTab;
    class cFormatCriticalPathTab;

    // style: NilI the ordinary links' style 2, 1 or 2 an ordinary style, 3 and up a critical
    // path's.
    // True when OK closed it.
    static bool Show(cLinkStyleTbl* table, cSchedSRE* view, Int style);
    static cLinkSetup* Shown();

    cLinkSetup(VADIZ::cDialogWindow* window, cLinkStyleTbl* table, cSchedSRE* view, Int style);
    ~cLinkSetup() override;

    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleTabSetup(VADIZ::cTab* tab, ULong id) override;
    bool HandleTabOkToAdd(VADIZ::cTab* tab, ULong id, ULong page) override;
    bool HandleTabClick(VADIZ::cTab* tab, ULong id) override;
    bool HandleApplyButtonClick() override;
    bool HandleCancelButtonClick() override;

    cLinkStyleTbl* Table() const { return mLinkStyleTbl; }
    Long CurrentStyle() const { return mCurrentStyle; }
    void SetCurrentStyle(Long style) { mCurrentStyle = style; }
    // The copy's style at the current index; null when the table has none there.
    cLinkStyle* CurrentLinkStyle() const;
    VADIZ::cDialogWindow* Window() const { return mWindow; }
    VADIZ::cTab* TabControl() const { return mTab; }

    cFormatLinkTab* mLinkTab = nullptr;
    cFormatCriticalPathTab* mCriticalPathTab = nullptr;

private:
    VADIZ::cDialogWindow* mWindow;
    cLinkStyleTbl* mLinkStyleTbl = nullptr;
    Long mCurrentStyle;
    cSchedSRE* mView;
    VADIZ::cTab* mTab = nullptr;
};
