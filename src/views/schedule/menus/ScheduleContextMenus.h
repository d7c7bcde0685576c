// The context menus of the schedule views and print previews: each keeps the object it works
// on and enables, checks or renames its items just before it shows.
#pragma once

#include "viewengine/menu/c_ContextMenu.h"

class cSchedSRE;
class cURLObj;
class cVPlnSRE;
class IPrintPreviewMenuTarget;
namespace ZOV {
class cLegacyImage;
}

class c_SchedCont_ContextMenu : public c_ContextMenu {
public:
    c_SchedCont_ContextMenu(Int list, cSchedSRE* view) : c_ContextMenu(list), mView(view) {}
    void ContextMenu_Set() override {}
    cSchedSRE* view() const { return mView; }

private:
    cSchedSRE* mView;
};

// Items, leaders and bar links of the Gantt view; kind 1 bar, 2 text box, 3 picture.
class c_SchedItem_ContextMenu : public c_ContextMenu {
public:
    c_SchedItem_ContextMenu(Int list, cSchedSRE* view, Int kind)
        : c_ContextMenu(list), mView(view), mKind(kind) {}
    void ContextMenu_Set() override;

private:
    cSchedSRE* mView;
    Int mKind;
};

class c_TRptHdg_ContextMenu : public c_ContextMenu {
public:
    c_TRptHdg_ContextMenu(Int list, cVPlnSRE* view) : c_ContextMenu(list), mView(view) {}
    void ContextMenu_Set() override;

private:
    cVPlnSRE* mView;
};

class c_CellTE_ContextMenu : public c_ContextMenu {
public:
    using c_ContextMenu::c_ContextMenu;
    void ContextMenu_Set() override;
};

class c_TimeScaleLine_ContextMenu : public c_ContextMenu {
public:
    c_TimeScaleLine_ContextMenu(Int list, cVPlnSRE* view) : c_ContextMenu(list), mView(view) {}
    void ContextMenu_Set() override;

private:
    cVPlnSRE* mView;
};

class c_TimePerSumLabelTE_ContextMenu : public c_ContextMenu {
public:
    using c_ContextMenu::c_ContextMenu;
    void ContextMenu_Set() override;
};

class c_ActnColActn_ContextMenu : public c_ContextMenu {
public:
    c_ActnColActn_ContextMenu(Int list, cSchedSRE* view) : c_ContextMenu(list), mView(view) {}
    void ContextMenu_Set() override;

private:
    cSchedSRE* mView;
};

// Works on the front view's action column; the view given stands in when none is in front.
class c_ActnColTHdg_ContextMenu : public c_ContextMenu {
public:
    // The action types that items 1 to 4 switch.
    static constexpr Int kItemActnTypes[] = {1, 3, 4, 5};

    c_ActnColTHdg_ContextMenu(Int list, cVPlnSRE* fallback) : c_ContextMenu(list), mFallback(fallback) {}
    void ContextMenu_Set() override;

private:
    cVPlnSRE* mFallback;
};

class c_PgItem_ContextMenu : public c_ContextMenu {
public:
    c_PgItem_ContextMenu(Int list, IPrintPreviewMenuTarget* preview, Int kind)
        : c_ContextMenu(list), mPreview(preview), mKind(kind) {}
    void ContextMenu_Set() override;

private:
    IPrintPreviewMenuTarget* mPreview;
    Int mKind;
};

class c_PgCont_ContextMenu : public c_ContextMenu {
public:
    using c_ContextMenu::c_ContextMenu;
    void ContextMenu_Set() override;
};

// The link may be null.
class c_HyperLink_ContextMenu : public c_ContextMenu {
public:
    c_HyperLink_ContextMenu(Int list, cURLObj* link) : c_ContextMenu(list), mLink(link) {}
    void ContextMenu_Set() override;

private:
    cURLObj* mLink;
};

// The image may be null.
class c_ImageCell_ContextMenu : public c_ContextMenu {
public:
    c_ImageCell_ContextMenu(Int list, ZOV::cLegacyImage* image) : c_ContextMenu(list), mImage(image) {}
    void ContextMenu_Set() override;

private:
    ZOV::cLegacyImage* mImage;
};
