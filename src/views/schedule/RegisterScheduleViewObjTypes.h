// Registers the stored classes of the schedule-family views with the object factory.
#pragma once

void RegisterScheduleViewObjTypes();
