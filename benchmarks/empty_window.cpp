// The yardstick of the start-up benchmark: an empty Qt widget window of the title screen's
// size and place, white, started the way the program starts.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setGeometry(120, 77, 819, 640);
    window.show();
    return QApplication::exec();
}
