// The application's macro: the 63 commands of the program plus Pause and Alert, with their
// default parameters, display names, parameter exchange with the definition dialog, stored
// form, validation and what each does when performed.
#pragma once

#include "scripting/macro/cMacroObj.h"

class cCalendarView;
class cRsrcSRE;
class cSchedSRE;
class cVPlnDB;
class cVPlnSRE;

namespace VADIZ {
class cDialogStrings;
}

// The master table of the command set, by command number 1 to 63.
struct rVRLCommandDef {
    // 0 none, 'S' schedule, 'R' resource, 'C' calendar, 'P' the front view.
    char view;
    eMacroCmdKind record;
    // Parameter kinds in order; the parameter count is their number.
    Int kinds[4];
    Int numKinds;
    // The version written in the step header.
    Int version;
};

class cVRLMacro : public cMacroObj {
public:
    static constexpr Int kObjectType = 327;
    static constexpr UInt kNumCommands = 63;
    // Nested Execute-macro runs stop at this depth.
    static constexpr Int kMaxNesting = 32;

    explicit cVRLMacro(cMacroMgr* manager = nullptr) : cMacroObj(manager) {}
    ~cVRLMacro() override;
    Int ObjectType() const override;

    // The table entry of a command number; null for numbers outside 1..63 (28 included).
    static const rVRLCommandDef* VRLMacro_CommandDef(UInt opCode);

    Int MacroObj_RWBf_Get_Command(Long index, cRWBf* stream) override;
    Int MacroObj_RWBf_Apnd_Command(Long index, cRWBf* stream) override;
    bool MacroObj_Get_CommandName(cStr* out, Long size, Long index) override;
    Long MacroObj_Get_NumParms(Long index) override;
    Int MacroObj_Get_ParmType(Long index, Long parm) override;
    bool MacroObj_Set_ParmValue(Long index, Long parm, const rMacroParm& value) override;
    void MacroObj_Get_ParmValue(Long index, Long parm, rMacroParm& value) override;
    bool MacroObj_PerformCommand(Long index, rMacroCmd* record) override;
    bool MacroObj_VDateCommand(Long index, rMacroCmd* record) override;
    void MacroObj_CommandNameFromOpCode(cStr* out, Long size, UInt opCode) override;
    void MacroObj_Dispose_Command(Long index) override;

    // Adds the command with its default parameters at position (as MacroObj_AddCommand); Help
    // is always appended, 28 and 30000 add a Pause step. False for any other number.
    bool VRLMacro_AddCommandFrom_ResIndex(Long opCode, Long position);
    // File steps of commands 2, 3, 5, 30, 58, 59 (mode 0 becomes 1), without a file.
    bool VRLMacro_AddFileCmd(UInt opCode, const rMacroCmd& header, Int mode, Long position);
    // Import and export steps: view 1 the resource commands, any other the schedule ones.
    bool VRLMacro_AddImpTextCmd(const rMacroCmd& header, Long position, Int view);
    bool VRLMacro_AddExpTextCmd(const rMacroCmd& header, Long position, Int view);
    bool VRLMacro_AddExpHtmlCmd(const rMacroCmd& header, Long position, Int view);
    // View 0, 1, 2, any other: 11, 54, 55, 56.
    bool VRLMacro_AddExpGrphCmd(const rMacroCmd& header, Long position, Int view);
    bool VRLMacro_AddPrintCmd(const rMacroCmd& header, Long position);
    // A text step; an empty text takes the command's default.
    bool VRLMacro_AddTextCmd(UInt opCode, const rMacroCmd& header, const cStr* text, Long position);
    // Execute-macro: the choice is copied when the name is not empty, else collection 672 item 12.
    bool VRLMacro_AddExMacroCmd(const rMacroCmd& header, const cStr* choice, const cStr* name, Long position);
    bool VRLMacro_AddFlagCmd(UInt opCode, const rMacroCmd& header, bool flag, Long position);

    // Asks for the record's file with the command's open or save panel; the chosen file is stored
    // in the record and returned, null when cancelled.
    cFileInfo* VRLMacro_Show_SFOpenSave_Dlgs(rFileInfoMCmd* record);
    // Sends the macro's document's front window 'SScV', 'SReV' or 'SCaV'; false without one.
    bool VRLMacro_SwitchViews(Int view);
    cSchedSRE* VRLMacro_Get_SchedSRE(bool activeOnly) const;
    cRsrcSRE* VRLMacro_Get_RsrcSRE(bool activeOnly) const;
    cCalendarView* VRLMacro_Get_CalView(bool activeOnly) const;
    cVPlnDB* VRLMacro_Document() const;

    // Dialog strings 819 (labels) and 820 (flag labels and fixed choices), read once.
    static const VADIZ::cDialogStrings* GetQwikStepsNamesStrings();
    static const VADIZ::cDialogStrings* GetQwikStepsUtilsStrings();
    static cStr VRLMacro_NamesString(Long index);
    static cStr VRLMacro_UtilsString(Long index);
    // Nested runs now going on, across managers.
    static Int VRLMacro_Nesting();

private:
    // The default text of a text command; empty when the view it needs is missing.
    cStr VRLMacro_DefaultText(UInt opCode) const;
    // A new settings object of the command's class.
    static cObj* VRLMacro_New_Settings(UInt opCode);
    Int VRLMacro_RWBf_Get_FileInfoMCmd(cRWBf* stream, rFileInfoMCmd& record);
    Int VRLMacro_RWBf_Apnd_FileInfoMCmd(cRWBf* stream, const rFileInfoMCmd& record);
    Int VRLMacro_RWBf_Get_ObjectMCmd(cRWBf* stream, rObjectMCmd& record);
    Int VRLMacro_RWBf_Apnd_ObjectMCmd(cRWBf* stream, const rObjectMCmd& record);
    void VRLMacro_Get_Choices(UInt opCode, const cStr& current, cPUMatStrTbl& choices);

    // Perform operations (cVRLMacro_PerformDoc.cpp, cVRLMacro_PerformView.cpp): true when the
    // run may go on.
    bool VRLMacro_PerformDocument(Long index, rMacroCmd* record);
    bool VRLMacro_PerformView(Long index, rMacroCmd* record);
    bool VRLMacro_VdateDocument(Long index, rMacroCmd* record);
    bool VRLMacro_VdateView(Long index, rMacroCmd* record);
    bool VRLMacro_Fail(Long index, Int runState, Int errState);
    cFileInfo* VRLMacro_RunFile(rFileInfoMCmd* record, ZOV::RetainPointer<cFileInfo>& chosen);
    bool VRLMacro_PerformOpen(Long index, rFileInfoMCmd* record);
    bool VRLMacro_PerformOpenTmpl(Long index, rFileInfoMCmd* record);
    bool VRLMacro_PerformSave(Long index);
    bool VRLMacro_PerformSaveAs(Long index, rFileInfoMCmd* record);
    bool VRLMacro_PerformClose(Long index);
    bool VRLMacro_PerformTextExchange(Long index, UInt opCode, rObjectMCmd* record);
    bool VRLMacro_PerformExpGrph(Long index, UInt opCode, rObjectMCmd* record);
    bool VRLMacro_PerformPrint(Long index, rObjectMCmd* record);
    bool VRLMacro_PerformPagePreview(rFlagMCmd* record);
    bool VRLMacro_PerformSpellChk(rTextMCmd* record);
    bool VRLMacro_PerformExMacro(Long index, rTwoTextsMCmd* record);
    bool VRLMacro_PerformForeignExport(Long index, UInt opCode, rFileInfoMCmd* record);
    bool VRLMacro_PerformSwtchView(Long index, rTextMCmd* record);
    bool VRLMacro_PerformSendTo(Long index, rTextMCmd* record);
};
