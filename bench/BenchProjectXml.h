// Pieces of the Project XML files the benchmarks generate.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

// Appends a link to the task with the UID from: type as the file numbers it (0 finish-to-finish,
// 1 finish-to-start, 2 start-to-finish, 3 start-to-start), lag in tenths of a minute.
inline void AppendPredecessorLink(std::string& out, long from, int type, long lag) {
    out += "<PredecessorLink><PredecessorUID>" + std::to_string(from) + "</PredecessorUID><Type>" +
           std::to_string(type) + "</Type><LinkLag>" + std::to_string(lag) +
           "</LinkLag><LagFormat>7</LagFormat></PredecessorLink>";
}

// The shipped sample's file up to and with its <Tasks> tag, for a generated file on the sample's
// calendars; empty when the sample cannot be read.
inline std::string SampleUpToItsTasks() {
    std::ifstream sample(VANTREL_SOURCE_DIR "/samples/office-move.xml");
    std::stringstream whole;
    whole << sample.rdbuf();
    const std::string text = whole.str();
    const size_t tasks = text.find("<Tasks>");
    if (tasks == std::string::npos) return {};
    return text.substr(0, tasks) + "<Tasks>\n";
}
