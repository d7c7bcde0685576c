// What the resource view installs at start-up, after the schedule view's hosts: its stored
// classes, the maker of the document's resource rows and the rows' answers to the resource
// view model.
#pragma once

void InstallResourceViewHosts();
