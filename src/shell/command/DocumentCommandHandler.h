// The command handler of one open schedule document: the link of the command chain between the
// document's windows and the application handler. It answers the commands that act on a whole
// document (saving and exporting, importing into it, its dialogs, consolidation, undo and redo,
// named ranges, QwikSteps, the current bar style) and fills the range and QwikSteps menus.
// The shell keeps one per document the database manager holds.
#pragma once

#include "core/cTypes.h"
#include "viewengine/command/CommandHandler.h"

class cDB;
class cVPlnDB;

class DocumentCommandHandler : public CommandHandler {
public:
    static constexpr Int kObjectType = 746;

    explicit DocumentCommandHandler(cVPlnDB* document);
    ~DocumentCommandHandler() override;

    // The open document's handler (made when the database manager registered it); null for none.
    static DocumentCommandHandler* ForDocument(cVPlnDB* document);
    // Makes the handler of a schedule document the database manager has just registered;
    // nothing for another database or one that has a handler already.
    static void DocumentRegistered(cDB* database);
    // Drops the handler of a database the manager no longer holds (it may be being destroyed).
    static void DocumentForgotten(const cDB* database);

    Int ObjectType() const override;
    cVPlnDB* document() const { return mDocument; }
    // The application handler.
    CommandHandler* nextCommandHandler() const override;

    void saveFile(void* argument) override;
    void saveFile(bool& checked, bool& enabled, void* argument) const override;
    void saveFileAs(void* argument) override;
    void saveFileAs(bool& checked, bool& enabled, void* argument) const override;
    void saveFileAsTemplate(void* argument) override;
    void saveFileAsTemplate(bool& checked, bool& enabled, void* argument) const override;
    void setFilePassword(void* argument) override;
    void setFilePassword(bool& checked, bool& enabled, void* argument) const override;
    void emailFileAsAttachment(void* argument) override;
    void emailFileAsAttachment(bool& checked, bool& enabled, void* argument) const override;
    void fileProperties(void* argument) override;
    void fileProperties(bool& checked, bool& enabled, void* argument) const override;
    void icalendarPublishToServer(void* argument) override;
    void icalendarPublishToServer(bool& checked, bool& enabled, void* argument) const override;
    void icalendarUnpublishFromServer(void* argument) override;
    void icalendarUnpublishFromServer(bool& checked, bool& enabled, void* argument) const override;
    void icalendarPublishLog(void* argument) override;
    void icalendarPublishLog(bool& checked, bool& enabled, void* argument) const override;
    void defineConsolidation(void* argument) override;
    void defineConsolidation(bool& checked, bool& enabled, void* argument) const override;
    void getConsolidationUpdates(void* argument) override;
    void getConsolidationUpdates(bool& checked, bool& enabled, void* argument) const override;
    void importMindManager(void* argument) override;
    void importMindManager(bool& checked, bool& enabled, void* argument) const override;
    void importICalendar(void* argument) override;
    void importICalendar(bool& checked, bool& enabled, void* argument) const override;
    void exportMpx(void* argument) override;
    void exportMpx(bool& checked, bool& enabled, void* argument) const override;
    void exportMspXml(void* argument) override;
    void exportMspXml(bool& checked, bool& enabled, void* argument) const override;
    void exportICalendar(void* argument) override;
    void exportICalendar(bool& checked, bool& enabled, void* argument) const override;
    void exportMindManagerXML(void* argument) override;
    void exportMindManagerXML(bool& checked, bool& enabled, void* argument) const override;
    void exportPicture(void* argument) override;
    void exportPicture(bool& checked, bool& enabled, void* argument) const override;
    void undo(void* argument) override;
    void undo(bool& checked, bool& enabled, void* argument) const override;
    void redo(void* argument) override;
    void redo(bool& checked, bool& enabled, void* argument) const override;
    void showDocumentPreferences(void* argument) override;
    void showDocumentPreferences(bool& checked, bool& enabled, void* argument) const override;
    void showProjectInformation(void* argument) override;
    void showProjectInformation(bool& checked, bool& enabled, void* argument) const override;
    void editWorkCalendars(void* argument) override;
    void editWorkCalendars(bool& checked, bool& enabled, void* argument) const override;
    void defineRanges(void* argument) override;
    void defineRanges(bool& checked, bool& enabled, void* argument) const override;
    void defineQwiksteps(void* argument) override;
    void defineQwiksteps(bool& checked, bool& enabled, void* argument) const override;
    // The argument is a range of the document (cZOVRange*), as the range menu puts it there.
    void applyRange(void* argument) override;
    void applyRange(bool& checked, bool& enabled, void* argument) const override;
    // The argument is the 1-based position of the QwikStep in the macro manager.
    void executeQwikstep(void* argument) override;
    void executeQwikstep(bool& checked, bool& enabled, void* argument) const override;
    // The argument is the bar-style id.
    void setBarStyle(void* argument) override;
    void setBarStyle(bool& checked, bool& enabled, void* argument) const override;
    // The argument of both is the menu's item list (std::vector<MenuItem>*).
    void populateRangeMenu(void* argument) override;
    void populateQwikstepsMenu(void* argument) override;

private:
    // Cleared when the document goes, so that a handler still referenced elsewhere does nothing.
    cVPlnDB* mDocument;
};
