// Renders the popover in each state it can show into PNG files, for people to look at:
//   view_screenshots <folder>
#include "UI/ViewEngine.h"
#include "ViewFixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>
#include <memory>

using morvane::test::ViewFixture;

namespace {

struct Shot
{
    const char *file;
    const char *state;
};

const Shot shots[] = {
    {"popover-off.png", "off"},
    {"popover-waiting.png", "waiting"},
    {"popover-active-deadline.png", "activeWithDeadline"},
    {"popover-paused-permission.png", "noPermission"},
    {"popover-paused-locked.png", "screenLocked"},
    {"popover-paused-asleep.png", "systemAsleep"},
    {"popover-paused-apps.png", "appCondition"},
    {"popover-no-permission.png", "offWithoutPermission"},
};

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    if (argc < 2) {
        std::fprintf(stderr, "usage: view_screenshots <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.absolutePath());

    QQmlEngine engine;
    ViewFixture fixture;
    for (const Shot &shot : shots) {
        fixture.enterState(QString::fromLatin1(shot.state));
        if (&shot == &shots[0])
            fixture.recordMoves(37);
        fixture.setConfigValue(QStringLiteral("scheduleEnabled"), true);
        fixture.advance(2); // the card's countdowns run a little from the switch-on

        QQuickWindow window;
        window.setColor(Qt::transparent);
        std::unique_ptr<QQuickItem> view(morvane::createRootView(
            engine, QStringLiteral("PopoverView"),
            {{QStringLiteral("configStore"), QVariant::fromValue(fixture.configStoreObject())},
             {QStringLiteral("engine"), QVariant::fromValue(fixture.engineObject())},
             {QStringLiteral("stats"), QVariant::fromValue(fixture.statsObject())},
             {QStringLiteral("host"), QVariant::fromValue(fixture.hostObject())}}));
        if (!view)
            return 1;
        view->setParentItem(window.contentItem());
        QMetaObject::invokeMethod(view.get(), "appeared");
        auto fit = [&] {
            view->setSize({view->implicitWidth(), view->implicitHeight()});
            window.resize(int(view->implicitWidth()), int(view->implicitHeight()));
        };
        QObject::connect(view.get(), &QQuickItem::implicitHeightChanged, &window, fit);
        fit();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
        QTest::qWait(700); // layout, the height measurement and the fades settle
        const QImage image = window.grabWindow();
        const QString path = folder.filePath(QString::fromLatin1(shot.file));
        if (!image.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
        view.reset();
    }
    return 0;
}
