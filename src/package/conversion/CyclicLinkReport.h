// The report of the links of a version-9 document that would close a cycle: the links are
// removed, the user is told which, and may keep the list as a text file.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/cTypes.h"

class cStr;
class cVPlnDB;
class cVPlnSRpt;

// Removes each (predecessor, successor) link from both bars and lists those whose activities
// both have a row id.
void Version9_Cyclic_Link_Report(cVPlnDB& doc, cVPlnSRpt* schedule,
                                 const std::vector<std::pair<UInt, UInt>>& links, cStr& report);
// The message box with the report; its button leads to the save dialog for the text file.
void Version9_Show_Cyclic_Link_Report(const cStr& report);
// Asks for a file, writes the text in UTF-8 and opens the file with the desktop's default
// application; false when the dialog was cancelled or the file could not be written.
bool saveMessageToTextFile(const cStr& name, const cStr& text);
