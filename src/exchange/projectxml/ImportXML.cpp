/*
 * Picks the importer for a foreign file, by the root tag for XML and by the kind number for the
 * file commands. ForeignFileKind and ImportForeignFile use the same two kind numbers, so the
 * result of the one can be handed to the other. An XML file is first read into a tree, which the
 * chosen importer walks, and the finished document then gets its parent tree and WBS updated.
 */
#include "exchange/projectxml/ImportXML.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "core/app/IPromptHost.h"
#include "core/log/W_Bug.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLDocument.h"
#include "core/xml/CXMLObject.h"
#include "document/cVPlnDB.h"
#include "exchange/IImportHost.h"
#include "exchange/mindmap/Importer.h"
#include "exchange/projectxml/Importer.h"
#include "storage/file/cFileInfo.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

constexpr Int kProjectXMLKind = 12;
constexpr Int kMindMapKind = 15;

// Reads the whole file into the document; the root, or null for a file that is not XML, one
// the reader refuses (entity declarations, external entities, nesting beyond its cap) or one
// that cannot be found.
XML::CXMLObject* ImportXMLReadRoot(cFileInfo* file, XML::CXMLDocument& document) {
    if (!file || !file->FileInfo_HasValidFSRef(true, true)) return nullptr;
    cStr path;
    file->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
    const std::string utf8 = path.Str_Get_Path();
    if (utf8.empty()) return nullptr;
    return document.ReadXMLStream(utf8.c_str());
}

}  // namespace

cVPlnDB* ImportXML::Import(cFileInfo* file, bool silent) {
    if (!file) {
        file = ImportHost().chooseFile(kProjectXMLKind);
        if (!file) return nullptr;
    }
    cVPlnDB* result = nullptr;
    {
        // root points into this document, so the importers must be done with the tree before the
        // block ends.
        XML::CXMLDocument document;
        XML::CXMLObject* root = ImportXMLReadRoot(file, document);
        // A file that could not be read gives an empty tag and so ends in the same alert as XML
        // with an unknown root.
        const std::string tag = root ? root->GetXMLTag() : std::string();
        if (tag == "Project") {
            result = ProjectXML::Importer::Import(root, silent);
        } else if (tag == "ap:Map" || tag == "ap:MapTemplate") {
            result = MindManagerXML::Importer::Import(root, silent);
        } else {
            PromptHost().SHOW_OK_ALERT(0, 801, 200);
        }
        DISP_Obj(file);
        if (result)
            if (IDocumentViewModel* model = result->VPlnDB_SchedViewModel()) model->updateParentTreeAndWBS();
    }
    return result;
}

cVPlnDB* ImportForeignFile(cFileInfo* file, Int kind, bool silent) {
    if (kind == kProjectXMLKind) return ImportXML::Import(file, silent);
    if (kind == kMindMapKind) return MindManagerXML::Importer::Import(file, nullptr, silent);
    // No importer takes the file for other kinds, so its reference is released here.
    DISP_Obj(file);
    return nullptr;
}

Int ForeignFileKind(const cStr& name) {
    std::string text;
    name.Str_Get_UTF8string(text);
    // The last dot counts: "plan.v2.XML" gives "xml" and kind 12, while "plan" and "plan." give 0.
    const auto dot = text.rfind('.');
    if (dot == std::string::npos) return 0;
    std::string extension = text.substr(dot + 1);
    // tolower needs a value in the unsigned char range, and UTF-8 bytes above 127 may be negative
    // as plain char.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (extension == "mmap" || extension == "mmat") return kMindMapKind;
    return extension == "xml" ? kProjectXMLKind : 0;
}
