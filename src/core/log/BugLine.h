// Writes one finished message as a log line; used by the log's own files.
#pragma once

#include <string>

void logStringToConsole(const std::string& message);
