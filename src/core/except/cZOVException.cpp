/*
 * Fills the exception's texts and reports it on standard error on construction, whether or not it
 * is then thrown.
 */
#include "core/except/cZOVException.h"

#include <cstdio>

namespace VADIZ {

// Null texts become empty ones, as std::string cannot be built from null.
cZOVException::cZOVException(const char* message, const char* sourceName, Long line)
    : mMessage(message ? message : ""), mSourceName(sourceName ? sourceName : ""), mLine(line) {
    std::fprintf(stderr, "[VRL ERROR] Exception @ (%s:%ld), \"%s\"\n", mSourceName.c_str(), long(mLine),
                 mMessage.c_str());
}

cZOVException::cZOVException(const char* sourceName, Long line, Long error)
    : mMessage(std::to_string(long(error))), mSourceName(sourceName ? sourceName : ""), mLine(line),
      mError(error) {
    // Prints the decimal text already stored as the message.
    std::fprintf(stderr, "[VRL ERROR] Exception @ (%s:%ld), error = %s\n", mSourceName.c_str(), long(mLine),
                 mMessage.c_str());
}

}  // namespace VADIZ
