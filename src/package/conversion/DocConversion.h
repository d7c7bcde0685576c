// The conversion of documents written by older releases (section version 9 and 10), installed
// as the document reader's conversion host.
#pragma once

class IDocConversionHost;

IDocConversionHost& DocConversionHost_Package();
