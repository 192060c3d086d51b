// The floor of this stack: a bare Qt Widgets program with a tray icon and one coarse timer,
// which the program cost benchmark compares Morvane with. Usage: tray_floor <interval ms>
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::black);
    QSystemTrayIcon icon{QIcon(pixmap)};
    icon.show();
    QTimer timer;
    timer.setTimerType(Qt::CoarseTimer);
    QObject::connect(&timer, &QTimer::timeout, [] {});
    timer.start(argc > 1 ? QByteArray(argv[1]).toInt() : 2000);
    return QApplication::exec();
}
