#include "screen_model/program.h"
#include "start_up.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// While Qt opens the display, nothing has been shown yet: a fatal message then means the
// program cannot start at all.
bool openingTheDisplay = false;
bool displayRefused = false;

void sayWhyItCannotStart(const QString& qtMessage)
{
    if (!displayRefused) {
        std::fprintf(stderr, "%s\n", qPrintable(qtMessage));
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        std::fprintf(stderr, "velurio: no se pudo abrir la pantalla: DISPLAY no está definida.\n");
    else
        std::fprintf(stderr, "velurio: no se pudo abrir la pantalla \"%s\".\n", display.constData());
}

// A child's program: Qt's own diagnostics (a missing sound server, an unreadable cue) are
// not shown to anyone.
void quiet(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (openingTheDisplay && qstrcmp(context.category, "qt.qpa.xcb") == 0 &&
        message.startsWith(QLatin1String("could not connect to display")))
        displayRefused = true;
    if (type != QtFatalMsg)
        return;
    if (openingTheDisplay) {
        sayWhyItCannotStart(message);
        std::fflush(stderr);
        std::_Exit(1);
    }
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quiet);
    // The program reads no command line, so Qt's own options (-reverse, -style …) are not read
    // either; only the program's name is passed on.
    char name[] = "velurio";
    char* arguments[] = {argc > 0 ? argv[0] : name, nullptr};
    int count = 1;
    openingTheDisplay = true;
    QApplication app(count, arguments);
    openingTheDisplay = false;
    velurio::startUp();
    velurio::Program::Show(velurio::ScreenId::Form17);
    const int status = QApplication::exec();
    velurio::Program::destroyAll();
    return status;
}
