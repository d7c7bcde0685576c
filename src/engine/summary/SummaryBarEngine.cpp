#include "engine/summary/SummaryBarEngine.h"

void SummaryBarEngine::handleModifiedBar(UInt, UInt) {}
