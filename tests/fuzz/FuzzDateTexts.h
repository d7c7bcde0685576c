// The English date texts (collection 515) for the harnesses that read or write dates; the
// text cache keeps the collection once read, so it is installed once per process.
#pragma once

#include <utility>

#include "../support/EnglishDateTexts.h"
#include "core/date/cDateTime.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"

namespace fuzz {

inline void InstallDateTexts() {
    static VADIZ::cMemDialogStrings source;
    VADIZ::cDialogStrings texts;
    testsupport::AddEnglishDateTexts(&texts);
    source.Add(cDateTime::kDateTexts, texts);
    DialogStringsHost_Set(&source);
    // Reading once fills the cache; the source then goes, as nothing else is looked up.
    cStr warm(cDateTime::kDateTexts, 1, cStr::kXMLStrings);
    DialogStringsHost_Set(nullptr);
}

}  // namespace fuzz
