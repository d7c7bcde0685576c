#include "shell/quit/ReviewChangesQuestion.h"

#include <string>

#include "core/text/cStr.h"
#include "platform/core/CFType.h"
#include "platform/core/Panels.h"

namespace {

// Texts of collection 500: the message (its "^" takes the count), the informative text, the
// two answers of their own and Cancel.
constexpr Long kReviewTexts = 500;
constexpr Long kReviewCancelTitle = 2;
constexpr Long kReviewMessage = 120;
constexpr Long kReviewInformative = 121;
constexpr Long kReviewTitle = 122;
constexpr Long kReviewDiscardTitle = 123;

// The buttons in the order they are shown; the first is the default.
constexpr Int kReviewAnswerButton = 0;
constexpr Int kDiscardAnswerButton = 1;
constexpr Int kCancelAnswerButton = 2;

std::u16string ReviewText(Long index) {
    return plat::Utf16FromStr(cStr(kReviewTexts, index, cStr::kXMLStrings));
}

}  // namespace

eReviewAnswer AskReviewChangedDocuments(Long changedDocuments) {
    plat::AlertRequest alert;
    alert.style = 0;
    alert.message = ReviewText(kReviewMessage);
    const std::string count = std::to_string(changedDocuments);
    if (const size_t at = alert.message.find(u'^'); at != std::u16string::npos)
        alert.message.replace(at, 1, std::u16string(count.begin(), count.end()));
    alert.informative = ReviewText(kReviewInformative);
    alert.buttons = {ReviewText(kReviewTitle), ReviewText(kReviewDiscardTitle),
                     ReviewText(kReviewCancelTitle)};
    switch (plat::RunAlert(alert)) {
    case kDiscardAnswerButton:
        return eReviewAnswer::kDiscard;
    case kCancelAnswerButton:
        return eReviewAnswer::kCancel;
    case kReviewAnswerButton:
    default:
        return eReviewAnswer::kReview;
    }
}
