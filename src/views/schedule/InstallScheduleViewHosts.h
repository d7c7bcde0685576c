// What the schedule-family views install at start-up, after the view engine's hosts: the
// dialog launcher of their commands, the clipboard kinds of their private scraps and the find
// settings.
#pragma once

void InstallScheduleViewHosts();
