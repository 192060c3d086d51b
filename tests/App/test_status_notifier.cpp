#include "App/StatusBarController.h"
#include "App/ThemeAppearance.h"
#include "Core/Fmt.h"
#include "EngineRig.h"
#include "TrayParts.h"
#include "Platform/freedesktop/DBusMenuExporter.h"
#include "Platform/freedesktop/PortalColorScheme.h"
#include "Platform/freedesktop/StatusNotifierItem.h"
#include "Platform/x11/XSettingsColorScheme.h"
#include "Platform/x11/XcbConnection.h"
#include "Core/Symbols.h"
#include "System/Updater.h"
#include "UI/RootViewFrame.h"
#include "support/FakeXSettingsManager.h"
#include "support/fakes/FakeSettingsPortal.h"
#include "support/fakes/FakeStatusNotifierWatcher.h"
#include "support/fakes/FakeStatusItem.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QMenu>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace morvane;
using namespace morvane::test;

namespace {

const QString kItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString kMenuInterface = QStringLiteral("com.canonical.dbusmenu");

// A panel as the desktop would run it: the watcher that items register with, and a host that
// reads them, on a connection of its own.
using FakeWatcher = FakeStatusNotifierWatcher;

} // namespace

// The panel icon on a StatusNotifierItem desktop, against a fake watcher and host on the
// private session bus.
class TestStatusNotifier : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hostReadsTheItem();
    void contextMenuOpensTheQuickMenu();
    void exportedMenuIsTheQuickMenuOfTheMoment();
    void activateAnchorsThePopoverThere();
    void labelExistsOnlyWithACountdown();
    void toolTipStaysStillWhileTheCountdownRuns();
    void accessibleNameAndHostCalls();
    void everyFrameIsNamedOrEveryFrameIsDrawn_data();
    void everyFrameIsNamedOrEveryFrameIsDrawn();
    void iconFollowsTheDesktopsLightOrDark_data();
    void iconFollowsTheDesktopsLightOrDark();
    void offIconOnADarkPanelIsInFullStrength();
    void followsTheWatcherComingAndGoing();
    void hostReadsEverythingAtRegistration();
    void registersWithAWatcherThatTakesOver();
    void menuLabelsKeepTheirMnemonics_data();
    void menuLabelsKeepTheirMnemonics();

public slots:
    // What the host hears from the item (not tests: QtTest runs the private slots).
    void countToolTip() { ++m_newToolTips; }
    void countLabel() { ++m_newLabels; }

private:
    void startWatcher(bool withHost = true);
    void stopWatcher();
    void install();
    // A call from the host's side, waited for with the event loop running (the item answers
    // on this same thread).
    QDBusMessage call(const QString &path, const QString &interface, const QString &method,
                      const QVariantList &arguments = {});
    QVariant property(const QString &path, const QString &interface, const QString &name);
    // The item's properties as a host reads them all at once.
    QVariantMap itemProperties();
    // The pictures of the icon a host reads now, the largest last.
    SniPixmaps iconPixmaps();
    // The most opaque pixel of the largest picture of the icon; invalid without pictures.
    QColor iconColour();
    void stopWiggleTimer();
    DBusMenuLayoutItem layout();
    QStringList labels(const DBusMenuLayoutItem &root);

    std::unique_ptr<EngineRig> m_rig;
    std::unique_ptr<TrayParts> m_parts;
    std::unique_ptr<StatusBarController> m_bar;
    StatusNotifierItem *m_item = nullptr;
    FakeStatusItem *m_fallback = nullptr;
    std::unique_ptr<FakeWatcher> m_watcher;
    QDBusConnection m_panel{QString()};
    // Where the item finds its theme icons; empty as in the build tree.
    QString m_iconThemePath;
    int m_newToolTips = 0;
    int m_newLabels = 0;
};

void TestStatusNotifier::init()
{
    registerDBusMenuTypes();
    m_panel = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("panel"));
    QVERIFY(m_panel.isConnected());
    m_rig = std::make_unique<EngineRig>();
    m_parts = std::make_unique<TrayParts>(*m_rig);
    m_bar = m_parts->makeBar();
}

void TestStatusNotifier::cleanup()
{
    m_bar.reset();
    m_parts.reset();
    m_rig.reset();
    stopWatcher();
    QDBusConnection::disconnectFromBus(QStringLiteral("panel"));
    m_iconThemePath.clear();
}

void TestStatusNotifier::startWatcher(bool withHost)
{
    m_watcher = std::make_unique<FakeWatcher>();
    m_watcher->hostRegistered = withHost;
    QVERIFY(m_panel.registerObject(QStringLiteral("/StatusNotifierWatcher"), m_watcher.get(),
                                   QDBusConnection::ExportScriptableContents
                                       | QDBusConnection::ExportAllProperties));
    QVERIFY(m_panel.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
}

void TestStatusNotifier::stopWatcher()
{
    if (!m_watcher)
        return;
    m_panel.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    m_panel.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
    m_watcher.reset();
}

void TestStatusNotifier::install()
{
    auto fallback = std::make_unique<FakeStatusItem>();
    m_fallback = fallback.get();
    auto item = std::make_unique<StatusNotifierItem>(QDBusConnection::sessionBus(), m_iconThemePath,
                                                     std::move(fallback));
    m_item = item.get();
    m_bar->install(std::move(item));
}

QDBusMessage TestStatusNotifier::call(const QString &path, const QString &interface,
                                      const QString &method, const QVariantList &arguments)
{
    QDBusMessage message =
        QDBusMessage::createMethodCall(m_item->serviceName(), path, interface, method);
    message.setArguments(arguments);
    QDBusPendingCall pending = m_panel.asyncCall(message);
    if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 5000))
        return {};
    return pending.reply();
}

QVariant TestStatusNotifier::property(const QString &path, const QString &interface,
                                      const QString &name)
{
    const QDBusMessage reply = call(path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("Get"), {interface, name});
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {};
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

QVariantMap TestStatusNotifier::itemProperties()
{
    const QDBusMessage reply = call(QStringLiteral("/StatusNotifierItem"),
                                    QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("GetAll"), {kItemInterface});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return qdbus_cast<QVariantMap>(reply.arguments().first());
}

SniPixmaps TestStatusNotifier::iconPixmaps()
{
    SniPixmaps pixmaps;
    const QVariant value = itemProperties().value(QStringLiteral("IconPixmap"));
    if (value.canConvert<QDBusArgument>())
        value.value<QDBusArgument>() >> pixmaps;
    return pixmaps;
}

QColor TestStatusNotifier::iconColour()
{
    const SniPixmaps pixmaps = iconPixmaps();
    if (pixmaps.isEmpty())
        return {};
    const QImage image = sniImage(pixmaps.last());
    QRgb strongest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > qAlpha(strongest))
                strongest = image.pixel(x, y);
    return qAlpha(strongest) ? QColor(strongest) : QColor();
}

void TestStatusNotifier::stopWiggleTimer()
{
    for (QTimer *timer : m_bar->findChildren<QTimer *>())
        if (timer->interval() == 250)
            timer->stop();
}

DBusMenuLayoutItem TestStatusNotifier::layout()
{
    const QDBusMessage reply = call(QStringLiteral("/MenuBar"), kMenuInterface,
                                    QStringLiteral("GetLayout"),
                                    {0, -1, QStringList()});
    DBusMenuLayoutItem root;
    if (reply.arguments().size() == 2)
        reply.arguments().at(1).value<QDBusArgument>() >> root;
    return root;
}

// One line per row as the panel would draw it: "label", "label [off]", "—" for a separator.
QStringList TestStatusNotifier::labels(const DBusMenuLayoutItem &root)
{
    QStringList out;
    for (const DBusMenuLayoutItem &row : root.children) {
        if (row.properties.value(QStringLiteral("type")).toString() == QLatin1String("separator"))
            out << QStringLiteral("—");
        else
            out << row.properties.value(QStringLiteral("label")).toString()
                    + (row.properties.value(QStringLiteral("enabled"), true).toBool()
                           ? QString()
                           : QStringLiteral(" [off]"));
    }
    return out;
}

void TestStatusNotifier::hostReadsTheItem()
{
    startWatcher();
    install();
    QTRY_VERIFY(m_item->isServedByHost());
    QCOMPARE(m_watcher->registered, QStringList{m_item->serviceName()});
    QVERIFY(!m_fallback->shown); // no second icon in an XEmbed tray

    const QString path = QStringLiteral("/StatusNotifierItem");
    QCOMPARE(property(path, kItemInterface, QStringLiteral("Category")).toString(),
             QStringLiteral("ApplicationStatus"));
    QCOMPARE(property(path, kItemInterface, QStringLiteral("Status")).toString(), QStringLiteral("Active"));
    // Run from the build tree: no theme the host could find a name in, so no name.
    QCOMPARE(property(path, kItemInterface, QStringLiteral("IconThemePath")).toString(), QString());
    QCOMPARE(property(path, kItemInterface, QStringLiteral("IconName")).toString(), QString());
    QCOMPARE(property(path, kItemInterface, QStringLiteral("Menu")).value<QDBusObjectPath>().path(),
             QStringLiteral("/MenuBar"));
    QCOMPARE(property(path, kItemInterface, QStringLiteral("ItemIsMenu")).toBool(), false);

    // The drawn fallback: the symbol in the tint of the panel, readable by any host.
    SniPixmaps pixmaps;
    property(path, kItemInterface, QStringLiteral("IconPixmap")).value<QDBusArgument>() >> pixmaps;
    QVERIFY(!pixmaps.isEmpty());
    const QImage image = sniImage(pixmaps.last());
    QVERIFY(!image.isNull());
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; ++y)
        for (int x = 0; x < image.width() && !drawn; ++x)
            drawn = qAlpha(image.pixel(x, y)) > 200;
    QVERIFY(drawn);

    SniToolTip toolTip;
    property(path, kItemInterface, QStringLiteral("ToolTip")).value<QDBusArgument>() >> toolTip;
    QCOMPARE(toolTip.text, QStringLiteral("Morvane aus"));
}

void TestStatusNotifier::contextMenuOpensTheQuickMenu()
{
    startWatcher();
    install();
    QTRY_VERIFY(m_item->isServedByHost());
    m_bar->showPopover();
    QVERIFY(m_bar->isPopoverShown());

    const QDBusMessage reply = call(QStringLiteral("/StatusNotifierItem"), kItemInterface,
                                    QStringLiteral("ContextMenu"), {200, 14});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY(m_bar->openMenu() && m_bar->openMenu()->isVisible());
    QVERIFY(!m_bar->isPopoverShown());
    QCOMPARE(m_bar->openMenu()->actions().first()->text(), QStringLiteral("Morvane ist aus"));
    m_bar->openMenu()->hide();
}

void TestStatusNotifier::exportedMenuIsTheQuickMenuOfTheMoment()
{
    m_rig->configure([](Config &c) { c.workdayEnd = TimeOfDay{23, 59}; });
    startWatcher();
    install();
    QTRY_VERIFY(m_item->isServedByHost());

    QVERIFY(call(QStringLiteral("/MenuBar"), kMenuInterface, QStringLiteral("AboutToShow"), {0})
                .arguments().value(0).isValid());
    const QStringList off{
        QStringLiteral("Morvane ist aus [off]"), QStringLiteral("—"),
        QStringLiteral("Schnellstart [off]"),    Fmt::longDuration(30),
        Fmt::longDuration(60),                   Fmt::longDuration(120),
        Fmt::longDuration(240),                  QStringLiteral("Bis Feierabend (23:59)"),
        QStringLiteral("Ohne Zeitlimit"),        QStringLiteral("—"),
        QStringLiteral("Einstellungen …"),
        QStringLiteral("Nach Updates suchen …") + (m_parts->updater.canCheck() ? "" : " [off]"),
        QStringLiteral("Morvane beenden")};
    DBusMenuLayoutItem root = layout();
    QCOMPARE(labels(root), off);

    // Choosing a row in the panel's menu runs it.
    const int noLimit = root.children.at(off.indexOf(QStringLiteral("Ohne Zeitlimit"))).id;
    call(QStringLiteral("/MenuBar"), kMenuInterface, QStringLiteral("Event"),
         {noLimit, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(QString())), 0u});
    QTRY_VERIFY(m_rig->engine->isEnabled());

    // The next opening shows the state of its moment.
    const QDBusMessage again = call(QStringLiteral("/MenuBar"), kMenuInterface,
                                    QStringLiteral("AboutToShow"), {0});
    QCOMPARE(again.arguments().value(0).toBool(), true);
    root = layout();
    const QStringList on = labels(root);
    QCOMPARE(on.first(), QStringLiteral("Morvane ist aktiv [off]"));
    QVERIFY(on.contains(QStringLiteral("Ausschalten")));

    // Shortcuts in the names panels read.
    const DBusMenuLayoutItem quit = root.children.last();
    QDBusArgument shortcutArgument = quit.properties.value(QStringLiteral("shortcut")).value<QDBusArgument>();
    DBusMenuShortcut shortcut;
    shortcutArgument >> shortcut;
    QCOMPARE(shortcut, (DBusMenuShortcut{{QStringLiteral("Control"), QStringLiteral("q")}}));
}

void TestStatusNotifier::activateAnchorsThePopoverThere()
{
    startWatcher();
    install();
    QTRY_VERIFY(m_item->isServedByHost());
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const QPoint clickedAt(available.right() - 300, available.top() + 10);

    call(QStringLiteral("/StatusNotifierItem"), kItemInterface, QStringLiteral("Activate"),
         {clickedAt.x(), clickedAt.y()});
    QTRY_VERIFY(m_bar->isPopoverShown());
    QWindow *window = m_bar->popover().window();
    // Marked as the panel's popup on the X display, also when a host draws the item.
    QCOMPARE(m_fallback->preparedPopups, QList<QWindow *>{window});
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto hangsFromTheClick = [&] {
        const QRect frame = window->geometry();
        return frame.top() > clickedAt.y() && frame.top() < clickedAt.y() + 20
            && std::abs(frame.center().x() - clickedAt.x()) <= 1;
    };
    QTRY_VERIFY2(hangsFromTheClick(), qPrintable(QDebug::toString(window->geometry())));

    // A tab of another height resizes the popover in place.
    auto *frame = m_bar->popover().rootObject()->findChild<RootViewFrame *>();
    QVERIFY(frame);
    const int before = window->height();
    frame->selectTab(frame->tab() == QLatin1String("stats") ? QStringLiteral("motion")
                                                            : QStringLiteral("stats"));
    QTRY_VERIFY(window->height() != before);
    QTRY_VERIFY2(hangsFromTheClick(), qPrintable(QDebug::toString(window->geometry())));

    // Opened again from elsewhere (the URL command, the zone picker): the same place, wherever
    // the pointer is.
    m_bar->closePopover();
    QCursor::setPos(available.left() + 150, available.bottom() - 50);
    m_bar->showPopover();
    QVERIFY(m_bar->isPopoverShown());
    QCOMPARE(m_fallback->preparedPopups, (QList<QWindow *>{window, window}));
    QTRY_VERIFY2(hangsFromTheClick(), qPrintable(QDebug::toString(window->geometry())));
    m_bar->closePopover();
}

void TestStatusNotifier::labelExistsOnlyWithACountdown()
{
    // mate-panel draws the label in place of the icon whenever the property exists: a read of
    // all properties, as it makes, has none while no countdown shows.
    startWatcher();
    install();
    QTRY_VERIFY(m_item->isServedByHost());
    const QString label = QStringLiteral("XAyatanaLabel");
    const QString guide = QStringLiteral("XAyatanaLabelGuide");

    m_rig->configure([](Config &c) {
        c.animateMenuIcon = false;
        c.showMenuBarCountdown = true;
    });
    QVariantMap all = itemProperties();
    QVERIFY(all.contains(QStringLiteral("IconPixmap")));
    QVERIFY(!all.contains(label));
    QVERIFY(!all.contains(guide));

    m_rig->engine->start(std::optional<double>(1800));
    QTRY_COMPARE(itemProperties().value(label).toString(), QStringLiteral("30:00"));
    QCOMPARE(itemProperties().value(guide).toString(), QStringLiteral("88:88"));
    QCOMPARE(property(QStringLiteral("/StatusNotifierItem"), kItemInterface, label).toString(),
             QStringLiteral("30:00"));
    m_rig->clock.advance(61);
    m_rig->store.setConfig(m_rig->store.config());
    QTRY_COMPARE(itemProperties().value(label).toString(), QStringLiteral("28:59"));

    m_rig->configure([](Config &c) { c.showMenuBarCountdown = false; });
    QTRY_VERIFY(!itemProperties().contains(label));
    QVERIFY(!itemProperties().contains(guide));
    m_rig->configure([](Config &c) { c.showMenuBarCountdown = true; });
    QTRY_VERIFY(itemProperties().contains(label));
    m_rig->engine->stop(); // no deadline, no countdown
    QTRY_VERIFY(!itemProperties().contains(label));
    QVERIFY(!itemProperties().value(QStringLiteral("IconPixmap")).isNull());
}

void TestStatusNotifier::toolTipStaysStillWhileTheCountdownRuns()
{
    // Each NewToolTip makes Plasma and XFCE read the whole item again: the seconds go to the
    // label only.
    startWatcher();
    install();
    QTRY_VERIFY(m_item->isServedByHost());
    m_rig->configure([](Config &c) {
        c.animateMenuIcon = false;
        c.showMenuBarCountdown = true;
    });
    m_rig->engine->start(std::optional<double>(1800));
    QTRY_COMPARE(itemProperties().value(QStringLiteral("XAyatanaLabel")).toString(), QStringLiteral("30:00"));

    m_newToolTips = 0;
    m_newLabels = 0;
    QVERIFY(m_panel.connect(m_item->serviceName(), QStringLiteral("/StatusNotifierItem"), kItemInterface,
                            QStringLiteral("NewToolTip"), this, SLOT(countToolTip())));
    QVERIFY(m_panel.connect(m_item->serviceName(), QStringLiteral("/StatusNotifierItem"), kItemInterface,
                            QStringLiteral("XAyatanaNewLabel"), this, SLOT(countLabel())));
    for (int second = 0; second < 5; ++second) {
        m_rig->clock.advance(1);
        m_rig->store.setConfig(m_rig->store.config());
        QTest::qWait(50);
    }
    QTRY_COMPARE(itemProperties().value(QStringLiteral("XAyatanaLabel")).toString(), QStringLiteral("29:55"));
    QTRY_VERIFY(m_newLabels >= 5);
    QCOMPARE(m_newToolTips, 0);

    // The tooltip names the end and the state.
    SniToolTip toolTip;
    itemProperties().value(QStringLiteral("ToolTip")).value<QDBusArgument>() >> toolTip;
    const QString end = QLocale().toString(m_rig->engine->effectiveDeadline()->toLocalTime().time(),
                                           QLocale::ShortFormat);
    QCOMPARE(toolTip.text, QStringLiteral("Läuft bis %1\nMorvane aktiv").arg(end));
    QVERIFY(toolTip.icon.isEmpty());
    m_panel.disconnect(m_item->serviceName(), QStringLiteral("/StatusNotifierItem"), kItemInterface,
                       QStringLiteral("NewToolTip"), this, SLOT(countToolTip()));
    m_panel.disconnect(m_item->serviceName(), QStringLiteral("/StatusNotifierItem"), kItemInterface,
                       QStringLiteral("XAyatanaNewLabel"), this, SLOT(countLabel()));
}

void TestStatusNotifier::accessibleNameAndHostCalls()
{
    startWatcher();
    install();
    QTRY_VERIFY(m_item->isServedByHost());
    // GNOME's extension reads the description after every NewIcon.
    QVariantMap all = itemProperties();
    QCOMPARE(all.value(QStringLiteral("IconAccessibleDesc")).toString(), QStringLiteral("Morvane aus"));
    QCOMPARE(all.value(QStringLiteral("AttentionAccessibleDesc")).toString(), QStringLiteral("Morvane aus"));
    m_rig->configure([](Config &c) { c.animateMenuIcon = false; });
    m_rig->engine->start(std::optional<double>(1800));
    QTRY_COMPARE(property(QStringLiteral("/StatusNotifierItem"), kItemInterface,
                          QStringLiteral("IconAccessibleDesc")).toString(),
                 QStringLiteral("Morvane aktiv"));

    // GNOME and Plasma hand a token before activating; GNOME's middle click is the Ayatana
    // secondary activation, which, as SecondaryActivate, opens nothing and changes nothing.
    const struct { const char *method; QVariantList arguments; } calls[] = {
        {"ProvideXdgActivationToken", {QStringLiteral("token-1")}},
        {"XAyatanaSecondaryActivate", {QVariant::fromValue(uint(12345))}},
        {"SecondaryActivate", {10, 10}},
    };
    for (const auto &hostCall : calls) {
        const QDBusMessage reply = call(QStringLiteral("/StatusNotifierItem"), kItemInterface,
                                        QString::fromLatin1(hostCall.method), hostCall.arguments);
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
    }
    QTest::qWait(100);
    QVERIFY(!m_bar->isPopoverShown());
    QVERIFY(!m_bar->openMenu());
    QVERIFY(m_rig->engine->isEnabled());
}

void TestStatusNotifier::everyFrameIsNamedOrEveryFrameIsDrawn_data()
{
    QTest::addColumn<bool>("installed");
    QTest::newRow("installed: names") << true;
    QTest::newRow("from the build tree: pictures") << false;
}

void TestStatusNotifier::everyFrameIsNamedOrEveryFrameIsDrawn()
{
    // A host that prefers names must not switch between the theme's drawing and ours while
    // the icon wiggles; a name the host cannot find shows LXQt's missing-icon sign.
    QFETCH(bool, installed);
    QTemporaryDir prefix;
    if (installed) {
        const QString status = prefix.filePath(QStringLiteral("icons/hicolor/scalable/status"));
        QVERIFY(QDir().mkpath(status));
        const QDir generated(qEnvironmentVariable("MORVANE_BINARY_DIR") + QStringLiteral("/data/symbolic"));
        const QStringList files = generated.entryList({QStringLiteral("*.svg")});
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            QVERIFY(QFile::copy(generated.filePath(file), status + u'/' + file));
        m_iconThemePath = prefix.filePath(QStringLiteral("icons"));
    }
    startWatcher();
    install();
    QTRY_VERIFY(m_item->isServedByHost());
    m_rig->startActive();
    QTRY_VERIFY(m_bar->refreshInterval() == 250);
    stopWiggleTimer();

    QSet<QString> names;
    for (int frame = 0; frame < 9; ++frame) {
        const int before = m_bar->wigglePhase();
        m_rig->store.setConfig(m_rig->store.config()); // one refresh, one step
        QTRY_COMPARE(m_bar->wigglePhase(), (before + 1) % 8);
        const QVariantMap all = itemProperties();
        QCOMPARE(all.value(QStringLiteral("IconThemePath")).toString(), m_iconThemePath);
        const QString name = all.value(QStringLiteral("IconName")).toString();
        SniPixmaps pixmaps;
        all.value(QStringLiteral("IconPixmap")).value<QDBusArgument>() >> pixmaps;
        if (installed) {
            QVERIFY2(QFile::exists(StatusNotifierItem::themeIconFile(m_iconThemePath, name)), qPrintable(name));
            QVERIFY(pixmaps.isEmpty());
            names << name;
        } else {
            QCOMPARE(name, QString());
            QVERIFY(!pixmaps.isEmpty());
        }
        SniToolTip toolTip;
        all.value(QStringLiteral("ToolTip")).value<QDBusArgument>() >> toolTip;
        QCOMPARE(toolTip.iconName, name);
    }
    if (installed)
        QCOMPARE(names.size(), 5); // rest, two steps each way
}

void TestStatusNotifier::iconFollowsTheDesktopsLightOrDark_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("XSETTINGS theme (XFCE)") << QStringLiteral("xsettings");
    QTest::newRow("portal colour scheme") << QStringLiteral("portal");
    QTest::newRow("Qt's palette, panel redrawn later (Plasma)") << QStringLiteral("palette");
}

void TestStatusNotifier::iconFollowsTheDesktopsLightOrDark()
{
    QFETCH(QString, source);
    const QPalette original = QGuiApplication::palette();
    QGuiApplication::setPalette(ThemeAppearance::lightPalette());
    auto restore = qScopeGuard([&] { QGuiApplication::setPalette(original); });

    const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
    const QString portalName = QStringLiteral("org.freedesktop.portal.Desktop");
    FakeSettingsPortal portal;
    std::optional<FakeXSettingsManager> xsettings;
    if (source == QLatin1String("portal")) {
        portal.values.insert(QStringLiteral("org.freedesktop.appearance color-scheme"), 2u);
        QVERIFY(m_panel.registerObject(portalPath, &portal, QDBusConnection::ExportScriptableContents));
        QVERIFY(m_panel.registerService(portalName));
    }
    auto closePortal = qScopeGuard([&] {
        m_panel.unregisterService(portalName);
        m_panel.unregisterObject(portalPath);
    });
    if (source == QLatin1String("xsettings")) {
        xsettings.emplace(QStringLiteral("Xfce"));
        QVERIFY(xsettings->isRunning());
    }
    PortalColorScheme preference(QDBusConnection::sessionBus(), QString(),
                                 std::make_unique<XSettingsColorScheme>(XcbConnection::open()));
    ThemeAppearance appearance(preference);

    startWatcher();
    install();
    if (source == QLatin1String("palette"))
        m_fallback->panel = QColor(0xf0, 0xf0, 0xf0);
    QTRY_VERIFY(m_item->isServedByHost());
    QTRY_VERIFY(iconColour().isValid() && iconColour().lightnessF() < 0.5); // dark on light

    // The user switches to a dark theme while the program runs.
    if (source == QLatin1String("xsettings")) {
        xsettings->setThemeName(QStringLiteral("Adwaita-dark"));
    } else if (source == QLatin1String("portal")) {
        portal.change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1u);
    } else {
        // The platform theme reports the new palette at once; the panel repaints a little later.
        QGuiApplication::setPalette(ThemeAppearance::darkPalette());
        QTest::qWait(300);
        m_fallback->panel = QColor(0x20, 0x20, 0x22);
    }
    QTRY_VERIFY_WITH_TIMEOUT(iconColour().lightnessF() > 0.5, 5000);

    // And back.
    if (source == QLatin1String("xsettings")) {
        xsettings->setThemeName(QStringLiteral("Greybird"));
    } else if (source == QLatin1String("portal")) {
        portal.change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 2u);
    } else {
        QGuiApplication::setPalette(ThemeAppearance::lightPalette());
        QTest::qWait(300);
        m_fallback->panel = QColor(0xf0, 0xf0, 0xf0);
    }
    QTRY_VERIFY_WITH_TIMEOUT(iconColour().lightnessF() < 0.5, 5000);
}

void TestStatusNotifier::offIconOnADarkPanelIsInFullStrength()
{
    // On GNOME's black bar: the off symbol in the bar's foreground colour at full strength,
    // one colour, as the shell's own symbolic icons; no dim outline.
    startWatcher();
    install();
    m_fallback->panel = QColor(0, 0, 0);
    QTRY_VERIFY(m_item->isServedByHost());
    QTRY_VERIFY(iconColour().isValid() && iconColour().lightnessF() > 0.5);
    QVERIFY(!m_rig->engine->isEnabled());
    const QColor foreground = Symbols::tintFor(Qt::black);
    for (const SniPixmap &pixmap : iconPixmaps()) {
        const QImage icon = sniImage(pixmap);
        QImage onPanel(icon.size(), QImage::Format_RGB32);
        onPanel.fill(Qt::black);
        QPainter(&onPanel).drawImage(0, 0, icon);
        int brightest = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                brightest = std::max(brightest, qGray(onPanel.pixel(x, y)));
                // Faint edge pixels lose some precision on the way through premultiplied
                // pixmaps; the rest is the foreground exactly.
                const QRgb pixel = icon.pixel(x, y);
                if (qAlpha(pixel) >= 32) {
                    const int off = std::max({std::abs(qRed(pixel) - foreground.red()),
                                              std::abs(qGreen(pixel) - foreground.green()),
                                              std::abs(qBlue(pixel) - foreground.blue())});
                    QVERIFY2(off <= 6, qPrintable(QStringLiteral("%1 px at %2,%3: %4")
                                                      .arg(icon.width()).arg(x).arg(y)
                                                      .arg(QColor(pixel).name())));
                }
            }
        }
        QVERIFY2(brightest == qGray(foreground.rgb()),
                 qPrintable(QStringLiteral("%1 px: brightest %2").arg(icon.width()).arg(brightest)));
    }
}

void TestStatusNotifier::followsTheWatcherComingAndGoing()
{
    install();
    // No panel speaks the protocol: the tray icon stands in.
    QTRY_VERIFY(m_fallback->shown);
    QVERIFY(!m_item->isServedByHost());

    startWatcher(false); // a watcher, but nothing draws its items yet
    QTest::qWait(200);
    QVERIFY(m_fallback->shown);

    m_watcher->hostRegistered = true;
    emit m_watcher->StatusNotifierHostRegistered();
    QTRY_VERIFY(m_item->isServedByHost());
    QVERIFY(!m_fallback->shown);
    QCOMPARE(m_watcher->registered, QStringList{m_item->serviceName()});

    stopWatcher(); // the panel quits
    QTRY_VERIFY(m_fallback->shown);
    QVERIFY(!m_item->isServedByHost());

    startWatcher(); // and comes back: the item registers again
    QTRY_VERIFY(m_item->isServedByHost());
    QCOMPARE(m_watcher->registered, QStringList{m_item->serviceName()});
    QVERIFY(!m_fallback->shown);
}

void TestStatusNotifier::hostReadsEverythingAtRegistration()
{
    // GNOME's extension builds its proxy from what it reads when the item registers; a missing
    // property left the icon out. The watcher restarts: the item registers again, just as ready.
    for (int start = 0; start < 2; ++start) {
        startWatcher();
        // As GNOME's AppIndicator extension and Plasma do: the moment an item registers, read
        // all its properties.
        QList<QDBusPendingCall> readings;
        m_watcher->onRegistration = [&](const QString &service) {
            QDBusMessage read = QDBusMessage::createMethodCall(
                service, QStringLiteral("/StatusNotifierItem"),
                QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
            read << kItemInterface;
            readings << m_panel.asyncCall(read);
        };
        if (start == 0)
            install();
        QTRY_VERIFY(!readings.isEmpty());
        QDBusPendingCall reading = readings.first();
        QTRY_VERIFY(reading.isFinished());
        QCOMPARE(reading.reply().type(), QDBusMessage::ReplyMessage);
        const QVariantMap all = qdbus_cast<QVariantMap>(reading.reply().arguments().value(0));
        for (const char *name : {"Category", "Id", "Title", "Status", "ToolTip", "Menu",
                                 "IconAccessibleDesc", "AttentionAccessibleDesc", "ItemIsMenu",
                                 "IconThemePath"})
            QVERIFY2(all.contains(QLatin1String(name)), name);
        QVERIFY(!all.value(QStringLiteral("IconAccessibleDesc")).toString().isEmpty());
        SniPixmaps pixmaps;
        all.value(QStringLiteral("IconPixmap")).value<QDBusArgument>() >> pixmaps;
        QVERIFY(!all.value(QStringLiteral("IconName")).toString().isEmpty() || !pixmaps.isEmpty());
        QTRY_VERIFY(m_item->isServedByHost());
        m_watcher->onRegistration = nullptr;
        stopWatcher();
        QTRY_VERIFY(!m_item->isServedByHost());
    }
}

void TestStatusNotifier::registersWithAWatcherThatTakesOver()
{
    // A new watcher takes the name over from the running one, without a moment between.
    m_watcher = std::make_unique<FakeWatcher>();
    QVERIFY(m_panel.registerObject(QStringLiteral("/StatusNotifierWatcher"), m_watcher.get(),
                                   QDBusConnection::ExportScriptableContents
                                       | QDBusConnection::ExportAllProperties));
    QVERIFY(m_panel.interface()->registerService(QStringLiteral("org.kde.StatusNotifierWatcher"),
                                                 QDBusConnectionInterface::QueueService,
                                                 QDBusConnectionInterface::AllowReplacement)
                .isValid());
    install();
    QTRY_COMPARE(m_watcher->registered, QStringList{m_item->serviceName()});

    QDBusConnection next = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("next panel"));
    auto disconnect = qScopeGuard([] { QDBusConnection::disconnectFromBus(QStringLiteral("next panel")); });
    FakeWatcher successor;
    QVERIFY(next.registerObject(QStringLiteral("/StatusNotifierWatcher"), &successor,
                                QDBusConnection::ExportScriptableContents | QDBusConnection::ExportAllProperties));
    QCOMPARE(next.interface()->registerService(QStringLiteral("org.kde.StatusNotifierWatcher"),
                                               QDBusConnectionInterface::ReplaceExistingService,
                                               QDBusConnectionInterface::DontAllowReplacement)
                 .value(),
             QDBusConnectionInterface::ServiceRegistered);
    QTRY_COMPARE(successor.registered, QStringList{m_item->serviceName()});
    QVERIFY(m_item->isServedByHost());
    next.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
}

void TestStatusNotifier::menuLabelsKeepTheirMnemonics_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::newRow("plain") << QStringLiteral("Ohne Zeitlimit") << QStringLiteral("Ohne Zeitlimit");
    QTest::newRow("mnemonic") << QStringLiteral("&Beenden") << QStringLiteral("_Beenden");
    QTest::newRow("literal ampersand") << QStringLiteral("A && B") << QStringLiteral("A & B");
    QTest::newRow("literal underscore") << QStringLiteral("2_1") << QStringLiteral("2__1");
    QTest::newRow("trailing ampersand") << QStringLiteral("x&") << QStringLiteral("x&");
}

void TestStatusNotifier::menuLabelsKeepTheirMnemonics()
{
    QFETCH(QString, text);
    QFETCH(QString, label);
    QCOMPARE(dbusMenuLabel(text), label);
}

QTEST_MAIN(TestStatusNotifier)
#include "test_status_notifier.moc"
