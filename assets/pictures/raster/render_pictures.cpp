// Renders every picture ahead, at the desktop pixel ratios that most desktops have:
//
//     render_pictures <output-folder> <picture.svg>...
//
// writes NAME@1x.raster and NAME@2x.raster for each picture. The program shows these at
// once, and renders the SVG itself only at other ratios.

#include "svg_raster.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: render_pictures <output-folder> <picture.svg>...\n");
        return 2;
    }
    for (const QString& svg : arguments.mid(2)) {
        for (int scale : {1, 2}) {
            const QString name = QStringLiteral("%1/%2@%3x.raster").arg(arguments[1], QFileInfo(svg).baseName()).arg(scale);
            QFile out(name);
            if (!out.open(QIODevice::WriteOnly) || out.write(velurio::encodeRaster(velurio::rasteriseSvg(svg, scale))) < 0) {
                std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(name));
                return 1;
            }
        }
    }
    return 0;
}
