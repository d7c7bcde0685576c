// Registration of the stored classes of object fields and hyperlinks with the type-tag registry:
// 124 cURLFld, 125 ZOV::ImageField, 538 cURLObj. Field storages are read into their field's
// storage and have no entry.
#pragma once

void RegisterObjFieldObjTypes();
