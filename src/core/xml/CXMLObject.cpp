/*
 * Implements the elements of the XML tree: typed access to attributes stored as text, ownership of
 * children, searching, and writing. While a document is read, an element receives its attributes
 * first, then text and children in turn, and PostCreation at its end tag. Writing goes through
 * operator<<, which calls the write steps in a fixed order and recurses through WriteEmbedded. The
 * steps share the static mIndent for their depth and must agree on whether the element is empty,
 * holds only text or has children.
 */
#include "core/xml/CXMLObject.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ostream>

#include "core/xml/XMLStringUtilities.h"

namespace XML {

namespace SU = StringUtilities;

namespace {

constexpr size_t kFirstChildren = 8;

void Tabs(std::ostream& os, Long n) {
    for (Long i = 0; i < n; ++i) os.put('\t');
}

// Keeps the indentation depth balanced when a child's write steps throw.
struct IndentGuard {
    // The depth is static, so a level left behind by an exception would shift everything written
    // later.
    IndentGuard() { ++CXMLObject::mIndent; }
    ~IndentGuard() { --CXMLObject::mIndent; }
};

}  // namespace

// Attributes.

bool CXMLAttributeList::GetAttribute(const std::string& name, std::string& value) const {
    auto it = mAttributes.find(name);
    if (it == mAttributes.end()) return false;
    value = it->second.mValue;
    return true;
}

bool CXMLAttributeList::GetAttribute(const std::string& name, std::wstring& value) const {
    std::string text;
    if (!GetAttribute(name, text)) return false;
    SU::UTF8ToWString(text.c_str(), value);
    return true;
}

bool CXMLAttributeList::GetAttribute(const std::string& name, bool& value) const {
    std::string text;
    if (!GetAttribute(name, text)) return false;
    // The match is exact: "TRUE" or " true" returns false and leaves the value as it was.
    if (text == "true" || text == "1") {
        value = true;
        return true;
    }
    if (text == "false" || text == "0") {
        value = false;
        return true;
    }
    return false;
}

bool CXMLAttributeList::GetAttribute(const std::string& name, Long& value, Long radix) const {
    std::string text;
    if (!GetAttribute(name, text)) return false;
    // Text without leading digits reads as 0 and still returns true; "12px" gives 12. Values
    // outside 32 bits are clamped, so "4294967296" gives 2147483647.
    long long v = std::strtoll(text.c_str(), nullptr, int(radix));
    value = Long(std::clamp<long long>(v, -2147483647LL - 1, 2147483647LL));
    return true;
}

bool CXMLAttributeList::GetAttribute(const std::string& name, double& value) const {
    std::string text;
    if (!GetAttribute(name, text)) return false;
    value = SU::DoubleFromString(text);
    return true;
}

void CXMLAttributeList::SetAttribute(const std::string& name, const std::string& value) {
    mAttributes[name].mValue = value;
}

// Without this overload a string literal would pick the bool one, since a pointer converts to bool
// ahead of any conversion to std::string. A null pointer stores an empty value.
void CXMLAttributeList::SetAttribute(const std::string& name, const char* value) {
    SetAttribute(name, std::string(value ? value : ""));
}

void CXMLAttributeList::SetAttribute(const std::string& name, const std::wstring& value) {
    std::string utf8;
    SU::WStringToUTF8(value, utf8);
    SetAttribute(name, utf8);
}

void CXMLAttributeList::SetAttribute(const std::string& name, const wchar_t* value) {
    SetAttribute(name, std::wstring(value ? value : L""));
}

void CXMLAttributeList::SetAttribute(const std::string& name, const bool& value) {
    SetAttribute(name, std::string(value ? "true" : "false"));
}

void CXMLAttributeList::SetAttribute(const std::string& name, const Long& value) {
    SetAttribute(name, SU::StringFromLong(value, 0));
}

void CXMLAttributeList::SetAttribute(const std::string& name, const double& value) {
    SetAttribute(name, SU::StringFromDouble(value, 0, 0));
}

// Elements.

const std::string CXMLObject::mXMLTag = "invalid";
Long CXMLObject::mIndent = 0;

// Replaces the contents but not mParent, so the element keeps its place in its own tree. The
// source must lie outside this element's subtree, because the old children are deleted before the
// source's are cloned.
CXMLObject& CXMLObject::operator=(const CXMLObject& other) {
    if (&other == this) return *this;
    mAttributes = other.mAttributes;
    for (CXMLObject* child : mObjects) delete child;
    mObjects.clear();
    for (const CXMLObject* child : other.mObjects) {
        CXMLObject* copy = child->Clone();
        // A child whose Clone returns null is left out of the copy.
        if (!copy) continue;
        copy->mParent = this;
        mObjects.push_back(copy);
    }
    mText = other.mText;
    return *this;
}

CXMLObject::~CXMLObject() {
    // Deletes the subtree recursively but does not touch the parent's list, so an element that has
    // a parent must be detached before it is deleted directly.
    for (CXMLObject* child : mObjects) delete child;
    mObjects.clear();
}

CXMLObject* CXMLObject::MakeNewClone() const {
    CXMLObject* copy = Clone();
    if (!copy) return nullptr;
    copy->mParent = nullptr;
    copy->LinkChildrenToParent();
    return copy;
}

// Sets the parent links of the whole subtree, so MakeNewClone does not depend on each Clone
// override having done so.
void CXMLObject::LinkChildrenToParent() {
    for (CXMLObject* child : mObjects) {
        child->mParent = this;
        child->LinkChildrenToParent();
    }
}

ULong CXMLObject::GetClassID() const { return 0; }

const std::string& CXMLObject::GetXMLTag() const { return mXMLTag; }

void CXMLObject::PostCreation() {
    // In place: most texts have nothing to trim, and a copy of each would take a block.
    static constexpr const char* kSpace = " \t\r\n";
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    // The empty test comes first because front() and back() need at least one character.
    if (mText.empty() || (!space(mText.front()) && !space(mText.back()))) return;
    const size_t last = mText.find_last_not_of(kSpace);
    if (last == std::string::npos) {
        mText.clear();
        return;
    }
    // The tail goes first, as its index counts from the untrimmed start. For two spaces, "ab" and
    // a line feed, last is 3: erasing from 4 drops the line feed, then erasing 2 from the front
    // leaves "ab".
    mText.erase(last + 1);
    mText.erase(0, mText.find_first_not_of(kSpace));
}

void CXMLObject::EndCharacterData() {}

void CXMLObject::ProcessAttribute(const char* name, const char* value) {
    if (name) SetAttribute(std::string(name), std::string(value ? value : ""));
}

void CXMLObject::ReadAttributes(const char** pairs) {
    if (!pairs) return;
    // Names and values alternate and a null name ends the list: "id", "7", null makes one call.
    for (size_t i = 0; pairs[i]; i += 2) ProcessAttribute(pairs[i], pairs[i + 1]);
}

void CXMLObject::ReadCharacterData(bool, const char* data, Long length) {
    // Appends, so text split by the parser or by child elements ends up in one string. The CDATA
    // flag makes no difference here.
    if (data && length >= 1) mText.append(data, size_t(length));
}

// Returning true means the child now belongs to this element; on false the reader deletes it.
bool CXMLObject::ReadEmbedded(CXMLObject* child, const std::string&) {
    if (!child) return false;
    AddEmbeddedChild(child);
    return true;
}

void CXMLObject::WriteBeginTag(std::ostream& os) const {
    Tabs(os, mIndent);
    os << '<' << GetXMLTag();
}

void CXMLObject::WriteAttributes(std::ostream& os) const {
    for (const auto& [name, attribute] : mAttributes) {
        os << ' ' << name << "=\"";
        SU::WriteXMLString(os, attribute.mValue);
        os << '"';
    }
}

void CXMLObject::WriteEndBeginTag(std::ostream& os) const {
    // An element with neither text nor children closes itself here, and WriteEndTag tests the same
    // condition to add nothing more. The line feed is written only before children, so a text-only
    // element stays on one line and gains no white space.
    if (!mText.empty() || !mObjects.empty()) {
        os << '>';
        if (!mObjects.empty()) os << '\n';
    } else {
        os << "/>\n";
    }
}

void CXMLObject::WriteCharacterData(std::ostream& os) const {
    if (mText.empty()) return;
    if (!mObjects.empty()) {
        // With children present, the text gets its own line ahead of all of them, wherever it
        // stood when read. The depth is raised by hand because operator<< raises mIndent only
        // around WriteEmbedded. PostCreation trims the added white space when the output is read
        // again.
        Tabs(os, mIndent + 1);
        SU::WriteXMLString(os, mText);
        os << '\n';
    } else {
        SU::WriteXMLString(os, mText);
    }
}

void CXMLObject::WriteEmbedded(std::ostream& os) const {
    for (const CXMLObject* child : mObjects) os << *child;
}

void CXMLObject::WriteEndTag(std::ostream& os) const {
    if (mText.empty() && mObjects.empty()) return;
    if (!mObjects.empty()) Tabs(os, mIndent);
    os << "</" << GetXMLTag() << ">\n";
}

void CXMLObject::AddEmbeddedChild(CXMLObject* child) {
    if (!child || child == this) return;
    // Detaching first keeps the child in one list only, so it is not deleted twice. Adding a child
    // that is already here moves it to the end: a, b, c becomes b, c, a.
    if (child->mParent) child->mParent->DetachEmbeddedChild(child);
    child->mParent = this;
    // Most elements with children have a few: room for them at the first, not grown one by one.
    if (mObjects.empty()) mObjects.reserve(kFirstChildren);
    mObjects.push_back(child);
}

void CXMLObject::DetachEmbeddedChild(CXMLObject* child) {
    if (!child || child->mParent != this) return;
    child->mParent = nullptr;
    // Closes the gap and keeps the order of the remaining children.
    mObjects.erase(std::remove(mObjects.begin(), mObjects.end(), child), mObjects.end());
}

CXMLObject* CXMLObject::GetFirstEmbeddedChild() const {
    return mObjects.empty() ? nullptr : mObjects.front();
}

CXMLObject* CXMLObject::FindEmbeddedChild(const std::string& tag, bool deep) const {
    for (CXMLObject* child : mObjects)
        if (child->GetXMLTag() == tag) return child;
    if (!deep) return nullptr;
    // Runs only after no direct child matched, so a later sibling wins over an earlier sibling's
    // descendant.
    for (CXMLObject* child : mObjects)
        if (CXMLObject* hit = child->FindEmbeddedChild(tag, true)) return hit;
    return nullptr;
}

CXMLObject* CXMLObject::FindEmbeddedChild(const std::wstring& tag, bool deep) const {
    std::string utf8;
    SU::WStringToUTF8(tag, utf8);
    return FindEmbeddedChild(utf8, deep);
}

CXMLObject* CXMLObject::FindEmbeddedChild(const std::string& attributeName, const std::string& value,
                                          bool deep) const {
    std::string v;
    for (CXMLObject* child : mObjects)
        if (child->GetAttribute(attributeName, v) && v == value) return child;
    if (!deep) return nullptr;
    for (CXMLObject* child : mObjects)
        if (CXMLObject* hit = child->FindEmbeddedChild(attributeName, value, true)) return hit;
    return nullptr;
}

CXMLObject* CXMLObject::FindEmbeddedChild(const std::string& attributeName, const std::wstring& value,
                                          bool deep) const {
    std::string utf8;
    SU::WStringToUTF8(value, utf8);
    return FindEmbeddedChild(attributeName, utf8, deep);
}

// Generic elements.

CXMLGenericObject::CXMLGenericObject(const CXMLGenericObject& other) : CXMLObject() { *this = other; }

// Also does the work of the copy constructor, where the new element starts without parent or
// children.
CXMLGenericObject& CXMLGenericObject::operator=(const CXMLGenericObject& other) {
    if (&other == this) return *this;
    CXMLObject::operator=(other);
    mTag = other.mTag;
    return *this;
}

// A deep copy, since the base assignment clones each child in turn.
CXMLObject* CXMLGenericObject::Clone() const { return new CXMLGenericObject(*this); }

ULong CXMLGenericObject::GetClassID() const { return FOUR_CC("gnrc"); }

CXMLObject* CXMLGenericObject::CreateInstance(const std::string& tag) { return new CXMLGenericObject(tag); }

CXMLObject* CXMLGenericObject::CreateInstance(const std::wstring& tag) {
    std::string utf8;
    SU::WStringToUTF8(tag, utf8);
    return new CXMLGenericObject(utf8);
}

std::ostream& operator<<(std::ostream& os, const CXMLObject& object) {
    try {
        object.WriteBeginTag(os);
        object.WriteAttributes(os);
        object.WriteEndBeginTag(os);
        object.WriteCharacterData(os);
        {
            // The scope ends before WriteEndTag, so the closing tag lines up with the opening one
            // and not with the children.
            IndentGuard guard;
            object.WriteEmbedded(os);
        }
        object.WriteEndTag(os);
    } catch (...) {
        // Output written before the exception stays in the stream. A child that fails is caught in
        // its own call, and the failed stream then ignores what its ancestors go on to write.
        os.setstate(std::ios::failbit);
    }
    return os;
}

}  // namespace XML
