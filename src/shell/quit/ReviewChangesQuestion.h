// The question before quitting with several changed documents: review each of them (every
// window then asks on closing), discard all their changes, or go on working.
#pragma once

#include "core/cTypes.h"

enum class eReviewAnswer { kReview, kDiscard, kCancel };

// Asks about the count of changed documents (application-modal); an alert that cannot be shown
// or is closed without an answer reviews, so nothing is lost unasked.
eReviewAnswer AskReviewChangedDocuments(Long changedDocuments);
