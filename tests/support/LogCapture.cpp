/*
 * The queries that need standard error go through text(), whose first call ends the capture and
 * stores what was caught for later calls.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace testsupport {

StderrCapture::StderrCapture() { testing::internal::CaptureStderr(); }

// Ends a capture that was never read; gtest allows only one stderr capturer at a time.
StderrCapture::~StderrCapture() { text(); }

const std::string& StderrCapture::text() {
    if (mActive) {
        mText = testing::internal::GetCapturedStderr();
        mActive = false;
    }
    return mText;
}

bool LogCapture::contains(const std::string& text) {
    // A match in the log skips text(), so standard error then stays captured.
    return mLog.contains(text) || mErr.text().find(text) != std::string::npos;
}

bool LogCapture::quiet() { return mLog.lines().empty() && mErr.text().empty(); }

}  // namespace testsupport
