// The program's exception: a message with the source name and line where it was thrown.
// Making one writes "[VRL ERROR] Exception @ (source:line), "message"" to standard error; the
// form made from a platform status code writes "... error = <code>" and keeps the code.
#pragma once

#include <exception>
#include <string>

#include "core/cTypes.h"

namespace VADIZ {

class cZOVException : public std::exception {
public:
    cZOVException(const char* message, const char* sourceName, Long line);
    // The message is the status code in decimal.
    cZOVException(const char* sourceName, Long line, Long error);

    const char* what() const noexcept override { return mMessage.c_str(); }
    const std::string& Message() const { return mMessage; }
    const std::string& SourceName() const { return mSourceName; }
    Long Line() const { return mLine; }
    // The status code of the second form; 0 for the first.
    Long Error() const { return mError; }

private:
    std::string mMessage;
    std::string mSourceName;
    Long mLine;
    Long mError = 0;
};

}  // namespace VADIZ
