/*
 * Answers prompts from queues filled by the test and logs each one as a line of text. The line is
 * added before an answer is looked up, so a prompt is recorded even when its queue is empty.
 * OkAlerts and Tips parse those lines again, so the wording written here and their patterns must
 * change together.
 */
#include "ScriptedPrompts.h"

#include <cstdio>

#include "core/text/cStr.h"

void ScriptedPrompts::SHOW_OK_ALERT(Long, Long collection, Long item) {
    shown.push_back("ok " + std::to_string(collection) + "/" + std::to_string(item));
}

bool ScriptedPrompts::SHOW_CAN_ALERT(Long, Long collection, Long item) {
    shown.push_back("cancel " + std::to_string(collection) + "/" + std::to_string(item));
    if (cancelAnswers.empty()) return false;
    const bool a = cancelAnswers.front();
    cancelAnswers.pop_front();
    return a;
}

Int ScriptedPrompts::QwikBox_SHOW_Variable(const cStr& text, const cStr& variable, Int, Int) {
    std::string a, b;
    text.Str_Get_UTF8string(a);
    variable.Str_Get_UTF8string(b);
    shown.push_back("box " + a + "|" + b);
    if (boxAnswers.empty()) return 1;
    const Int answer = boxAnswers.front();
    boxAnswers.pop_front();
    return answer;
}

bool ScriptedPrompts::QwikTips_Show(Long tipId) {
    shown.push_back("tip " + std::to_string(tipId));
    if (tipAnswers.empty()) return tipDefault;
    const bool a = tipAnswers.front();
    tipAnswers.pop_front();
    return a;
}

Int ScriptedPrompts::PasswordPrompt_Show(bool readOnly, bool readOnlyEnabled, bool wrongBefore, cStr* typed) {
    shown.push_back(std::string("password ro=") + (readOnly ? "1" : "0") + (readOnlyEnabled ? "1" : "0") +
                    " wrong=" + (wrongBefore ? "1" : "0"));
    // With no answer left, typed keeps whatever the caller had in it.
    if (passwordAnswers.empty()) return 0;
    // The pair is copied, not referenced, because pop_front destroys the original before the text
    // is used.
    const auto [button, text] = passwordAnswers.front();
    passwordAnswers.pop_front();
    if (typed) typed->Str_Cpy(text);
    return button;
}

std::vector<std::pair<Long, Long>> ScriptedPrompts::OkAlerts() const {
    std::vector<std::pair<Long, Long>> out;
    for (const std::string& s : shown) {
        long collection = 0, item = 0;
        // Both numbers must be read: "ok 801/108" gives 2, while "cancel 801/108" fails at its
        // first letter and is passed over.
        if (std::sscanf(s.c_str(), "ok %ld/%ld", &collection, &item) == 2) out.emplace_back(collection, item);
    }
    return out;
}

std::vector<Long> ScriptedPrompts::Tips() const {
    std::vector<Long> out;
    for (const std::string& s : shown) {
        long tip = 0;
        if (std::sscanf(s.c_str(), "tip %ld", &tip) == 1) out.push_back(tip);
    }
    return out;
}
