/*
 * Makes two stored classes known to the type registry, with one template call for each.
 */
#include "graphics/RegisterGraphicsObjTypes.h"

#include "core/app/cUApp.h"
#include "graphics/exchange/cGraphicExportData.h"
#include "graphics/legacy/cLegacyImage.h"

void RegisterGraphicsObjTypes() {
    RegisterObjType<ZOV::cLegacyImage>();
    RegisterObjType<cGraphicExportData>();
}
