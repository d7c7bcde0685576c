/*
 * Connects composite pictures and legends to the views that can serve them. A lookup by document
 * answers with an adapter over the schedule editor while that editor is shown, else with the print
 * preview registered over it, else with the one registered over the resource editor, else with
 * null. Adapters are made on first use and kept by editor address, while previews are borrowed
 * from whoever registers them. Installing publishes the lookup object and the legend font host;
 * uninstalling withdraws both.
 */
#include "views/schedule/gantt/CompPictViews.h"

#include <cstring>
#include <map>
#include <memory>

#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "database/buffer/cLRBf.h"
#include "database/db/rValue.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/items/rSchdlItem.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/font/cFontMgr.h"
#include "viewmodel/legend/ILegendHosts.h"
#include "viewmodel/report/cSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// Fields of the pictures file.
constexpr UInt kCompPictViews_ItemFld = 4;
constexpr Int kCompPictViews_CompositeKind = -100;

// One Gantt view's answers; it keeps nothing but the view.
class cSchedCompPictView : public ICompPictView {
public:
    explicit cSchedCompPictView(cSchedSRE& editor) : mEditor(editor) {}
    bool isPrintPreview() const override { return false; }
    ZOV::TextLayoutManager* textLayout() override { return &mEditor.asyncTextLayoutManager(); }
    void invalidateItem(UInt) override { mEditor.invalidate(); }
    void addPictureItem(const char* data, Long length, Int itemType) override {
        // The view takes over a block of its own; the caller keeps and disposes of the data.
        char* copy = data && length > 0 ? DATA_TO_HDL(data, 0, length) : nullptr;
        // The null point leaves the placing to the editor, which centres the picture in the
        // timeline. Without data the call still goes out, with a null block and length 0.
        mEditor.SchedSRE_Add_Activity_Picture(copy, copy ? length : 0, itemType, nullptr);
    }
    void enterPictItem(UInt recordId, const rPictItem& item) override {
        cSRpt* report = mEditor.SRE_SRpt();
        if (!report || recordId == 0) return;
        auto row = ZOV::RetainPointer<cSRptLRBf>::Adopt(report->SRpt_Build_LRBf(kPicturesFile));
        if (!row) return;
        // The row is loaded by record id and belongs to no display line, so the picture can be
        // entered wherever its activity is, or when it is not displayed.
        row->setDisplayLineNum(NilL);
        row->load(recordId);
        // The item is stored as the raw bytes of rPictItem, so a change to that struct's layout
        // changes the stored value.
        row->setValue(kPicturesFile, kCompPictViews_ItemFld, rValue(&item, 0, sizeof item), nullptr);
        row->enter();
    }
    void resizeCompositePictures() override {
        cVPlnDB* db = mEditor.utilDB();
        cFileObj* pictures = db ? db->DB_File(kPicturesFile) : nullptr;
        if (!pictures) return;
        const UInt last = pictures->File_Highest_RecID();
        // Testing for 0 ends the loop when the 16-bit id wraps: with a highest id of 65535, the
        // step after it gives 0, which would still be within the limit.
        for (UInt id = 1; id != 0 && id <= last; ++id) {
            if (pictures->File_Record_Free(id, nullptr)) continue;
            rPictItem item{};
            if (!db->VPlnDB_Get_PictItem(id, &item) || Int(item.kind) != kCompPictViews_CompositeKind)
                continue;
            Long line = 0;
            // A picture whose activity is on no display line has no line to pass on and keeps its
            // size.
            if (mEditor.VPlnSRE_Get_Item_LineNum_ActRTop(kPicturesFile, id, &line, nullptr))
                mEditor.SchedSRE_Pict_Size_Actual(line, id, true);
        }
    }
    void deleteSelectedItems() override { mEditor.VPlnSRE_Delete_Selected_Items(false); }
    // The legend's own format dialog is not there yet.
    bool showLegendFormat(cLegend&, Int) override { return false; }

private:
    cSchedSRE& mEditor;
};

// The print previews open over editors, by editor.
std::map<const cVPlnSRE*, ICompPictView*>& CompPictViews_Previews() {
    static std::map<const cVPlnSRE*, ICompPictView*> previews;
    return previews;
}

// A null editor gives null, because CompPictViews_Set_PrintPreview never stores one as a key.
ICompPictView* CompPictViews_PreviewOf(const cVPlnSRE* editor) {
    auto& previews = CompPictViews_Previews();
    const auto found = previews.find(editor);
    return found == previews.end() ? nullptr : found->second;
}

class cCompPictViewFinder : public ICompPictViewHost {
public:
    ICompPictView* CompPict_Find_View(cVPlnDB* db) override {
        if (!db) return nullptr;
        auto* report = dynamic_cast<cSRpt*>(db->VPlnDB_SchedViewModel());
        auto* editor =
            report && report->SRpt_Num_SREs() >= 1 ? dynamic_cast<cSchedSRE*>(report->SRpt_SRE(1)) : nullptr;
        if (editor && editor->isShown()) {
            // An editor freed and another made in its place answers through the same object.
            std::unique_ptr<cSchedCompPictView>& view = mViews[editor];
            if (!view) view = std::make_unique<cSchedCompPictView>(*editor);
            return view.get();
        }
        // Reached when the editor is hidden or there is none; a shown editor has already answered,
        // even with a preview registered over it.
        if (ICompPictView* preview = CompPictViews_PreviewOf(editor)) return preview;
        // Of the resource view, only its print preview answers.
        auto* resources = dynamic_cast<cSRpt*>(db->VPlnDB_RsrcViewModel());
        if (!resources || resources->SRpt_Num_SREs() < 1) return nullptr;
        return CompPictViews_PreviewOf(dynamic_cast<const cVPlnSRE*>(resources->SRpt_SRE(1)));
    }

private:
    // Owns the adapters; CompPict_Find_View hands out borrowed pointers that callers must not
    // delete.
    std::map<const cSchedSRE*, std::unique_ptr<cSchedCompPictView>> mViews;
};

// A legend's text style goes through the application's font manager.
class cLegendFonts : public ILegendFontHost {
public:
    void Legend_FontMgr_Set_TInfo(cFontMgr* fontMgr, const rTInfo& attrs, const cFontMap* map) override {
        if (fontMgr) fontMgr->FontMgr_Set_TInfo(attrs, map);
    }
    bool Legend_FontMgr_Compare_and_Set_TInfo(const rTInfo& change, rTInfo* target, cFontMap* map,
                                              Int mode) override {
        return target && cFontMgr::FontMgr_Compare_and_Set_TInfo(change, target, map, mode);
    }
};

// Made by the first install and kept through an uninstall, so a later install reuses it with its
// adapters.
cCompPictViewFinder* gFinder = nullptr;
cLegendFonts gLegendFonts;

}  // namespace

void InstallCompPictViewHost() {
    if (!gFinder) gFinder = new cCompPictViewFinder;
    CompPictViewHost_Set(gFinder);
    LegendFontHost_Set(&gLegendFonts);
}

// Each host is withdrawn only while it is still the installed one, so a host that another module
// has set since stays in place.
void UninstallCompPictViewHost() {
    if (CompPictViewHost_Get() == gFinder) CompPictViewHost_Set(nullptr);
    if (LegendFontHost_Get() == &gLegendFonts) LegendFontHost_Set(nullptr);
}

// A second view for the same editor replaces the first. The bare pointer is kept, so the owner
// must pass null before it frees the view.
void CompPictViews_Set_PrintPreview(const cVPlnSRE* editor, ICompPictView* view) {
    if (!editor) return;
    if (view)
        CompPictViews_Previews()[editor] = view;
    else
        CompPictViews_Previews().erase(editor);
}
