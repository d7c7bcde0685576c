#include "dialogs/InstallDialogsHosts.h"

#include "consolidation/ConsolidationRun.h"
#include "core/clip/UScrap.h"
#include "dialogs/cColumnFormatDispatcher.h"
#include "dialogs/cMacroSettingsDispatcher.h"
#include "dialogs/cResourceEditDispatcher.h"
#include "dialogs/cSREDialogsDispatcher.h"
#include "dialogs/cScheduleDialogsDispatcher.h"
#include "dialogs/cScheduleFormsDispatcher.h"
#include "dialogs/cScheduleLinkFormsDispatcher.h"
#include "dialogs/cShellDialogsDispatcher.h"
#include "dialogs/cShowTipDispatcher.h"
#include "dialogs/cSpellingDialogDispatcher.h"
#include "dialogs/cTemplateOptionsDispatcher.h"
#include "dialogs/cTextExchangeDialogs.h"
#include "dialogs/cViewFormatDispatchers.h"
#include "dialogs/consolidation/cConsoliWrkCalDiff.h"
#include "dialogs/format/cDialogsControlGraphics.h"
#include "dialogs/format/cFormatTimePeriodSum.h"
#include "dialogs/prefs/cEnterPassword.h"
#include "dialogs/view/cURLProperties.h"
#include "exchange/publish/IEnterPasswordHost.h"
#include "scripting/macro/IMacroExchangeHost.h"
#include "shell/command/ShellHyperlinkHost.h"
#include "ui/control/IControlGraphicsHost.h"
#include "viewmodel/exchange/ITextExchangeHost.h"
#include "viewmodel/summary/ITimePerSumFormatHost.h"
#include "viewmodel/vplan/cVRLTimePerSum.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/editor/ISREDialogsHost.h"
#include "views/schedule/gantt/IColumnFormatHost.h"
#include "views/schedule/gantt/IScheduleFormsHost.h"
#include "views/schedule/gantt/IScheduleLinkFormsHost.h"

namespace {
cScheduleDialogsDispatcher gDialogsScheduleDispatcher;
cScheduleFormsDispatcher gDialogsFormsDispatcher;
cSREDialogsDispatcher gDialogsSREDispatcher;
cScheduleLinkFormsDispatcher gDialogsLinkFormsDispatcher;
cColumnFormatDispatcher gDialogsColumnFormatDispatcher;
cShowTipDispatcher gDialogsShowTipDispatcher;
cShellDialogsDispatcher gDialogsShellDispatcher;
cDialogsControlGraphics gDialogsControlGraphics;
cTextExchangeDialogs gDialogsTextExchange;
ConsoliWrkCalDiffDialog gDialogsCalendarDiffs;
cResourceEditDispatcher gDialogsResourceEditDispatcher;
cTemplateOptionsDispatcher gDialogsTemplateOptionsDispatcher;
cSpellingDialogDispatcher gDialogsSpellingDispatcher;
cMacroSettingsDispatcher gDialogsMacroSettingsDispatcher;
cResourceViewDialogsDispatcher gDialogsResourceViewDispatcher;
cCalendarDialogsDispatcher gDialogsCalendarDispatcher;

// Unpublishing asks for the publication's password here; Cancel stops the removal.
class cDialogsEnterPassword : public IEnterPasswordHost {
public:
    bool EnterPassword(const cPublishLog::PublishLogEntry& entry, std::wstring& password) override {
        bool confirmed = false;
        password = cEnterPassword::Show(entry, &confirmed);
        return confirmed;
    }
};
cDialogsEnterPassword gDialogsEnterPassword;

// The schedule view's time-period summary formats its rows here.
class cDialogsTimePerSumFormat : public ITimePerSumFormatHost {
public:
    void showTimePerSumFormat(cTimePeriodSummary& summary) override {
        if (auto* schedule = dynamic_cast<cVRLTimePerSum*>(&summary)) cFormatTimePeriodSum::Show(schedule);
    }
};
cDialogsTimePerSumFormat gDialogsTimePerSumFormat;

// The shell's hyperlink answers, with the link's own properties dialog.
class cDialogsHyperlinkHost : public cShellHyperlinkHost {
public:
    bool ShowPropertiesDialog(cURLObj& link) override { return cURLProperties::Show(&link, nullptr); }
};
cDialogsHyperlinkHost gDialogsHyperlinkHost;
IHyperlinkHost* gDialogsHyperlinkHostBefore = nullptr;
}  // namespace

void InstallDialogsHosts() {
    // Replaces the views' logged stand-in: the dialogs built here answer for themselves.
    ScheduleDialogs_Set(&gDialogsScheduleDispatcher);
    ScheduleFormsHost_Set(&gDialogsFormsDispatcher);
    SREDialogsHost_Set(&gDialogsSREDispatcher);
    ScheduleLinkFormsHost_Set(&gDialogsLinkFormsDispatcher);
    ColumnFormatHost_Set(&gDialogsColumnFormatDispatcher);
    ShowTipHost_Set(&gDialogsShowTipDispatcher);
    ShellDialogsHost_Set(&gDialogsShellDispatcher);
    VADIZ::ControlGraphicsHost_Set(&gDialogsControlGraphics);
    TextExchangeHost_Set(&gDialogsTextExchange);
    // A consolidation run shows its calendar differences.
    if (ConsolidationRun* run = ConsolidationRun_Get()) run->setCalendarDiffsDialog(&gDialogsCalendarDiffs);
    ResourceEditHost_Set(&gDialogsResourceEditDispatcher);
    TemplateOptionsHost_Set(&gDialogsTemplateOptionsDispatcher);
    SpellingDialogHost_Set(&gDialogsSpellingDispatcher);
    // The clipboard's private kind of the column outline-level styles.
    UScrap::DeclareType(FOUR_CC("OutC"), {"application/x-vantrel-outline-column-styles"});
    // And of the outline-level row styles of a schedule view.
    UScrap::DeclareType(FOUR_CC("OutS"), {"application/x-vantrel-schedule-outline-styles"});
    // And of a whole header and footer.
    UScrap::DeclareType(FOUR_CC("HDFT"), {"application/x-vantrel-header-footer"});
    EnterPasswordHost_Set(&gDialogsEnterPassword);
    MacroSettingsHost_Set(&gDialogsMacroSettingsDispatcher);
    ResourceViewDialogs_Set(&gDialogsResourceViewDispatcher);
    CalendarDialogs_Set(&gDialogsCalendarDispatcher);
    TimePerSumFormatHost_Set(&gDialogsTimePerSumFormat);
    if (HyperlinkHost_Get() != &gDialogsHyperlinkHost) gDialogsHyperlinkHostBefore = HyperlinkHost_Get();
    HyperlinkHost_Set(&gDialogsHyperlinkHost);
}

void UninstallDialogsHosts() {
    if (ScheduleDialogs_Get() == &gDialogsScheduleDispatcher) ScheduleDialogs_Set(nullptr);
    if (ScheduleFormsHost_Get() == &gDialogsFormsDispatcher) ScheduleFormsHost_Set(nullptr);
    if (SREDialogsHost_Get() == &gDialogsSREDispatcher) SREDialogsHost_Set(nullptr);
    if (ScheduleLinkFormsHost_Get() == &gDialogsLinkFormsDispatcher) ScheduleLinkFormsHost_Set(nullptr);
    if (ColumnFormatHost_Get() == &gDialogsColumnFormatDispatcher) ColumnFormatHost_Set(nullptr);
    if (ShowTipHost_Get() == &gDialogsShowTipDispatcher) ShowTipHost_Set(nullptr);
    if (ShellDialogsHost_Get() == &gDialogsShellDispatcher) ShellDialogsHost_Set(nullptr);
    if (VADIZ::ControlGraphicsHost_Get() == &gDialogsControlGraphics) VADIZ::ControlGraphicsHost_Set(nullptr);
    if (TextExchangeHost_Get() == &gDialogsTextExchange) TextExchangeHost_Set(nullptr);
    if (ConsolidationRun* run = ConsolidationRun_Get()) run->setCalendarDiffsDialog(nullptr);
    if (ResourceEditHost_Get() == &gDialogsResourceEditDispatcher) ResourceEditHost_Set(nullptr);
    if (TemplateOptionsHost_Get() == &gDialogsTemplateOptionsDispatcher) TemplateOptionsHost_Set(nullptr);
    if (SpellingDialogHost_Get() == &gDialogsSpellingDispatcher) SpellingDialogHost_Set(nullptr);
    if (EnterPasswordHost_Get() == &gDialogsEnterPassword) EnterPasswordHost_Set(nullptr);
    if (MacroSettingsHost_Get() == &gDialogsMacroSettingsDispatcher) MacroSettingsHost_Set(nullptr);
    if (ResourceViewDialogs_Get() == &gDialogsResourceViewDispatcher) ResourceViewDialogs_Set(nullptr);
    if (CalendarDialogs_Get() == &gDialogsCalendarDispatcher) CalendarDialogs_Set(nullptr);
    if (TimePerSumFormatHost_Get() == &gDialogsTimePerSumFormat) TimePerSumFormatHost_Set(nullptr);
    if (HyperlinkHost_Get() == &gDialogsHyperlinkHost) HyperlinkHost_Set(gDialogsHyperlinkHostBefore);
    gDialogsHyperlinkHostBefore = nullptr;
}
