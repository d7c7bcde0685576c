#include "graphics/InstallGraphicsHosts.h"

#include <memory>

#include "graphics/host/cFileGraphicsHost.h"
#include "graphics/legacy/PictureHosts.h"
#include "storage/res/cFileAppResources.h"

void InstallGraphicsHosts() {
    // Kept for the life of the program: the host is reached until the last drawing.
    static std::unique_ptr<ZOV::cFileGraphicsHost> host;
    auto next = std::make_unique<ZOV::cFileGraphicsHost>(cFileAppResources::FindResourceFolder());
    ZOV::GraphicsHost_Set(next.get());
    host = std::move(next);
    // Picture fields and picture wrapping reach the stored pictures and the decoder through these.
    static ZOV::cLegacyPictureHost pictures;
    static ZOV::cImageToPNGHost toPNG;
    ZOV::PictureHost_Set(&pictures);
    ImageToPNGHost_Set(&toPNG);
}
