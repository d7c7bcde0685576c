#include "shell/mail/SendDocuments.h"

#include <string>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "database/host/IFilePkg.h"
#include "document/cVPlnDB.h"
#include "graphics/exchange/IPictureExchangeHost.h"
#include "graphics/exchange/cGraphicExportData.h"
#include "graphics/exchange/cGraphicImportExport.h"
#include "package/cVPlnDBFilePkg.h"
#include "shell/alerts/cQwikBox.h"
#include "shell/file/NewDocuments.h"
#include "shell/file/SaveDocuments.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/IForeignFileHost.h"
#include "storage/pkg/cFilePkg.h"
#include "viewengine/view/cEditorUtil.h"
#include "viewengine/view/cUtil.h"
#include "views/preview/cPrintPreviewUtil.h"

namespace {

using ZOV::RetainPointer;

constexpr Long kAlertStrings = 801;
constexpr Long kDatabaseStrings = 508;
// The names of a picture and of an attachment of a document that has none.
constexpr Long kUntitledPictureName = 7;
constexpr Long kUntitledAttachmentName = 8;
// Export area of a picture: the page body, with header and footer, the paper.
constexpr Int kAreaPageBody = 1;
constexpr Int kAreaWithHeaderFooter = 2;
constexpr Int kAreaPaper = 3;
constexpr Int kPictureQuality = 99;

// The document's name: its package's title without any folder; empty with no package.
cStr DocumentTitle(cVPlnDB* document) {
    cStr title;
    const IFilePkg* package = document->DB_FilePkg();
    if (!package) return title;
    if (const auto* filePackage = dynamic_cast<const cFilePkg*>(package))
        filePackage->FilePkg_Get_Title(&title);
    else
        package->FilePkg_Get_FileName(&title);
    const Long slash = title.Str_rChr('/');
    if (slash >= 0) {
        const cStr whole(title);
        title.Str_Cpy(&whole, slash + 1, whole.Str_Length() - slash - 1);
    }
    return title;
}

// The part of a path after its last '/'.
cStr Leaf(const cStr& path) {
    const Long slash = path.Str_rChr('/');
    if (slash < 0) return path;
    cStr leaf;
    leaf.Str_Cpy(&path, slash + 1, path.Str_Length() - slash - 1);
    return leaf;
}

// A new temporary folder, as the item that mails its files and as the folder to write them in.
// The foreign-file kind of iCalendar files, written by the exchange library.
constexpr Int kSendICalendarKind = 13;

struct rTemporaryFolder {
    RetainPointer<cFileInfo> item;
    RetainPointer<cFileInfo> folder;

    Int Create() {
        cFileInfo* byReference = nullptr;
        cFileInfo* byFolderID = nullptr;
        const Int err = cFileInfo::CreateNewTemporaryFolder(&byReference, &byFolderID);
        item = RetainPointer<cFileInfo>::Adopt(byReference);
        folder = RetainPointer<cFileInfo>::Adopt(byFolderID);
        return err;
    }
};

void ShowSendFailed() { SHOW_OK_ALERT(0, kAlertStrings, kSendFailedAlert); }

}  // namespace

bool DO_SEND_FILE_AS_ATTACHMENT(cVPlnDB* document, bool alsoAdditional) {
    if (!document || !ENT_CUR_Util_SEL()) return false;

    // The attachment is the document as saved.
    const IFilePkg* package = document->DB_FilePkg();
    if (package && package->mHasFile && package->mModified) {
        if (!PromptHost().QwikTips_Show(kSendSavesDocumentTip)) return false;
        // A failed save was alerted; the older file is not sent in its place.
        if (!DO_SAVE_DB(document, false)) return false;
    }
    package = document->DB_FilePkg();
    if (!package || !package->mHasFile) {
        // The panel finishes later: the user sends once the document is saved.
        DO_SAVEAS_DB(document, false, nullptr, 0, false);
        package = document->DB_FilePkg();
        if (!package || !package->mHasFile) return false;
    }

    cStr title = DocumentTitle(document);
    if (title.Str_Empty()) title = cStr(kDatabaseStrings, kUntitledAttachmentName, cStr::kXMLStrings);

    rTemporaryFolder temporary;
    if (const Int err = temporary.Create()) {
        W_Bug("DO_SEND_FILE_AS_ATTACHMENT - no temporary folder, error ", Long(err));
        ShowSendFailed();
        return false;
    }
    cStr copyPath(title);
    auto copy = RetainPointer<cVPlnDBFilePkg>::Adopt(
        DUPLICATE_DB_FILE(document, temporary.folder.get(), &copyPath, true));
    if (!copy) {
        // A mail without the document is not what the user asked for.
        ShowSendFailed();
        return false;
    }

    std::vector<cStr> attachments{Leaf(copyPath)};
    if (alsoAdditional) {
        // The additional copy is written beside the document's file: for a moment the document's
        // file is the copy in the temporary folder.
        RetainPointer<IFilePkg> own(document->DB_FilePkg());
        copy->mDB = document;
        copy->OFilePkg_Set_Object(document);
        copy->retain();
        document->DB_Set_FilePkg(copy.get());
        cStr extraName, extraFileName;
        const bool written = DO_SAVE_DB_ADDITIONAL(document, &extraName, &extraFileName);
        document->DB_Set_FilePkg(own.release());
        if (IFilePkg* back = document->DB_FilePkg()) back->mDB = document;
        // The windows show the document's own name again, whatever the copy's save told them.
        SET_DBUWnd_NAMES(5, document);
        if (written && !extraFileName.Str_Empty()) attachments.push_back(extraFileName);
    }

    if (const Int err = temporary.item->FileInfo_eMail_Files(attachments, false)) {
        W_Bug("DO_SEND_FILE_AS_ATTACHMENT - FileInfo_eMail_Files failed with an error ", Long(err));
        ShowSendFailed();
    }
    return true;
}

Int SendPictureKind(const cUtil* view, Int kind) {
    if (kind != 0) return kind;
    if (!dynamic_cast<const cPrintPreviewUtil*>(view)) return kAreaPageBody;
    return dynamic_cast<const cEditorUtil*>(view) ? kAreaWithHeaderFooter : kAreaPaper;
}

void DO_SEND_VIEW_AS_PICTURE(cVPlnDB* document, cUtil* view, Int kind) {
    if (!document || !view || !ENT_CUR_Util_SEL()) return;
    cStr name = DocumentTitle(document);
    if (name.Str_Empty()) name = cStr(kDatabaseStrings, kUntitledPictureName, cStr::kXMLStrings);
    name.SetFileExtensionTo(".pdf");
    kind = SendPictureKind(view, kind);

    rTemporaryFolder temporary;
    Int err = temporary.Create();
    if (err == 0) {
        temporary.folder->FileInfo_Set_Name(&name, false);
        auto* data = new cGraphicExportData(cGraphicExportData::kDestinationFile, kind,
                                            temporary.folder.get(), cGraphicExportData::kFormatPDF);
        data->setQuality(kPictureQuality);
        ZOV::IExportableView* editor = dynamic_cast<cEditorUtil*>(view) ? view->Util_Exportable() : nullptr;
        ZOV::IExportableView* preview =
            dynamic_cast<cPrintPreviewUtil*>(view) ? view->Util_Exportable() : nullptr;
        ZOV::cGraphicImportExport job(data, editor, preview, true, true);
        // A picture that was not written has been alerted already.
        if (!job.Export_File()) return;
        err = temporary.item->FileInfo_eMail_Files(std::vector<cStr>{name}, true);
    }
    if (err) {
        W_Bug("DO_SEND_VIEW_AS_PICTURE - FileInfo_eMail_Files failed with an error ", Long(err));
        ShowSendFailed();
    }
}

void DO_SEND_FILE_AS_ICALENDAR(cVPlnDB* document, cUtil*) {
    if (!document) return;
    cStr name = DocumentTitle(document);
    if (name.Str_Empty()) name = cStr(kDatabaseStrings, kUntitledAttachmentName, cStr::kXMLStrings);
    name.SetFileExtensionTo(".ics");
    rTemporaryFolder temporary;
    Int err = temporary.Create();
    if (err == 0) {
        IForeignFileHost* writers = ForeignFileHost_Get();
        cFileInfo* file = temporary.folder->FileInfo_Duplicate();
        file->FileInfo_Set_Name(&name, false);
        // Nothing written (a declined tip, a failed write): nothing is sent.
        if (!writers) {
            DISP_Obj(file);
            return;
        }
        if (!writers->exportForeignFile(document, file, kSendICalendarKind, false)) return;
        err = temporary.item->FileInfo_eMail_Files(std::vector<cStr>{name}, true);
    }
    if (err) {
        W_Bug("DO_SEND_VIEW_AS_ICALENDAR - FileInfo_eMail_Files failed with an error ", Long(err));
        ShowSendFailed();
    }
}
