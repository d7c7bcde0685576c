#include "graphics/image/cPDFImage.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/clip/IPasteboard.h"
#include "core/clip/UScrap.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/text/cStr.h"
#include "storage/file/cFileInfo.h"

namespace ZOV {

cPDFImage::cPDFImage(const unsigned char* data, Long size, std::vector<RectangleSize> pageSizes)
    : mPageSizes(std::move(pageSizes)) {
    if (data && size > 0) mData.assign(data, data + size);
}

cPDFImage::cPDFImage(const unsigned char* data, Long size) : mPageSizes(PageSizesOfPDF(data, size)) {
    if (data && size > 0) mData.assign(data, data + size);
}

namespace {

constexpr std::string_view kPDFFlavour = "application/pdf";
constexpr size_t kMostPages = 100000;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == 0; }
bool IsNumberChar(char c) { return c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9'); }
bool IsNameChar(char c) { return !IsSpace(c) && !std::strchr("/[]<>()%{}", c); }

// The four numbers of the box array that begins at "/MediaBox" at or after from and before to.
bool ReadBox(std::string_view text, size_t from, size_t to, RectangleSize* out) {
    const size_t key = text.substr(0, to).find("/MediaBox", from);
    if (key == std::string_view::npos) return false;
    size_t at = key + 9;
    while (at < to && IsSpace(text[at])) ++at;
    if (at >= to || text[at] != '[') return false;
    ++at;
    double v[4];
    for (double& d : v) {
        while (at < to && IsSpace(text[at])) ++at;
        const size_t start = at;
        while (at < to && IsNumberChar(text[at])) ++at;
        if (at == start || at - start > 32) return false;
        d = std::strtod(std::string(text.substr(start, at - start)).c_str(), nullptr);
    }
    const double w = v[2] - v[0], h = v[3] - v[1];
    *out = RectangleSize(float(w < 0 ? -w : w), float(h < 0 ? -h : h));
    return true;
}

// The object around a position: from the "obj" before it to the "endobj" after it.
void ObjectAround(std::string_view text, size_t at, size_t* begin, size_t* end) {
    const size_t b = text.substr(0, at).rfind(" obj");
    *begin = b == std::string_view::npos ? 0 : b;
    const size_t e = text.find("endobj", at);
    *end = e == std::string_view::npos ? text.size() : e;
}

}  // namespace

std::vector<RectangleSize> cPDFImage::PageSizesOfPDF(const unsigned char* data, Long size) {
    std::vector<RectangleSize> pages;
    if (!data || size <= 0) return pages;
    const std::string_view text(reinterpret_cast<const char*>(data), size_t(size));
    std::vector<size_t> pageAt;
    RectangleSize treeBox;
    bool haveTreeBox = false;
    for (size_t at = text.find("/Type"); at != std::string_view::npos && pageAt.size() < kMostPages;
         at = text.find("/Type", at + 5)) {
        size_t name = at + 5;
        while (name < text.size() && IsSpace(text[name])) ++name;
        if (text.substr(name, 5) != "/Page") continue;
        const size_t after = name + 5;
        size_t begin = 0, end = 0;
        ObjectAround(text, at, &begin, &end);
        if (after < text.size() && text[after] == 's') {
            if (!haveTreeBox) haveTreeBox = ReadBox(text, begin, end, &treeBox);
            continue;
        }
        if (after < text.size() && IsNameChar(text[after])) continue;
        pageAt.push_back(at);
    }
    for (size_t at : pageAt) {
        size_t begin = 0, end = 0;
        ObjectAround(text, at, &begin, &end);
        RectangleSize box;
        if (!ReadBox(text, begin, end, &box) && haveTreeBox) box = treeBox;
        pages.push_back(box);
    }
    return pages;
}

void cPDFImage::sendToPasteboard(IPasteboard* pasteboard) const {
    IPasteboard* pb = pasteboard ? pasteboard : UScrap::SystemPasteboard();
    if (!pb) {
        W_Bug("cPDFImage::sendToPasteboard: Couldn't get the clipboard.");
        return;
    }
    if (mData.empty() || mData.size() > size_t(MaxL)) return;
    pb->putFirstItemFlavour(std::string(kPDFFlavour), mData.data(), Long(mData.size()));
}

void cPDFImage::writeToFile(const cFileInfo& file) const {
    cStr path;
    const_cast<cFileInfo&>(file).FileInfo_FullPathName(&path, 0);
    std::string utf8;
    path.Str_Get_UTF8string(utf8);
    if (utf8.empty()) {
        W_Bug("cPDFImage::writeToFile: the file has no path.");
        return;
    }
    std::FILE* out = std::fopen(utf8.c_str(), "wb");
    bool written = out && std::fwrite(mData.data(), 1, mData.size(), out) == mData.size();
    const int error = errno;
    if (out && std::fclose(out) != 0) written = false;
    if (!written)
        W_Bug(
            ("cPDFImage::writeToFile: writing the file failed with error " + std::to_string(error)).c_str());
}

RectangleSize cPDFImage::size() const {
    if (mCurrentPage < 1 || mCurrentPage > pageCount()) return RectangleSize(0, 0);
    return mPageSizes[std::size_t(mCurrentPage - 1)];
}

char* cPDFImage::writeToDataObject() const {
    if (mData.empty()) return nullptr;
    return DATA_TO_HDL(reinterpret_cast<const char*>(mData.data()), 0, Long(mData.size()));
}

void cPDFImage::drawInContextImplementation(DrawingContext&, const Rectangle&) const {}

}  // namespace ZOV
