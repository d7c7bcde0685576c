// Elements of the XML object model: a tag, typed attributes, character data (UTF-8, as the
// reader delivers it) and owned children in document order; and the writer of one element.
#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/cTypes.h"

namespace XML {

// Attributes ordered by byte-wise name; getters return false and leave the value alone when
// the attribute is absent (or, for bool, not one of true, 1, false, 0).
class CXMLAttributeList {
public:
    struct CXMLAttribute {
        std::string mValue;
    };
    using AttributeMap = std::map<std::string, CXMLAttribute>;

    virtual ~CXMLAttributeList() = default;

    bool GetAttribute(const std::string& name, std::string& value) const;
    bool GetAttribute(const std::string& name, std::wstring& value) const;
    bool GetAttribute(const std::string& name, bool& value) const;
    bool GetAttribute(const std::string& name, Long& value, Long radix = 10) const;
    bool GetAttribute(const std::string& name, double& value) const;

    void SetAttribute(const std::string& name, const std::string& value);
    void SetAttribute(const std::string& name, const char* value);
    void SetAttribute(const std::string& name, const std::wstring& value);
    void SetAttribute(const std::string& name, const wchar_t* value);
    void SetAttribute(const std::string& name, const bool& value);
    void SetAttribute(const std::string& name, const Long& value);
    // Six decimals: 1.5 is stored as 1.500000.
    void SetAttribute(const std::string& name, const double& value);

    const AttributeMap& GetAttributes() const { return mAttributes; }

protected:
    AttributeMap mAttributes;
};

// The children of an element, in document order: one block per element that has children (a
// file of many elements reads and walks them without a node of its own for each).
template <class T>
class CXMLObjectList {
public:
    using List = std::vector<T>;
    virtual ~CXMLObjectList() = default;

    const List& GetObjects() const { return mObjects; }
    size_t GetObjectCount() const { return mObjects.size(); }

protected:
    List mObjects;
};

class CXMLObject : public CXMLAttributeList, public CXMLObjectList<CXMLObject*> {
public:
    // The tag of the base class, "invalid".
    static const std::string mXMLTag;
    // Indentation depth while writing; one writer at a time.
    static Long mIndent;

    CXMLObject() = default;
    CXMLObject(const CXMLObject&) = delete;
    // Copies the attributes and the text; the children become clones of the source's.
    CXMLObject& operator=(const CXMLObject& other);
    // Deletes every child.
    ~CXMLObject() override;

    virtual CXMLObject* Clone() const = 0;
    // A clone whose parent link is clear and whose descendants point at their parents.
    virtual CXMLObject* MakeNewClone() const;
    virtual ULong GetClassID() const;
    virtual const std::string& GetXMLTag() const;
    // Trims space, tab, CR and LF from both ends of the text once the end tag is seen.
    virtual void PostCreation();
    virtual void EndCharacterData();
    virtual void ProcessAttribute(const char* name, const char* value);
    // The null-terminated name-value list of the reader.
    virtual void ReadAttributes(const char** pairs);
    virtual void ReadCharacterData(bool inCData, const char* data, Long length);
    virtual bool ReadEmbedded(CXMLObject* child, const std::string& tag);
    virtual void WriteBeginTag(std::ostream& os) const;
    virtual void WriteAttributes(std::ostream& os) const;
    virtual void WriteCharacterData(std::ostream& os) const;
    virtual void WriteEmbedded(std::ostream& os) const;
    virtual void WriteEndBeginTag(std::ostream& os) const;
    virtual void WriteEndTag(std::ostream& os) const;

    const std::string& GetText() const { return mText; }
    void SetText(const std::string& text) { mText = text; }
    CXMLObject* GetParent() const { return mParent; }

    // Takes the child from its current parent and appends it.
    void AddEmbeddedChild(CXMLObject* child);
    // Hands the child back to the caller, when this element is its parent.
    void DetachEmbeddedChild(CXMLObject* child);
    CXMLObject* GetFirstEmbeddedChild() const;
    // The direct children first, then (deep) each child's subtree in order; never this element.
    CXMLObject* FindEmbeddedChild(const std::string& tag, bool deep) const;
    CXMLObject* FindEmbeddedChild(const std::wstring& tag, bool deep) const;
    CXMLObject* FindEmbeddedChild(const std::string& attributeName, const std::string& value,
                                  bool deep) const;
    CXMLObject* FindEmbeddedChild(const std::string& attributeName, const std::wstring& value,
                                  bool deep) const;

protected:
    void LinkChildrenToParent();

    std::string mText;
    CXMLObject* mParent = nullptr;
};

// The element the reader makes for every tag that has no factory of its own.
class CXMLGenericObject : public CXMLObject {
public:
    CXMLGenericObject() = default;
    explicit CXMLGenericObject(const std::string& tag) : mTag(tag) {}
    explicit CXMLGenericObject(std::string&& tag) : mTag(std::move(tag)) {}
    CXMLGenericObject(const CXMLGenericObject& other);
    CXMLGenericObject& operator=(const CXMLGenericObject& other);

    CXMLObject* Clone() const override;
    ULong GetClassID() const override;
    const std::string& GetXMLTag() const override { return mTag; }

    static CXMLObject* CreateInstance(const std::string& tag);
    static CXMLObject* CreateInstance(const std::wstring& tag);

private:
    std::string mTag;
};

// Writes the element and its subtree. A write step that throws stops the element there and
// marks the stream failed.
std::ostream& operator<<(std::ostream& os, const CXMLObject& object);

}  // namespace XML
