// Runs a delimited-text import on its stored settings (cImport, cRsrcImport, cSchedImport):
// loads the text from a file or the clipboard and enters its records into a view as new rows,
// resources in the resource view, activities with their bars in the schedule view.
#pragma once

#include <string>

#include "core/cTypes.h"

class cDB;
class cIB;
class cImport;
class cSchedLRBf;
class cSRptLRBf;
class cStatMeter;
class cStr;
class cVPlnDB;
class cVPlnLRBf;
class cVPlnSRE;
class cVPlnSRpt;
class ISRE;
struct rFldDisp;

class cTextImport {
public:
    explicit cTextImport(cImport& settings) : mSettings(settings) {}

    // Loads the text and imports it; false when there is no view or the text was not loaded.
    bool Import_Do_Import(cVPlnSRE* sre);
    bool Import_Do_Import(ISRE* sre, cVPlnSRpt* model);
    // Imports a text already loaded (the loading skipped).
    void Import_Text(ISRE* sre, cVPlnSRpt* model, const std::u16string& text);
    // Checks that the view's columns can take an import (alert 801/47 or 801/94 otherwise).
    static bool Import_VDate_DisCols(cImport& settings, cVPlnSRpt* model);
    // The import kind of the view's model checks its columns.
    static bool Import_VDate_DisCols(cVPlnSRE* sre);

    bool Import_Load_ImpData();
    bool Import_Load_ImpData_From_Disk();
    bool Import_Load_ImpData_From_Scrap();
    // One item into a field; false when the field refused it.
    bool Import_Put_Import_Text(cVPlnLRBf* buffer, UInt file, UInt field, const rFldDisp* display,
                                const std::u16string& item);

    // Collection 801: the meter's label, the refusals of the columns.
    static constexpr Long kAlerts = 801;
    static constexpr Long kMeterLabel = 40;
    static constexpr Long kColumnOrder = 47;
    static constexpr Long kFormulaColumn = 94;

private:
    void Begin(ISRE* sre, cVPlnSRpt* model);
    Int NextItem(std::u16string* item);
    void Import_Skip_FirstItem();
    bool Import_Process_ImpMonitor(Long* line);
    void RsrcImport_Data();
    void SchedImport_Data();
    bool SchedImport_ActName_Same_As_Last(cIB* memory, Int level, const std::u16string& item) const;
    void SchedImport_Enter_Activity_Name(cSchedLRBf* activity, Long line);
    void SchedImport_VDate_Import_Bar(cSchedLRBf* bar, Int barIndex, bool stack);
    void Recalculate();

    cImport& mSettings;
    ISRE* mEditor = nullptr;
    cVPlnDB* mDB = nullptr;
    std::u16string mInput;
    cStatMeter* mMeter = nullptr;
};
