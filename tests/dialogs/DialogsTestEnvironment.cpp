// The dialogs open on whole documents: the program's stored classes, resources, settings and
// document manager, once for the test program.
#include "support/PackageEnvironment.h"

namespace {

testing::Environment* const sDialogsEnvironment =
    testing::AddGlobalTestEnvironment(new testsupport::PackageEnvironment);

}  // namespace
