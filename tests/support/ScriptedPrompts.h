// A prompt host for tests: answers from a script and records every prompt it was shown.
// Installed for the life of the object.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "core/app/IPromptHost.h"

class ScriptedPrompts : public IPromptHost {
public:
    ScriptedPrompts() { PromptHost_Set(this); }
    ~ScriptedPrompts() override { PromptHost_Set(nullptr); }
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    // Answers for the next SHOW_CAN_ALERT calls (true: cancelled); false when the script is empty.
    std::deque<bool> cancelAnswers;
    // Buttons for the next QwikBox_SHOW_Variable calls; 1 when empty.
    std::deque<Int> boxAnswers;
    // Answers for the next QwikTips_Show calls; tipDefault when empty.
    std::deque<bool> tipAnswers;
    bool tipDefault = true;
    // Answers for the next PasswordPrompt_Show calls: the button (1 the text, 2 read-only) and
    // the text typed; cancelled when empty.
    std::deque<std::pair<Int, std::string>> passwordAnswers;

    // Every prompt shown, as "ok 801/108", "cancel 801/108", "box <text>|<variable>", "tip 134",
    // "password ro=<offered><enabled> wrong=<0|1>".
    std::vector<std::string> shown;
    // Of those, the OK alerts as (collection, item) and the tips, in the order shown.
    std::vector<std::pair<Long, Long>> OkAlerts() const;
    std::vector<Long> Tips() const;

    void SHOW_OK_ALERT(Long listId, Long collection, Long item) override;
    bool SHOW_CAN_ALERT(Long listId, Long collection, Long item) override;
    Int QwikBox_SHOW_Variable(const cStr& text, const cStr& variable, Int buttonSet, Int icon) override;
    bool QwikTips_Show(Long tipId) override;
    Int PasswordPrompt_Show(bool readOnly, bool readOnlyEnabled, bool wrongBefore, cStr* typed) override;
};
