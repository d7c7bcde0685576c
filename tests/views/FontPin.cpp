// Before any test lays out text: fontconfig reads only the tests' own configuration.
#include <cstdlib>

namespace {
const bool kFontsPinned = [] {
    ::setenv("FONTCONFIG_FILE", VANTREL_SOURCE_DIR "/tests/graphics/data/fonts.conf", 1);
    return true;
}();
}  // namespace

// Fontconfig, Pango, GLib and gdk-pixbuf keep process-wide caches that live until exit; the leak
// checker is told they are not leaks of the views.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libpango\nleak:libglib\nleak:libgobject\nleak:libharfbuzz\n"
           "leak:libgdk_pixbuf\nleak:libcairo\nleak:libfreetype\n";
}
