// Views that record what the view base and the status bar ask of them, with answers a test sets.
#pragma once

#include <string>
#include <vector>

#include "FixedLayout.h"
#include "core/text/cStr.h"
#include "viewengine/text/cTE.h"
#include "viewengine/view/cEditorUtil.h"

// Two kinds of override meet here: some append a line to log, others just hand back a public
// member the test has set. Util_Activate_Contents and Util_Drop_Import log first and then run the
// base version, so whatever the base calls in turn lands after them in log.
class cRecordingView : public cEditorUtil {
public:
    explicit cRecordingView(IUtilViewHost& host, Int type = 5)
        : cEditorUtil(host, Rect{0, 0, 0, 0}), type(type) {}

    Int type;
    // Entries stand in call order and carry their arguments as text, so a test compares whole
    // strings: two clicks at h 3, v 4 give "Mouse_Contents 3,4 2".
    std::vector<std::string> log;
    // Shared by the mouse and the cursor hook; a test that needs different answers has to change
    // it between the calls.
    bool contentsAnswer = true;
    bool fontsEnabled = false;
    TOOL_ID tool = kArrowTool;
    // The format commands whose update reports enabled.
    std::vector<ULong> enabledFormats;
    cStr layoutName, filterText;
    bool hideDate = false, showDate = true, showTime = false;
    rMoment moment;
    Int currentPage = 1, pages = 1;
    Double magnification = 1.0;
    bool fit = false;
    bool interact = false;

    Int utilityType() const override { return type; }
    void Util_Activate_Contents(bool active) override {
        log.push_back(active ? "Activate_Contents true" : "Activate_Contents false");
        cEditorUtil::Util_Activate_Contents(active);
    }
    bool Util_Mouse_Contents(Point p, Int clicks) override {
        log.push_back("Mouse_Contents " + std::to_string(p.h) + "," + std::to_string(p.v) + " " +
                      std::to_string(clicks));
        return contentsAnswer;
    }
    bool Util_Cursor_Contents(Point) override {
        log.push_back("Cursor_Contents");
        return contentsAnswer;
    }
    void Util_Drop_Import_Str(cFileInfo*, Point p) override {
        log.push_back("Drop_Import_Str " + std::to_string(p.h) + "," + std::to_string(p.v));
    }
    void Util_Drop_Import(cFileInfo* file, Int kind, Point p) override {
        log.push_back("Drop_Import kind " + std::to_string(kind));
        cEditorUtil::Util_Drop_Import(file, kind, p);
    }
    void Util_Drop_Import_MoveStr(cStr* text, Point p) override {
        log.push_back("Drop_Import_MoveStr " + Utf8Of(*text) + " at " + std::to_string(p.h) + "," +
                      std::to_string(p.v));
    }
    bool Util_Drop_Interact() override { return interact; }
    bool fontCommandsShouldBeEnabled() const override { return fontsEnabled; }
    TOOL_ID currentTool() const override { return tool; }
    void changeToolSelection(TOOL_ID t) override {
        log.push_back("changeToolSelection " + std::to_string(t));
    }
    rMoment momentForPoint(const ZOV::Point2D&) const override { return moment; }
    Long pageCount() const override { return pages; }
    Int Util_PrJob_CurrentPage() override { return currentPage; }
    void statusLayoutName(cStr* out) const override { out->Str_Cpy(&layoutName); }
    void statusFilterText(cStr* out) const override { out->Str_Cpy(&filterText); }
    void pointerDateOptions(bool* hide, bool* date, bool* time) const override {
        *hide = hideDate;
        *date = showDate;
        *time = showTime;
    }
    Double previewMagnification(bool* f) const override {
        *f = fit;
        return magnification;
    }

// Each use defines both overloads of one command: the execute form logs, say, "execute
// formatFont", and the update form passes the matching CommandID_ constant to FormatUpdate. A new
// command therefore needs a constant spelled CommandID_ plus its exact method name.
#define RECORDING_FORMAT(name)                                                                               \
    void name(void*) override { log.push_back("execute " #name); }                                           \
    void name(bool& checked, bool& enabled, void*) const override {                                          \
        FormatUpdate(CommandID_##name, checked, enabled);                                                    \
    }
    static constexpr ULong CommandID_formatTextBox = CommandID("FTBo");
    static constexpr ULong CommandID_formatLegend = CommandID("FoLe");
    static constexpr ULong CommandID_formatFont = CommandID("FoFo");
    static constexpr ULong CommandID_formatLink = CommandID("FoLi");
    RECORDING_FORMAT(formatTextBox)
    RECORDING_FORMAT(formatLegend)
    RECORDING_FORMAT(formatFont)
    RECORDING_FORMAT(formatLink)
#undef RECORDING_FORMAT

    // What the formatLink probe was told.
    mutable std::vector<bool> linkProbeFlags;

private:
    // Both flags are cleared before the search, so a caller's old values don't survive for a
    // command that is not listed.
    void FormatUpdate(ULong id, bool& checked, bool& enabled) const {
        enabled = false;
        checked = false;
        for (ULong e : enabledFormats)
            if (e == id) {
                enabled = true;
                // The legend command alone is also reported as checked, and just while it is
                // enabled: with FoLe and FoFo listed, formatLegend gives enabled and checked,
                // formatFont enabled but unchecked, formatLink neither.
                checked = id == CommandID("FoLe");
            }
    }
    static std::string Utf8Of(const cStr& s) {
        std::string out;
        s.Str_Get_UTF8string(out);
        return out;
    }
};

// An editor whose selection and key answers a test sets.
class cRecordingTE : public cTE {
public:
    // The base takes its layout before the members of this class exist, so the layout can't be one
    // of them; Layout() builds it on first use, and it then serves all these editors until the
    // program ends.
    cRecordingTE() : cTE(Layout()) {}
    static cFixedLayout& Layout() {
        static cFixedLayout layout;
        return layout;
    }
    cStr selection;
    Int wrap = 0;
    Int claim = 0;
    int invalidations = 0;
    std::vector<std::string> log;

    // The three input hooks log and report the event as handled without calling the base, so a
    // click or key sent here does not reach the base editor's own handling.
    bool TE_Mouse(const ZOV::Point2D&, Int clicks) override {
        log.push_back("TE_Mouse " + std::to_string(clicks));
        return true;
    }
    bool TE_Char(UInt c) override {
        log.push_back("TE_Char " + std::to_string(c));
        return true;
    }
    bool TE_KeyDown(UInt key) override {
        log.push_back("TE_KeyDown " + std::to_string(key));
        return true;
    }
    // The key is ignored: one value of claim answers for whichever key is asked about.
    Int TE_Dir_From_Key(UInt) override { return claim; }
    Int TE_WrapMode() const override { return wrap; }
    // out is overwritten in both cases; with an empty selection it becomes empty and the result is
    // false.
    bool TE_Cpy_Sel_Str(cStr* out) const override {
        out->Str_Cpy(&selection);
        return !selection.Str_Empty();
    }
    void invalidateEditor() override { ++invalidations; }
};
