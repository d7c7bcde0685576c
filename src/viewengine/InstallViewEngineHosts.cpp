#include "viewengine/InstallViewEngineHosts.h"

#include <cmath>
#include <map>
#include <memory>

#include "core/text/cStr.h"
#include "core/text/cStrLst.h"
#include "core/undo/IUndoTextEditor.h"
#include "database/formula/cDBRecalcValsStatMeter.h"
#include "database/host/IChoicLstBuilderHost.h"
#include "graphics/draw/TextLayoutManager.h"
#include "graphics/exchange/IPictureExchangeHost.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/font/cFontMgr.h"
#include "viewengine/font/cFontTbl.h"
#include "viewengine/menu/c_ContextMenu.h"
#include "viewengine/status/WaitMeter.h"
#include "viewengine/status/cStatBar.h"
#include "viewengine/status/cStatMeter.h"
#include "viewengine/text/TextAttributes.h"
#include "viewengine/text/cChoicLst.h"
#include "viewengine/text/cTE.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/fonts/IFontNameHost.h"
#include "viewmodel/print/IHeadFootHosts.h"
#include "viewmodel/print/IPrJobView.h"
#include "viewmodel/summary/ISummaryEditor.h"
#include "viewmodel/text/rCellEInfo.h"

namespace {

// Each recalculation of a formula column shows its own meter while it runs.
class cRecalcMeters : public IRecalcMeterHost {
public:
    void meterChanged(const cDBRecalcValsStatMeter& meter) override {
        std::unique_ptr<cStatMeter>& shown = mMeters[&meter];
        if (!shown) {
            cStr label;
            meter.GetLabel(&label);
            shown = std::make_unique<cStatMeter>(&label, meter.GetMaxValue());
        }
        shown->SetMaxValue(meter.GetMaxValue());
        shown->SetCurValue(meter.GetCurValue());
    }
    void meterDone(const cDBRecalcValsStatMeter& meter) override { mMeters.erase(&meter); }

private:
    std::map<const cDBRecalcValsStatMeter*, std::unique_ptr<cStatMeter>> mMeters;
};

// Report cells: no margin, text indented 3 pixels and set 1 pixel down, one line.
class cEditMetrics : public IEditMetricsHost {
public:
    rCellEInfo CALC_EInfo(ZOV::TextLayoutManager& layout, const rTInfo& attrs) override {
        rCellEInfo info;
        static_cast<rEInfo&>(info) = ::CALC_EInfo(layout, attrs, 0, 3, 1, 0, false, false, false);
        ZOV::TextLayoutManager::StateSaver saved(layout);
        layout.setFontInfo(attrs);
        float ascent = 0, descent = 0;
        layout.heightForCurrentFont(&ascent, &descent);
        info.ascent = Int(std::lround(ascent));
        info.descent = Int(std::lround(descent));
        info.margin = info.margins.top;
        return info;
    }
    Int Calc_EInfo_LineHth(const rCellEInfo& info, Int lines) override {
        return ::Calc_EInfo_LineHth(static_cast<const rEInfo*>(&info), lines);
    }
};

// Document font maps re-resolve their names through the installed-fonts table.
class cFontNames : public IFontNameHost {
public:
    Int FontNum_From_FontName(const cStr& name, Int length) override {
        return cFontTbl::FontTbl_FontNum_From_FontName(&name, length);
    }
};

class cStatusBarUpdate : public IStatusBarHost {
public:
    void StatBar_VDate() override { cStatBar::VDate(); }
};

// A print job's progress, as a wait meter that lives from the job's start to its end.
class cPrintMeter : public IPrintMeterHost {
public:
    void PrintMeter_Begin(Int collection, Int index, Long maximum) override {
        mMeter.reset();
        mMeter = std::make_unique<WaitMeter>(Long(collection), Long(index), maximum);
    }
    void PrintMeter_Set(Long value) override {
        if (mMeter) mMeter->Set(value);
    }
    void PrintMeter_End() override { mMeter.reset(); }

private:
    std::unique_ptr<WaitMeter> mMeter;
};

class cSelectionEdit : public ISelectionEditHost {
public:
    bool ENT_CUR_Util_SEL() override { return ::ENT_CUR_Util_SEL(); }
    void UNDO_CUR_Util_SEL() override { ::UNDO_CUR_Util_SEL(); }
};

// Picture export draws the front view when that view can be exported (it implements the
// exporter's view interface); other views export nothing.
class cPictureExchangeViews : public ZOV::IPictureExchangeHost {
public:
    bool finishPendingEdit() override { return ::ENT_CUR_Util_SEL(); }
    void cancelPendingEdit() override { ::UNDO_CUR_Util_SEL(); }
    ZOV::IExportableView* frontView() override {
        cUtil* front = cUtil::frontUtil(true);
        return front ? front->Util_Exportable() : nullptr;
    }
};

// The undo of typing finds the editor being typed in.
class cCurrentTextEditor : public IUndoTextEditorHost {
public:
    IUndoTextEditor* CurrentTextEditor() override { return CurTE; }
};

// A field's choice list attached to a cell editor: a drop-down list, a date or a time picker.
class cChoicLstBuilder : public IChoicLstBuilderHost {
public:
    cChoicLst* ChoicLstBuilder_Make(Int kind, cTE* editor, bool restrictToList, bool append,
                                    const cStrLst* texts) override {
        cChoicLst* list = nullptr;
        switch (kind) {
        case 3:
            list = new cDropDwnChLst(editor);
            break;
        case 5:
            list = new cDatePicker(editor);
            break;
        case 6:
            list = new cTimePicker(editor);
            break;
        default:
            return nullptr;
        }
        list->ChoicLst_Set_Flags(restrictToList, append);
        list->ChoicLst_Load_ChoicLst(const_cast<cStrLst*>(texts));
        return list;
    }
};

// Cell texts of printed headers and footers are drawn as the in-place editor draws them.
class cCellText : public ICellTextHost {
public:
    void TE_Draw_TE_Text(ZOV::DrawingContext& context, const rTInfo& attrs, const rCellEInfo& info, Rect r,
                         Rect clip, bool flag, const cStr& text) override {
        cTE::TE_Draw_TE_Text(context, attrs, info, r, clip, flag, &text);
    }
};

// What the column and time-period summaries ask of the views: the view base's selection edit,
// the in-place editor's drawing, the current text attributes' merge, the contextual click; the
// row-resizing switch is the application's.
class cSummaryViews : public ISummaryViewHost {
public:
    bool CurEvent_Is_ContextClick() override { return c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick(); }
    bool App_Blocks_Row_Resize() override {
        ICommandChainHost* shell = CommandChainHost_Get();
        return shell && shell->UApp_Blocks_Row_Resize();
    }
    bool ENT_CUR_Util_SEL() override { return ::ENT_CUR_Util_SEL(); }
    void UNDO_CUR_Util_SEL() override { ::UNDO_CUR_Util_SEL(); }
    void TE_Draw_TE_Text(ZOV::DrawingContext& dc, const rTInfo& attrs, const rCellEInfo& info, const Rect& r,
                         const Rect& clip, bool flag, const cStr& text) override {
        cTE::TE_Draw_TE_Text(dc, attrs, info, r, clip, flag, &text);
    }
    bool FontMgr_Compare_and_Set_TInfo(const rTInfo& change, rTInfo* target, cFontMap* map,
                                       Int mode) override {
        return cFontMgr::FontMgr_Compare_and_Set_TInfo(change, target, map, mode);
    }
};

}  // namespace

void InstallViewEngineHosts() {
    static cCurrentTextEditor currentTextEditor;
    static cChoicLstBuilder choicLstBuilder;
    static cCellText cellText;
    UndoTextEditorHost_Set(&currentTextEditor);
    ChoicLstBuilderHost_Set(&choicLstBuilder);
    CellTextHost_Set(&cellText);
    static cRecalcMeters recalcMeters;
    static cEditMetrics editMetrics;
    static cFontNames fontNames;
    static cStatusBarUpdate statusBar;
    static cPrintMeter printMeter;
    static cSelectionEdit selectionEdit;
    RecalcMeterHost_Set(&recalcMeters);
    EditMetricsHost_Set(&editMetrics);
    FontNameHost_Set(&fontNames);
    StatusBarHost_Set(&statusBar);
    PrintMeterHost_Set(&printMeter);
    SelectionEditHost_Set(&selectionEdit);
    static cSummaryViews summaryViews;
    SummaryViewHost_Set(&summaryViews);
    static cPictureExchangeViews pictureViews;
    ZOV::PictureExchangeHost_Set(&pictureViews);
}
