#include "screen_model/program.h"
#include "start_up.h"

#include <QApplication>
#include <cstdio>

namespace {

// A child's program: Qt's own diagnostics (a missing sound server, an unreadable cue) are
// not shown to anyone.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quiet);
    QApplication app(argc, argv);
    velurio::startUp();
    velurio::Program::Show(velurio::ScreenId::Form17);
    const int status = QApplication::exec();
    velurio::Program::destroyAll();
    return status;
}
