/*
 * Hands the date library one engine object that lives until the program exits.
 */
#include "engine/InstallEngineHosts.h"

#include "engine/units/UnitsDateEngine.h"

void InstallEngineHosts() {
    static const UnitsDateEngine engine;
    DateEngineHost_Set(&engine);
}
