#include "App/StatusBarController.h"
#include "Core/Fmt.h"
#include "EngineRig.h"
#include "TrayParts.h"
#include "Platform/freedesktop/DBusMenuExporter.h"
#include "Platform/freedesktop/StatusNotifierItem.h"
#include "System/Updater.h"
#include "UI/RootViewFrame.h"
#include "support/fakes/FakeStatusItem.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QMenu>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QtTest>

using namespace morvane;
using namespace morvane::test;

namespace {

const QString kItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString kMenuInterface = QStringLiteral("com.canonical.dbusmenu");

// A panel as the desktop would run it: the watcher that items register with, and a host that
// reads them, on a connection of its own.
class FakeWatcher final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)

public:
    bool isHostRegistered() const { return hostRegistered; }
    QStringList items() const { return registered; }
    int protocolVersion() const { return 0; }

    bool hostRegistered = true;
    QStringList registered;

public slots:
    Q_SCRIPTABLE void RegisterStatusNotifierItem(const QString &service)
    {
        if (!registered.contains(service))
            registered << service;
        emit StatusNotifierItemRegistered(service);
    }
    Q_SCRIPTABLE void RegisterStatusNotifierHost(const QString &) {}

signals:
    Q_SCRIPTABLE void StatusNotifierItemRegistered(const QString &service);
    Q_SCRIPTABLE void StatusNotifierHostRegistered();
    Q_SCRIPTABLE void StatusNotifierHostUnregistered();
};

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
    void activateFarFromThePointerAnchorsAtThePointer();
    void labelCarriesTheCountdown();
    void followsTheWatcherComingAndGoing();
    void menuLabelsKeepTheirMnemonics_data();
    void menuLabelsKeepTheirMnemonics();

private:
    void startWatcher(bool withHost = true);
    void stopWatcher();
    void install();
    // A call from the host's side, waited for with the event loop running (the item answers
    // on this same thread).
    QDBusMessage call(const QString &path, const QString &interface, const QString &method,
                      const QVariantList &arguments = {});
    QVariant property(const QString &path, const QString &interface, const QString &name);
    DBusMenuLayoutItem layout();
    QStringList labels(const DBusMenuLayoutItem &root);

    std::unique_ptr<EngineRig> m_rig;
    std::unique_ptr<TrayParts> m_parts;
    std::unique_ptr<StatusBarController> m_bar;
    StatusNotifierItem *m_item = nullptr;
    FakeStatusItem *m_fallback = nullptr;
    std::unique_ptr<FakeWatcher> m_watcher;
    QDBusConnection m_panel{QString()};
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
    auto item = std::make_unique<StatusNotifierItem>(QDBusConnection::sessionBus(), std::move(fallback));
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
    QCOMPARE(property(path, kItemInterface, QStringLiteral("IconName")).toString(),
             QStringLiteral("morvane-cursor-symbolic"));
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
    // The person's pointer is over the icon the panel reports.
    QCursor::setPos(clickedAt);
    QTRY_COMPARE(QCursor::pos(), clickedAt);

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

void TestStatusNotifier::activateFarFromThePointerAnchorsAtThePointer()
{
    startWatcher();
    install();
    QTRY_VERIFY(m_item->isServedByHost());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint icon(available.right() - 300, available.top() + 12);
    QCursor::setPos(icon);
    QTRY_COMPARE(QCursor::pos(), icon);

    // What mate-panel sends for a click on an icon far from the screen's left edge.
    call(QStringLiteral("/StatusNotifierItem"), kItemInterface, QStringLiteral("Activate"),
         {0, 27});
    QTRY_VERIFY(m_bar->isPopoverShown());
    QWindow *window = m_bar->popover().window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY2(window->geometry().top() > icon.y() && window->geometry().top() < icon.y() + 20
                     && std::abs(window->geometry().center().x() - icon.x()) <= 1,
                 qPrintable(QDebug::toString(window->geometry())));
    m_bar->closePopover();
}

void TestStatusNotifier::labelCarriesTheCountdown()
{
    startWatcher();
    install();
    QTRY_VERIFY(m_item->isServedByHost());
    const QString path = QStringLiteral("/StatusNotifierItem");
    const QString label = QStringLiteral("XAyatanaLabel");

    m_rig->configure([](Config &c) {
        c.animateMenuIcon = false;
        c.showMenuBarCountdown = true;
    });
    QCOMPARE(property(path, kItemInterface, label).toString(), QString());
    m_rig->engine->start(std::optional<double>(1800));
    QTRY_COMPARE(property(path, kItemInterface, label).toString(), QStringLiteral("30:00"));
    QCOMPARE(property(path, kItemInterface, QStringLiteral("XAyatanaLabelGuide")).toString(),
             QStringLiteral("88:88"));
    m_rig->clock.advance(61);
    m_rig->store.setConfig(m_rig->store.config());
    QTRY_COMPARE(property(path, kItemInterface, label).toString(), QStringLiteral("28:59"));

    m_rig->configure([](Config &c) { c.showMenuBarCountdown = false; });
    QTRY_COMPARE(property(path, kItemInterface, label).toString(), QString());
    m_rig->configure([](Config &c) { c.showMenuBarCountdown = true; });
    QTRY_VERIFY(!property(path, kItemInterface, label).toString().isEmpty());
    m_rig->engine->stop(); // no deadline, no countdown
    QTRY_COMPARE(property(path, kItemInterface, label).toString(), QString());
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
