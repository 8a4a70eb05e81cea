// The yardstick for the program's memory and start-up: a bare Qt Widgets main window, shown
// maximised like the program's, with nothing in it.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Qt"));
    window.showMaximized();
    return QApplication::exec();
}
