#include "program_start.h"

#include <QGuiApplication>

namespace {

// The scene graph packs small images into one shared texture, by default of the
// window's size rounded up to powers of two (2048 x 1024 for the usual window), which
// the graphics driver allocates whole at the first small image: 8 MB for a few icons
// and logos here. Qt's own smallest atlas holds them; a fuller one is followed by
// another, and larger images have textures of their own, so what is drawn is the same.
void sizeTextureAtlas()
{
    for (const char *name : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"})
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, "512");
}

} // namespace

int main(int argc, char *argv[])
{
    sizeTextureAtlas();
    QGuiApplication app(argc, argv);
    const auto window = halcyne::runner::startProgram(app);
    return app.exec();
}
