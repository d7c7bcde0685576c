// The last link of the command chain: answers the commands that need no document (quit, new and
// open, help pages, panels, window tiling) and adds the check marks and current values of the
// text-format commands once a view has enabled them. Every other command ends here disabled.
#pragma once

#include "core/cTypes.h"
#include "viewengine/command/CommandHandler.h"

class ApplicationCommandHandler : public CommandHandler {
public:
    static constexpr Int kObjectType = 745;

    // The one handler of the program, made on first use.
    static ApplicationCommandHandler* sharedApplicationCommandHandler();

    ApplicationCommandHandler() = default;
    ~ApplicationCommandHandler() override;
    Int ObjectType() const override;

    void exitApplication(void* argument) override;
    void exitApplication(bool& checked, bool& enabled, void* argument) const override;
    void aboutApplication(void* argument) override;
    void aboutApplication(bool& checked, bool& enabled, void* argument) const override;
    void showApplicationPreferences(void* argument) override;
    void showApplicationPreferences(bool& checked, bool& enabled, void* argument) const override;
    void newFile(void* argument) override;
    void newFile(bool& checked, bool& enabled, void* argument) const override;
    void openFile(void* argument) override;
    void openFile(bool& checked, bool& enabled, void* argument) const override;
    void openTemplate(void* argument) override;
    void openTemplate(bool& checked, bool& enabled, void* argument) const override;
    void clearRecentFileList(void* argument) override;
    void clearRecentFileList(bool& checked, bool& enabled, void* argument) const override;
    void showGettingStarted(void* argument) override;
    void showGettingStarted(bool& checked, bool& enabled, void* argument) const override;
    // The refcon points to a 32-bit tool number (1 arrow … 8 zoom).
    void selectTool(void* argument) override;
    void selectTool(bool& checked, bool& enabled, void* argument) const override;

    void formatFont(void* argument) override;
    void formatFont(bool& checked, bool& enabled, void* argument) const override;
    void formatBold(void* argument) override;
    void formatBold(bool& checked, bool& enabled, void* argument) const override;
    void formatItalic(void* argument) override;
    void formatItalic(bool& checked, bool& enabled, void* argument) const override;
    void formatUnderline(void* argument) override;
    void formatUnderline(bool& checked, bool& enabled, void* argument) const override;
    void formatJustifyLeft(void* argument) override;
    void formatJustifyLeft(bool& checked, bool& enabled, void* argument) const override;
    void formatJustifyCenter(void* argument) override;
    void formatJustifyCenter(bool& checked, bool& enabled, void* argument) const override;
    void formatJustifyRight(void* argument) override;
    void formatJustifyRight(bool& checked, bool& enabled, void* argument) const override;
    void formatIncreaseFontSize(void* argument) override;
    void formatIncreaseFontSize(bool& checked, bool& enabled, void* argument) const override;
    void formatDecreaseFontSize(void* argument) override;
    void formatDecreaseFontSize(bool& checked, bool& enabled, void* argument) const override;
    // The refcon is a cStr*: the font's name to set; the update writes the current font's name.
    void formatFontName(void* argument) override;
    void formatFontName(bool& checked, bool& enabled, void* argument) const override;
    // The refcon points to an Int: the size to set; the update writes the current size (0 when
    // disabled), as the format bar's size field hands and reads it.
    void formatFontSize(void* argument) override;
    void formatFontSize(bool& checked, bool& enabled, void* argument) const override;
    // The refcon points to a cZOVColor: the colour to set; the update writes the current one.
    void formatFontColor(void* argument) override;
    void formatFontColor(bool& checked, bool& enabled, void* argument) const override;
    void formatFontLastColor(void* argument) override;
    void formatFontLastColor(bool& checked, bool& enabled, void* argument) const override;
    void formatFontColorDialog(void* argument) override;
    void formatFontColorDialog(bool& checked, bool& enabled, void* argument) const override;
    void spellingOptions(void* argument) override;
    void spellingOptions(bool& checked, bool& enabled, void* argument) const override;

    void helpContents(void* argument) override;
    void helpContents(bool& checked, bool& enabled, void* argument) const override;
    void tutorials(void* argument) override;
    void tutorials(bool& checked, bool& enabled, void* argument) const override;
    void keyboardShortcuts(void* argument) override;
    void keyboardShortcuts(bool& checked, bool& enabled, void* argument) const override;
    void scriptingHelp(void* argument) override;
    void scriptingHelp(bool& checked, bool& enabled, void* argument) const override;
    void tutorialFiles(void* argument) override;
    void tutorialFiles(bool& checked, bool& enabled, void* argument) const override;
    void exampleFiles(void* argument) override;
    void exampleFiles(bool& checked, bool& enabled, void* argument) const override;
    void showTooltips(void* argument) override;
    void showTooltips(bool& checked, bool& enabled, void* argument) const override;
    void launchHomepage(void* argument) override;
    void launchHomepage(bool& checked, bool& enabled, void* argument) const override;
    void launchQuickTourPage(void* argument) override;
    void launchQuickTourPage(bool& checked, bool& enabled, void* argument) const override;
    void launchTrainingPage(void* argument) override;
    void launchTrainingPage(bool& checked, bool& enabled, void* argument) const override;
    void launchSupportPage(void* argument) override;
    void launchSupportPage(bool& checked, bool& enabled, void* argument) const override;
    void launchFeedbackPage(void* argument) override;
    void launchFeedbackPage(bool& checked, bool& enabled, void* argument) const override;
    void launchProductUpdatesPage(void* argument) override;
    void launchProductUpdatesPage(bool& checked, bool& enabled, void* argument) const override;

    // Execute only: the update stays with the document window, so with none it is disabled.
    void closeAllFiles(void* argument) override;
    void showHideFontPanel(void* argument) override;
    void showHideFontPanel(bool& checked, bool& enabled, void* argument) const override;
    void showHideiMediaBrowser(void* argument) override;
    void showHideiMediaBrowser(bool& checked, bool& enabled, void* argument) const override;
    void showColorPanel(void* argument) override;
    void showColorPanel(bool& checked, bool& enabled, void* argument) const override;
    void tileWindowsHorizontally(void* argument) override;
    void tileWindowsHorizontally(bool& checked, bool& enabled, void* argument) const override;
    void tileWindowsVertically(void* argument) override;
    void tileWindowsVertically(bool& checked, bool& enabled, void* argument) const override;

    // Populate commands: the refcon is a std::vector<MenuItem>*.
    void populateProjectMenu(void* argument) override;
    void populateRangeMenu(void* argument) override;
    void populateQwikstepsMenu(void* argument) override;
    void populateFiltersMenu(void* argument) override;
    void populateLayoutsMenu(void* argument) override;
    void populateSortsMenu(void* argument) override;
    void populateScheduleOutlineMenu(void* argument) override;
};
