/*
 * Edits a macro step's settings in the export picture dialog, choosing by the runtime type of the
 * settings object; the operation code only goes into the log line.
 */
#include "dialogs/cMacroSettingsDispatcher.h"

#include "core/log/W_Bug.h"
#include "dialogs/prefs/cExportPicture.h"
#include "graphics/exchange/IPictureExchangeHost.h"
#include "graphics/exchange/cGraphicExportData.h"
#include "graphics/exchange/cGraphicImportExport.h"

bool cMacroSettingsDispatcher::MacroSettings_Edit(UInt opCode, cVRLMacro&, cObj*& settings) {
    // A null settings pointer also fails this cast, so it is answered like a foreign type.
    auto* picture = dynamic_cast<cGraphicExportData*>(settings);
    if (!picture) {
        W_Bug("dialog not available, answered as cancelled: step settings, operation", Long(opCode));
        return false;
    }
    ZOV::IExportableView* editor = nullptr;
    ZOV::IExportableView* preview = nullptr;
    ZOV::cGraphicImportExport::Get_Front_Utils(&editor, &preview);
    return cExportPicture::ExportSettings(editor, preview, picture, true);
}
