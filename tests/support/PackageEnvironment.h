// The set-up every program testing whole documents needs once: stored classes, the shipped
// resources and dialog strings, United States number and date settings, the document manager and
// the package's hosts. A program registers it with testing::AddGlobalTestEnvironment.
#pragma once

#include <gtest/gtest.h>

#include <memory>

class cUApp;
class cResDialogStrings;

namespace testsupport {

class PackageEnvironment : public testing::Environment {
public:
    PackageEnvironment();
    ~PackageEnvironment() override;
    void SetUp() override;
    void TearDown() override;

private:
    std::unique_ptr<cUApp> mApp;
    std::unique_ptr<cResDialogStrings> mStrings;
};

}  // namespace testsupport
