// Renders every screen of the program, as it first shows, to OUTDIR/FormN.png: for looking at
// the screens without clicking through them.

#include "screen_model/program.h"
#include "screen_model/screen.h"
#include "start_up.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: velurio_screenshots OUTDIR\n");
        return 2;
    }
    velurio::startUp();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (int id = int(velurio::ScreenId::Form1); id <= int(velurio::ScreenId::Form17); ++id) {
        velurio::Screen* screen = velurio::Program::Show(velurio::ScreenId(id));
        if (!screen)
            continue;
        QApplication::processEvents();
        screen->grab().save(out.filePath(QStringLiteral("Form%1.png").arg(id + 1)));
        screen->hide();
    }
    velurio::Program::destroyAll();
    return 0;
}
