// Every string collection the code reads is shipped: the source tree is scanned for the reads,
// the collections found must be those of the table below, and the shipped resources (read
// through the resource index and the dialog-strings source) must hold the entries named there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/app/IAppResources.h"
#include "core/app/cUApp.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "core/text/cStrLst.h"
#include "database/formula/FormulaTexts.h"
#include "database/formula/cCalculation.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"

namespace fs = std::filesystem;

namespace {

using Table = VADIZ::cDialogStrings::Table;

struct Range {
    Long first, last;
};

struct Need {
    Long collection;
    Table table;
    std::vector<Range> items;
};

// What the code needs of each collection. Entries the code reads but may find empty are left
// out (the folder names 1, 2, 5 and 6 of 508 are empty on purpose; 109, the 24-hour mark).
const Need kNeeds[] = {
    // The document preferences' AutoArchive texts.
    {2775, VADIZ::cDialogStrings::kStrings, {{1100, 1103}, {10671, 10671}}},
    // Labels of the document's computed properties, the names of the views and privacy levels.
    {824, VADIZ::cDialogStrings::kStrings, {{19, 19}, {21, 21}, {23, 23}}},
    {825, VADIZ::cDialogStrings::kStrings, {{21, 21}, {23, 23}, {25, 25}}},
    {826,
     VADIZ::cDialogStrings::kStrings,
     {{19, 19}, {21, 21}, {23, 23}, {27, 27}, {29, 29}, {31, 31}, {35, 35}, {37, 37}, {39, 39}, {43, 43}}},
    {901, VADIZ::cDialogStrings::kTooltips, {{1, 3}}},
    // The names of the header and footer variables, by class: document, view, view model,
    // schedule, calendar.
    {526, VADIZ::cDialogStrings::kTooltips, {{1, 8}}},
    {824, VADIZ::cDialogStrings::kTooltips, {{1, 4}}},
    {825, VADIZ::cDialogStrings::kTooltips, {{1, 3}}},
    {826, VADIZ::cDialogStrings::kTooltips, {{1, 14}}},
    {827, VADIZ::cDialogStrings::kTooltips, {{1, 3}}},
    // The calculated texts the header and footer dialog inserts, in (name, formula) pairs, and
    // its question before Paste All replaces cells.
    {526, VADIZ::cDialogStrings::kMenuItems, {{1, 12}}},
    {826, VADIZ::cDialogStrings::kMenuItems, {{1, 18}}},
    {827, VADIZ::cDialogStrings::kMenuItems, {{1, 12}}},
    {3050, VADIZ::cDialogStrings::kStrings, {{2000, 2000}}},
    {4150, VADIZ::cDialogStrings::kStrings, {{1100, 1100}, {2000, 2019}}},
    // The application's own alerts: the typing alerts of a text being edited (shown by the
    // shell's alert for the editor's validation result), resources missing, the last-chance alert.
    {500, VADIZ::cDialogStrings::kStrings, {{6, 10}, {14, 22}, {43, 45}, {57, 57}, {59, 59}, {71, 71}}},
    // The system's names and version word, the free-memory text and a fixed text; the build's
    // language code; the update service's address (empty: no check is made until the user sets
    // one), the version sent with the update request and the program's version text.
    {400, VADIZ::cDialogStrings::kStrings, {{100, 104}}},
    {410, VADIZ::cDialogStrings::kStrings, {{1, 1}}},
    {503, VADIZ::cDialogStrings::kStrings, {}},
    // The Help menu's web pages: home, quick tour, training, support, feedback, product updates.
    {503, VADIZ::cDialogStrings::kStrings, {{3, 3}, {5, 5}, {12, 14}, {18, 18}}},
    {510, VADIZ::cDialogStrings::kStrings, {{5, 5}}},
    {800, VADIZ::cDialogStrings::kStrings, {{2, 2}}},
    // The About box's version text follows the version with item 3.
    {800, VADIZ::cDialogStrings::kStrings, {{3, 3}}},
    // New from Template's pages of more templates and examples.
    {503, VADIZ::cDialogStrings::kStrings, {{15, 16}}},
    // The Undo and Redo titles of the Edit menu over a text field.
    {502, VADIZ::cDialogStrings::kStrings, {{14, 27}}},
    // The family of a report's default font.
    {505, VADIZ::cDialogStrings::kStrings, {{1, 1}}},
    {508, VADIZ::cDialogStrings::kStrings, {{8, 8}, {15, 15}}},
    // The prefix of a pasted resource whose name is taken.
    {508, VADIZ::cDialogStrings::kStrings, {{11, 11}}},
    // The file names an export proposes, and an exported page's title and heading (its other
    // texts ship empty: the page leaves them out).
    {508, VADIZ::cDialogStrings::kStrings, {{9, 10}}},
    {525, VADIZ::cDialogStrings::kStrings, {{1, 2}}},
    // The import's meter label and its refusals of misplaced and formula columns.
    {801, VADIZ::cDialogStrings::kStrings, {{40, 40}, {47, 47}, {94, 94}}},
    // The text of a header or footer formula that cannot be evaluated.
    {511, VADIZ::cDialogStrings::kStrings, {{1, 1}}},
    {512, VADIZ::cDialogStrings::kStrings, {{1, 1}}},
    {513, VADIZ::cDialogStrings::kStrings, {{1, 1}}},
    // Months, weekdays, quarters and fiscal labels; unit names; week labels, ordinals and the
    // week word; the morning, afternoon and end-of-day marks.
    {515, VADIZ::cDialogStrings::kStrings, {{1, 71}, {79, 96}, {97, 104}, {106, 108}}},
    {517, VADIZ::cDialogStrings::kStrings, {{1, 1}}},
    // The no-line, hairline and no-pattern texts of the drawn popups.
    {12001, VADIZ::cDialogStrings::kStrings, {{1, 4}}},
    // The words before the scale of a border example drawn smaller than its size.
    {10035, VADIZ::cDialogStrings::kStrings, {{1, 1}}},
    {521, VADIZ::cDialogStrings::kStrings, {{1, 5}}},
    {522, VADIZ::cDialogStrings::kStrings, {{1, kCalcNumFunctions}}},
    {522, VADIZ::cDialogStrings::kTooltips, {{1, kCalcNumFunctions}}},
    {523, VADIZ::cDialogStrings::kStrings, {{1, 5}}},
    {524, VADIZ::cDialogStrings::kStrings, {{3, 3}, {17, 18}}},
    {524, VADIZ::cDialogStrings::kTooltips, {{1, 8}}},
    // The alert of a save whose file could not be locked again (shown through the prompt host).
    {527, VADIZ::cDialogStrings::kStrings, {{1, 1}}},
    // The record files and the built-in fields of a new schedule document.
    {650, VADIZ::cDialogStrings::kStrings, {{1, 7}}},
    {651, VADIZ::cDialogStrings::kStrings, {{1, 18}, {21, 64}}},
    {652, VADIZ::cDialogStrings::kStrings, {{1, 6}, {9, 19}}},
    {653, VADIZ::cDialogStrings::kStrings, {{1, 21}}},
    {654, VADIZ::cDialogStrings::kStrings, {{1, 7}}},
    {655, VADIZ::cDialogStrings::kStrings, {{1, 11}}},
    {656, VADIZ::cDialogStrings::kStrings, {{1, 10}}},
    {662,
     VADIZ::cDialogStrings::kStrings,
     {{1, 9},
      {11, 20},
      {50, 59},
      {70, 70},
      {80, 97},
      {100, 110},
      {120, 125},
      {140, 145},
      {160, 162},
      {170, 174}}},
    // The name of the filter by the selected value, then the built-in filters' names.
    {659, VADIZ::cDialogStrings::kStrings, {{1, 43}}},
    // The built-in layouts and sorts, the resource view's name, the keys of the overdue filters.
    {657, VADIZ::cDialogStrings::kStrings, {{1, 54}}},
    {658, VADIZ::cDialogStrings::kStrings, {{1, 11}}},
    {811, VADIZ::cDialogStrings::kStrings, {{1, 2}, {4, 10}}},
    {4010, VADIZ::cDialogStrings::kStrings, {{101, 102}}},
    // The built-in values a filter line compares with.
    {660, VADIZ::cDialogStrings::kStrings, {{1, 4}}},
    // The custom fields of a new schedule document: of bars and activities, of resources.
    {661,
     VADIZ::cDialogStrings::kStrings,
     {{250, 299},   {450, 549},   {700, 709},   {760, 779},   {830, 839},   {890, 899},   {950, 959},
      {1010, 1019}, {1070, 1079}, {1130, 1139}, {1190, 1199}, {1250, 1259}, {1310, 1319}, {1370, 1379},
      {1430, 1439}, {1490, 1499}, {1550, 1559}, {1610, 1619}, {1670, 1679}, {1730, 1829}, {1880, 1889}}},
    {668,
     VADIZ::cDialogStrings::kStrings,
     {{250, 299}, {450, 499}, {650, 659}, {710, 729}, {780, 879}, {930, 939}}},
    // Kind names and description lines of fields.
    {663, VADIZ::cDialogStrings::kStrings, {{1, 4}, {7, 13}}},
    {664, VADIZ::cDialogStrings::kStrings, {{1, 5}, {8, 8}, {11, 14}}},
    // The names of the link types.
    {666, VADIZ::cDialogStrings::kStrings, {{1, 4}}},
    // The activity form's link lists: the choice of no link type, the row of a bar without a row
    // id, and the field groups of its column pick lists.
    {666, VADIZ::cDialogStrings::kStrings, {{5, 5}}},
    {508, VADIZ::cDialogStrings::kStrings, {{7, 7}}},
    {10150, VADIZ::cDialogStrings::kStrings, {{1, 13}}},
    // The constraint types of a bar.
    {667, VADIZ::cDialogStrings::kStrings, {{1, 8}}},
    // The name of a new time-period summary row and the word that marks a copy of one.
    {669, VADIZ::cDialogStrings::kStrings, {{1, 10}}},
    // The entries proposed for resources field 3.
    {670, VADIZ::cDialogStrings::kStrings, {{1, 8}}},
    // The master range's name and the two ranges relative to today; the named ranges; a new
    // range; the built-in QwikSteps.
    {671, VADIZ::cDialogStrings::kStrings, {{1, 3}}},
    {516, VADIZ::cDialogStrings::kStrings, {{1, 22}}},
    {3695, VADIZ::cDialogStrings::kStrings, {{101, 101}}},
    {672, VADIZ::cDialogStrings::kStrings, {{1, 8}}},
    // The yes and no words of a flag field.
    {676, VADIZ::cDialogStrings::kStrings, {{1, 2}}},
    {677, VADIZ::cDialogStrings::kStrings, {{1, 1}, {8, 8}, {12, 12}, {20, 20}}},
    // The task statuses of a bar.
    {678, VADIZ::cDialogStrings::kStrings, {{1, 6}}},
    // The word of the project calendar in a task's calendar column.
    {679, VADIZ::cDialogStrings::kStrings, {{1, 1}}},
    // The field types (there is no type 17) and the two words of a field's description.
    {680, VADIZ::cDialogStrings::kStrings, {{1, 16}, {18, 22}}},
    {681, VADIZ::cDialogStrings::kStrings, {{1, 9}, {21, 29}}},
    {682, VADIZ::cDialogStrings::kStrings, {{1, 2}, {4, 6}, {14, 14}}},
    // The spelling dictionaries (item 2, a second one, may be left out) and the spelling alerts.
    {675, VADIZ::cDialogStrings::kStrings, {{1, 1}}},
    {683, VADIZ::cDialogStrings::kStrings, {{1, 3}}},
    // The three label forms of the six column-summary statistics.
    {684, VADIZ::cDialogStrings::kStrings, {{1, 18}}},
    // The toolbar strip's system items, display modes, menu and customize sheet.
    {690, VADIZ::cDialogStrings::kStrings, {{1, 19}}},
    // The archive folder that cannot be made, and the question about a document's own folder.
    // The input format checker's messages, the print job's and the sort's progress labels, the
    // titles of the two-button message box; the filter key of another data type.
    // The schedule view model's filtering progress label, the four refusals of a typed link and
    // the Gantt view's refusal of a links cell's text.
    // The autosave review, the message boxes' button titles, the settings folder that cannot be made.
    // Consolidation: the sub-project alerts and the failed merge, removal and log save.
    // The schedule editor's refusals: resizing the timeline of a chart fitted to pages, editing
    // a timeline cell, and why a cell cannot be edited. The calendar's question before a bar
    // takes a milestone style (107), and the question before a milestone bar takes work (108).
    {801,
     VADIZ::cDialogStrings::kStrings,
     {{2, 26},
      {35, 35},
      {48, 50},
      {65, 65},
      {75, 75},
      {77, 77},
      {97, 97},
      {107, 108},
      {121, 126},
      {132, 136},
      {138, 139},
      {141, 144},
      {146, 151},
      {162, 163},
      {172, 172},
      {181, 184},
      {186, 190},
      {197, 197},
      {211, 212}}},
    // The rows of a link's hover box; 4 and 6 are also the words of the removed-links list of a
    // converted older document.
    {665, VADIZ::cDialogStrings::kStrings, {{1, 7}}},
    // The hover boxes: the setup link of the record boxes; the kind names, the bar picture row,
    // the link box's setup link and the picture size line; the labels of datelines 1 and 2.
    {506, VADIZ::cDialogStrings::kStrings, {{1, 1}}},
    // The row labels of the calendar's day hover box.
    {506, VADIZ::cDialogStrings::kStrings, {{2, 3}}},
    {810, VADIZ::cDialogStrings::kStrings, {{1, 2}, {4, 8}}},
    // The hover names of a print preview's margin handles.
    {915, VADIZ::cDialogStrings::kStrings, {{2, 7}}},
    // The printer that cannot be opened or is busy, when a print preview is made.
    {801, VADIZ::cDialogStrings::kStrings, {{46, 46}, {63, 63}}},
    // The password of a read-only document, refused.
    {801, VADIZ::cDialogStrings::kStrings, {{91, 91}}},
    {6240, VADIZ::cDialogStrings::kStrings, {{1004, 1004}, {1009, 1009}}},
    // The names of the action columns' types, for their hover boxes and menus.
    {519, VADIZ::cDialogStrings::kStrings, {{1, 5}}},
    // The names of the undoable actions, by label index.
    {805,
     VADIZ::cDialogStrings::kStrings,
     {{6, 6},
      {8, 8},
      {10, 11},
      {21, 25},
      {28, 28},
      {33, 39},
      {42, 44},
      {46, 47},
      {50, 52},
      {58, 58},
      {85, 85},
      {89, 89},
      {100, 102}}},
    // A view's filter and sort status, the page and zoom of a preview and the layout label of
    // the status bar; the help item of context menus; the tools the status bar names.
    {813, VADIZ::cDialogStrings::kStrings, {{1, 9}, {18, 18}}},
    {816, VADIZ::cDialogStrings::kStrings, {{1, 2}}},
    // Mind maps: the meters of the import and export, their alerts, the name of an imported map's
    // document and the exported central topic.
    {813, VADIZ::cDialogStrings::kStrings, {{16, 17}}},
    {801, VADIZ::cDialogStrings::kStrings, {{198, 199}}},
    {817, VADIZ::cDialogStrings::kStrings, {{7, 7}, {19, 20}}},
    {822, VADIZ::cDialogStrings::kStrings, {{1, 1}}},
    // The texts of the calendar-difference log of a consolidation run.
    {823, VADIZ::cDialogStrings::kStrings, {{1, 3}, {7, 14}, {16, 26}}},
    {817, VADIZ::cDialogStrings::kStrings, {{1, 1}, {6, 8}, {12, 14}, {16, 18}, {20, 20}}},
    {817, VADIZ::cDialogStrings::kMenuItems, {{6, 6}}},
    // The example and tutorial files' folder.
    {817, VADIZ::cDialogStrings::kStrings, {{2, 2}, {5, 5}}},
    // Saving: the templates folder, the extensions of the additional copy, of templates and of
    // the save panels' file types, with the types' texts; a format not written yet, the question
    // before the additional copy replaces another file.
    {817,
     VADIZ::cDialogStrings::kStrings,
     {{4, 4}, {9, 11}, {19, 19}, {21, 21}, {29, 29}, {31, 32}, {34, 34}, {39, 39}}},
    {501, VADIZ::cDialogStrings::kStrings, {{19, 23}}},
    {801, VADIZ::cDialogStrings::kStrings, {{250, 251}}},
    // The bar-drag panel: components, titles, verbs and the duration units' names.
    {818, VADIZ::cDialogStrings::kStrings, {{7, 12}, {31, 33}, {101, 112}, {114, 115}}},
    {902, VADIZ::cDialogStrings::kTooltips, {{1, 8}}},
    // The interface strings of the application object.
    {11111, VADIZ::cDialogStrings::kStrings, {{30002, 30002}}},
    // The toolbar items: labels, tool tips and long help by resource id; the colour and media
    // items' labels and the views item's segment names.
    {11111,
     VADIZ::cDialogStrings::kStrings,
     {{9990, 9991},   {10000, 10000}, {13000, 13000}, {16000, 16000}, {19000, 19000}, {22000, 22000},
      {25000, 25003}, {26000, 26000}, {30000, 30000}, {36000, 36000}, {50000, 50000}, {51000, 51000},
      {52000, 52000}, {53000, 53000}, {54000, 54000}, {55000, 55000}, {56000, 56000}, {57000, 57000},
      {58000, 58000}, {59000, 59000}, {60000, 60000}, {61000, 61000}}},
    {11111,
     VADIZ::cDialogStrings::kTooltips,
     {{10000, 10000}, {13000, 13000}, {16000, 16000}, {19000, 19000}, {22000, 22000}, {25000, 25000},
      {26000, 26000}, {30000, 30000}, {36000, 36000}, {50000, 50000}, {51000, 51000}, {52000, 52000},
      {53000, 53000}, {54000, 54000}, {55000, 55000}, {56000, 56000}, {57000, 57000}, {58000, 58000},
      {59000, 59000}, {60000, 60000}, {61000, 61000}}},
    {11111,
     VADIZ::cDialogStrings::kBalloons,
     {{10000, 10000}, {13000, 13000}, {16000, 16000}, {19000, 19000}, {22000, 22000}, {25000, 25000},
      {26000, 26000}, {30000, 30000}, {36000, 36000}, {50000, 50000}, {51000, 51000}, {52000, 52000},
      {53000, 53000}, {54000, 54000}, {55000, 55000}, {56000, 56000}, {57000, 57000}, {58000, 58000},
      {59000, 59000}, {60000, 60000}, {61000, 61000}}},
    // The context menus of the schedule views and print previews, and the bar menu's link texts.
    // The calendar view's context menus: away from bars, days, bars, title and weekday names.
    {300, VADIZ::cDialogStrings::kMenuItems, {{1, 7}}},
    {301, VADIZ::cDialogStrings::kMenuItems, {{1, 8}}},
    {302, VADIZ::cDialogStrings::kMenuItems, {{1, 8}}},
    {303, VADIZ::cDialogStrings::kMenuItems, {{1, 3}}},
    {304, VADIZ::cDialogStrings::kMenuItems, {{1, 1}}},
    {310, VADIZ::cDialogStrings::kMenuItems, {{1, 21}}},
    {311, VADIZ::cDialogStrings::kMenuItems, {{1, 19}}},
    {312, VADIZ::cDialogStrings::kMenuItems, {{1, 19}}},
    {313, VADIZ::cDialogStrings::kMenuItems, {{1, 12}}},
    {315, VADIZ::cDialogStrings::kMenuItems, {{1, 18}}},
    {316, VADIZ::cDialogStrings::kMenuItems, {{1, 16}}},
    {317, VADIZ::cDialogStrings::kMenuItems, {{1, 22}}},
    {318, VADIZ::cDialogStrings::kMenuItems, {{1, 15}}},
    {319, VADIZ::cDialogStrings::kMenuItems, {{1, 20}}},
    {320, VADIZ::cDialogStrings::kMenuItems, {{1, 17}}},
    {321, VADIZ::cDialogStrings::kMenuItems, {{1, 17}}},
    {322, VADIZ::cDialogStrings::kMenuItems, {{1, 5}}},
    {323, VADIZ::cDialogStrings::kMenuItems, {{1, 5}}},
    {324, VADIZ::cDialogStrings::kMenuItems, {{1, 6}}},
    {331, VADIZ::cDialogStrings::kMenuItems, {{1, 3}}},
    {335, VADIZ::cDialogStrings::kMenuItems, {{1, 4}}},
    {337, VADIZ::cDialogStrings::kMenuItems, {{1, 9}}},
    {338, VADIZ::cDialogStrings::kMenuItems, {{1, 7}}},
    {340, VADIZ::cDialogStrings::kMenuItems, {{1, 25}}},
    {341, VADIZ::cDialogStrings::kMenuItems, {{1, 7}}},
    // The resource view's context menus: row actions, contents, data-line items and summaries,
    // and the compact and expand texts of the data-title menu.
    {342, VADIZ::cDialogStrings::kMenuItems, {{1, 21}}},
    {343, VADIZ::cDialogStrings::kMenuItems, {{1, 10}}},
    {345, VADIZ::cDialogStrings::kMenuItems, {{1, 2}}},
    {346, VADIZ::cDialogStrings::kMenuItems, {{1, 1}}},
    {805, VADIZ::cDialogStrings::kStrings, {{98, 99}}},
    {348, VADIZ::cDialogStrings::kMenuItems, {{1, 7}}},
    {805, VADIZ::cDialogStrings::kStrings, {{93, 94}}},
    // The welcome window: its title, the titles and tool tips of its controls by tag, the alert
    // of the actions with nothing behind them.
    {2010,
     VADIZ::cDialogStrings::kStrings,
     {{1001, 1001}, {1004, 1006}, {1010, 1012}, {1020, 1020}, {1100, 1103}}},
    {2010, VADIZ::cDialogStrings::kTooltips, {{1004, 1006}, {1010, 1012}, {1020, 1020}}},
    // Why a schedule document did not open, the questions that offer it read-only, the question
    // before revert, and the formats that have no importer.
    {801, VADIZ::cDialogStrings::kStrings, {{27, 29}, {69, 69}, {86, 87}, {112, 115}, {240, 246}}},
    // The QwikStep commands (28 is none: an older Pause): names, descriptions and the palette's
    // headings; the choices and flag words of their steps; the names of Pause and Alert and the
    // label of an Alert's message; the run's and the definition's messages; QwikStep texts 9-12.
    {819, VADIZ::cDialogStrings::kStrings, {{1, 13}, {15, 27}, {29, 63}, {10141, 10141}}},
    {819, VADIZ::cDialogStrings::kTooltips, {{1, 13}, {15, 27}, {29, 63}, {10141, 10141}}},
    {819, VADIZ::cDialogStrings::kBalloons, {{501, 507}}},
    {820, VADIZ::cDialogStrings::kStrings, {{6, 7}, {9, 10}, {13, 13}, {101, 103}, {111, 113}, {121, 122}}},
    {520, VADIZ::cDialogStrings::kStrings, {{1, 2}}},
    {520, VADIZ::cDialogStrings::kBalloons, {{1, 1}}},
    {821, VADIZ::cDialogStrings::kStrings, {{2, 7}}},
    {672, VADIZ::cDialogStrings::kStrings, {{9, 12}}},
    // The scripting interface's error texts (35 is none), two view values and "the value was not
    // taken".
    {802, VADIZ::cDialogStrings::kStrings, {{1, 34}, {36, 61}}},
};

// The string lists the code reads, with the items it needs: by resource type (0 the
// indexed-string lists) and id. 128: the headline of the message boxes; 2050: the legend's
// default title; 814: the name of a document without a file; type 7, 380: the page labels of
// page-number stamps.
struct ListNeed {
    Int type, id;
    Range items;
};
const ListNeed kListNeeds[] = {
    {0, 128, {1, 1}}, {0, 132, {1, 6}}, {0, 814, {2, 2}}, {0, 2050, {1, 1}}, {7, 380, {10, 11}}};

// Fixed reads of items that ship empty on purpose.
// 675, 5 and 6: the dictionary names an older QwikStep may hold, compared only when present.
const std::pair<Long, Long> kShippedEmpty[] = {{503, 22}, {675, 5}, {675, 6}};

// Reads whose collection is not written at the call: where the collection comes from.
const std::pair<const char*, const char*> kIndirect[] = {
    {"database/formula/cFuncListVLT.cpp", "the lines name collection 522 (cCalculation_Functions.cpp)"},
    {"package/builtin/BuiltInQwikSteps.cpp",
     "the steps name the built-in layouts (657), filters (659) and ranges (671) by their texts"},
    {"package/builtin/BuiltInFilters.cpp",
     "the names and keys of the built-in filters: 516, 651, 659, 667, 670, 676, 677 and 4010 (named here)"},
    {"document/cVPlnDB_Fields.cpp",
     "the default field names: 651-656 and 662 (rows here), 661 and 668 for custom fields"},
    {"package/conversion/Version9FieldSets.cpp", "the names of the fields an older document gains: 651-656 "
                                                 "and 662 by file, 661 and 668 for custom fields"},
    {"ui/alert/cQwikBox.cpp", "the callers name the collection: 801 for the format checker's messages"},
    {"shell/alerts/cQwikBox.cpp", "the callers name the collection; the button titles are 801 (rows here)"},
    {"ui/resource/cResourceManager.cpp",
     "the callers name the collection or the layout whose texts are read"},
    {"viewengine/status/cStatMeter.cpp", "the callers name the collection of a meter's label"},
    {"viewengine/status/WaitMeter.cpp", "the callers name the collection of a meter's label"},
    {"dialogs/view/cActivityInfo_Links.cpp", "its helper reads the link rows' (508) and link types' (666)"},
    {"scripting/macro/cVRLMacro.cpp",
     "the command set's texts: 819 names, 820 choices, 520 built-in steps, 672 and 515 (named here)"},
};

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The arguments of the call whose closing parenthesis is at close.
std::vector<std::string> CallArguments(const std::string& text, size_t close) {
    std::vector<std::string> args;
    int depth = 0;
    size_t end = close;
    for (size_t i = close; i-- > 0;) {
        const char c = text[i];
        if (c == ')' || c == ']') {
            ++depth;
        } else if (c == '(' || c == '[') {
            if (depth == 0) {
                args.insert(args.begin(), Trim(text.substr(i + 1, end - i - 1)));
                return args;
            }
            --depth;
        } else if (c == ',' && depth == 0) {
            args.insert(args.begin(), Trim(text.substr(i + 1, end - i - 1)));
            end = i;
        }
    }
    return {};
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool AllDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsConstantName(const std::string& s) {
    return s.size() > 1 && s[0] == 'k' && std::all_of(s.begin(), s.end(), IsWordChar);
}

size_t SkipBlanks(const std::string& text, size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

size_t WordEnd(const std::string& text, size_t at) {
    while (at < text.size() && IsWordChar(text[at])) ++at;
    return at;
}

// The "kName = 123;" definitions of the text.
void Constants(const std::string& text, std::map<std::string, Long>* out) {
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != 'k' || (at > 0 && IsWordChar(text[at - 1]))) continue;
        const size_t end = WordEnd(text, at);
        size_t p = SkipBlanks(text, end);
        if (p >= text.size() || text[p] != '=') continue;
        p = SkipBlanks(text, p + 1);
        const size_t digits = p;
        while (p < text.size() && text[p] >= '0' && text[p] <= '9') ++p;
        if (p == digits) continue;
        const std::string number = text.substr(digits, p - digits);
        p = SkipBlanks(text, p);
        if (p < text.size() && text[p] == ';' && number.size() < 10)
            (*out)[text.substr(at, end - at)] = std::stol(number);
        at = end;
    }
}

struct Read {
    std::string file;
    std::string collection, index;
    Table table;
    std::string type = "0";  // of a string-list read
};

struct Scan {
    std::vector<Read> collections;  // string-collection reads
    std::vector<Read> lists;        // indexed-string list reads
    std::map<std::string, std::map<std::string, Long>> constants;
};

Scan ScanSources() {
    Scan scan;
    const fs::path root = fs::path(VANTREL_SOURCE_DIR) / "src";
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        files.emplace_back(fs::relative(e.path(), root).string(), ReadText(e.path()));
    }
    for (const auto& [name, text] : files) Constants(text, &scan.constants[name]);
    for (const auto& [name, text] : files) {
        // The string type's own definitions forward their arguments.
        if (name.rfind("core/text/", 0) == 0) continue;
        const std::string kXML = "cStr::kXML";
        for (size_t found = text.find(kXML); found != std::string::npos; found = text.find(kXML, found + 1)) {
            const size_t wordEnd = WordEnd(text, found + kXML.size());
            const size_t close = SkipBlanks(text, wordEnd);
            // Only a call's last argument: not "case cStr::kXMLStrings:".
            if (close >= text.size() || text[close] != ')') continue;
            const std::string k = text.substr(found + kXML.size(), wordEnd - found - kXML.size());
            const Table table = k == "Tooltips"     ? VADIZ::cDialogStrings::kTooltips
                                : k == "Balloons"   ? VADIZ::cDialogStrings::kBalloons
                                : k == "MenuTitles" ? VADIZ::cDialogStrings::kMenuTitles
                                : k == "MenuItems"  ? VADIZ::cDialogStrings::kMenuItems
                                : k == "MenuHelps"  ? VADIZ::cDialogStrings::kMenuHelps
                                                    : VADIZ::cDialogStrings::kStrings;
            std::vector<std::string> args = CallArguments(text, close);
            if (args.size() == 4) args.erase(args.begin());
            if (args.size() != 3) {
                ADD_FAILURE() << name << ": a string-collection read that the scan cannot take apart";
                continue;
            }
            scan.collections.push_back({name, args[0], args[1], table});
        }
        // Whole collections read as dialog strings.
        for (const std::string& readWhole : {std::string("cResourceManager::ReadDialogStrings"),
                                             std::string("cDialogStrings::ReadDialogStrings")})
            for (size_t found = text.find(readWhole); found != std::string::npos;
                 found = text.find(readWhole, found + 1)) {
                const size_t open = SkipBlanks(text, found + readWhole.size());
                const size_t close = text.find(')', open);
                if (open >= text.size() || text[open] != '(' || close == std::string::npos) continue;
                scan.collections.push_back({name, Trim(text.substr(open + 1, close - open - 1)), "",
                                            VADIZ::cDialogStrings::kStrings});
            }
        const std::string fromRes = "Str_Get_From_Res";
        for (size_t found = text.find(fromRes); found != std::string::npos;
             found = text.find(fromRes, found + 1)) {
            size_t at = SkipBlanks(text, found + fromRes.size()), depth = 1;
            if (at >= text.size() || text[at] != '(') continue;
            ++at;
            while (at < text.size() && depth > 0) {
                if (text[at] == '(') ++depth;
                if (text[at] == ')') --depth;
                ++at;
            }
            std::vector<std::string> args = CallArguments(text, at - 1);
            std::string type = "0";
            if (args.size() == 3) {
                type = args[0];
                args.erase(args.begin());
            }
            if (args.size() == 2)
                scan.lists.push_back({name, args[0], args[1], VADIZ::cDialogStrings::kStrings, type});
        }
        // The action columns hand the collection of their type names to the hover monitor.
        if (name == "viewmodel/vplan/cActnCol.h")
            scan.collections.push_back({name, "kTypeNames", "", VADIZ::cDialogStrings::kStrings});
        // The context menus of the schedule views, the resource view and the calendar view name
        // their menu-item collections in one table each.
        if (name == "views/schedule/menus/cVPlnCMen.h" || name == "views/resource/menu/cRsrcCMen.h" ||
            name == "views/calendar/mouse/CalendarMenus.h") {
            const std::string list = "kList_";
            for (size_t found = text.find(list); found != std::string::npos;
                 found = text.find(list, found + 1)) {
                size_t p = SkipBlanks(text, WordEnd(text, found));
                if (p >= text.size() || text[p] != '=') continue;
                p = SkipBlanks(text, p + 1);
                const size_t digits = p;
                while (p < text.size() && text[p] >= '0' && text[p] <= '9') ++p;
                if (p > digits)
                    scan.collections.push_back(
                        {name, text.substr(digits, p - digits), "", VADIZ::cDialogStrings::kMenuItems});
            }
        }
    }
    return scan;
}

// The value of a collection or index expression: a number, or a constant of the same file or,
// failing that, of exactly one value across the tree; -1 when it is computed.
Long Resolve(const Scan& scan, const std::string& file, std::string token) {
    if (AllDigits(token) && token.size() < 10) return std::stol(token);
    const size_t colons = token.rfind("::");
    if (colons != std::string::npos) token = token.substr(colons + 2);
    if (!IsConstantName(token)) return -1;
    auto own = scan.constants.find(file);
    if (own != scan.constants.end() && own->second.count(token)) return own->second.at(token);
    std::set<Long> values;
    for (const auto& [name, table] : scan.constants)
        if (table.count(token)) values.insert(table.at(token));
    return values.size() == 1 ? *values.begin() : -1;
}

bool IsIndirect(const std::string& file) {
    for (const auto& [f, why] : kIndirect)
        if (file == f) return true;
    return false;
}

class ResourceCoverage : public testing::Test {
protected:
    void SetUp() override {
        mApp = std::make_unique<cUApp>();
        ASSERT_EQ(wUApp, mApp.get());
        auto res = std::make_unique<cFileAppResources>();
        ASSERT_TRUE(res->Load(std::string(VANTREL_SOURCE_DIR) + "/resources"));
        mApp->UApp_Set_Resources(std::move(res));
    }
    void TearDown() override { mApp.reset(); }

    std::unique_ptr<VADIZ::cDialogStrings> Collection(Long id) {
        return std::unique_ptr<VADIZ::cDialogStrings>(mSource.ReadDialogStrings(id));
    }

    std::unique_ptr<cUApp> mApp;
    cResDialogStrings mSource;
};

TEST_F(ResourceCoverage, TheTableNamesEveryCollectionTheCodeReads) {
    const Scan scan = ScanSources();
    ASSERT_FALSE(scan.collections.empty());
    // A dialog's own strings may ship only with its layout (type 2002), which the resource manager
    // reads first: such an id is no collection the table must name.
    const std::string index = ReadText(fs::path(VANTREL_SOURCE_DIR) / "resources" / "index.xml");
    auto shippedAs = [&index](const std::string& type) {
        std::set<Long> ids;
        const std::string entry = "<resource type=\"" + type + "\" id=\"";
        for (size_t at = index.find(entry); at != std::string::npos; at = index.find(entry, at + 1)) {
            const size_t idStart = at + entry.size(), idEnd = index.find('"', idStart);
            const std::string id = index.substr(idStart, idEnd - idStart);
            if (AllDigits(id)) ids.insert(std::stol(id));
        }
        return ids;
    };
    std::set<Long> layoutStrings = shippedAs("2002");
    for (Long id : shippedAs("DS")) layoutStrings.erase(id);
    std::set<Long> read, listed;
    for (const Read& r : scan.collections) {
        const Long id = Resolve(scan, r.file, r.collection);
        if (id < 0) {
            EXPECT_TRUE(IsIndirect(r.file))
                << r.file << " reads collection " << r.collection << ", which the scan cannot resolve";
            continue;
        }
        if (!layoutStrings.count(id)) read.insert(id);
    }
    for (const Need& n : kNeeds) listed.insert(n.collection);
    std::string unlisted, unread;
    for (Long id : read)
        if (!listed.count(id)) unlisted += " " + std::to_string(id);
    for (Long id : listed)
        if (!read.count(id)) unread += " " + std::to_string(id);
    EXPECT_EQ(read, listed) << "collections read by the code differ from those the table names; read but not "
                               "listed:"
                            << unlisted << "; listed but not read:" << unread;

    std::set<std::pair<Long, Long>> lists;
    for (const Read& r : scan.lists) {
        const Long type = Resolve(scan, r.file, r.type), id = Resolve(scan, r.file, r.collection);
        if (type >= 0 && id >= 0) lists.insert({type, id});
    }
    std::set<std::pair<Long, Long>> shippedLists;
    for (const ListNeed& n : kListNeeds) shippedLists.insert({n.type, n.id});
    EXPECT_EQ(lists, shippedLists);
}

TEST_F(ResourceCoverage, ShippedCollectionsHoldWhatTheCodeNeeds) {
    for (const Need& n : kNeeds) {
        SCOPED_TRACE(testing::Message() << "collection " << n.collection << " table " << int(n.table));
        auto strings = Collection(n.collection);
        ASSERT_NE(strings, nullptr);
        for (const Range& r : n.items)
            for (Long i = r.first; i <= r.last; ++i)
                EXPECT_FALSE(strings->Get(n.table, i).empty()) << "item " << i;
    }
    for (const ListNeed& n : kListNeeds) {
        SCOPED_TRACE(testing::Message() << "list " << n.type << ", " << n.id);
        for (Long i = n.items.first; i <= n.items.last; ++i) {
            cStr s;
            if (n.type == 0)
                s.Str_Get_From_Res(n.id, Int(i));
            else
                s.Str_Get_From_Res(n.type, n.id, Int(i));
            EXPECT_FALSE(s.Str_Empty()) << "item " << i;
        }
    }
}

// A read at a fixed item must find that item, whatever the table says.
TEST_F(ResourceCoverage, FixedItemsTheCodeReadsAreThere) {
    const Scan scan = ScanSources();
    size_t checked = 0;
    for (const Read& r : scan.collections) {
        const Long id = Resolve(scan, r.file, r.collection);
        const Long index = Resolve(scan, r.file, r.index);
        if (id < 0 || index < 0) continue;
        if (std::find(std::begin(kShippedEmpty), std::end(kShippedEmpty), std::pair<Long, Long>{id, index}) !=
            std::end(kShippedEmpty))
            continue;
        SCOPED_TRACE(testing::Message() << r.file << ": collection " << id << " item " << index);
        auto strings = Collection(id);
        ASSERT_NE(strings, nullptr);
        EXPECT_FALSE(strings->Get(r.table, index).empty());
        ++checked;
    }
    EXPECT_GT(checked, 10u);
}

// Every cursor code the views set as a picture has its picture and its hot spot.
TEST_F(ResourceCoverage, EveryResourceCursorOfTheViewsHasItsPictureAndHotSpot) {
    constexpr Int kCursorType = Int(('C' << 8) | 'U'), kHotSpotType = Int(('C' << 8) | 'H');
    const Int codes[] = {1,   501, 502, 504, 505, 507, 508, 509, 510, 512, 514, 515, 516, 601,
                         602, 603, 605, 606, 607, 608, 609, 700, 701, 703, 704, 705, 706, 707};
    IAppResources* res = wUApp->UApp_Resources();
    ASSERT_NE(res, nullptr);
    char* list = res->GetResource(kHotSpotType, 128);
    ASSERT_NE(list, nullptr);
    const std::string spots(list, size_t(res->SizeResource(list)));
    res->FreeResource(list);
    for (Int code : codes) {
        SCOPED_TRACE(testing::Message() << "cursor " << code);
        EXPECT_TRUE(res->FindResource(kCursorType, code));
        EXPECT_NE(("\n" + spots).find("\n" + std::to_string(code) + " "), std::string::npos);
    }
}

TEST_F(ResourceCoverage, EveryShippedCollectionParses) {
    const fs::path folder = fs::path(VANTREL_SOURCE_DIR) / "resources";
    const std::string index = ReadText(folder / "index.xml");
    const std::string entry = "<resource type=\"DS\" id=\"", file = "file=\"";
    std::set<Long> shipped, needed;
    for (const Need& n : kNeeds) needed.insert(n.collection);
    for (size_t at = index.find(entry); at != std::string::npos; at = index.find(entry, at + 1)) {
        const size_t idStart = at + entry.size(), idEnd = index.find('"', idStart);
        const size_t fileStart = index.find(file, idEnd) + file.size(), fileEnd = index.find('"', fileStart);
        ASSERT_NE(fileEnd, std::string::npos);
        const std::string id = index.substr(idStart, idEnd - idStart),
                          name = index.substr(fileStart, fileEnd - fileStart);
        ASSERT_TRUE(AllDigits(id)) << id;
        shipped.insert(std::stol(id));
        SCOPED_TRACE(name);
        const std::string text = ReadText(folder / name);
        ASSERT_FALSE(text.empty());
        VADIZ::cDialogStrings strings;
        Long bad = 0;
        EXPECT_TRUE(cResDialogStrings::Parse(text, &strings, &bad)) << "line " << bad;
    }
    EXPECT_EQ(shipped, needed);
}

// Each function's pattern names it up to "(", which is how formulas find it.
TEST_F(ResourceCoverage, FunctionPatternsNameTheirFunction) {
    auto strings = Collection(kCalcFuncTexts);
    ASSERT_NE(strings, nullptr);
    for (Long i = 1; i <= kCalcNumFunctions; ++i) {
        SCOPED_TRACE(i);
        const std::wstring pattern = strings->GetString(i);
        EXPECT_NE(pattern.find(L'('), std::wstring::npos);
        EXPECT_GT(pattern.find(L'('), 0u);
    }
}

// The formula tests run on the built-in English texts: they must be the shipped ones.
TEST_F(ResourceCoverage, FormulaTextsAreTheShippedOnes) {
    for (Long id : FormulaTexts::kCollections) {
        SCOPED_TRACE(id);
        VADIZ::cDialogStrings english;
        ASSERT_TRUE(FormulaTexts::English(id, &english));
        auto shipped = Collection(id);
        ASSERT_NE(shipped, nullptr);
        for (Table t : {VADIZ::cDialogStrings::kStrings, VADIZ::cDialogStrings::kTooltips}) {
            EXPECT_EQ(shipped->Count(t), english.Count(t));
            for (Long i = 1; i <= english.Count(t); ++i)
                EXPECT_EQ(shipped->Get(t, i), english.Get(t, i)) << i;
        }
    }
}

}  // namespace

TEST(DialogStringsFile, Parse) {
    struct Case {
        const char* name;
        const char* text;
        bool ok;
        Long badLine;
        Table table;
        Long index;
        const wchar_t* expected;
    } cases[] = {
        {"plain", "1 \"January\"\n", true, 0, VADIZ::cDialogStrings::kStrings, 1, L"January"},
        {"leading space kept", "106 \" AM\"", true, 0, VADIZ::cDialogStrings::kStrings, 106, L" AM"},
        {"escapes", "2 \"a \\\"b\\\" \\\\ c\\nd\"", true, 0, VADIZ::cDialogStrings::kStrings, 2,
         L"a \"b\" \\ c\nd"},
        {"comments and blanks", "# x\n\n  \n3 \"c\"\r\n", true, 0, VADIZ::cDialogStrings::kStrings, 3, L"c"},
        {"tooltips table", "[tooltips]\n4 \"tip\"", true, 0, VADIZ::cDialogStrings::kTooltips, 4, L"tip"},
        {"not in strings", "[tooltips]\n4 \"tip\"", true, 0, VADIZ::cDialogStrings::kStrings, 4, L""},
        {"utf-8", "5 \"\xC3\xA9t\xC3\xA9\"", true, 0, VADIZ::cDialogStrings::kStrings, 5, L"\u00E9t\u00E9"},
        {"unclosed quote", "1 \"a\n2 \"b\"", false, 1, VADIZ::cDialogStrings::kStrings, 2, L"b"},
        {"no index", "\"a\"", false, 1, VADIZ::cDialogStrings::kStrings, 1, L""},
        {"unknown table", "1 \"a\"\n[pictures]\n2 \"b\"", false, 2, VADIZ::cDialogStrings::kStrings, 2, L"b"},
        {"text after the quote", "1 \"a\" b", false, 1, VADIZ::cDialogStrings::kStrings, 1, L""},
        {"bad escape", "1 \"a\\q\"", false, 1, VADIZ::cDialogStrings::kStrings, 1, L""},
        {"nine-digit index", "999999999 \"n\"", true, 0, VADIZ::cDialogStrings::kStrings, 999999999, L"n"},
        {"ten-digit index", "9999999999 \"a\"\n2 \"b\"", false, 1, VADIZ::cDialogStrings::kStrings, 2, L"b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VADIZ::cDialogStrings strings;
        Long bad = -1;
        EXPECT_EQ(cResDialogStrings::Parse(c.text, &strings, &bad), c.ok);
        EXPECT_EQ(bad, c.badLine);
        EXPECT_EQ(strings.Get(c.table, c.index), c.expected);
    }
}
