// Registers the drawing layer's stored classes with the type-tag registry (start-up).
#pragma once

void RegisterGraphicsObjTypes();
