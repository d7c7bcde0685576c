// The macro tests: document windows on the headless backend with the macros' stored classes and
// hosts installed, and a scripted stand-in for what a run shows the user.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "scripting/macro/IMacroRunHost.h"
#include "support/ByteImage.h"

class cDB;
class cVPlnDB;
class cVRLMacro;
class cVRLMacroMgr;

namespace scripttest {

// The object's stored form, written to a memory stream.
std::vector<char> Write(cObj* obj);

// The object read from the bytes into obj (taken over), or null; the stream's error through err.
template <class T>
T* ReadInto(T* obj, const std::vector<char>& bytes, MachineType order, Int* err = nullptr) {
    cExpRWBf* s = StreamOver(bytes, false);
    s->SetMachineType(order);
    cObj* read = s->RWBf_Get_Obj(obj);
    if (err) *err = s->RWBf_Last_Err();
    DISP_Obj(s);
    return static_cast<T*>(read);
}

// Records what a run shows; each answer comes from the test.
class ScriptedRun : public IMacroRunHost {
public:
    struct Define {
        cVRLMacro* macro;
        Long position;
        Int message;
    };
    bool MacroRun_Alert(const cStr& message) override;
    void MacroRun_Failure() override { ++mFailures; }
    void MacroRun_Paused(cMacroMgr* manager) override;
    Int MacroRun_Define(cVRLMacro* macro, Long position, Int message) override;
    bool MacroRun_UserCancel() override;

    std::vector<std::string> mAlerts;
    bool mAlertAnswer = true;
    int mFailures = 0;
    // The paused run as the dialog would find it: (macro, step) at each pause.
    std::vector<std::pair<Long, Long>> mPauses;
    std::vector<Define> mDefines;
    // The definition dialog's answer: 1 confirmed.
    Int mDefineAnswer = 0;
    // User cancels waiting in the queue.
    int mCancels = 0;
    // Run while the paused dialog would be open.
    std::function<void(cMacroMgr*)> mOnPaused;
};

class ScriptingTest : public shelltest::DocumentWindowShellTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // A new document shown in a window of its own; null when it was not shown.
    cVPlnDB* NewDocument();
    // Opens the file into a new document of the database manager, as the open command does; the
    // package's error, the document through out.
    static Int OpenDocument(const std::filesystem::path& file, cVPlnDB** out);
    // Writes the document to the file through a package of its own; 0 or the package's error.
    static Int SaveDocumentAs(cVPlnDB* doc, const std::filesystem::path& file);
    // Closes a document opened so.
    static void CloseDocument(cVPlnDB* doc);
    static cVRLMacroMgr* Manager(cDB* db);
    // A new macro of that name at the end of the manager's table, with steps of the commands
    // (Pause and Alert included) in their default settings.
    static cVRLMacro* AddMacro(cVRLMacroMgr* manager, const char* name, std::initializer_list<UInt> commands);
    // The names of the manager's lines, "" for an empty one.
    static std::vector<std::string> Names(const cVRLMacroMgr* manager);

    ScriptedRun mRun;
};

}  // namespace scripttest
