#include "platform/core/Toolbar.h"
#include "shell/toolbar/AppToolbarItems.h"
#include "shell/toolbar/BarStylesToolbarItem.h"
#include "shell/toolbar/TToolbar.h"
#include "shell/window/cMacDocumentWindow.h"

namespace {

struct AppItemClass {
    const char* suffix;
    TObject::ConstructProc construct;
};

// The classes in the order they are registered.
const AppItemClass kAppItemClasses[] = {
    {LayoutsToolbarItem::kSuffix, &LayoutsToolbarItem::Construct},
    {RangesToolbarItem::kSuffix, &RangesToolbarItem::Construct},
    {FiltersToolbarItem::kSuffix, &FiltersToolbarItem::Construct},
    {SortsToolbarItem::kSuffix, &SortsToolbarItem::Construct},
    {QwikStepsToolbarItem::kSuffix, &QwikStepsToolbarItem::Construct},
    {BarStylesToolbarItem::kSuffix, &BarStylesToolbarItem::Construct},
    {ViewsToolbarItem::kSuffix, &ViewsToolbarItem::Construct},
    {FindReplaceToolbarItem::kSuffix, &FindReplaceToolbarItem::Construct},
    {AllBarsRangeToolbarItem::kSuffix, &AllBarsRangeToolbarItem::Construct},
    {EditWorkCalendarsToolbarItem::kSuffix, &EditWorkCalendarsToolbarItem::Construct},
    {ProjectInformationToolbarItem::kSuffix, &ProjectInformationToolbarItem::Construct},
    {RestoreAllToolbarItem::kSuffix, &RestoreAllToolbarItem::Construct},
    {TToolbarItem_Color::kSuffix, &TToolbarItem_Color::Construct},
    {TToolbarItem_iMedia::kSuffix, &TToolbarItem_iMedia::Construct},
    {PrintPreviewToolbarItem::kSuffix, &PrintPreviewToolbarItem::Construct},
    {FormatSelectedToolbarItem::kSuffix, &FormatSelectedToolbarItem::Construct},
    {ViewPercentWorkUsageToolbarItem::kSuffix, &ViewPercentWorkUsageToolbarItem::Construct},
    {ConsolidateToolbarItem::kSuffix, &ConsolidateToolbarItem::Construct},
    {GetUpdatesToolbarItem::kSuffix, &GetUpdatesToolbarItem::Construct},
    {FormatViewToolbarItem::kSuffix, &FormatViewToolbarItem::Construct},
    {AutoFitViewToolbarItem::kSuffix, &AutoFitViewToolbarItem::Construct},
    {TimelineUnitsToolbarItem::kSuffix, &TimelineUnitsToolbarItem::Construct},
    {ViewToolbarItem::kSuffix, &ViewToolbarItem::Construct},
};

// The order of the customisation palette.
const char* const kAppAllowedSuffixes[] = {
    "layouts",
    "ranges",
    "filters",
    "sorts",
    "qwiksteps",
    "color",
    "barstyles",
    "allbarsrange",
    "viewsSegmented",
    "mediabrowser",
    "printPreview",
    "formatSelected",
    "viewPercentWorkUsage",
    "consolidate",
    "getUpdates",
    "formatView",
    "autoFitView",
    "timelineunits",
    "viewsButtonPopup",
    "editworkcalendars",
    "projectinformation",
    "restoreall",
    "findreplace",
};

const char* const kAppSystemItems[] = {
    plat::kHIToolbarSpaceIdentifier,         plat::kHIToolbarSeparatorIdentifier,
    plat::kHIToolbarFlexibleSpaceIdentifier, plat::kHIToolbarPrintItemIdentifier,
    plat::kHIToolbarFontsItemIdentifier,     plat::kHIToolbarCustomizeIdentifier,
};

}  // namespace

void RegisterAppToolbarItems(TToolbar* toolbar) {
    // Every window registers again; a class registered by an earlier window stays registered.
    for (const AppItemClass& item : kAppItemClasses)
        (void)TToolbarItem::RegisterItemClass(TToolbar::ItemIdentifier(item.suffix), item.construct);
    if (!toolbar) return;
    for (const char* suffix : kAppAllowedSuffixes)
        toolbar->AllowedItems_Add(TToolbar::ItemIdentifier(suffix));
    for (const char* identifier : kAppSystemItems) toolbar->AllowedItems_Add(identifier);
}

void cMacDocumentWindow::registerToolBarItems() { RegisterAppToolbarItems(toolbar()); }
