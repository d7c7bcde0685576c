// The poppler tools that read printed PDF files back, run as commands for the print tests.
#pragma once

#include <string>

namespace testsupport {

// The standard output of a shell command (its errors dropped), or what it wrote before failing
// with *ok false.
std::string RunTool(const std::string& command, bool* ok);
// Whether pdfinfo, pdftotext and pdftoppm are there.
bool PopplerToolsPresent();

}  // namespace testsupport
