/*
 * Draws the selected bar style on a toolbar segment, lists the document's styles in its menu and
 * applies the chosen one. getMenuItems numbers the entries and records which style each command
 * stands for; drawing, checking and executing an entry all read that map, so they depend on the
 * last fill. The document and front view are looked up afresh on each call rather than stored.
 * Face and menu entries share drawBarStyle, and choosing a style updates the view models before
 * the selected bars, then repaints the face.
 */
#include "shell/toolbar/BarStylesToolbarItem.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/app/IPromptHost.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "graphics/geometry/cGeometry.h"
#include "platform/controls/ControlView.h"
#include "platform/core/View.h"
#include "platform/layer/TCarbonEvent.h"
#include "viewengine/command/CommandHandler.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/BarStyleSample.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

constexpr Long kBarStylesItem_InterfaceStrings = 11111;
// The advisory tip shown before a style goes onto calendar bars that keep styles of their own.
constexpr Long kBarStylesTip_CalendarStyles = 138;
// The style field of a bar record.
constexpr UInt kBarStylesItem_StyleField = 26;
// The sample is drawn in from both sides of its rectangle, and each end of the example bar by
// a twentieth of the width left.
constexpr Int kBarStylesItem_SampleInset = 6;
constexpr Int kBarStylesItem_EndDivisor = 20;

// Both ends count, so 31000 to 31999 pass while the dialog's 30002 does not. Passing says nothing
// about whether the menu has such an entry; StyleForCommand tells that.
bool BarStylesItem_IsStyleCommand(ULong command) {
    return command >= BarStylesToolbarItem::kFirstStyleCommand &&
           command <= BarStylesToolbarItem::kLastStyleCommand;
}

// A down-pointing arrow of the 7-point size whose top-left corner is at (x, y).
void BarStylesItem_DrawArrow(ZOV::DrawingContext& dc, float x, float y, bool active) {
    // With x = 85 and y = 9 the top edge runs from 85 to 92 and the tip is at (88.5, 13).
    ZOV::cPolygon arrow;
    arrow.addPoint(ZOV::Point2D(x, y));
    arrow.addPoint(ZOV::Point2D(x + 7, y));
    arrow.addPoint(ZOV::Point2D(x + 3.5f, y + 4));
    dc.setColor(active ? plat::ControlView::MarkColor() : plat::ControlView::DimTextColor());
    dc.fillGeometry(arrow);
}

// The front window's calendar view, or else its schedule view, each only while it is displayed.
void BarStylesItem_FrontViews(cCalendarView** calendar, cSchedSRE** schedule) {
    *calendar = cCalendarView::frontCalendarView(true);
    *schedule = *calendar ? nullptr : cSchedSRE::frontScheduleView(true);
}

// Reads the schedule view model even when a calendar is in front; 0 means that the document has no
// such model.
UInt BarStylesItem_CurrentStyle(cVPlnDB* document) {
    IDocumentViewModel* model = document->VPlnDB_SchedViewModel();
    return model ? model->getCurrentBarStyleId() : 0;
}

}  // namespace

BarStylesToolbarItem::BarStylesToolbarItem(plat::View* peer) : SegmentedToolBarItem(peer) {}

plat::OSStatus BarStylesToolbarItem::Construct(plat::View* peer, TObject** out) {
    *out = new BarStylesToolbarItem(peer);
    return plat::noErr;
}

void BarStylesToolbarItem::getItemStrings(cStr& label, cStr& toolTip, cStr& longHelp) const {
    label.Str_Get_From_XML_StringCollection(kBarStylesItem_InterfaceStrings, Long(kItemCommand),
                                            cStr::kXMLStrings);
    toolTip.Str_Get_From_XML_StringCollection(kBarStylesItem_InterfaceStrings, Long(kItemCommand),
                                              cStr::kXMLTooltips);
    longHelp.Str_Get_From_XML_StringCollection(kBarStylesItem_InterfaceStrings, Long(kItemCommand),
                                               cStr::kXMLBalloons);
}

// Null covers three cases alike: no database manager, no current database, and a current database
// that is not a cVPlnDB.
cVPlnDB* BarStylesToolbarItem::CurrentDocument() {
    return wDBMgr ? dynamic_cast<cVPlnDB*>(wDBMgr->CurrentDB()) : nullptr;
}

// Does nothing while the item has no custom view.
void BarStylesToolbarItem::redrawFace() {
    if (plat::View* face = GetCustomView()) face->SetNeedsDisplay();
}

// 0 can serve as "no entry" because getMenuItems never stores a style of 0.
UInt BarStylesToolbarItem::StyleForCommand(ULong command) const {
    auto it = mStyleForCommand.find(Long(command));
    return it == mStyleForCommand.end() ? 0 : UInt(it->second);
}

void BarStylesToolbarItem::getMenuItems(std::vector<MenuItem>& items) {
    // Both lists are emptied before the document check, so without a document no command keeps a
    // style from an earlier fill.
    items.clear();
    mStyleForCommand.clear();
    cVPlnDB* document = CurrentDocument();
    if (!document) return;
    std::wstring title;
    cStr().Str_Get_From_XML_StringCollection(title, kBarStylesItem_InterfaceStrings,
                                             Long(kEditBarStylesCommand), cStr::kXMLStrings);
    items.emplace_back(title, kEditBarStylesCommand, nullptr);
    items.push_back(MenuItem::Separator());
    const cVLT* order = document->VPlnDB_BarStyleOrdTbl();
    // The command advances only for lines that give an entry. Lines holding styles 5, 0 and 9
    // yield 31000 for style 5 and 31001 for style 9. Filling stops after 31999, that is after 1000
    // entries, which keeps every number inside the range that BarStylesItem_IsStyleCommand
    // accepts.
    ULong command = kFirstStyleCommand;
    for (Long line = 1; order && line <= order->mNumLines && command <= kLastStyleCommand; ++line) {
        UInt style = 0;
        if (!order->Get_LData(line, &style) || style == 0) continue;
        MenuItem entry;
        entry.commandID = command;
        entry.customDraw = true;
        items.push_back(entry);
        mStyleForCommand[Long(command)] = Long(style);
        ++command;
    }
}

plat::OSStatus BarStylesToolbarItem::getMenuItemWidth(ULong, Int& width) {
    width = kMenuItemWidth;
    return plat::noErr;
}

plat::OSStatus BarStylesToolbarItem::getMenuItemHeight(ULong, Int& height) {
    height = kMenuItemHeight;
    return plat::noErr;
}

plat::OSStatus BarStylesToolbarItem::drawMenuItem(ZOV::DrawingContext& context, ULong command,
                                                  const ZOV::Rectangle& rect) {
    // The dialog's entry is never in the map, so it comes out as style 0 and draws nothing here.
    const UInt style = StyleForCommand(command);
    if (CurrentDocument() && style != 0) drawBarStyle(context, style, rect);
    return plat::noErr;
}

void BarStylesToolbarItem::drawBarStyle(ZOV::DrawingContext& context, UInt styleId,
                                        const ZOV::Rectangle& rect) {
    cVPlnDB* document = CurrentDocument();
    if (!document) return;
    // One under six pixels high leaves the ends on the bar's line.
    const Int tOdd = std::max<Int>(BarStyleSample_Odd(Long(rect.height() / 3 - 1)), 0);
    // The edges are cut to whole pixels before the inset: a rectangle from x = 0 to 150 gives left
    // 6 and right 144.
    Rect r;
    r.left = Int(Int(rect.minX()) + kBarStylesItem_SampleInset);
    r.top = Int(rect.minY());
    r.right = Int(Int(rect.maxX()) - kBarStylesItem_SampleInset);
    r.bottom = Int(rect.maxY());
    DRAW_BarStyle_Sample(context, *document, styleId, r, BarStyleSample_Odd(Long(rect.height())), tOdd,
                         kBarStylesItem_EndDivisor, false);
}

// The calendar is asked first, and the schedule counts only when no calendar is in front. A view
// without a usable selected style falls back to the current style, whereas having neither view
// gives 0.
UInt BarStylesToolbarItem::getSelectedBarStyle() const {
    cVPlnDB* document = CurrentDocument();
    if (!document) return 0;
    const UInt fallback = BarStylesItem_CurrentStyle(document);
    cCalendarView* calendar = nullptr;
    cSchedSRE* schedule = nullptr;
    BarStylesItem_FrontViews(&calendar, &schedule);
    if (calendar) {
        const UInt selected = calendar->VPlnCalViewUtil_Get_CurSel_BarStyleID();
        return selected != 0 ? selected : fallback;
    }
    if (!schedule) return 0;
    const cVLT* selection = schedule->SRE_SelTbl();
    if (schedule->SRE_Sel_Type() != kSel_Items || !selection) return fallback;
    // Lines are numbered from 1. Selected rows that are not bars are skipped, and the first bar
    // settles the result even if later bars have other styles.
    for (Long i = 1; i <= selection->mNumLines; ++i) {
        rSelTL line;
        if (!selection->Get_LData(i, &line) || !schedule->VPlnSRE_Item_Is_Bar(line)) continue;
        const Int style = document->DB_Get_Int(kBarsFile, kBarsFile, kBarStylesItem_StyleField, line.b);
        // The sign is tested before the cast, since a negative value would turn into a huge
        // unsigned style id.
        return style > 0 ? UInt(style) : fallback;
    }
    return fallback;
}

plat::OSStatus BarStylesToolbarItem::handleDrawSubView(plat::View* control, ZOV::DrawingContext* context,
                                                       plat::EventHandlerCallRef callRef,
                                                       TCarbonEvent& event) {
    // The standard drawing has to come first, because the sample and arrow are painted on top of
    // it.
    const plat::OSStatus standard = plat::CallNextEventHandler(callRef, event.GetEventRef());
    if (!CurrentDocument()) return plat::noErr;
    if (!control || !context) return standard;
    const plat::HIRect bounds = control->Bounds();
    const float x = float(bounds.origin.x), y = float(bounds.origin.y);
    const float width = float(bounds.size.width), height = float(bounds.size.height);
    // The width leaves room for the arrow: on a face 100 wide the sample covers 5 to 85, and the
    // arrow takes 85 to 92.
    const ZOV::Rectangle sample(float(Long(x + 5)), float(Long(y + 3)), float(Long(width - 20)),
                                float(Long(height - 5)));
    ZOV::TextLayoutManager::StateSaver saver(*context);
    drawBarStyle(*context, getSelectedBarStyle(), sample);
    const plat::View* item = GetToolbarItem();
    // A missing toolbar item counts as enabled, so the arrow is then drawn in the active colour.
    BarStylesItem_DrawArrow(*context, x + width - 15, y + height / 2 - 3, !item || item->IsEnabled());
    return standard;
}

plat::OSStatus BarStylesToolbarItem::executeCommand(ULong command) {
    if (BarStylesItem_IsStyleCommand(command)) {
        cVPlnDB* document = CurrentDocument();
        cCalendarView* calendar = nullptr;
        cSchedSRE* schedule = nullptr;
        BarStylesItem_FrontViews(&calendar, &schedule);
        const UInt style = StyleForCommand(command);
        // An entry of a menu filled for another document names no style of this one.
        if (!document || (!calendar && !schedule) || style == 0) return plat::noErr;
        // Either report may lack a view model. This runs before the bars are changed because the
        // schedule call below, unlike the calendar one, is not passed the style.
        for (Long report : {1, 2})
            if (IDocumentViewModel* model = document->VPlnDB_ViewModel(report))
                model->setCurrentBarStyleId(style);
        if (calendar) {
            // The tip appears only when bars are selected, the properties exist and their mode is
            // 2; otherwise the tests stop early and the style is applied without asking.
            const cCalViewProp* props = calendar->CalViewUtil_ActiveProps();
            // Cancel in the tip leaves the selected bars as they are; the style stays the current one.
            const bool goOn = calendar->CalViewUtil_SelectionType() != cCalendarView::kSelBars || !props ||
                              props->mBarStyleMode != 2 ||
                              PromptHost().QwikTips_Show(kBarStylesTip_CalendarStyles);
            if (goOn) calendar->VPlnCalViewUtil_VDate_Selected_BarStls(style);
        } else {
            schedule->VPlnSRE_VDate_Selected_BarStls();
        }
        // Needed even after a cancelled tip, since the current style has changed and the face may
        // be showing it as its fallback.
        redrawFace();
        return plat::noErr;
    }
    // The dialog is opened through the current command handler, if any. This entry and the
    // segment's press both return eventNotHandledErr after acting, while a style entry returns
    // noErr.
    if (command == kEditBarStylesCommand) {
        if (CommandHandler* handler = CommandHandler::currentCommandHandler())
            handler->executeCommand(CommandID("FDBS"), nullptr);
        return plat::eventNotHandledErr;
    }
    if (command == kSegmentCommand) showItemMenu();
    return plat::eventNotHandledErr;
}

plat::OSStatus BarStylesToolbarItem::updateCommand(ULong command, bool& checked, bool& enabled) {
    cVPlnDB* document = CurrentDocument();
    // Without a document the caller's checked and enabled values are left untouched.
    if (!document) return plat::noErr;
    if (command == kSegmentCommand) {
        // The status request doubles as the face's refresh, so the sample follows changes of
        // selection made elsewhere.
        redrawFace();
        return plat::noErr;
    }
    if (BarStylesItem_IsStyleCommand(command)) {
        // The mark follows the current style, not the selection's, so it can differ from the
        // sample on the face.
        checked = StyleForCommand(command) == BarStylesItem_CurrentStyle(document);
        enabled = true;
        return plat::noErr;
    }
    checked = false;
    enabled = true;
    // The dialog's entry is on when the view in front would open it (Format > Bar Styles).
    if (command == kEditBarStylesCommand) {
        // The handler's check mark goes into a local that is dropped, so the entry is never
        // ticked. Without a handler it is disabled; with one, enabled starts as true and the
        // handler may change it.
        bool mark = false;
        CommandHandler* handler = CommandHandler::currentCommandHandler();
        enabled = handler != nullptr;
        if (handler) handler->updateCommand(CommandID("FDBS"), mark, enabled, nullptr);
    }
    return plat::noErr;
}
