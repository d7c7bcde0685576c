// Base of every view a document window shows (grid views, calendar, print previews, the status
// bar): showing and activation, the entry points for mouse, cursor and keys, the pending
// selection edit, the tool and font command rules and neutral hooks for printing and drops.
#pragma once

#include <memory>

#include "core/cTypes.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/host/IUtilViewHost.h"

class cDropTarget;
class cFileInfo;
class cFontMap;
class cRezuzuve;
class cRezuzuveMon;
class cStr;
class cTE;
class cVPlnDB;
struct rTInfo;
namespace ZOV {
class ATSUITextLayoutManager;
class cTrackingManager;
class DrawingContext;
class DrawingFunctionObject;
class IExportableView;
class Point2D;
}  // namespace ZOV

class cUtil : public CommandHandler {
public:
    // Directions of the selection keys.
    enum : Int { kDirNone = 0, kDirUp = 1, kDirLeft = 2, kDirDown = 3, kDirRight = 4, kDirAdvance = 5 };

    // The frame is not kept: the destination is always the host's usable rectangle.
    cUtil(IUtilViewHost& host, const Rect& frame);
    ~cUtil() override;

    // 1 status bar, 5 schedule view, 6 schedule print preview, 7 resource view, 8 calendar
    // view, 9 calendar print preview.
    virtual Int utilityType() const = 0;
    virtual Rect destinationRect() const;
    virtual cObj* headerFooter() const;
    virtual void invalidate() const;
    virtual void invalidateRect(const Rect& r) const;
    virtual void Util_Act_Selection(bool active);
    virtual void Util_Activate(bool active);
    virtual bool manageCursorForPoint(Point p);
    virtual bool tripleClick(const ZOV::Point2D& p);
    virtual bool doubleClick(const ZOV::Point2D& p);
    virtual bool mouseClick(Point p, Int clicks);
    virtual bool Util_Curs_Key_Select(UInt key, Int direction);
    virtual bool Util_Advance_Sel(UInt key, Int direction);
    virtual Int Util_Dir_From_Key(UInt key);
    virtual void Util_Char(UInt c);
    virtual bool Util_KeyDown(UInt key);
    virtual bool Util_Ent_Sel();
    virtual void Util_Undo_Sel();
    virtual void invalidateSelections();
    virtual void Util_PreShow();
    virtual void Util_PreHide();
    virtual void Util_ShowHide_Items(bool show);
    virtual void Util_Activate_Contents(bool active);
    virtual void Util_Size_Contents();
    // Names the format bar ("<identifier>FormatBar"); null for views without one.
    virtual const char* viewIdentifier() const;
    virtual bool hasGlowingSelection() const;
    virtual void drawSelectionOverlays(ZOV::DrawingContext& context) const;
    virtual void drawContentInContext(ZOV::DrawingContext& context) const;
    virtual bool Util_Mouse_Contents(Point p, Int clicks);
    virtual bool Util_Cursor_Contents(Point p);
    virtual bool Util_Context_Click(Point p);
    virtual bool Util_MouseWheel(Int direction, Point p);
    virtual bool Util_Point_In_Control(Point p);
    virtual bool Util_PrJob_VDate(Long* flags, Int* meterSteps, Int* meterCollection, Int* meterIndex);
    virtual Long Util_PrJob_NumPages();
    virtual Int Util_PrJob_CurrentPage();
    virtual const cFontMap* Util_PrJob_Get_FontMap();
    virtual bool Util_PrJob_Draw_Page(ZOV::DrawingContext& context, Int page, Long* jobState, bool last);
    virtual cRezuzuve* Util_Create_Rezuzuve(cRezuzuveMon* monitor, char* data);
    // The selected text of the open editor; false without an editor or a selection.
    virtual bool Util_Define_SelDataDesc(cStr* out);
    virtual const cFontMap* fontMap() const;
    // What picture export draws and picture import adds to for this view: the view itself when
    // it is exportable, else null; the grid editors and print previews answer an adapter.
    virtual ZOV::IExportableView* Util_Exportable();
    virtual bool Util_Drop_Paste_StaticObj(cStr* text, Point p);
    // Kinds 3 (graphic) and 5 (picture) go to the graphic import, every other to Util_Drop_Import_Str.
    virtual void Util_Drop_Import(cFileInfo* file, Int kind, Point p);
    virtual void Util_Drop_Import_MoveStr(cStr* text, Point p);
    virtual void Util_Drop_Import_Str(cFileInfo* file, Point p);
    // True when only the first of several dragged items is taken.
    virtual bool Util_Drop_Interact();
    virtual bool Util_Drop_DroppablePoint(Point p);
    virtual Int Util_Drop_Behavior(cStr* text);
    virtual bool Util_Paste_StaticObj(cFileInfo* file, Point p);
    virtual void changeToolSelection(TOOL_ID tool);
    virtual void updateToolSelection(bool& checked, bool& enabled, TOOL_ID tool) const;
    virtual TOOL_ID currentTool() const;
    virtual bool fontCommandsShouldBeEnabled() const;
    // A format change routed by the current-attributes manager: the grid views and print
    // previews apply it to their selection (style mode as in COMPARE_SET_TInfo); the base
    // ignores it.
    virtual void Util_Set_TInfo(const rTInfo& change, Int styleMode);
    // Collects the selection's attributes into the manager again and refreshes the menus.
    virtual void Util_VDate_FontMgr_Settings();

    // The displayed view of the front document window; null without a window.
    static cUtil* frontUtil(bool visibleOnly);
    IUtilViewHost& host() const { return mHost; }
    CommandHandler* containingWindow() const;
    // The document shown; the base asks the shell for its window's document.
    virtual cVPlnDB* utilDB() const;
    cTE* utilTE() const { return mTE; }
    // Retains the editor and releases the one before.
    void setUtilTE(cTE* editor);
    bool isShown() const { return mShown; }
    bool isActive() const { return mActive; }
    ZOV::ATSUITextLayoutManager& asyncTextLayoutManager();
    ZOV::cTrackingManager* trackingManager() const { return mTrackingManager; }
    void setTrackingManager(ZOV::cTrackingManager* manager);
    bool mouseTrackUpdate(Point p);
    bool mouseTrackFinish();
    void cancelMouseTracking();
    // Waits for the next pointer movement; false on release, cancel or a context click.
    bool legacyMouseTracking(Point* out) const;
    void Util_Show(bool activate);
    void Util_Hide();
    void Util_ShowHide(bool show, bool activate);
    void updateGlowingSelections();
    void commonFontUpdate(CommandUpdateRef update, bool& checked, bool& enabled, void* argument) const;
    cDropTarget* dropTarget() const { return mDropTarget; }
    // Takes the drop target and installs its handlers on the window.
    void Util_Build_DropTarget(cDropTarget* target);
    void Util_Disp_DropTarget();

    CommandHandler* nextCommandHandler() const override;
    void emailFileAsPicture(void* argument) override;
    void emailFileAsPicture(bool& checked, bool& enabled, void* argument) const override;
    void emailFileAsiCalendar(void* argument) override;
    void emailFileAsiCalendar(bool& checked, bool& enabled, void* argument) const override;
    void selectArrowTool(void* argument) override;
    void selectArrowTool(bool& checked, bool& enabled, void* argument) const override;
    void selectBarTool(void* argument) override;
    void selectLinkTool(void* argument) override;
    void selectReviseTool(void* argument) override;
    void selectPercentTool(void* argument) override;
    void selectTextboxTool(void* argument) override;
    void selectHandTool(void* argument) override;
    void selectZoomTool(void* argument) override;
    void formatSelected(void* argument) override;
    void formatSelected(bool& checked, bool& enabled, void* argument) const override;
    void formatBarStyles(void* argument) override;
    void formatFont(bool& checked, bool& enabled, void* argument) const override;
    void formatBold(bool& checked, bool& enabled, void* argument) const override;
    void formatItalic(bool& checked, bool& enabled, void* argument) const override;
    void formatUnderline(bool& checked, bool& enabled, void* argument) const override;
    void formatJustifyLeft(bool& checked, bool& enabled, void* argument) const override;
    void formatJustifyCenter(bool& checked, bool& enabled, void* argument) const override;
    void formatJustifyRight(bool& checked, bool& enabled, void* argument) const override;
    void formatIncreaseFontSize(bool& checked, bool& enabled, void* argument) const override;
    void formatDecreaseFontSize(bool& checked, bool& enabled, void* argument) const override;
    void formatFontName(bool& checked, bool& enabled, void* argument) const override;
    void formatFontSize(bool& checked, bool& enabled, void* argument) const override;
    void formatFontColor(bool& checked, bool& enabled, void* argument) const override;
    void formatFontLastColor(bool& checked, bool& enabled, void* argument) const override;
    void formatFontColorDialog(bool& checked, bool& enabled, void* argument) const override;
    void checkViewSpelling(bool& checked, bool& enabled, void* argument) const override;

private:
    IUtilViewHost& mHost;
    cTE* mTE = nullptr;
    bool mShown = false;
    bool mActive = false;
    ZOV::cTrackingManager* mTrackingManager = nullptr;
    cDropTarget* mDropTarget = nullptr;
    DragTrackingHandler mTrackingHandler = nullptr;
    DragReceiveHandler mReceiveHandler = nullptr;
    std::unique_ptr<ZOV::ATSUITextLayoutManager> mLayout;
    // The tracking overlay given to the host while a manager draws one.
    std::unique_ptr<ZOV::DrawingFunctionObject> mTrackingOverlay;
};

// The view that holds the pending selection edit, or null.
extern cUtil* CurEditUtil;

// True without a pending edit, else whether the view could commit it.
bool ENT_CUR_Util_SEL();
void UNDO_CUR_Util_SEL();
