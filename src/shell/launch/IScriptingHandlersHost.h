// The scripting handlers of other programs' events, installed once the application object's own
// event handlers are in place (they take over its open and print documents). The scripting
// library installs it; without one only the application's own events are answered.
#pragma once

class IScriptingHandlersHost {
public:
    virtual ~IScriptingHandlersHost() = default;
    virtual void InstallScriptingHandlers() = 0;
};

// Installs the host (not owned); null removes it.
void ScriptingHandlersHost_Set(IScriptingHandlersHost* host);
IScriptingHandlersHost* ScriptingHandlersHost_Get();
