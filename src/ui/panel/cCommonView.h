// A reusable dialog panel: a view that a layout places like any other, whose own controls come
// from a "commonview" layout of its class's id and are handled by a controller of its own; the
// embedding dialog talks to it through messages 174 (load me) and 173 (I changed).
#pragma once

#include <string>

#include "ui/pane/cPaneHelper.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceParser.h"

namespace VADIZ {

class cCommonView : public cView {
public:
    cCommonView() = default;
    // Deletes the panel's dialog strings.
    ~cCommonView() override;

    // The panel's controller, made once its contents have been read.
    virtual cPaneHelper* CreateHelper() = 0;
    // The id of the panel's "commonview" layout and of its dialog strings.
    virtual Long ResourceID() const = 0;

    // Pane information and attributes come from the embedding layout; the contents from the
    // panel's own resource.
    void Read(cResourceParser& parser, const XML::CXMLObject& element) override;
    void Write(cResourceParser& parser, XML::CXMLObject& parent) const override;
    void ReadChildren(cResourceParser& parser, const XML::CXMLObject& element) override;
    // The contents live in their own resource and are never written.
    void WriteChildren(cResourceParser& parser, XML::CXMLObject& element) const override;
    cDialogStrings* GetContainingStrings() const override;
    // Only the panel itself: its inner panes are not the embedding dialog's to reach.
    cPane* FindPaneByID(ULong id) override;
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;

    // Owned from here on; a previous set is deleted.
    void SetDialogStrings(cDialogStrings* strings);

protected:
    cDialogStrings* mDialogStrings = nullptr;
};

// The base of every panel's controller; its mHelperParent is the panel.
class cCommonViewHelper : public cPaneHelper {
public:
    // Tells the embedding dialog (message 173) that the panel's values changed.
    void SendModifiedMessage();
};

// Enters a panel's element name in the layout registry for as long as it lives.
class cCommonViewRegistration {
public:
    cCommonViewRegistration(const char* name, cResourceParser::Factory factory);
    ~cCommonViewRegistration();
    cCommonViewRegistration(const cCommonViewRegistration&) = delete;
    cCommonViewRegistration& operator=(const cCommonViewRegistration&) = delete;

private:
    std::string mName;
};

// Registers the element names of the panels; called by RegisterUIElements.
void RegisterCommonViews();

}  // namespace VADIZ
