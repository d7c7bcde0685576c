/*
 * Turns a schedule document into Microsoft Project XML and replaces the destination file with it.
 * Export runs Go, which has WriteDocumentText gather the whole text in one string and only then
 * calls WriteFileSafely, so the destination is not touched until every section has succeeded.
 * Small sections are built as elements and rendered by the ExporterAppend helpers, while tasks and
 * assignments pass through ElementOut straight into the text. Both routes must give the same
 * bytes, so a change of layout in one belongs in the other too. The sections share UID maps and
 * counters held by the Exporter, which makes their order matter.
 */
#include "exchange/projectxml/Exporter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLDocument.h"
#include "core/xml/CXMLObject.h"
#include "document/cVPlnDB.h"
#include "exchange/IImportHost.h"
#include "exchange/projectxml/Utils.h"
#include "storage/file/cFileInfo.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace ProjectXML {

namespace {

constexpr const char* kExporterNamespace = "http://schemas.microsoft.com/project";

// Writes all of text to fd, going on after short writes and interruptions.
bool ExporterWriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // An interrupted write has moved nothing, so the same range is tried again; any other
            // error gives up and leaves closing fd to the caller.
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= size_t(n);
    }
    return true;
}

// Appends the text with the five markup characters as entities and the control characters a
// document may not hold (all below a space but tab, line feed and carriage return) left out.
// The bytes that are written as they are: most texts hold nothing else.
const std::array<bool, 256> kExporterPlain = [] {
    std::array<bool, 256> plain{};
    // Bytes from 128 up count as plain, so UTF-8 sequences pass through whole.
    for (int c = 0; c < 256; ++c) plain[size_t(c)] = c >= 32 || c == 9 || c == 10 || c == 13;
    for (unsigned char c : {'"', '&', '\'', '<', '>'}) plain[c] = false;
    return plain;
}();

// The entity of a markup character; null for a control character, which is left out.
const char* ExporterEntity(unsigned char c) {
    // Ask only about bytes that kExporterPlain rejects: a letter would also give null here, and
    // the callers would then drop it.
    switch (c) {
    case '"':
        return "&quot;";
    case '&':
        return "&amp;";
    case '\'':
        return "&apos;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    default:
        return nullptr;
    }
}

// Copies whole runs of plain bytes rather than single ones. For "a&b" the loop stops at the
// ampersand, appends "a" and "&amp;", and starts a new run at "b", which the append after the loop
// writes.
void ExporterAppendEscaped(const char* text, size_t size, std::string& out) {
    const char* run = text;
    const char* const end = run + size;
    for (const char* p = run; p != end; ++p) {
        // Without the cast a byte above 127 could be a negative char and index outside the table.
        const auto c = static_cast<unsigned char>(*p);
        if (kExporterPlain[c]) continue;
        const char* entity = ExporterEntity(c);
        out.append(run, size_t(p - run));
        if (entity) out += entity;
        // The run restarts behind the special byte even when it has no entity; that is how control
        // characters disappear.
        run = p + 1;
    }
    out.append(run, size_t(end - run));
}

// As ExporterAppendEscaped, into at, which has room for six bytes a byte; the end of what it wrote.
char* ExporterEscapeInto(char* at, const char* text, size_t size) {
    // Nothing here checks the room left, so the caller must have reserved it: the longest
    // entities, "&quot;" and "&apos;", take six bytes for one.
    for (const char *p = text, *end = text + size; p != end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (kExporterPlain[c]) {
            *at++ = char(c);
            continue;
        }
        if (const char* entity = ExporterEntity(c)) {
            const size_t n = std::strlen(entity);
            std::memcpy(at, entity, n);
            at += n;
        }
    }
    return at;
}

void ExporterAppendEscaped(const std::string& text, std::string& out) {
    ExporterAppendEscaped(text.data(), text.size(), out);
}

void ExporterAppendTabs(size_t depth, std::string& out) {
    static constexpr char kTabs[] = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
    // The size of kTabs counts its terminating zero, so a depth equal to the number of tabs in it
    // still takes the quick way.
    if (depth < sizeof kTabs)
        out.append(kTabs, depth);
    else
        out.append(depth, '\t');
}

// The start of the begin tag: indentation, name and attributes.
void ExporterAppendTagStart(const XML::CXMLObject& element, size_t depth, std::string& out) {
    // Only attribute values are escaped; tag and attribute names go out as they are and must
    // already be valid XML names. The tag is left unclosed so that the caller can end it with ">"
    // or "/>".
    ExporterAppendTabs(depth, out);
    out += '<';
    out += element.GetXMLTag();
    for (const auto& [name, attribute] : element.GetAttributes()) {
        out += ' ';
        out += name;
        out += "=\"";
        ExporterAppendEscaped(attribute.mValue, out);
        out += '"';
    }
}

void ExporterAppendEndTag(const std::string& tag, size_t depth, std::string& out) {
    ExporterAppendTabs(depth, out);
    out.append("</", 2);
    out += tag;
    out.append(">\n", 2);
}

// Writes one of three forms: "<a/>" when there is neither text nor child, "<a>text</a>" on one
// line for text alone, and otherwise the children on lines of their own, one tab deeper.
void ExporterAppendElement(const XML::CXMLObject& element, size_t depth, std::string& out) {
    const std::string& tag = element.GetXMLTag();
    const std::string& text = element.GetText();
    const bool children = element.GetObjectCount() > 0;
    ExporterAppendTagStart(element, depth, out);
    if (text.empty() && !children) {
        out.append("/>\n", 3);
        return;
    }
    out += '>';
    if (children) {
        out += '\n';
        // Text beside children gets its own indented line ahead of them.
        if (!text.empty()) {
            ExporterAppendTabs(depth + 1, out);
            ExporterAppendEscaped(text, out);
            out += '\n';
        }
        for (const XML::CXMLObject* child : element.GetObjects())
            ExporterAppendElement(*child, depth + 1, out);
        ExporterAppendEndTag(tag, depth, out);
    } else {
        ExporterAppendEscaped(text, out);
        // Depth 0 because the end tag follows the text on the same line.
        ExporterAppendEndTag(tag, 0, out);
    }
}

void ExporterAppendChildren(const XML::CXMLObject& element, size_t depth, std::string& out) {
    for (const XML::CXMLObject* child : element.GetObjects()) ExporterAppendElement(*child, depth, out);
}

// A section element (Tasks, Assignments) whose children fill writes one by one; written as an
// empty element when fill writes none.
template <class Fill>
void ExporterAppendSection(const char* tag, size_t depth, std::string& out, Fill fill) {
    // fill has to append to this same out, since an unchanged length is the only sign that it
    // wrote nothing.
    ExporterAppendTabs(depth, out);
    out += '<';
    out += tag;
    const size_t open = out.size();
    out += ">\n";
    const size_t body = out.size();
    fill();
    if (out.size() == body) {
        // Cutting back to open removes the ">\n" but keeps the tag name, so "<Tasks>" becomes
        // "<Tasks/>".
        out.resize(open);
        out += "/>\n";
        return;
    }
    ExporterAppendEndTag(tag, depth, out);
}

}  // namespace

// Leaves mText null, which is how the other methods know to build elements instead of text.
ElementOut::ElementOut(XML::CXMLObject* parent) : mParent(parent) {}

// Keeps a pointer to the caller's string, which must outlive this object. Positions in it are
// remembered as offsets, so they stay valid when the string grows and moves.
ElementOut::ElementOut(std::string& text, size_t depth) : mText(&text), mDepth(depth) {}

void ElementOut::Leaf(const char* tag, const std::string& text) { Leaf(tag, text.data(), text.size()); }

void ElementOut::Leaf(const char* tag, const char* text) {
    // A null text is written as an empty element, not skipped.
    if (!text) text = "";
    Leaf(tag, text, std::strlen(text));
}

void ElementOut::Leaf(const char* tag, Long value) {
    char text[16];
    // to_chars adds no terminating zero, so the length must come from its end pointer.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    Leaf(tag, text, size_t(end - text));
}

void ElementOut::Leaf(const char* tag, const char* text, size_t size) {
    if (!mText) {
        // The innermost open element takes the child, or the constructor's parent when none is
        // open.
        XML::CXMLObject* parent = mOpen.empty() ? mParent : mOpen.back();
        if (!parent) return;
        auto* child = new XML::CXMLGenericObject(tag);
        child->SetText(std::string(text, size));
        parent->AddEmbeddedChild(child);
        return;
    }
    // As ExporterAppendElement writes an element without children.
    std::string& out = *mText;
    const size_t tagSize = std::strlen(tag);
    // Most elements are short: made whole here and appended at once, not a part at a time.
    char line[512];
    // Worst case of the long form: the tabs, the tag twice, six bytes for each text byte, and six
    // for "<", ">", "</" and ">\n". At depth 3 with a tag of 4, a text of 82 bytes needs 509 and
    // fits, while 83 needs 515 and takes the slower way below. Any byte added to the layout must
    // be added here too.
    if (mDepth + 2 * tagSize + 6 * size + 6 <= sizeof line) {
        char* at = line;
        std::memset(at, '\t', mDepth);
        at += mDepth;
        *at++ = '<';
        std::memcpy(at, tag, tagSize);
        at += tagSize;
        if (size == 0) {
            std::memcpy(at, "/>\n", 3);
            at += 3;
        } else {
            *at++ = '>';
            at = ExporterEscapeInto(at, text, size);
            *at++ = '<';
            *at++ = '/';
            std::memcpy(at, tag, tagSize);
            at += tagSize;
            *at++ = '>';
            *at++ = '\n';
        }
        out.append(line, size_t(at - line));
        return;
    }
    // The same layout for long values, appended in parts with no limit on size.
    ExporterAppendTabs(mDepth, out);
    out += '<';
    out.append(tag, tagSize);
    if (size == 0) {
        out.append("/>\n", 3);
        return;
    }
    out += '>';
    ExporterAppendEscaped(text, size, out);
    out.append("</", 2);
    out.append(tag, tagSize);
    out.append(">\n", 2);
}

void ElementOut::Open(const char* tag) {
    if (!mText) {
        XML::CXMLObject* parent = mOpen.empty() ? mParent : mOpen.back();
        auto* element = new XML::CXMLGenericObject(tag);
        if (parent) parent->AddEmbeddedChild(element);
        mOpen.push_back(element);
        return;
    }
    std::string& out = *mText;
    ExporterAppendTabs(mDepth, out);
    out += '<';
    out += tag;
    out.append(">\n", 2);
    // Stores the tag pointer, not a copy, so the tag must live until the matching Close; the
    // offset is taken after ">\n" so that Close can tell whether anything followed.
    mOpenText.emplace_back(tag, out.size());
    ++mDepth;
}

void ElementOut::Close() {
    if (!mText) {
        // A Close without an open element is ignored in both modes.
        if (!mOpen.empty()) mOpen.pop_back();
        return;
    }
    if (mOpenText.empty()) return;
    // Copied out, since pop_back destroys the entry.
    const auto [tag, body] = mOpenText.back();
    mOpenText.pop_back();
    // Lowered before the end tag is written, so that it lines up with its begin tag.
    --mDepth;
    std::string& out = *mText;
    // An element that got no children is written as an empty one.
    if (out.size() == body) {
        // Drops the ">\n" that Open wrote, giving the same empty form that ExporterAppendElement
        // uses.
        out.resize(body - 2);
        out.append("/>\n", 3);
        return;
    }
    ExporterAppendEndTag(tag, mDepth, out);
}

// Owns file from the first line, so every return path releases it. A user who stops at the
// question gets false without the failure alert; quiet suppresses only the question, not the
// alert.
bool Exporter::Export(cVPlnDB* document, cFileInfo* file, bool quiet) {
    if (!document || !file) {
        if (file) DISP_Obj(file);
        return false;
    }
    // The file always holds the whole document; a filtered, sorted or partly hidden view is
    // announced first, and the user may stop there.
    auto* schedule = dynamic_cast<cVPlnSRpt*>(document->VPlnDB_SchedViewModel());
    if (!quiet && schedule && schedule->SRpt_Needs_Restored() && !PromptHost().QwikTips_Show(146)) {
        DISP_Obj(file);
        return false;
    }
    bool ok;
    {
        // The inner block ends the exporter, which holds a bare pointer to file, before file is
        // released.
        Exporter exporter(document, file);
        ok = exporter.Go();
    }
    if (!ok) PromptHost().SHOW_OK_ALERT(0, 801, 194);
    DISP_Obj(file);
    return ok;
}

Exporter::Exporter(cVPlnDB* document, cFileInfo* file) : m_db(document), m_file(file) {
    Utils::CreateFieldTables(m_taskColumns, m_resourceColumns);
}

// UsedColumns keeps bare pointers to these adapters, so its lists are worthless once the tables
// are disposed of.
Exporter::~Exporter() { Utils::DisposeFieldTables(m_taskColumns, m_resourceColumns); }

void Exporter::WriteDocumentText(std::string& out) {
    // The same sections in the same order as BuildTree; the small ones are made as elements and
    // written, the Task and Assignment elements go straight into the text.
    XML::CXMLGenericObject project("Project");
    project.SetAttribute("xmlns", kExporterNamespace);
    IImportHost& host = ImportHost();
    const size_t depth = size_t(XML::CXMLObject::mIndent);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    host.meterSet(1);
    WriteProject(&project);
    host.meterSet(2);
    WriteCalendars(&project);
    ExporterAppendTagStart(project, depth, out);
    out += ">\n";
    // Only the children are rendered, because the Project begin tag is already out and stays open
    // until the end of this method.
    ExporterAppendChildren(project, depth + 1, out);
    host.meterSet(3);
    // Every task's UID is known before the first is written, so that each Task element takes
    // its links at once.
    std::vector<std::pair<UInt, UInt>> rows;
    cVPlnSRpt* schedule = scheduleModel();
    for (Long n = 1; schedule && n <= schedule->SRpt_MstrRecDisTbl_NumLines(); ++n)
        if (UInt activity = schedule->SRpt_MstrRecDisTbl_RecID_From_MstrDisLNum(n)) TaskRows(activity, rows);
    // Counts ahead on a copy and leaves m_taskUID alone. A row without a bar uses up a number but
    // gets no map entry: starting at 1, the bars 11, 12, 0, 20 give 11 to 1, 12 to 2 and 20 to 4.
    // The rows must therefore be written below in this same order.
    Long uid = m_taskUID;
    for (const auto& [activity, bar] : rows) {
        if (bar) m_barToTask[bar] = uid;
        ++uid;
    }
    // About the size of a task's elements and its assignment, so that the text seldom moves.
    out.reserve(out.size() + rows.size() * 2048);
    ExporterAppendSection("Tasks", depth + 1, out, [&] {
        ElementOut tasks(out, depth + 2);
        for (const auto& [activity, bar] : rows) WriteTask(tasks, activity, bar, true);
    });
    // Step 4 is the separate links pass in BuildTree; here the links went out with the tasks, so
    // the meter moves straight on.
    host.meterSet(4);
    host.meterSet(5);
    // Serves only as a parent to collect the resource elements; its own tag is not written.
    XML::CXMLGenericObject resources("Project");
    WriteResources(&resources);
    ExporterAppendChildren(resources, depth + 1, out);
    host.meterSet(6);
    ExporterAppendSection("Assignments", depth + 1, out, [&] {
        ElementOut assignments(out, depth + 2);
        for (Long n = 1; schedule && n <= schedule->SRpt_MstrRecDisTbl_NumLines(); ++n)
            if (UInt activity = schedule->SRpt_MstrRecDisTbl_RecID_From_MstrDisLNum(n))
                WriteAssignments(assignments, activity);
    });
    host.meterSet(7);
    ExporterAppendEndTag("Project", depth, out);
}

XML::CXMLObject* Exporter::BuildTree() {
    // Held by a unique_ptr so that a section that throws does not leak the tree; release hands it
    // over only at the end.
    auto project = std::make_unique<XML::CXMLGenericObject>("Project");
    project->SetAttribute("xmlns", kExporterNamespace);
    IImportHost& host = ImportHost();
    using Section = void (Exporter::*)(XML::CXMLObject*);
    // Several of these names are overloaded; the Section type picks the versions taking a single
    // element. WriteLinks is a pass of its own after all tasks, unlike in WriteDocumentText.
    const Section sections[] = {&Exporter::WriteProject,   &Exporter::WriteCalendars,
                                &Exporter::WriteTasks,     &Exporter::WriteLinks,
                                &Exporter::WriteResources, &Exporter::WriteAssignments};
    Long step = 1;
    for (Section section : sections) {
        host.meterSet(step++);
        (this->*section)(project.get());
    }
    host.meterSet(step);
    return project.release();
}

bool Exporter::Go() {
    // The meter closes however the export ends.
    struct Meter {
        Meter() { ImportHost().meterOpen(813, 14, 8); }
        ~Meter() { ImportHost().meterClose(); }
    } meter;
    try {
        // The texts thrown here and by the sections are caught below, logged and turned into
        // false; any other exception gives false without a log entry.
        if (!m_db) throw "Exporter::Go - no document";
        std::string text;
        WriteDocumentText(text);
        cStr path;
        if (!m_file) throw "Exporter::Go - could not create destination file";
        m_file->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
        const std::string p = path.Str_Get_Path();
        if (p.empty() || !WriteFileSafely(p, text)) throw "Exporter::Go - could not create destination file";
        ImportHost().meterSet(8);
        return true;
    } catch (const char* text) {
        W_Bug_Str("Exporter::Go()", text ? text : "");
    } catch (...) {}
    return false;
}

bool Exporter::WriteFileSafely(const std::string& path, const std::string& text) {
    std::string folder = ".";
    size_t slash = path.rfind('/');
    // "plan.xml" gives ".", "/plan.xml" gives "/" and "/a/plan.xml" gives "/a". The temporary file
    // must share the destination's folder because rename cannot cross file systems.
    if (slash != std::string::npos) folder = slash == 0 ? "/" : path.substr(0, slash);
    std::string temp = (folder == "/" ? "" : folder) + "/.export-XXXXXX";
    // mkstemp replaces the X characters in place, so it needs a writable buffer ending in zero;
    // name then holds the real path for rename and unlink.
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) return false;
    // Flushed before the rename, so that a crash cannot leave the destination's name on a file
    // whose data never reached the disk.
    bool ok = ExporterWriteAll(fd, text) && ::fsync(fd) == 0;
    // The new file gets the usual permissions of a created document, not mkstemp's 0600.
    mode_t mask = ::umask(0);
    ::umask(mask);
    // With a mask of 022 this gives 0644.
    if (ok) ok = ::fchmod(fd, 0666 & ~mask) == 0;
    // Closed even after an earlier failure, and a failing close counts too, since it may report a
    // late write error.
    if (::close(fd) != 0) ok = false;
    // The one step that changes the destination, taken only when all before it succeeded.
    if (ok) ok = ::rename(name.data(), path.c_str()) == 0;
    if (!ok) ::unlink(name.data());
    return ok;
}

void Exporter::WriteText(const XML::CXMLObject* root, std::string& out) {
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // A null root leaves just the declaration.
    if (root) ExporterAppendElement(*root, size_t(XML::CXMLObject::mIndent), out);
}

void Exporter::AddTag(XML::CXMLObject* parent, const std::string& tag, Long value) {
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    AddTag(parent, tag, std::string(text, end));
}

void Exporter::AddTag(XML::CXMLObject* parent, const std::string& tag, const std::string& value) {
    // Without a parent nothing is created, so nothing is leaked.
    if (!parent) return;
    auto* child = new XML::CXMLGenericObject(tag);
    child->SetText(value);
    parent->AddEmbeddedChild(child);
}

void Exporter::AddTag(XML::CXMLObject* parent, const std::string& tag, const cStr& value) {
    std::string text;
    // Converted to UTF-8, the encoding the file's declaration names.
    value.Str_Get_UTF8string(text);
    AddTag(parent, tag, text);
}

std::string Exporter::BuildDateTime(const rMoment& m) {
    std::string out;
    Utils::BuildDateTime(m, out);
    return out;
}

std::string Exporter::BuildTime(Int minuteOfDay) {
    // A day's end of 1440 has no time of its own on that day and becomes "23:59:00"; negative
    // values become "00:00:00", and 570 gives "09:30:00".
    if (minuteOfDay >= 1440) minuteOfDay = 1439;
    if (minuteOfDay < 0) minuteOfDay = 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:00", int(minuteOfDay / 60), int(minuteOfDay % 60));
    return text;
}

std::string Exporter::outlineString(const std::vector<Int>& counters) {
    // The counters 1, 2, 3 give "1.2.3"; no counters at all give "0".
    if (counters.empty()) return "0";
    std::string out;
    for (size_t i = 0; i < counters.size(); ++i) {
        if (i) out += '.';
        out += std::to_string(counters[i]);
    }
    return out;
}

const std::vector<Utils::ICustomColumn*>& Exporter::UsedColumns(const Utils::FieldTable& table) {
    // Keyed by the table's address, so pass the member tables themselves, not copies. The first
    // answer stays for the life of the exporter, even an empty one from a document without a
    // schedule model.
    auto found = m_usedColumns.find(&table);
    if (found != m_usedColumns.end()) return found->second;
    // Later insertions do not move a map's values, so references returned earlier stay valid.
    std::vector<Utils::ICustomColumn*>& used = m_usedColumns[&table];
    if (cVPlnSRpt* schedule = scheduleModel())
        for (const auto& [key, column] : table)
            if (column && !column->IsColumnEmpty(schedule)) used.push_back(column);
    return used;
}

Long Exporter::CalendarUIDFor(Long calendarId) const {
    auto it = m_calendarMap.find(calendarId);
    // A calendar that is not in the map yields 0, while m_calendarUID starts at 1.
    return it == m_calendarMap.end() ? 0 : it->second;
}

}  // namespace ProjectXML
