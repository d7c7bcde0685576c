#include "scripting/InstallScriptingHosts.h"

#include <memory>
#include <vector>

#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "document/cVPlnDB.h"
#include "package/builtin/IQwikStepHost.h"
#include "package/templates/TemplateClearing.h"
#include "platform/core/EventLoop.h"
#include "scripting/dialogs/cDefineQwikStep.h"
#include "scripting/dialogs/cMacroPaused.h"
#include "scripting/dialogs/cQwikStepsSetup.h"
#include "scripting/macro/IMacroRunHost.h"
#include "scripting/macro/cPUMatStrTbl.h"
#include "scripting/macro/cVRLMacro.h"
#include "scripting/macro/cVRLMacroMgr.h"
#include "scripting/object/cScptMain.h"
#include "shell/alerts/cQwikBox.h"
#include "shell/command/IQwikStepsCommandHost.h"
#include "shell/launch/IScriptingHandlersHost.h"
#include "ui/resource/cResourceManager.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/menu/MenuItem.h"

namespace {

cVRLMacroMgr* ManagerOf(cDB* db) { return db ? dynamic_cast<cVRLMacroMgr*>(db->DB_MacroMgr()) : nullptr; }

class cScriptingMacroMgrHost : public IMacroMgrHost {
public:
    cObj* DB_New_MacroMgr(cDB* db) override { return new cVRLMacroMgr(db); }
};

// One QwikStep being built for a new document.
class cScriptingQwikStep : public IQwikStep {
public:
    explicit cScriptingQwikStep(cVRLMacro* macro) : mMacro(ZOV::RetainPointer<cVRLMacro>::Adopt(macro)) {}
    void QwikStep_Set_Name(const cStr& name) override { mMacro->mName.Str_Cpy(&name); }
    void QwikStep_Set_Flags(bool first, bool second) override {
        mMacro->mInMenu = first;
        mMacro->mSeparatorAfter = second;
    }
    void QwikStep_Add_Command(Int command, Long step) override {
        mMacro->VRLMacro_AddCommandFrom_ResIndex(command, step);
    }
    void QwikStep_Get_ParmChoices(Long step, Long parm, std::vector<cStr>& out) override {
        cPUMatStrTbl choices;
        rMacroParm value;
        value.mChoices = &choices;
        mMacro->MacroObj_Get_ParmValue(step, parm, value);
        for (Long i = 1; i <= choices.Count(); ++i)
            if (const cStr* line = choices.Line(i)) out.push_back(*line);
    }
    void QwikStep_Set_ParmText(Long step, Long parm, const cStr& text) override {
        rMacroParm value;
        value.mText.Str_Cpy(&text);
        mMacro->MacroObj_Set_ParmValue(step, parm, value);
    }
    void QwikStep_Set_ParmBool(Long step, Long parm, bool on) override {
        rMacroParm value;
        value.mFlag = on;
        mMacro->MacroObj_Set_ParmValue(step, parm, value);
    }
    cVRLMacro* Release() { return mMacro.release(); }

private:
    ZOV::RetainPointer<cVRLMacro> mMacro;
};

class cScriptingQwikStepList : public IQwikStepList {
public:
    explicit cScriptingQwikStepList(cVRLMacroMgr* manager) : mManager(manager) {}
    Long QwikSteps_Count() override { return mManager->MacroMgr_NumMacros(); }
    void QwikSteps_Get_Name(Long position, cStr& out) override {
        out.Str_Cpy();
        mManager->MacroMgr_GetMacroNames(&out, 0, position);
    }
    void QwikSteps_Set_Name(Long position, const cStr& name) override {
        if (cMacroObj* macro = mManager->MacroMgr_GetMacro(position)) macro->mName.Str_Cpy(&name);
    }
    std::unique_ptr<IQwikStep> QwikSteps_New() override {
        auto* macro = dynamic_cast<cVRLMacro*>(mManager->MacroMgr_New_Macro());
        if (!macro) return nullptr;
        return std::make_unique<cScriptingQwikStep>(macro);
    }
    void QwikSteps_Add(std::unique_ptr<IQwikStep> step, Long position) override {
        auto* ours = dynamic_cast<cScriptingQwikStep*>(step.get());
        if (ours) mManager->MacroMgr_AddNewMacro(ours->Release(), position);
    }
    cVRLMacroMgr* mManager;
};

class cScriptingQwikStepHost : public IQwikStepHost {
public:
    IQwikStepList* DocumentQwikSteps(cVPlnDB& document) override {
        cVRLMacroMgr* manager = ManagerOf(&document);
        if (!manager) return nullptr;
        mList = std::make_unique<cScriptingQwikStepList>(manager);
        return mList.get();
    }

private:
    std::unique_ptr<cScriptingQwikStepList> mList;
};

class cScriptingMacroClearHost : public IMacroClearHost {
public:
    bool MacroMgr_ClearMacros(cDB* db) override {
        cMacroMgr* manager = db ? dynamic_cast<cMacroMgr*>(db->DB_MacroMgr()) : nullptr;
        if (!manager) return false;
        manager->MacroMgr_ClearMacros();
        return true;
    }
};

class cScriptingQwikStepsCommands : public IQwikStepsCommandHost {
public:
    void QwikSteps_Populate(cVPlnDB& document, std::vector<MenuItem>& items) override {
        cVRLMacroMgr* manager = ManagerOf(&document);
        for (Long i = 1; manager && i <= manager->MacroMgr_NumMacros(); ++i) {
            const cMacroObj* macro = manager->MacroMgr_GetMacro(i);
            if (!macro || !macro->mInMenu) continue;
            std::wstring title;
            macro->mName.Str_Get(title);
            MenuItem item(title, CommandID("ExQS"), reinterpret_cast<void*>(intptr_t(i)));
            item.customDraw = true;
            items.push_back(item);
            if (macro->mSeparatorAfter) items.push_back(MenuItem::Separator());
        }
    }
    void QwikSteps_Execute(cVPlnDB& document, Long position) override {
        if (cVRLMacroMgr* manager = ManagerOf(&document)) manager->MacroMgr_ExecuteMacro(position, 1);
    }
    void QwikSteps_ShowSetup() override { cQwikStepsSetup::Show(); }
};

// What a run shows: the program's message boxes and the three macro dialogs.
class cScriptingMacroRunHost : public IMacroRunHost {
public:
    bool MacroRun_Alert(const cStr& message) override {
        return cQwikBox::QwikBox_SHOW(message, cQwikBox::kOK, cQwikBox::kNote);
    }
    void MacroRun_Failure() override {
        std::unique_ptr<VADIZ::cDialogStrings> strings(VADIZ::cResourceManager::ReadDialogStrings(821));
        if (!strings) return;
        cStr text;
        text.Str_Cpy(strings->GetString(2));
        cQwikBox::QwikBox_SHOW(text, cQwikBox::kOK, cQwikBox::kStop);
    }
    void MacroRun_Paused(cMacroMgr* manager) override { cMacroPaused::Show(manager); }
    Int MacroRun_Define(cVRLMacro* macro, Long position, Int message) override {
        return cDefineQwikStep::Show(macro, position, message);
    }
    bool MacroRun_UserCancel() override { return plat::CheckEventQueueForUserCancel(); }
};

// Other programs' events: the scripting handlers and accessors.
class cScriptingHandlers : public IScriptingHandlersHost {
public:
    void InstallScriptingHandlers() override { cScptMain::Init_Handlers(); }
};

cScriptingMacroMgrHost gScriptingMacroMgrHost;
cScriptingQwikStepHost gScriptingQwikStepHost;
cScriptingMacroClearHost gScriptingMacroClearHost;
cScriptingQwikStepsCommands gScriptingQwikStepsCommands;
cScriptingMacroRunHost gScriptingMacroRunHost;
cScriptingHandlers gScriptingHandlers;

}  // namespace

void InstallScriptingHosts() {
    MacroMgrHost_Set(&gScriptingMacroMgrHost);
    QwikStepHost_Set(&gScriptingQwikStepHost);
    MacroClearHost_Set(&gScriptingMacroClearHost);
    QwikStepsCommandHost_Set(&gScriptingQwikStepsCommands);
    MacroRunHost_Set(&gScriptingMacroRunHost);
    ScriptingHandlersHost_Set(&gScriptingHandlers);
}

void UninstallScriptingHosts() {
    if (MacroMgrHost_Get() == &gScriptingMacroMgrHost) MacroMgrHost_Set(nullptr);
    if (QwikStepHost_Get() == &gScriptingQwikStepHost) QwikStepHost_Set(nullptr);
    if (MacroClearHost_Get() == &gScriptingMacroClearHost) MacroClearHost_Set(nullptr);
    if (QwikStepsCommandHost_Get() == &gScriptingQwikStepsCommands) QwikStepsCommandHost_Set(nullptr);
    if (MacroRunHost_Get() == &gScriptingMacroRunHost) MacroRunHost_Set(nullptr);
    if (ScriptingHandlersHost_Get() == &gScriptingHandlers) ScriptingHandlersHost_Set(nullptr);
}
