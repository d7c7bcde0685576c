// Registers the stored classes of the document-on-disk library with the object factory.
#pragma once

void RegisterPackageObjTypes();
