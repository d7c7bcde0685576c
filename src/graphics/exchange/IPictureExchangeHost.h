// The views that picture export draws and picture import adds to, as the drawing layer sees
// them: the view engine implements them over its editors and print previews and installs the
// host that finds the front one. Areas are 32-bit so that a large schedule does not wrap.
#pragma once

#include "core/cTypes.h"

class IPasteboard;
class cFontMap;

namespace ZOV {

class DrawingContext;

// A rectangle in 32-bit coordinates, top-left inclusive.
struct rExportRect {
    Long left = 0, top = 0, right = 0, bottom = 0;
    Long width() const { return right - left; }
    Long height() const { return bottom - top; }
};

// Utility types of the views export knows.
inline constexpr Int kUtilScheduleEditor = 5;
inline constexpr Int kUtilSREPrintPreview = 6;
inline constexpr Int kUtilResourceEditor = 7;
inline constexpr Int kUtilCalendarView = 8;
inline constexpr Int kUtilCalendarPreview = 9;

// One editor or print preview. Each operation belongs to the utility types named beside it;
// the others are never asked.
class IExportableView {
public:
    virtual ~IExportableView() = default;
    virtual Int utilityType() const = 0;
    // May be null.
    virtual const cFontMap* fontMap() const = 0;

    // Editors 5 and 7: the view model's enclosing rectangle, laying out the whole extent and
    // back for the screen, drawing everything.
    virtual rExportRect totalEnclosingRect() { return {}; }
    virtual void layoutWhole() {}
    virtual void layoutForScreen() {}
    // Editors 5, 7 and 8, previews 6 and 9: draws the view's body.
    virtual void drawView(DrawingContext& /*ctx*/) {}

    // Calendar view 8: its local rectangle and the layout around an export.
    virtual rExportRect calendarLocalRect() { return {}; }
    virtual void beforeExport() {}
    virtual void afterExport() {}

    // Previews 6 and 9.
    virtual IExportableView* associatedEditor() { return nullptr; }
    // Preview 6: whether its editor shows a schedule document.
    virtual bool editsScheduleDocument() { return false; }
    // Lays the view out for the current page (6: with the scales centred as its view model
    // says; 9: the calendar before printing).
    virtual void layoutForCurrentPage() {}
    virtual rExportRect paperRect() { return {}; }
    // 6: the page rectangle laid out; 9: the calendar's body rectangle.
    virtual rExportRect pageBodyRect() { return {}; }
    // The usable rectangle inside header and footer.
    virtual rExportRect headFootUsableRect() { return {}; }
    // 6: the union of the current page's items.
    virtual rExportRect pageItemsUnionRect() { return {}; }
    virtual void drawPageItems(DrawingContext& /*ctx*/) {}
    virtual void drawHeaderFooter(DrawingContext& /*ctx*/) {}
    // Back to the on-screen layout after a page was drawn.
    virtual void cleanupAfterPage() {}

    // Preview 6: a picture item on the current page; editor 5: an activity picture. The data
    // are copied.
    virtual void addPictureItem(const char* /*data*/, Long /*length*/, Int /*itemType*/) {}
    // Preview 6 and editor 5: pastes the clipboard's picture.
    virtual void pastePictureScrap(IPasteboard* /*pasteboard*/) {}
};

class IPictureExchangeHost {
public:
    virtual ~IPictureExchangeHost() = default;
    // Finishes the current view's pending selection edit; false when it cannot be finished.
    virtual bool finishPendingEdit() = 0;
    virtual void cancelPendingEdit() = 0;
    // The front document window's current view, or null.
    virtual IExportableView* frontView() = 0;
};

// Installs the host (not owned); null removes it.
void PictureExchangeHost_Set(IPictureExchangeHost* host);
IPictureExchangeHost* PictureExchangeHost_Get();

}  // namespace ZOV
