#include "shell/menu/MenuWrappers.h"

MenuWrapper::MenuWrapper() {
    if (plat::CreateNewMenu(0, 0, &mMenu) != plat::noErr) mMenu = nullptr;
}

MenuWrapper::~MenuWrapper() { plat::ReleaseMenu(mMenu); }

// Wrappers are never freed: a menu shown by a toolbar item must outlive every window.
LayoutsMenuWrapper* LayoutsMenuWrapper::sharedLayoutsMenu() {
    static LayoutsMenuWrapper* s_wrapper = new LayoutsMenuWrapper;
    return s_wrapper;
}

RangeMenuWrapper* RangeMenuWrapper::sharedRangeMenu() {
    static RangeMenuWrapper* s_wrapper = new RangeMenuWrapper;
    return s_wrapper;
}

FiltersMenuWrapper* FiltersMenuWrapper::sharedFiltersMenu() {
    static FiltersMenuWrapper* s_wrapper = new FiltersMenuWrapper;
    return s_wrapper;
}

SortsMenuWrapper* SortsMenuWrapper::sharedSortsMenu() {
    static SortsMenuWrapper* s_wrapper = new SortsMenuWrapper;
    return s_wrapper;
}

QwikstepsMenuWrapper* QwikstepsMenuWrapper::sharedQwikstepsMenu() {
    static QwikstepsMenuWrapper* s_wrapper = new QwikstepsMenuWrapper;
    return s_wrapper;
}

TimelineUnitsMenuWrapper* TimelineUnitsMenuWrapper::sharedTimelineUnitsMenu() {
    static TimelineUnitsMenuWrapper* s_wrapper = new TimelineUnitsMenuWrapper;
    return s_wrapper;
}

ViewMenuWrapper* ViewMenuWrapper::sharedViewMenu() {
    static ViewMenuWrapper* s_wrapper = new ViewMenuWrapper;
    return s_wrapper;
}
