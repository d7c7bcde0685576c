#include "engine/schedule/ScheduleEngine.h"

#include "engine/IEngineDocument.h"
#include "engine/schedule/ScheduleCalculators.h"

struct ScheduleEngine::SourceFile {};
struct ScheduleEngine::Entry {};

ScheduleEngine::ScheduleEngine(IEngineDocument* document) : mDocument(document) {}

ScheduleEngine::~ScheduleEngine() = default;

ScheduleResult ScheduleEngine::calculate() { return ScheduleResult{}; }

void ScheduleEngine::getProjectStartMoment(UInt, rMoment& m) { m.clear(); }
void ScheduleEngine::getProjectFinishMoment(UInt, rMoment& m) { m.clear(); }
