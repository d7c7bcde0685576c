// The consolidation tests' pieces: the process set-up, documents made with a few activities,
// bars, links, resources and assignments, saved to a private folder, and recorders of the
// progress and of the file panel.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "consolidation/StatMeterConsolidationNotifier.h"
#include "core/cTypes.h"
#include "storage/pkg/IFileDialogHost.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

class cVPlnDB;

namespace consoltest {

// One activity of a made document: its name, outline level and number of bars.
struct rAct {
    const char* name;
    Int level;
    int bars;
};

// A new document (the manager's, and current) with the activities in order, each bar with a GUID of its own.
cVPlnDB* MakeDoc(const std::vector<rAct>& acts);
// Appends an activity with its bars at the end of the schedule view.
UInt AddActivity(cVPlnDB* doc, const rAct& act);
void MoveBar(cVPlnDB* doc, UInt bar, UInt activity);
void DeleteActivity(cVPlnDB* doc, UInt activity);
UInt ActivityNamed(cVPlnDB* doc, const std::u16string& name);
std::u16string Name(cVPlnDB* doc, UInt activity);
std::vector<UInt> BarsOf(cVPlnDB* doc, UInt activity);
Int Level(cVPlnDB* doc, UInt activity);
UInt AddResource(cVPlnDB* doc, const std::u16string& name);
UInt ResourceNamed(cVPlnDB* doc, const std::u16string& name);
void Assign(cVPlnDB* doc, UInt resource, UInt bar);
void LinkBars(cVPlnDB* doc, UInt from, UInt to);
// The successors of a bar.
std::vector<UInt> Successors(cVPlnDB* doc, UInt bar);
// The activity names of the schedule view's lines, top to bottom.
std::vector<std::u16string> LineNames(cVPlnDB* doc);
Long RecordCount(cVPlnDB* doc, UInt file);

// Saves through a package of its own; the package's error.
Int Save(cVPlnDB* doc, const std::string& path);
// The document becomes the program's current document again, saved at path when one is given (its
// package then has that file).
void MakeCurrentMaster(cVPlnDB* doc, const std::string& path = "");

// The status-bar notifier that notes every change of its meter as "label|value/max".
class RecordingNotifier : public StatMeterConsolidationNotifier {
public:
    std::vector<std::string> steps;
    int starts = 0;
    // Throws from that phase's report when set (a merge that fails part-way).
    std::string failIn;

    void start(Long count) override;
    void consolidatingBars(const std::wstring& name) override;
    void consolidatingLinks(const std::wstring& name) override;

protected:
    void step(const std::wstring* label, Long value) override;

private:
    std::string mLabel;
};

// The open panel answers with the paths queued (an empty queue cancels) and notes each call.
class ScriptedFileDialog : public IFileDialogHost {
public:
    ScriptedFileDialog();
    ~ScriptedFileDialog() override;
    std::vector<std::string> answers;
    int gets = 0;
    int puts = 0;
    bool FileDialog_GetFile(const rFileDialogOptions&, IFileDialogFilter*, std::string& path) override;
    bool FileDialog_PutFile(const rFileDialogOptions&, std::string& path) override;
    bool FileDialog_ChooseFolder(const rFileDialogOptions&, std::string&) override { return false; }

private:
    IFileDialogHost* mBefore;
};

std::string AlertText(Long item);
// What ScriptedPrompts notes for alert 801/item with the variable text.
std::string Box(Long item, const std::string& variable);

}  // namespace consoltest
