#include "viewmodel/InstallViewModelHosts.h"

#include <string>

#include "core/text/cStr.h"
#include "document/IViewModelHost.h"
#include "document/cVPlnDB.h"
#include "graphics/host/IGraphicsHost.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/print/cPDFPrintPort.h"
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
        // The document keeps the report; a failed add has released it.
        return document.DB_Add_New_Rpt(new cSchedSRpt, &name, kActivitiesFile, 1) != nullptr;
    }
};

}  // namespace

void InstallViewModelHosts() {
    static cScheduleViewModelHost viewModels;
    ViewModelHost_Set(&viewModels);
    // Kept for the life of the program, as the drawing layer's own host is.
    static cFontMapGraphicsHost host;
    host.setNext(ZOV::GraphicsHost_Get());
    ZOV::GraphicsHost_Set(&host);
    // Printing writes PDF files until the platform layer puts a printer behind the port.
    static cPDFPrintPort pdfPort;
    PrintPortHost_Set(&pdfPort);
}
