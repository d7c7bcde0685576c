// The English texts of the formula language's string collections: the reserved words (521),
// the function call patterns and help texts (522), the category names (523), the type label
// (512) and the recalculation progress label (513). The program's resources hold the same texts
// (a test keeps the two alike); tests of the formula language install these directly.
#pragma once

#include "core/cTypes.h"

namespace VADIZ {
class cDialogStrings;
}

namespace FormulaTexts {

inline constexpr Long kCollections[] = {512, 513, 521, 522, 523};

// Fills out with the English texts of the collection; false for a collection not listed above.
bool English(Long collectionId, VADIZ::cDialogStrings* out);

}  // namespace FormulaTexts
