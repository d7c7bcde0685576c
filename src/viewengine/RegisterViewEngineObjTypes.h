// Registers the stored classes of the view engine with the object factory.
#pragma once

void RegisterViewEngineObjTypes();
