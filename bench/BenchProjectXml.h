// Pieces of the Project XML files the benchmarks generate.
#pragma once

#include <string>

// Appends a link to the task with the UID from: type as the file numbers it (0 finish-to-finish,
// 1 finish-to-start, 2 start-to-finish, 3 start-to-start), lag in tenths of a minute.
inline void AppendPredecessorLink(std::string& out, long from, int type, long lag) {
    out += "<PredecessorLink><PredecessorUID>" + std::to_string(from) + "</PredecessorUID><Type>" +
           std::to_string(type) + "</Type><LinkLag>" + std::to_string(lag) +
           "</LinkLag><LagFormat>7</LagFormat></PredecessorLink>";
}
