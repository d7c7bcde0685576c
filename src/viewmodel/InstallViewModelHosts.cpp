#include "viewmodel/InstallViewModelHosts.h"

#include <string>

#include "core/date/rMoment.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "document/IDocPropertiesHost.h"
#include "document/IViewModelHost.h"
#include "document/cVPlnDB.h"
#include "engine/units/UnitsManager.h"
#include "graphics/host/IGraphicsHost.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/print/cPDFPrintPort.h"
#include "viewmodel/print/cSchedHFoot.h"
#include "viewmodel/status/cRstrMon.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace {

// The drawing layer's host with the font-map lookups of the report font maps; everything
// else is asked of the host that was installed before it.
class cFontMapGraphicsHost : public ZOV::IGraphicsHost {
public:
    void setNext(ZOV::IGraphicsHost* next) { mNext = next == this ? nullptr : next; }

    Int fontMapFontID(const cFontMap* map, Int fontNumber) override {
        return map ? map->FontMap_FontID(fontNumber) : fontNumber;
    }
    Int fontMapFontNum(const cFontMap* map, Int id) override { return map ? map->FontMap_FontNum(id) : id; }
    ZOV::cImage* registeredIcon(ULong iconId) override { return next().registeredIcon(iconId); }
    std::string applicationName() override { return next().applicationName(); }
    void systemColor(ZOV::SystemColor which, float rgba[4]) override { next().systemColor(which, rgba); }
    char* bundleResource(const std::string& name) override { return next().bundleResource(name); }
    double circularCounter() override { return next().circularCounter(); }

private:
    ZOV::IGraphicsHost& next() { return mNext ? *mNext : mDefaults; }

    ZOV::IGraphicsHost* mNext = nullptr;
    ZOV::cDefaultGraphicsHost mDefaults;
};

// A new document's schedule view model, as report 1 of its activities.
class cScheduleViewModelHost : public IViewModelHost {
public:
    bool addScheduleViewModel(cVPlnDB& document) override {
        if (document.DB_Rpt(1)) return false;
        constexpr Long kProductStrings = 817;
        constexpr Long kScheduleViewName = 16;
        const cStr name(kProductStrings, kScheduleViewName, cStr::kXMLStrings);
        auto* viewModel = new cSchedSRpt;
        // The document keeps the report; a failed add has released it.
        if (!document.DB_Add_New_Rpt(viewModel, &name, kActivitiesFile, 1)) return false;
        viewModel->VPlnSRpt_VDate_WrkUnits_ForWorkCal(document.getProjectWorkCalendar(kThisFileGUID));
        return true;
    }
};

// The document's computed properties through the schedule view model's header and footer.
class cDocPropertiesFromViewModel : public IDocPropertiesHost {
public:
    bool hasHeaderFooter(cVPlnDB& document) override { return bool(HeadFoot(document)); }
    rMoment projectStartDate(cVPlnDB& document, Int kind) override {
        rMoment m;
        if (auto hf = HeadFoot(document)) hf->SchedHFoot_GetProjectStartDate(kind, false, &m);
        return m;
    }
    rMoment projectFinishDate(cVPlnDB& document, Int kind) override {
        rMoment m;
        if (auto hf = HeadFoot(document)) hf->SchedHFoot_GetProjectFinishDate(kind, false, &m);
        return m;
    }
    Double projectDuration(cVPlnDB& document, Int kind) override {
        if (projectStartDate(document, kind).isEmpty() || projectFinishDate(document, kind).isEmpty())
            return NilD;
        auto hf = HeadFoot(document);
        return hf ? hf->SchedHFoot_GetProjectDuration(kind, false, UnitsManager::kWorkDays) : NilD;
    }
    bool maxActivityLevel(cVPlnDB& document, Long& level) override {
        cSchedSRpt* viewModel = Schedule(document);
        // Only a schedule view that is open tells its depth.
        if (!viewModel || viewModel->SRpt_Num_SREs() < 1) return false;
        level = viewModel->VPlnSRpt_Max_Activity_Level(true);
        return true;
    }
    void currentLayoutName(cVPlnDB& document, cStr& out) override {
        out.Str_Cpy("");
        cVPlnSRpt* viewModel = InUse(document);
        if (cVPlnLayout* layout = viewModel ? viewModel->CurrentLayout() : nullptr)
            layout->VPlnLayout_Get_Name(&out);
    }
    void lastFilterText(cVPlnDB& document, cStr& out) override {
        out.Str_Cpy("");
        cVPlnSRpt* viewModel = InUse(document);
        if (cRstrMon* monitor = viewModel ? viewModel->VPlnSRpt_RstrMon() : nullptr)
            monitor->RstrMon_Get_Last_Filter_Str(&out);
    }
    void lastSortText(cVPlnDB& document, cStr& out) override {
        out.Str_Cpy("");
        cVPlnSRpt* viewModel = InUse(document);
        if (cRstrMon* monitor = viewModel ? viewModel->VPlnSRpt_RstrMon() : nullptr)
            monitor->RstrMon_Get_Last_Sort_Str(&out);
    }

private:
    static constexpr Int kResourceView = 4;
    static cSchedSRpt* Schedule(cVPlnDB& document) { return dynamic_cast<cSchedSRpt*>(document.DB_Rpt(1)); }
    // The view model of the view the document shows: the resource view's, else the schedule's.
    static cVPlnSRpt* InUse(cVPlnDB& document) {
        if (document.getViewType() == kResourceView)
            if (auto* resources = dynamic_cast<cVPlnSRpt*>(document.DB_Rpt(2))) return resources;
        return Schedule(document);
    }
    // A header and footer of the schedule view model's class, made for the question.
    static ZOV::RetainPointer<cSchedHFoot> HeadFoot(cVPlnDB& document) {
        cSchedSRpt* viewModel = Schedule(document);
        cHeadFoot* made = viewModel ? viewModel->SRpt_New_HeaderFooter() : nullptr;
        auto* schedule = dynamic_cast<cSchedHFoot*>(made);
        if (!schedule && made) made->release();
        return ZOV::RetainPointer<cSchedHFoot>::Adopt(schedule);
    }
};

}  // namespace

void InstallViewModelHosts() {
    static cScheduleViewModelHost viewModels;
    ViewModelHost_Set(&viewModels);
    static cDocPropertiesFromViewModel properties;
    DocPropertiesHost_Set(&properties);
    // Kept for the life of the program, as the drawing layer's own host is.
    static cFontMapGraphicsHost host;
    host.setNext(ZOV::GraphicsHost_Get());
    ZOV::GraphicsHost_Set(&host);
    // Printing writes PDF files until the platform layer puts a printer behind the port.
    static cPDFPrintPort pdfPort;
    PrintPortHost_Set(&pdfPort);
}
