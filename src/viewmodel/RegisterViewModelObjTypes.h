// Registers the stored classes of the view model with the application's factory; start-up
// calls it after the document's.
#pragma once

void RegisterViewModelObjTypes();
