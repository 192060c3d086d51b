#include "App/StatusBarController.h"
#include "Core/Symbols.h"
#include "EngineRig.h"
#include "TrayParts.h"
#include "Platform/freedesktop/BusOwnerProgram.h"
#include "Platform/freedesktop/DBusMenuExporter.h"
#include "Platform/freedesktop/StatusNotifierItem.h"
#include "Platform/x11/XEmbedStatusItem.h"
#include "Platform/xdg/LxqtThemeFile.h"
#include "support/DrawnColours.h"
#include "support/OwnXServer.h"
#include "support/PrivateBus.h"
#include "support/fakes/FakePopupMenuWatcher.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace morvane;
using namespace morvane::test;

namespace {

const QString kItemInterface = QStringLiteral("org.kde.StatusNotifierItem");

// The colour most pixels of `image` share.
QColor commonest(const QImage &image)
{
    QHash<QRgb, int> counts;
    QRgb best = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xff000000u;
            if (++counts[pixel] > counts.value(best))
                best = pixel;
        }
    }
    return counts.isEmpty() ? QColor() : QColor(best);
}

// Writes `text` the way LXQt's Appearance settings do: a new file renamed over the old one.
bool renameOver(const QString &file, const QByteArray &text)
{
    QFile out(file + QStringLiteral(".new"));
    if (!QDir().mkpath(QFileInfo(file).absolutePath()) || !out.open(QIODevice::WriteOnly)
        || out.write(text) != text.size())
        return false;
    out.close();
    QFile::remove(file);
    return out.rename(file);
}

} // namespace

// The icon and quick menu on LXQt's real panel (lxqt-panel with openbox, as an LXQt session
// runs them) on a display and bus of this test's own, through LXQt's theme switches.
class TestLxqtPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void iconAndMenuFollowTheThemeSwitches();

private:
    void launch(QProcess &process, const QString &program);
    // The panel's colour on the screen: the strip it keeps out of the work area.
    QColor panelOnScreen() const;
    // The colour of the icon's symbol as the panel reads it.
    QColor iconColour();
    // Each symbol of the menu as the panel reads it: row label and the symbol's colour (invalid
    // where the row carries a name instead of the picture).
    QList<QPair<QString, QColor>> menuSymbols();
    // Empty when the icon and every menu symbol contrast at 3:1 or more with the panel and
    // with `menu`, the background of the panel's menus; else what does not.
    QString unreadable(const QColor &menu);
    QDBusMessage call(const QString &path, const QString &interface, const QString &method,
                      const QVariantList &arguments);

    QTemporaryDir m_home;
    QString m_themeFile;
    QProcess m_windowManager;
    QProcess m_panel;
    QDBusConnection m_reader{QString()};
    std::unique_ptr<LxqtThemeFile> m_theme;
    std::unique_ptr<EngineRig> m_rig;
    std::unique_ptr<TrayParts> m_parts;
    std::unique_ptr<StatusBarController> m_bar;
    StatusNotifierItem *m_item = nullptr;
};

void TestLxqtPanel::launch(QProcess &process, const QString &program)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral(".local/share")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral(".cache")));
    // LXQt's defaults live under /usr/share/lxqt.
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), QStringLiteral("/etc/xdg:/usr/share"));
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("LXQt"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, {});
    QVERIFY2(process.waitForStarted(10000), qPrintable(program));
}

void TestLxqtPanel::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_themeFile = m_home.filePath(QStringLiteral(".config/lxqt/lxqt.conf"));
    launch(m_windowManager, QStringLiteral("openbox"));
    launch(m_panel, QStringLiteral("lxqt-panel"));
    QDBusConnection bus = QDBusConnection::sessionBus();
    QTRY_VERIFY_WITH_TIMEOUT(bus.interface()->isServiceRegistered(
                                 QString::fromLatin1(StatusNotifierItem::watcherService)),
                             30000);
    // The window manager keeps the panel's strip out of the work area.
    QScreen *screen = QGuiApplication::primaryScreen();
    QTRY_VERIFY_WITH_TIMEOUT(screen->availableGeometry() != screen->geometry(), 30000);
    m_reader = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("reader"));
    QVERIFY(m_reader.isConnected());

    // The program's symbols installed where panels look for icons, as from ~/.local.
    const QString status = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/icons/hicolor/scalable/status/");
    QVERIFY(QDir().mkpath(status));
    const QDir generated(qEnvironmentVariable("MORVANE_BINARY_DIR") + QStringLiteral("/data/symbolic"));
    for (const QString &file : generated.entryList({QStringLiteral("*.svg")})) {
        QFile::remove(status + file);
        QVERIFY(QFile::copy(generated.filePath(file), status + file));
    }
    QVERIFY(isInstalledThemeIcon(Symbols::themeIconName(u"timer")));

    QStringList files{m_themeFile};
    for (const QString &folder : {QStringLiteral("/etc/xdg"), QStringLiteral("/usr/share")})
        files << folder + QStringLiteral("/lxqt/lxqt.conf");
    m_theme = std::make_unique<LxqtThemeFile>(files);
    m_rig = std::make_unique<EngineRig>();
    m_parts = std::make_unique<TrayParts>(*m_rig);
    m_bar = m_parts->makeBar(m_theme.get());
    auto item = std::make_unique<StatusNotifierItem>(
        bus, QString(), std::make_unique<XEmbedStatusItem>(), std::make_unique<FakePopupMenuWatcher>(),
        WatcherRegistration::Timing{},
        std::make_unique<BusOwnerProgram>(bus, QString::fromLatin1(StatusNotifierItem::watcherService)));
    m_item = item.get();
    m_bar->install(std::move(item));
    QTRY_VERIFY_WITH_TIMEOUT(m_item->isServedByHost(), 30000);
}

void TestLxqtPanel::cleanupTestCase()
{
    m_bar.reset();
    m_parts.reset();
    m_rig.reset();
    m_theme.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("reader"));
    for (QProcess *process : {&m_panel, &m_windowManager}) {
        process->terminate();
        if (!process->waitForFinished(5000))
            process->kill();
        process->waitForFinished(5000);
    }
}

QDBusMessage TestLxqtPanel::call(const QString &path, const QString &interface,
                                 const QString &method, const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(m_item->serviceName(), path, interface, method);
    message.setArguments(arguments);
    // The item answers on this thread: wait with the event loop running.
    const QDBusPendingCall pending = m_reader.asyncCall(message);
    if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 10000))
        return {};
    return pending.reply();
}

QColor TestLxqtPanel::panelOnScreen() const
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect all = screen->geometry();
    const QRect work = screen->availableGeometry();
    const QRect strip(all.left(), work.bottom() + 1, all.width(), all.bottom() - work.bottom());
    if (strip.height() <= 0)
        return {};
    return commonest(screen->grabWindow(0, strip.x(), strip.y(), strip.width(), strip.height()).toImage());
}

QColor TestLxqtPanel::iconColour()
{
    const QDBusMessage reply = call(QStringLiteral("/StatusNotifierItem"),
                                    QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("Get"), {kItemInterface, QStringLiteral("IconPixmap")});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    SniPixmaps pixmaps;
    reply.arguments().first().value<QDBusVariant>().variant().value<QDBusArgument>() >> pixmaps;
    return pixmaps.isEmpty() ? QColor() : symbolColour(sniImage(pixmaps.last()));
}

QList<QPair<QString, QColor>> TestLxqtPanel::menuSymbols()
{
    QList<QPair<QString, QColor>> out;
    const QDBusMessage reply = call(QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
                                    QStringLiteral("GetLayout"), {0, -1, QStringList()});
    if (reply.arguments().size() != 2)
        return out;
    DBusMenuLayoutItem root;
    reply.arguments().at(1).value<QDBusArgument>() >> root;
    for (const DBusMenuLayoutItem &row : std::as_const(root.children)) {
        const QString label = row.properties.value(QStringLiteral("label")).toString();
        const QByteArray png = row.properties.value(QStringLiteral("icon-data")).toByteArray();
        if (!png.isEmpty())
            out << qMakePair(label, symbolColour(QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32)));
        else if (row.properties.contains(QStringLiteral("icon-name")))
            out << qMakePair(label, QColor());
    }
    return out;
}

QString TestLxqtPanel::unreadable(const QColor &menu)
{
    const QColor panel = panelOnScreen();
    const QColor icon = iconColour();
    QStringList faults;
    if (contrast(icon, panel) < 3)
        faults << QStringLiteral("icon %1 on panel %2").arg(icon.name(), panel.name());
    const auto symbols = menuSymbols();
    if (symbols.size() < 5)
        faults << QStringLiteral("%1 menu symbols").arg(symbols.size());
    for (const auto &[row, colour] : symbols) {
        if (contrast(colour, menu) < 3)
            faults << QStringLiteral("%1: %2 on menu %3").arg(row, colour.isValid() ? colour.name() : QStringLiteral("a name"), menu.name());
    }
    return faults.join(QStringLiteral("; "));
}

void TestLxqtPanel::iconAndMenuFollowTheThemeSwitches()
{
    // The menus' backgrounds as the themes' lxqt-panel.qss draw them: Clearlooks (Debian's
    // default) white, dark 80 % black on an opaque window.
    const QColor light(Qt::white);
    const QColor dark(Qt::black);
    QTRY_VERIFY_WITH_TIMEOUT(panelOnScreen().lightnessF() > 0.5, 30000);
    QString faults;
    QTRY_VERIFY2_WITH_TIMEOUT((faults = unreadable(light)).isEmpty(), qPrintable(faults), 15000);

    // Past the panel's settling after it took the icon, when the program reads its colour
    // again anyway: from here on only the theme file tells of a switch.
    QTest::qWait(9000);

    const QByteArray defaults = [] {
        QFile file(QStringLiteral("/usr/share/lxqt/lxqt.conf"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(defaults.contains("theme="));
    for (const bool toDark : {true, false}) {
        QByteArray text = defaults;
        if (toDark)
            text.replace("theme=Clearlooks", "theme=dark");
        QVERIFY(renameOver(m_themeFile, text));
        QTRY_COMPARE_WITH_TIMEOUT(panelOnScreen().lightnessF() < 0.5, toDark, 15000);
        QTRY_VERIFY2_WITH_TIMEOUT((faults = unreadable(toDark ? dark : light)).isEmpty(),
                                  qPrintable(faults), 15000);
    }
}

int main(int argc, char **argv)
{
    // A display and session bus of the test's own: the panel takes the tray's names there.
    const OwnXServer display;
    const PrivateBus bus;
    if (!display.isRunning() || bus.address().isEmpty())
        qFatal("could not start Xvfb or the bus");
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    QApplication app(argc, argv);
    TestLxqtPanel test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_lxqt_panel.moc"
