// The document's QwikSteps (its macro manager) as the built-in QwikStep builder uses them. The
// macros and scripting library installs the host; without one no QwikStep is built.
#pragma once

#include <memory>
#include <vector>

#include "core/cTypes.h"

class cStr;
class cVPlnDB;

// One QwikStep being made, not yet in the manager.
class IQwikStep {
public:
    virtual ~IQwikStep() = default;
    // The first of the macro's four strings.
    virtual void QwikStep_Set_Name(const cStr& name) = 0;
    // The two check marks of the QwikSteps list.
    virtual void QwikStep_Set_Flags(bool first, bool second) = 0;
    // Makes the step of that command number (of the macro command set) with its default
    // parameters at the 1-based step position.
    virtual void QwikStep_Add_Command(Int command, Long step) = 0;
    // The values a parameter of a step offers (the views of the switch-view command), in order.
    virtual void QwikStep_Get_ParmChoices(Long step, Long parm, std::vector<cStr>& out) = 0;
    virtual void QwikStep_Set_ParmText(Long step, Long parm, const cStr& text) = 0;
    virtual void QwikStep_Set_ParmBool(Long step, Long parm, bool on) = 0;
};

// The QwikSteps of a document in list order, 1-based.
class IQwikStepList {
public:
    virtual ~IQwikStepList() = default;
    virtual Long QwikSteps_Count() = 0;
    virtual void QwikSteps_Get_Name(Long position, cStr& out) = 0;
    virtual void QwikSteps_Set_Name(Long position, const cStr& name) = 0;
    virtual std::unique_ptr<IQwikStep> QwikSteps_New() = 0;
    // Inserts at the position; below 1 or past the end appends.
    virtual void QwikSteps_Add(std::unique_ptr<IQwikStep> step, Long position) = 0;
};

class IQwikStepHost {
public:
    virtual ~IQwikStepHost() = default;
    // The document's QwikSteps, not owned; null when it has no macro manager.
    virtual IQwikStepList* DocumentQwikSteps(cVPlnDB& document) = 0;
};

// Installs the host (not owned); null removes it.
void QwikStepHost_Set(IQwikStepHost* host);
IQwikStepHost* QwikStepHost_Get();
