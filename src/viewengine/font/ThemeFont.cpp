#include "viewengine/font/ThemeFont.h"

#include "graphics/text/FontFamilies.h"
#include "viewmodel/text/TInfoUtils.h"

namespace {

struct rThemeFont {
    Int size;
    unsigned char style;
};

// Index 0 is the system font of every other type. The application font is the size of the
// default text attributes, so that both agree.
constexpr rThemeFont kThemeFonts[] = {
    {13, 0},                // system font
    {kDefaultTextSize, 0},  // 1 application font
    {10, 1},                // 2 small emphasized system font
    {10, 0},                // 3 small system font
    {13, 1},                // 4 emphasized system font
    {kDefaultTextSize, 0},  // 5 current port font
};

}  // namespace

Int Get_Theme_Font(SysFontType type, Int* size, unsigned char* style) {
    const rThemeFont& font = kThemeFonts[type >= 1 && type <= 5 ? type : 0];
    if (size) *size = font.size;
    if (style) *style = font.style;
    return ZOV::kApplicationFontNumber;
}
