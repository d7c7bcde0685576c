// Small platform helpers: the program's folder, user and computer names, string conversions,
// placing rectangles on screens, the front window's modality, the mail program, and finding or
// wrapping PNG and JPEG images in QuickDraw pictures.
// System strings are UTF-16 units (std::u16string); data objects are byte vectors.
#pragma once

#include "core/cTypes.h"
#include "core/text/cStr.h"

#include <optional>
#include <string>
#include <vector>

class cFileInfo;

// A file name of at most 255 UTF-16 units.
struct HFSUniStr255 {
    UInt length;
    char16_t unicode[255];
};

class UZOVUtils {
public:
    UZOVUtils() = delete;

    // The folder of the running program followed by "/"; path is left as it was when unknown.
    static void GetPackagePath(cStr& path);
    // Emptied, then the user's short (login) or long name: 0, -1 when empty, -50 when unknown.
    static Int GetUserName(cStr& name, bool shortName);
    static Int GetComputerName(cStr& name);

    static void CFStringTocStr(const std::u16string& from, cStr& to);
    static void cStrToCFString(const cStr& from, std::u16string& to, bool unused = false);
    static std::u16string CreateLocalizedCFString(Long collectionId, Long index,
                                                  cStr::XML_StringCollections kind);
    // A new UTF-8 text the caller frees with free(); null for a null string or one that is not
    // valid UTF-16.
    static char* CFStringToCharString(const std::u16string* s);
    static void CFStringToHFSUniStr255(const std::u16string& s, HFSUniStr255& out);
    // Each UTF-16 unit becomes one wide character; pairs are not combined.
    static void CFStringTowstring(const std::u16string* s, std::wstring& out);
    static void AssignTowstring(const char16_t* units, std::wstring& out);
    // Each character cut to its low 16 bits.
    static std::u16string& wstringToCFString(const std::wstring& from, std::u16string& to);

    // Screens are numbered from 1 in the order of the screen host; 0 is the main screen.
    // The available rectangle of the screen, inset by 3 on every side when asked; empty when
    // there is no such screen.
    static Rect GetAvailableRectForDevice(Int device, bool inset, bool unused = false);
    // The active screen sharing the largest area with r (the earlier on a tie); 0 for none.
    static Int FindDominantDevice(const Rect& r);
    static Rect GetAvailableRectForDeviceWithRect(const Rect& r, bool inset, bool unused = false);
    // Moves rect into bounds, as far as it fits; nothing when either is empty.
    static void ConstrainRectToRect(Rect& rect, const Rect& bounds);
    static void ConstrainRectToDevice(Rect& rect, Int device, bool unused = false);
    static void ConstrainRectToDeviceWithRect(Rect& rect, const Rect& unused1, bool unused2 = false);

    // True when the front non-floating window is application- or system-modal.
    static bool FrontWindowIsModal();
    // The program that composes mail (xdg-email on the PATH): 0, or -10814 when there is none.
    static Int GetDefaultMailClient(std::string* application);
    // The whole contents of the file; none when it cannot be read.
    static std::optional<std::vector<char>> dataFromContentsOfFile(const cFileInfo& file);

    // Image type identifiers.
    static constexpr const char* kTypePNG = "image/png";
    static constexpr const char* kTypeJPEG = "image/jpeg";
    static constexpr const char* kTypePICT = "image/x-pict";

    // A new heap block holding a QuickDraw picture that carries the image unchanged (PNG and JPEG;
    // other formats through the installed converter, as PNG); null when it cannot be wrapped.
    static char* wrapPictureDataInPICT(const std::vector<char>& data, const char* typeHint);
    // The type of the image in picture bytes: PNG or JPEG when its signature begins within the
    // first 256 bytes, otherwise PICT. start and streamLength (each may be null) get where the
    // image begins and the bytes from there to the end.
    static const char* detectTypeOfWrappedImageInPICT(const char* bytes, ULong length, const char** start,
                                                      ULong* streamLength);
};

// Turns image data of another format into PNG; the picture-import layer installs it, and
// without it only PNG and JPEG can be wrapped.
class IImageToPNGHost {
public:
    virtual ~IImageToPNGHost() = default;
    // False when the data are not an image it can read.
    virtual bool ImageToPNG(const char* data, Long size, std::vector<char>& png) = 0;
};

// Installs the host (not owned); null removes it.
void ImageToPNGHost_Set(IImageToPNGHost* host);
IImageToPNGHost* ImageToPNGHost_Get();
