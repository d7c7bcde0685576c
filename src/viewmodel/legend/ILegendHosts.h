// What composite pictures ask of the views above the view model: the sample bars of a legend
// (drawn by the schedule view's bar graphics) and the editor or print preview that shows a
// picture item (adding, entering, invalidating and resizing items, the format dialog).
#pragma once

#include "core/cTypes.h"

class cFontMap;
class cFontMgr;
class cVPlnDB;
class cLegend;
struct rTInfo;
struct rBarStyle;
struct rPictItem;
namespace ZOV {
class DrawingContext;
class TextLayoutManager;
}  // namespace ZOV

class ILegendBarHost {
public:
    virtual ~ILegendBarHost() = default;
    // Lays a sample bar of the style out in r (kind 1 a plain bar, others with the revised
    // component; percent complete or NilD) and draws it with all its labels.
    virtual void Legend_Draw_GraphBar(ZOV::DrawingContext& ctx, const rBarStyle& style, Int kind,
                                      const Rect& r, Double percent) = 0;
};

// The schedule-document editor, or the print preview's page, that shows composite pictures.
class ICompPictView {
public:
    virtual ~ICompPictView() = default;
    virtual bool isPrintPreview() const = 0;
    // The editor's text layout manager; may be null.
    virtual ZOV::TextLayoutManager* textLayout() = 0;
    // Invalidates the item (file 3) or the whole editor.
    virtual void invalidateItem(UInt recordId) = 0;
    // A new picture item of the item type on the current page or in the editor; data copied.
    virtual void addPictureItem(const char* data, Long length, Int itemType) = 0;
    // Loads the record into a row buffer of the pictures file, sets its item record, enters it.
    virtual void enterPictItem(UInt recordId, const rPictItem& item) = 0;
    // Recomputes the size of every composite picture item it lists from its natural size.
    virtual void resizeCompositePictures() = 0;
    virtual void deleteSelectedItems() = 0;
    // The legend format dialog; true when confirmed.
    virtual bool showLegendFormat(cLegend& legend, Int mode) = 0;
};

class ICompPictViewHost {
public:
    virtual ~ICompPictViewHost() = default;
    // The document's first live schedule editor when shown, else the print preview its window
    // displays, else the same for the resource view; null when none.
    virtual ICompPictView* CompPict_Find_View(cVPlnDB* db) = 0;
};

// The application's font manager as a legend's text style meets it: the Format menu collects
// the selection's attributes, and a change is merged into a legend's attributes.
class ILegendFontHost {
public:
    virtual ~ILegendFontHost() = default;
    // Adds one element's attributes to what the manager shows.
    virtual void Legend_FontMgr_Set_TInfo(cFontMgr* fontMgr, const rTInfo& attrs, const cFontMap* map) = 0;
    // Merges a change into target by the style mode, keeping the map's use counts; true when
    // target changed.
    virtual bool Legend_FontMgr_Compare_and_Set_TInfo(const rTInfo& change, rTInfo* target, cFontMap* map,
                                                      Int mode) = 0;
};

// Not owned; null removes them.
void LegendBarHost_Set(ILegendBarHost* host);
ILegendBarHost* LegendBarHost_Get();
void CompPictViewHost_Set(ICompPictViewHost* host);
ICompPictViewHost* CompPictViewHost_Get();
// Without one a legend shows nothing in the font manager and takes no style change.
void LegendFontHost_Set(ILegendFontHost* host);
ILegendFontHost* LegendFontHost_Get();
