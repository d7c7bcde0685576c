// The dialogs' tests open documents: the whole-document set-up once for the program.
#include <gtest/gtest.h>

#include "support/PackageEnvironment.h"

namespace {

testing::Environment* const sDialogsEnvironment =
    testing::AddGlobalTestEnvironment(new testsupport::PackageEnvironment);

}  // namespace
