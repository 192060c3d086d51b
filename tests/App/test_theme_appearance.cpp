/*
 * Checks how the program learns the desktop's dark or light preference and how the Theme follows
 * it. The pure functions of PortalColorScheme and XSettingsColorScheme are fed table rows
 * directly. The live tests either register a FakeSettingsPortal on a second session-bus connection
 * named "portal" or run a FakeXSettingsManager. They then change a setting and poll until
 * PortalColorScheme, ThemeAppearance and Theme have caught up. init saves the application palette,
 * and cleanup restores it and takes any fake portal off the bus, so each test starts with no
 * portal and with the palette it found.
 */
#include "Platform/freedesktop/PortalColorScheme.h"
#include "UI/Theme.h"
#include "App/ThemeAppearance.h"
#include "Platform/x11/XSettingsColorScheme.h"
#include "Platform/x11/XcbConnection.h"
#include "support/FakeXSettingsManager.h"
#include "support/fakes/FakeSettingsPortal.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

using namespace morvane;
using namespace morvane::test;
using Scheme = ColorSchemePreference::Scheme;

namespace {

// Settings namespaces the fake portal answers for; its stored values are keyed by namespace, a
// space and the key name, as the insertions below show.
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kGnome = QStringLiteral("org.gnome.desktop.interface");

} // namespace

// The Theme follows the desktop's dark or light preference, read through the settings portal.
class TestThemeAppearance : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void decideTakesTheFirstOpinion_data();
    void decideTakesTheFirstOpinion();
    void gtkSettingsWithoutPortal_data();
    void gtkSettingsWithoutPortal();
    void themeFollowsThePortalLive();
    void gnomeSchemeServesWhenAppearanceIsSilent();
    void xsettingsThemeName_data();
    void xsettingsThemeName();
    void followsTheXSettingsThemeLive();

private:
    void startPortal();
    // Connecting again under the same name returns the connection already open, so startPortal and
    // cleanup act on one connection; it is separate from the default session connection the code
    // under test uses, so the fake looks like another program on the bus.
    QDBusConnection portalBus() const
    {
        return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal"));
    }

    // Null until startPortal runs; cleanup treats a non-null value as the sign that the service
    // and object must be unregistered.
    std::unique_ptr<FakeSettingsPortal> m_portal;
    // The palette found at init, put back in cleanup because several tests change the application
    // palette.
    QPalette m_original;
};

void TestThemeAppearance::init()
{
    m_original = QGuiApplication::palette();
}

void TestThemeAppearance::cleanup()
{
    if (m_portal) {
        // The service and object come off the bus before the fake is destroyed, so the connection
        // never holds a pointer to a deleted object; dropping the named connection afterwards
        // makes the next test open a fresh one.
        portalBus().unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        portalBus().unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        m_portal.reset();
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    QGuiApplication::setPalette(m_original);
}

void TestThemeAppearance::startPortal()
{
    m_portal = std::make_unique<FakeSettingsPortal>();
    QDBusConnection bus = portalBus();
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), m_portal.get(),
                               QDBusConnection::ExportScriptableContents));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
}

void TestThemeAppearance::decideTakesTheFirstOpinion_data()
{
    QTest::addColumn<int>("appearance"); // -1: not set
    QTest::addColumn<QString>("gnome");
    QTest::addColumn<QString>("gtkTheme");
    QTest::addColumn<int>("scheme");
    // Rows run from the strongest source to the weakest: an appearance of 1 or 2 settles it even
    // against the GNOME and GTK values, with 0 the GNOME string decides, and with "default" the
    // GTK theme name; 7 is expected to fall through to "Arc-Dark".
    QTest::newRow("appearance dark") << 1 << "prefer-light" << "Adwaita" << int(Scheme::dark);
    QTest::newRow("appearance light") << 2 << "prefer-dark" << "Adwaita-dark" << int(Scheme::light);
    QTest::newRow("no preference, GNOME dark") << 0 << "prefer-dark" << "" << int(Scheme::dark);
    QTest::newRow("GNOME default, dark GTK theme") << 0 << "default" << "Adwaita-dark" << int(Scheme::dark);
    QTest::newRow("unknown appearance value") << 7 << "" << "Arc-Dark" << int(Scheme::dark);
    QTest::newRow("nothing dark") << -1 << "default" << "Adwaita" << int(Scheme::noPreference);
    // The row expects no preference for "Darkwood", so letters spelling dark inside a name must
    // not be enough.
    QTest::newRow("dark inside a name") << -1 << "" << "Darkwood" << int(Scheme::noPreference);
}

void TestThemeAppearance::decideTakesTheFirstOpinion()
{
    QFETCH(int, appearance);
    QFETCH(QString, gnome);
    QFETCH(QString, gtkTheme);
    QFETCH(int, scheme);
    // Turns the table's -1 into an absent value, the case of a portal without the key; 7 becomes
    // 7u.
    const std::optional<uint> value = appearance < 0 ? std::nullopt : std::optional(uint(appearance));
    QCOMPARE(int(PortalColorScheme::decide(value, gnome, gtkTheme)), scheme);
}

void TestThemeAppearance::gtkSettingsWithoutPortal_data()
{
    // Each row's text is written to a settings.ini file, and the variable column is the GTK_THEME
    // value.
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<int>("scheme");
    QTest::newRow("prefers dark") << "[Settings]\ngtk-application-prefer-dark-theme=1\n" << "" << int(Scheme::dark);
    QTest::newRow("dark theme name") << "[Settings]\ngtk-theme-name=Adwaita-dark\n" << "" << int(Scheme::dark);
    QTest::newRow("light theme") << "[Settings]\ngtk-theme-name=Adwaita\n" << "" << int(Scheme::noPreference);
    // With an empty file the variable alone must decide: "Adwaita:dark" is expected to give dark.
    QTest::newRow("GTK_THEME variable") << "" << "Adwaita:dark" << int(Scheme::dark);
    // Bytes that are not INI must give no preference rather than fail.
    QTest::newRow("broken file") << "\x01\x02 not ini [" << "" << int(Scheme::noPreference);
}

void TestThemeAppearance::gtkSettingsWithoutPortal()
{
    QFETCH(QString, ini);
    QFETCH(QString, variable);
    QFETCH(int, scheme);
    // The directory and its file are removed when the test returns.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ini.toUtf8());
    file.close();
    // The static reader is checked first, then the same file and variable through a live
    // PortalColorScheme.
    QCOMPARE(int(PortalColorScheme::fromGtkSettings(path, variable)), scheme);
    // No portal on the bus: the file is what the program goes by.
    qputenv("GTK_THEME", variable.toUtf8());
    // No portal was registered in this test, so the live object must reach the same answer from
    // the file and from GTK_THEME in the environment.
    PortalColorScheme preference(QDBusConnection::sessionBus(), path);
    // Gives any asynchronous bus query time to finish before the scheme is read.
    QTest::qWait(100);
    QCOMPARE(int(preference.scheme()), scheme);
    qunsetenv("GTK_THEME");
}

void TestThemeAppearance::themeFollowsThePortalLive()
{
    // A light platform palette to start from, as Qt has without a desktop theme.
    QGuiApplication::setPalette(ThemeAppearance::lightPalette());
    startPortal();
    // Stored before PortalColorScheme is built, so its first read already finds 1, dark.
    m_portal->values.insert(kAppearance + QStringLiteral(" color-scheme"), 1u);

    PortalColorScheme preference(QDBusConnection::sessionBus(), QString());
    ThemeAppearance appearance(preference);
    Theme theme;
    // Created before the waits below, so a palette change made while the first answer arrives is
    // counted.
    QSignalSpy paletteChanged(&theme, &Theme::paletteChanged);
    // The portal answers over D-Bus, so the scheme and the theme are polled rather than read once.
    QTRY_COMPARE(preference.scheme(), Scheme::dark);
    QTRY_VERIFY(theme.dark());
    QVERIFY(theme.background().lightnessF() < 0.5);
    QVERIFY(theme.primary().lightnessF() > 0.5); // light text on it
    QVERIFY(paletteChanged.count() >= 1);

    // The user switches to light while the program runs.
    m_portal->change(kAppearance, QStringLiteral("color-scheme"), 2u);
    QTRY_COMPARE(preference.scheme(), Scheme::light);
    QTRY_VERIFY(!theme.dark());

    // And back to dark.
    m_portal->change(kAppearance, QStringLiteral("color-scheme"), 1u);
    QTRY_VERIFY(theme.dark());

    // No preference: the platform's own palette again.
    m_portal->change(kAppearance, QStringLiteral("color-scheme"), 0u);
    QTRY_VERIFY(!theme.dark());
    // Because the platform palette was set to lightPalette at the start, the Window colour
    // restored for 0 can be compared with it.
    QCOMPARE(QGuiApplication::palette().color(QPalette::Window),
             ThemeAppearance::lightPalette().color(QPalette::Window));
}

void TestThemeAppearance::gnomeSchemeServesWhenAppearanceIsSilent()
{
    startPortal();
    // A portal without the freedesktop key, as older GNOME portals are.
    m_portal->values.insert(kGnome + QStringLiteral(" color-scheme"), QStringLiteral("default"));
    PortalColorScheme preference(QDBusConnection::sessionBus(), QString());
    QTest::qWait(100);
    // "default" under the GNOME key means no preference.
    QCOMPARE(preference.scheme(), Scheme::noPreference);
    // The spy starts after the first read, so a count of one means exactly one signal for the
    // change to prefer-dark.
    QSignalSpy changed(&preference, &ColorSchemePreference::schemeChanged);
    m_portal->change(kGnome, QStringLiteral("color-scheme"), QStringLiteral("prefer-dark"));
    QTRY_COMPARE(preference.scheme(), Scheme::dark);
    QCOMPARE(changed.count(), 1);
    // Settings of other namespaces change nothing.
    m_portal->change(QStringLiteral("org.example"), QStringLiteral("color-scheme"), 2u);
    // 2 would mean light under the appearance namespace; the wait lets that change arrive before
    // checking that dark stayed.
    QTest::qWait(100);
    QCOMPARE(preference.scheme(), Scheme::dark);
}

void TestThemeAppearance::xsettingsThemeName_data()
{
    using morvane::test::FakeXSettingsManager;
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("theme"); // "-" for none
    // The second argument picks most-significant-byte-first order, as the second row's name shows;
    // the first row's name gives the blob's layout: an integer, a colour, then the theme string.
    const QByteArray dark = FakeXSettingsManager::settings(QStringLiteral("Adwaita-dark"), false);
    QTest::newRow("after an integer, a colour and a string") << dark << "Adwaita-dark";
    QTest::newRow("most significant byte first")
        << FakeXSettingsManager::settings(QStringLiteral("Greybird"), true) << "Greybird";
    QTest::newRow("a name of four bytes, no padding")
        << FakeXSettingsManager::settings(QStringLiteral("Xfce"), false) << "Xfce";
    // A null name builds a blob expected to hold no theme name.
    QTest::newRow("no theme") << FakeXSettingsManager::settings(QString(), false) << "-";
    // Dropping the last eight bytes cuts into the name's data, and the reader is expected to give
    // none rather than a shortened name.
    QTest::newRow("cut short") << dark.left(dark.size() - 8) << "-";
    // Only the first byte changes, to a value naming neither order, and that alone must make the
    // whole blob unreadable.
    QTest::newRow("unknown byte order") << QByteArray(1, '\x07') + dark.mid(1) << "-";
    QTest::newRow("empty") << QByteArray() << "-";
    QByteArray huge = dark;
    huge[8] = '\xff'; // a count far beyond the data
    huge[9] = '\xff';
    // The oversized count must not hide a name that is present: the expected result is still
    // "Adwaita-dark".
    QTest::newRow("count beyond the data") << huge << "Adwaita-dark";
}

void TestThemeAppearance::xsettingsThemeName()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, theme);
    const std::optional<QString> read = XSettingsColorScheme::themeName(settings);
    // None maps to "-", so absent and present results compare in one column.
    QCOMPARE(read.value_or(QStringLiteral("-")), theme);
}

void TestThemeAppearance::followsTheXSettingsThemeLive()
{
    // As XFCE switches its theme: xfsettingsd rewrites Net/ThemeName; the portal knows nothing.
    using morvane::test::FakeXSettingsManager;
    QGuiApplication::setPalette(ThemeAppearance::lightPalette());
    auto manager = std::make_unique<FakeXSettingsManager>(QStringLiteral("Xfce"));
    QVERIFY(manager->isRunning());
    // Opens an X connection of its own to watch the manager; the raw pointer is kept because
    // ownership moves into the preference below, which keeps it alive.
    auto xsettings = std::make_unique<XSettingsColorScheme>(XcbConnection::open());
    XSettingsColorScheme *watched = xsettings.get();
    // Read at construction, because the manager was started first.
    QCOMPARE(watched->themeName(), QStringLiteral("Xfce"));
    PortalColorScheme preference(QDBusConnection::sessionBus(), QString(), std::move(xsettings));
    ThemeAppearance appearance(preference);
    Theme theme;
    // "Xfce" names nothing dark, so there is no preference.
    QCOMPARE(preference.scheme(), Scheme::noPreference);

    manager->setThemeName(QStringLiteral("Adwaita-dark"));
    QTRY_COMPARE(preference.scheme(), Scheme::dark);
    QTRY_VERIFY(theme.dark());

    // The daemon restarts with a light theme: the newcomer is found and read.
    manager.reset();
    manager = std::make_unique<FakeXSettingsManager>(QStringLiteral("Greybird"));
    // The same watcher must find the new manager by itself; nothing here tells it to look again.
    QTRY_COMPARE(watched->themeName(), QStringLiteral("Greybird"));
    QTRY_COMPARE(preference.scheme(), Scheme::noPreference);
    QTRY_VERIFY(!theme.dark());

    // A portal that has an opinion comes first.
    startPortal();
    // Light, 2, from the portal, then a dark name on the XSettings side; waiting on themeName
    // proves the dark name was read, and the scheme must still be light.
    m_portal->change(kAppearance, QStringLiteral("color-scheme"), 2u);
    manager->setThemeName(QStringLiteral("Adwaita-dark"));
    QTRY_COMPARE(watched->themeName(), QStringLiteral("Adwaita-dark"));
    QTest::qWait(100);
    QCOMPARE(preference.scheme(), Scheme::light);
}

// QTEST_MAIN runs the slots in declaration order, calling init before each one and cleanup after
// it.
QTEST_MAIN(TestThemeAppearance)
#include "test_theme_appearance.moc"
