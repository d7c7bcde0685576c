// The program's exception: a message with the source name and line where it was thrown.
// Making one writes "[VRL ERROR] Exception @ (source:line), "message"" to standard error.
#pragma once

#include <exception>
#include <string>

#include "core/cTypes.h"

namespace VADIZ {

class cZOVException : public std::exception {
public:
    cZOVException(const char* message, const char* sourceName, Long line);

    const char* what() const noexcept override { return mMessage.c_str(); }
    const std::string& Message() const { return mMessage; }
    const std::string& SourceName() const { return mSourceName; }
    Long Line() const { return mLine; }

private:
    std::string mMessage;
    std::string mSourceName;
    Long mLine;
};

}  // namespace VADIZ
