// Registers the stored classes of the views with the object factory.
#pragma once

void RegisterViewsObjTypes();
