// The stored classes the calendar view reads and writes. Its properties (513) live with the
// schedule view model that embeds them; the view and its scroll bars are never stored.
#pragma once

void RegisterCalendarViewObjTypes();
