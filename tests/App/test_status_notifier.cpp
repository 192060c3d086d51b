#include "App/StatusBarController.h"
#include "App/ThemeAppearance.h"
#include "Core/Fmt.h"
#include "EngineRig.h"
#include "TrayParts.h"
#include "Platform/freedesktop/DBusMenuExporter.h"
#include "Platform/freedesktop/PortalColorScheme.h"
#include "Platform/freedesktop/StatusNotifierItem.h"
#include "Platform/x11/X11PopupMenuWatcher.h"
#include "Platform/x11/XSettingsColorScheme.h"
#include "Platform/x11/XcbConnection.h"
#include "Core/Symbols.h"
#include "System/Updater.h"
#include "UI/RootViewFrame.h"
#include "support/FakeXSettingsManager.h"
#include "support/OwnXServer.h"
#include "support/fakes/FakeSettingsPortal.h"
#include "support/fakes/FakePopupMenuWatcher.h"
#include "support/fakes/FakeStatusNotifierWatcher.h"
#include "support/fakes/FakeStatusHostProgram.h"
#include "support/fakes/FakeStatusItem.h"

#include "Core/Symbols.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <optional>

using namespace morvane;
using namespace morvane::test;

namespace {

const QString kItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString kMenuInterface = QStringLiteral("com.canonical.dbusmenu");

// A panel as the desktop would run it: the watcher that items register with, and a host that
// reads them, on a connection of its own.
using FakeWatcher = FakeStatusNotifierWatcher;


// Waits for a call from a panel's side with the event loop running (the item answers on this
// same thread).
QDBusMessage waitFor(const QDBusPendingCall &pending)
{
    if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 5000))
        return {};
    return pending.reply();
}

QDBusVariant noData()
{
    return QDBusVariant(QVariant::fromValue(0));
}

// One line per row as a panel would draw it: "label", "label [off]", "—" for a separator.
QString drawnRow(const QVariantMap &properties)
{
    if (properties.value(QStringLiteral("type")).toString() == QLatin1String("separator"))
        return QStringLiteral("—");
    return properties.value(QStringLiteral("label")).toString()
        + (properties.value(QStringLiteral("enabled"), true).toBool() ? QString()
                                                                      : QStringLiteral(" [off]"));
}

// The quick menu as the person should see it.
QStringList quickMenu(bool on, const QString &until, const QString &workdayEnd, bool workdayEndToday)
{
    QStringList rows{on ? QStringLiteral("Morvane ist aktiv [off]")
                        : QStringLiteral("Morvane ist aus [off]")};
    if (!until.isEmpty())
        rows << QStringLiteral("Läuft bis %1 [off]").arg(until);
    rows << QStringLiteral("—") << QStringLiteral("Schnellstart [off]");
    for (int minutes : Config::quickStartMinutes)
        rows << Fmt::longDuration(minutes);
    rows << QStringLiteral("Bis Feierabend (%1)%2").arg(workdayEnd, workdayEndToday ? "" : " [off]")
         << QStringLiteral("Ohne Zeitlimit");
    if (on)
        rows << QStringLiteral("—") << QStringLiteral("Ausschalten");
    rows << QStringLiteral("—") << QStringLiteral("Einstellungen …")
         << QStringLiteral("Nach Updates suchen …") << QStringLiteral("Morvane beenden");
    return rows;
}

QString shortTime(QTime time)
{
    return QLocale().toString(time, QLocale::ShortFormat);
}

// A panel that keeps what it learnt about each menu id, as the real ones do. GNOME's
// AppIndicator extension opens the menu with Event(0, "opened"), AboutToShow(0) and a layout
// of the types only, then asks for the properties of ids it has not seen before. Plasma's
// importer asks AboutToShow(0), sends "opened", reads the layout with every property when
// told it changed, and keeps what an earlier layout said where a later one is silent. Both
// apply ItemsPropertiesUpdated.
class CachingPanel final : public QObject
{
    Q_OBJECT

public:
    enum class Kind { gnome, plasma };
    Q_ENUM(Kind)

    CachingPanel(Kind kind, QDBusConnection bus, QString service)
        : m_kind(kind)
        , m_bus(std::move(bus))
        , m_service(std::move(service))
    {
        m_bus.connect(m_service, QStringLiteral("/MenuBar"), kMenuInterface,
                      QStringLiteral("ItemsPropertiesUpdated"), this,
                      SLOT(propertiesUpdated(QDBusMessage)));
        m_bus.connect(m_service, QStringLiteral("/MenuBar"), kMenuInterface,
                      QStringLiteral("LayoutUpdated"), this, SLOT(layoutUpdated()));
    }

    // Opens the menu; the rows drawn.
    QStringList open()
    {
        if (m_kind == Kind::gnome) {
            event(0, QStringLiteral("opened"));
            call(QStringLiteral("AboutToShow"), {0});
            readLayout({QStringLiteral("type"), QStringLiteral("children-display")});
            QList<int> unseen;
            for (int id : std::as_const(m_rows)) {
                if (!m_seen.contains(id))
                    unseen << id;
            }
            const QDBusMessage reply = call(QStringLiteral("GetGroupProperties"),
                                            {QVariant::fromValue(unseen), QStringList()});
            for (const DBusMenuItemProperties &row :
                 qdbus_cast<DBusMenuItemPropertiesList>(reply.arguments().value(0)))
                learn(row.id, row.properties);
            for (int id : std::as_const(unseen))
                m_seen.insert(id);
        } else {
            const bool update = call(QStringLiteral("AboutToShow"), {0}).arguments().value(0).toBool();
            event(0, QStringLiteral("opened"));
            if (update || m_layoutChanged || m_rows.isEmpty())
                readLayout({});
        }
        QStringList drawn;
        m_idOf.clear();
        for (int id : std::as_const(m_rows)) {
            const QString row = drawnRow(m_cache.value(id));
            drawn << row;
            m_idOf.insert(row, id);
        }
        return drawn;
    }

    void close()
    {
        event(0, QStringLiteral("closed"));
    }

    // Clicks the row drawn as `row` in the menu last opened.
    bool click(const QString &row)
    {
        if (!m_idOf.contains(row))
            return false;
        event(m_idOf.value(row), QStringLiteral("clicked"));
        return true;
    }

private slots:
    void propertiesUpdated(const QDBusMessage &message)
    {
        for (const DBusMenuItemProperties &row :
             qdbus_cast<DBusMenuItemPropertiesList>(message.arguments().value(0)))
            learn(row.id, row.properties);
        const auto removed = qdbus_cast<DBusMenuItemKeysList>(message.arguments().value(1));
        for (const DBusMenuItemKeys &row : removed) {
            for (const QString &name : row.names)
                m_cache[row.id].remove(name);
        }
    }

    void layoutUpdated() { m_layoutChanged = true; }

private:
    void event(int id, const QString &name)
    {
        call(QStringLiteral("Event"), {id, name, QVariant::fromValue(noData()), 0u});
    }

    QDBusMessage call(const QString &method, const QVariantList &arguments)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(m_service, QStringLiteral("/MenuBar"),
                                                              kMenuInterface, method);
        message.setArguments(arguments);
        return waitFor(m_bus.asyncCall(message));
    }

    void readLayout(const QStringList &names)
    {
        m_layoutChanged = false;
        const QDBusMessage reply = call(QStringLiteral("GetLayout"), {0, -1, names});
        DBusMenuLayoutItem root;
        if (reply.arguments().size() == 2)
            reply.arguments().at(1).value<QDBusArgument>() >> root;
        m_rows.clear();
        for (const DBusMenuLayoutItem &row : std::as_const(root.children)) {
            m_rows << row.id;
            learn(row.id, row.properties);
        }
    }

    void learn(int id, const QVariantMap &properties)
    {
        QVariantMap &known = m_cache[id];
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            known.insert(it.key(), it.value());
    }

    Kind m_kind;
    QDBusConnection m_bus;
    QString m_service;
    QHash<int, QVariantMap> m_cache;
    QSet<int> m_seen;
    QList<int> m_rows;
    QHash<QString, int> m_idOf;
    bool m_layoutChanged = false;
};

// Counts one signal of the program as a panel hears it.
class HeardSignal : public QObject
{
    Q_OBJECT

public:
    HeardSignal(QDBusConnection bus, const QString &service, const QString &path,
                const QString &interface, const QString &name)
    {
        bus.connect(service, path, interface, name, this, SLOT(received()));
    }
    int count = 0;

private slots:
    void received() { ++count; }
};

// Counts the LayoutUpdated signals of the exported menu.
class LayoutSignals final : public HeardSignal
{
public:
    LayoutSignals(QDBusConnection bus, const QString &service)
        : HeardSignal(std::move(bus), service, QStringLiteral("/MenuBar"), kMenuInterface,
                      QStringLiteral("LayoutUpdated"))
    {
    }
};

// A host that reads the item's properties once, when it registers, and then follows label
// signals only for a label it read, as GNOME's AppIndicator extension does.
class RegistrationReader final : public QObject
{
    Q_OBJECT

public:
    explicit RegistrationReader(QDBusConnection bus)
        : m_bus(std::move(bus))
    {
    }

    void read(const QString &service)
    {
        m_bus.connect(service, QStringLiteral("/StatusNotifierItem"), kItemInterface,
                      QStringLiteral("XAyatanaNewLabel"), this, SLOT(newLabel(QString, QString)));
        QDBusMessage getAll = QDBusMessage::createMethodCall(
            service, QStringLiteral("/StatusNotifierItem"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
        getAll << kItemInterface;
        m_bus.callWithCallback(getAll, this, SLOT(readAll(QVariantMap)));
    }

    QString label() const { return properties.value(QStringLiteral("XAyatanaLabel")).toString(); }

    QVariantMap properties;
    QString guide;
    // Label signals for a label the host never read: the extension's error.
    int unreadLabels = 0;

private slots:
    void readAll(const QVariantMap &all) { properties = all; }
    void newLabel(const QString &label, const QString &labelGuide)
    {
        if (!properties.contains(QStringLiteral("XAyatanaLabel"))) {
            ++unreadLabels;
            return;
        }
        properties.insert(QStringLiteral("XAyatanaLabel"), label);
        guide = labelGuide;
    }

private:
    QDBusConnection m_bus;
};

// What a panel draws of the icon: the theme name, or the pictures.
QByteArray drawnIcon(const QVariantMap &properties)
{
    SniPixmaps pixmaps;
    const QVariant value = properties.value(QStringLiteral("IconPixmap"));
    if (value.canConvert<QDBusArgument>())
        value.value<QDBusArgument>() >> pixmaps;
    QByteArray drawn = properties.value(QStringLiteral("IconName")).toString().toUtf8();
    for (const SniPixmap &pixmap : std::as_const(pixmaps))
        drawn += '|' + QByteArray::number(pixmap.width) + pixmap.bytes;
    return drawn;
}
// A panel that draws the menu with libdbusmenu-gtk (dbusmenu_gtk_panel.py), on the X display
// of $DISPLAY.
class GtkPanel final
{
public:
    // `accelGroup`: the panel gives the library an accelerator group, as XFCE's does.
    explicit GtkPanel(const QString &service, bool accelGroup = false)
    {
        // GTK would otherwise start the desktop's accessibility bus, gvfs and dconf on the
        // test's bus.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        environment.insert(QStringLiteral("GIO_USE_VFS"), QStringLiteral("local"));
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        m_process.setProcessEnvironment(environment);
        QStringList arguments{QStringLiteral(DBUSMENU_GTK_PANEL), service, QStringLiteral("/MenuBar")};
        if (accelGroup)
            arguments << QStringLiteral("--accel-group");
        m_process.start(QStringLiteral(GI_PYTHON), arguments);
    }
    ~GtkPanel() { quit(); }

    // Ends the panel; what it complained of.
    QByteArray quit()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(3000);
        return m_process.readAllStandardError();
    }

    // The answer to one command; empty when none came.
    QJsonObject command(const QString &line)
    {
        m_process.write(line.toUtf8() + '\n');
        if (!QTest::qWaitFor([this] { return m_process.canReadLine(); }, 10000))
            return {{QStringLiteral("error"), QString::fromUtf8(m_process.readAllStandardError())}};
        return QJsonDocument::fromJson(m_process.readLine()).object();
    }

    // Empty when the menu opened with `expected` from its first frame on, at the height they
    // need; else what it showed.
    QString opensWith(const QStringList &expected)
    {
        const QJsonObject shown = command(QStringLiteral("open"));
        if (rows(shown.value(QStringLiteral("opened"))) == expected
            && rows(shown.value(QStringLiteral("rows"))) == expected
            && shown.value(QStringLiteral("height")).toInt() > 0
            && shown.value(QStringLiteral("height")) == shown.value(QStringLiteral("needed")))
            return {};
        return QString::fromUtf8(QJsonDocument(shown).toJson(QJsonDocument::Compact))
            + QStringLiteral("\nexpected ") + expected.join(QStringLiteral(" | "));
    }

    static QStringList rows(const QJsonValue &list)
    {
        QStringList out;
        for (const QJsonValue row : list.toArray())
            out << row.toObject().value(QStringLiteral("row")).toString();
        return out;
    }

private:
    QProcess m_process;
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
    void labelIsReadAtRegistrationAndFollowed();
    void everySwitchOnOrOffAnnouncesTheIcon_data();
    void everySwitchOnOrOffAnnouncesTheIcon();
    void toolTipStaysStillWhileTheCountdownRuns();
    void accessibleNameAndHostCalls();
    void everyFrameIsNamedOrEveryFrameIsDrawn_data();
    void everyFrameIsNamedOrEveryFrameIsDrawn();
    void iconFollowsTheDesktopsLightOrDark_data();
    void iconFollowsTheDesktopsLightOrDark();
    void namedIconIsReadAgainOnceThePanelHasItsNewColours();
    void offIconOnADarkPanelIsInFullStrength();
    void activateFarFromThePointerAnchorsAtThePointer();
    void followsTheWatcherComingAndGoing();
    void watcherThatDropsTheItemIsAskedAgain_data();
    void watcherThatDropsTheItemIsAskedAgain();
    void hostReadsEverythingAtRegistration();
    void registersWithAWatcherThatTakesOver();
    void onlyTheWatchersOwnSignalsCount();
    void aBurstOfSignalsFromTheWatcherIsOneRequest();
    void aFormerWatchersLateAnswerCountsForNothing_data();
    void aFormerWatchersLateAnswerCountsForNothing();
    void menuLabelsKeepTheirMnemonics_data();
    void menuLabelsKeepTheirMnemonics();
    void menuInterfaceIsComplete_data();
    void menuInterfaceIsComplete();
    void eventGroupRunsTheClickedRow_data();
    void eventGroupRunsTheClickedRow();
    void libdbusmenuPanelClicksAQuickStart();
    void aClickRunsTheRowThePersonSaw_data();
    void aClickRunsTheRowThePersonSaw();
    void panelsThatKeepWhatTheyLearntSeeTheMenuOfTheMoment_data();
    void panelsThatKeepWhatTheyLearntSeeTheMenuOfTheMoment();
    void menuRowsCarryTheirSymbols_data();
    void menuRowsCarryTheirSymbols();
    void changedRowIsAnnounced();
    void menuSetWhileShownWaitsForTheNextOpening();
    void menuShownByAPanelThatNeverSaysSo_data();
    void menuShownByAPanelThatNeverSaysSo();
    void libdbusmenuGtkPanelShowsTheMenuOfTheMoment();
    void gtkPanelsDrawNoShortcut_data();
    void gtkPanelsDrawNoShortcut();
    void panelMenusCarryNoShortcut_data();
    void panelMenusCarryNoShortcut();
    void shortcutsOnlyWhereMorvaneDrawsTheMenu();
    void menuIsToldWhenTheWorkdayEnds();

public slots:
    // What the host hears from the item (not tests: QtTest runs the private slots).
    void countToolTip() { ++m_newToolTips; }
    void countLabel() { ++m_newLabels; }
    // XFCE's panel reads a named icon at each NewIcon and tints it with the colours it has then.
    // The panel reads with the colours it has, and takes its new ones only after that read.
    void readIconInPanelColours()
    {
        m_iconReadsOnDarkPanel << m_panelIsDark;
        m_panelIsDark = m_panelTurnsDark;
    }

private:
    void startWatcher(bool withHost = true);
    void stopWatcher();
    // The item sees the panel's popup menu through `menus`; by default through m_menus. `host`
    // is the panel program that draws the items.
    void install(std::unique_ptr<PopupMenuWatcher> menus = nullptr,
                 std::unique_ptr<StatusHostProgram> host = nullptr);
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
    // Puts the program's theme icons under `prefix`, where the item is told to find them.
    void installThemeIcons(const QTemporaryDir &prefix);
    DBusMenuLayoutItem layout();
    QStringList labels(const DBusMenuLayoutItem &root);
    // The rows that carry a shortcut, as drawn.
    static QStringList rowsWithShortcut(const DBusMenuLayoutItem &root);
    // The id of the row drawn as `row`; 0 when there is none.
    int idOf(const DBusMenuLayoutItem &root, const QString &row);
    QDBusMessage menuCall(const QString &method, const QVariantList &arguments);
    QDBusMessage menuEvent(int id, const QString &event);

    std::unique_ptr<EngineRig> m_rig;
    std::unique_ptr<TrayParts> m_parts;
    std::unique_ptr<StatusBarController> m_bar;
    StatusNotifierItem *m_item = nullptr;
    FakeStatusItem *m_fallback = nullptr;
    FakePopupMenuWatcher *m_menus = nullptr;
    std::unique_ptr<FakeWatcher> m_watcher;
    QDBusConnection m_panel{QString()};
    // Environment a test changed, with the values to put back.
    QList<QPair<QByteArray, std::optional<QByteArray>>> m_environment;
    QString m_iconTheme;

    void setEnvironment(const char *name, const QByteArray &value);
    // Where the item finds its theme icons; empty as in the build tree.
    QString m_iconThemePath;
    WatcherRegistration::Timing m_registrationTiming;
    int m_newToolTips = 0;
    int m_newLabels = 0;
    bool m_panelIsDark = false;
    bool m_panelTurnsDark = false;
    QList<bool> m_iconReadsOnDarkPanel;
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
    for (const auto &[name, value] : std::as_const(m_environment)) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
    m_environment.clear();
    if (!m_iconTheme.isEmpty())
        QDir(m_iconTheme).removeRecursively();
    m_iconTheme.clear();
    m_iconThemePath.clear();
}

void TestStatusNotifier::setEnvironment(const char *name, const QByteArray &value)
{
    m_environment.prepend({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                                 : std::nullopt});
    qputenv(name, value);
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

void TestStatusNotifier::install(std::unique_ptr<PopupMenuWatcher> menus,
                                 std::unique_ptr<StatusHostProgram> host)
{
    auto fallback = std::make_unique<FakeStatusItem>();
    m_fallback = fallback.get();
    if (!menus) {
        auto fake = std::make_unique<FakePopupMenuWatcher>();
        m_menus = fake.get();
        menus = std::move(fake);
    }
    auto item = std::make_unique<StatusNotifierItem>(QDBusConnection::sessionBus(), m_iconThemePath,
                                                     std::move(fallback), std::move(menus),
                                                     m_registrationTiming, std::move(host));
    m_item = item.get();
    m_bar->install(std::move(item));
}

QDBusMessage TestStatusNotifier::call(const QString &path, const QString &interface,
                                      const QString &method, const QVariantList &arguments)
{
    QDBusMessage message =
        QDBusMessage::createMethodCall(m_item->serviceName(), path, interface, method);
    message.setArguments(arguments);
    return waitFor(m_panel.asyncCall(message));
}

QDBusMessage TestStatusNotifier::menuCall(const QString &method, const QVariantList &arguments)
{
    return call(QStringLiteral("/MenuBar"), kMenuInterface, method, arguments);
}

QDBusMessage TestStatusNotifier::menuEvent(int id, const QString &event)
{
    return menuCall(QStringLiteral("Event"), {id, event, QVariant::fromValue(noData()), 0u});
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

QStringList TestStatusNotifier::labels(const DBusMenuLayoutItem &root)
{
    QStringList out;
    for (const DBusMenuLayoutItem &row : root.children)
        out << drawnRow(row.properties);
    return out;
}

QStringList TestStatusNotifier::rowsWithShortcut(const DBusMenuLayoutItem &root)
{
    QStringList out;
    for (const DBusMenuLayoutItem &row : root.children) {
        if (row.properties.contains(QStringLiteral("shortcut")))
            out << drawnRow(row.properties);
    }
    return out;
}

int TestStatusNotifier::idOf(const DBusMenuLayoutItem &root, const QString &row)
{
    const qsizetype index = labels(root).indexOf(row);
    return index < 0 ? 0 : root.children.at(index).id;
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
    QVERIFY(call(QStringLiteral("/MenuBar"), kMenuInterface, QStringLiteral("AboutToShow"), {0})
                .arguments().value(0).isValid());
    root = layout();
    const QStringList on = labels(root);
    QCOMPARE(on.first(), QStringLiteral("Morvane ist aktiv [off]"));
    QVERIFY(on.contains(QStringLiteral("Ausschalten")));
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

void TestStatusNotifier::labelIsReadAtRegistrationAndFollowed()
{
    // GNOME's AppIndicator extension reads all properties when the item registers and then
    // follows XAyatanaNewLabel only for a label it read: without one, each second's signal was
    // a "JS ERROR" and the countdown never showed.
    startWatcher();
    RegistrationReader gnome(m_panel);
    m_watcher->onRegistration = [&](const QString &service) { gnome.read(service); };
    m_rig->configure([](Config &c) {
        c.animateMenuIcon = false;
        c.showMenuBarCountdown = true;
    });
    install();
    QTRY_VERIFY(m_item->isServedByHost());
    QTRY_VERIFY(!gnome.properties.isEmpty());
    QVERIFY(gnome.properties.contains(QStringLiteral("IconPixmap")));
    QCOMPARE(gnome.label(), QString());

    m_rig->engine->start(std::optional<double>(1800));
    QTRY_COMPARE(gnome.label(), QStringLiteral("30:00"));
    QCOMPARE(gnome.guide, QStringLiteral("88:88"));
    QCOMPARE(property(QStringLiteral("/StatusNotifierItem"), kItemInterface,
                      QStringLiteral("XAyatanaLabelGuide")).toString(),
             QStringLiteral("88:88"));
    m_rig->clock.advance(61);
    m_rig->store.setConfig(m_rig->store.config());
    QTRY_COMPARE(gnome.label(), QStringLiteral("28:59"));
    QCOMPARE(itemProperties().value(QStringLiteral("XAyatanaLabel")).toString(), QStringLiteral("28:59"));

    m_rig->configure([](Config &c) { c.showMenuBarCountdown = false; });
    QTRY_COMPARE(gnome.label(), QString());
    m_rig->configure([](Config &c) { c.showMenuBarCountdown = true; });
    QTRY_VERIFY(!gnome.label().isEmpty());
    m_rig->engine->stop(); // no deadline, no countdown
    QTRY_COMPARE(gnome.label(), QString());
    QCOMPARE(itemProperties().value(QStringLiteral("XAyatanaLabel")), QVariant(QString()));
    QVERIFY(!itemProperties().value(QStringLiteral("IconPixmap")).isNull());
    QCOMPARE(gnome.unreadLabels, 0);
    QCOMPARE(m_watcher->registrations, 1);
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

void TestStatusNotifier::installThemeIcons(const QTemporaryDir &prefix)
{
    const QString status = prefix.filePath(QStringLiteral("icons/hicolor/scalable/status"));
    QVERIFY(QDir().mkpath(status));
    const QDir generated(qEnvironmentVariable("MORVANE_BINARY_DIR") + QStringLiteral("/data/symbolic"));
    const QStringList files = generated.entryList({QStringLiteral("*.svg")});
    QVERIFY(!files.isEmpty());
    for (const QString &file : files)
        QVERIFY(QFile::copy(generated.filePath(file), status + u'/' + file));
    m_iconThemePath = prefix.filePath(QStringLiteral("icons"));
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
    if (installed)
        installThemeIcons(prefix);
    if (QTest::currentTestFailed())
        return;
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

void TestStatusNotifier::namedIconIsReadAgainOnceThePanelHasItsNewColours()
{
    // XFCE 4.18's panel recolours a named symbolic icon itself, with the colours it has when
    // NewIcon makes it read the item, and does not redraw the icon when its own theme changes.
    // It hears of a theme switch through XSETTINGS at the same moment the program does, and
    // takes its new colours only after the program's first NewIcon: that read gets the old ones.
    const QPalette original = QGuiApplication::palette();
    QGuiApplication::setPalette(ThemeAppearance::lightPalette());
    auto restore = qScopeGuard([&] { QGuiApplication::setPalette(original); });
    QTemporaryDir prefix;
    installThemeIcons(prefix);
    if (QTest::currentTestFailed())
        return;
    FakeXSettingsManager xsettings(QStringLiteral("Xfce"));
    QVERIFY(xsettings.isRunning());
    PortalColorScheme preference(QDBusConnection::sessionBus(), QString(),
                                 std::make_unique<XSettingsColorScheme>(XcbConnection::open()));
    ThemeAppearance appearance(preference);
    startWatcher();
    install();
    QTRY_VERIFY(m_item->isServedByHost());
    QVERIFY(!itemProperties().value(QStringLiteral("IconName")).toString().isEmpty());
    QVERIFY(m_panel.connect(m_item->serviceName(), QStringLiteral("/StatusNotifierItem"), kItemInterface,
                            QStringLiteral("NewIcon"), this, SLOT(readIconInPanelColours())));
    auto disconnect = qScopeGuard([&] {
        m_panel.disconnect(m_item->serviceName(), QStringLiteral("/StatusNotifierItem"), kItemInterface,
                           QStringLiteral("NewIcon"), this, SLOT(readIconInPanelColours()));
    });

    const struct { const char *theme; bool dark; } switches[] = {
        {"Adwaita-dark", true},
        {"Adwaita", false},
    };
    m_panelIsDark = m_panelTurnsDark = false;
    for (const auto &change : switches) {
        m_iconReadsOnDarkPanel.clear();
        m_panelTurnsDark = change.dark;
        xsettings.setThemeName(QString::fromLatin1(change.theme));
        QTRY_VERIFY(!m_iconReadsOnDarkPanel.isEmpty());
        QCOMPARE(m_iconReadsOnDarkPanel.first(), !change.dark);
        // The icon the panel shows is the one it read last.
        QTRY_VERIFY2_WITH_TIMEOUT(m_iconReadsOnDarkPanel.last() == change.dark, change.theme, 5000);
    }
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

void TestStatusNotifier::watcherThatDropsTheItemIsAskedAgain_data()
{
    QTest::addColumn<int>("drops");        // registrations the watcher drops, one after the other
    QTest::addColumn<QString>("named");    // how the watcher names what it dropped
    QTest::addColumn<bool>("silently");    // only from its list, without a signal
    QTest::addColumn<bool>("held");        // whether a host shows the item in the end
    QTest::addColumn<int>("registrations");
    QTest::addColumn<bool>("atOnce");      // dropped before the registration is answered
    QTest::addColumn<int>("listCheck");    // ms after registering the list is read

    // GNOME's extension names an item registered by its path by the connection and path.
    QTest::newRow("dropped once") << 1 << "connection@path" << false << true << 2 << false << 400;
    QTest::newRow("dropped three times") << 3 << "connection@path" << false << true << 4 << false << 400;
    QTest::newRow("named as KDE names it") << 1 << "connection/path" << false << true << 2 << false << 400;
    QTest::newRow("gone from the list without a word")
        << 1 << "connection@path" << true << true << 2 << false << 400;
    QTest::newRow("another item dropped") << 1 << "other" << false << true << 1 << false << 400;
    QTest::newRow("dropped every time") << 1000 << "connection@path" << false << false << 5 << false << 400;
    // The last drop comes while the host is still being asked about: that answer, arriving
    // after the item gave the watcher up, must not take the tray icon away again.
    QTest::newRow("dropped every time, before the answer")
        << 1000 << "connection@path" << false << false << 5 << true << 60000;
}

void TestStatusNotifier::watcherThatDropsTheItemIsAskedAgain()
{
    QFETCH(int, drops);
    QFETCH(QString, named);
    QFETCH(bool, silently);
    QFETCH(bool, held);
    QFETCH(int, registrations);
    QFETCH(bool, atOnce);
    QFETCH(int, listCheck);
    m_registrationTiming = {std::chrono::milliseconds(listCheck), std::chrono::milliseconds(50), 4};
    startWatcher();
    m_watcher->onRegistration = [&](const QString &service) {
        if (drops-- <= 0)
            return;
        const QString id = named == QLatin1String("other")
            ? QStringLiteral(":1.999@/StatusNotifierItem")
            : service + (named == QLatin1String("connection@path") ? QStringLiteral("@") : QString())
                + QStringLiteral("/StatusNotifierItem");
        const QString gone = named == QLatin1String("other") ? QString() : service;
        if (atOnce) {
            m_watcher->drop(gone, id, silently);
            return;
        }
        // As GNOME's extension does: a moment after reading the item, it gives it up.
        QTimer::singleShot(100, m_watcher.get(), [this, gone, id, silently] {
            m_watcher->drop(gone, id, silently);
        });
    };
    install();
    QTRY_VERIFY(m_item->isServedByHost());
    QTRY_COMPARE_WITH_TIMEOUT(m_watcher->registrations, registrations, 10000);
    QTRY_COMPARE(m_item->isServedByHost(), held);
    QTest::qWait(1000); // no registration beyond those
    QCOMPARE(m_watcher->registrations, registrations);
    QCOMPARE(m_item->isServedByHost(), held);
    QCOMPARE(m_fallback->shown, !held);
    QCOMPARE(m_watcher->registered.contains(m_item->serviceName()), held);
}

void TestStatusNotifier::everySwitchOnOrOffAnnouncesTheIcon_data()
{
    QTest::addColumn<bool>("countdown");
    QTest::addColumn<double>("seconds"); // of the session; 0 for none
    QTest::newRow("the countdown appears and goes") << true << 1800.0;
    QTest::newRow("without a deadline") << true << 0.0;
    QTest::newRow("countdown switched off") << false << 1800.0;
}

void TestStatusNotifier::everySwitchOnOrOffAnnouncesTheIcon()
{
    // A panel reads the icon again only when told; a NewIcon lost beside the label showed the
    // "off" picture while on.
    QFETCH(bool, countdown);
    QFETCH(double, seconds);
    startWatcher();
    install();
    QTRY_VERIFY(m_item->isServedByHost());
    m_rig->configure([&](Config &c) {
        c.animateMenuIcon = false;
        c.showMenuBarCountdown = countdown;
    });
    HeardSignal newIcon(m_panel, m_item->serviceName(), QStringLiteral("/StatusNotifierItem"),
                        kItemInterface, QStringLiteral("NewIcon"));
    const QByteArray off = drawnIcon(itemProperties());
    QByteArray on;
    for (int change = 1; change <= 12; ++change) {
        const bool switchingOn = change % 2 == 1;
        const int heard = newIcon.count;
        if (switchingOn)
            m_rig->engine->start(seconds > 0 ? std::optional(seconds) : std::nullopt);
        else
            m_rig->engine->stop();
        QTRY_VERIFY2(newIcon.count > heard, qPrintable(QStringLiteral("change %1").arg(change)));
        QTest::qWait(50);
        QCOMPARE(newIcon.count, heard + 1);
        const QVariantMap read = itemProperties();
        QCOMPARE(read.value(QStringLiteral("XAyatanaLabel")).toString().isEmpty(),
                 !(switchingOn && countdown && seconds > 0));
        const QByteArray drawn = drawnIcon(read);
        if (on.isEmpty() && switchingOn)
            on = drawn;
        QVERIFY(drawn != (switchingOn ? off : on));
        QCOMPARE(drawn, switchingOn ? on : off);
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
    // The watcher lists the item before its answer and the host read reach the item.
    QTRY_VERIFY(m_item->isServedByHost());
    QSignalSpy moved(m_item, &StatusItem::inPanelChanged);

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
    QCOMPARE(moved.count(), 0); // in the panel throughout
    next.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
}

void TestStatusNotifier::onlyTheWatchersOwnSignalsCount()
{
    // Any program on the bus can send the watcher's signals; only its owner's count.
    startWatcher();
    install();
    QTRY_VERIFY(m_item->isServedByHost());
    QCOMPARE(m_watcher->registrations, 1);
    QDBusConnection stranger =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stranger"));
    auto disconnect = qScopeGuard([] { QDBusConnection::disconnectFromBus(QStringLiteral("stranger")); });
    QVERIFY(stranger.isConnected());
    const auto watcherSignal = [](const char *name, const QVariantList &arguments = {}) {
        QDBusMessage message = QDBusMessage::createSignal(QStringLiteral("/StatusNotifierWatcher"),
                                                          QStringLiteral("org.kde.StatusNotifierWatcher"),
                                                          QString::fromLatin1(name));
        message.setArguments(arguments);
        return message;
    };
    const QString item = QDBusConnection::sessionBus().baseService() + QStringLiteral("@/StatusNotifierItem");
    for (int i = 0; i < 300; ++i)
        QVERIFY(stranger.send(watcherSignal("StatusNotifierHostRegistered")));
    for (int i = 0; i < 16; ++i)
        QVERIFY(stranger.send(watcherSignal("StatusNotifierItemUnregistered", {item})));
    // Once the bus has answered the stranger it has passed on all it sent; the owner's one
    // signal then comes after them.
    QVERIFY(stranger.interface()->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher")));
    emit m_watcher->StatusNotifierHostRegistered();
    QTRY_COMPARE(m_watcher->registrations, 2);
    QTest::qWait(300);
    QCOMPARE(m_watcher->registrations, 2);
    QVERIFY(m_item->isServedByHost());
    QVERIFY(!m_fallback->shown);
    QCOMPARE(m_watcher->registered, QStringList{m_item->serviceName()});
}

void TestStatusNotifier::aBurstOfSignalsFromTheWatcherIsOneRequest()
{
    startWatcher();
    install();
    QTRY_VERIFY(m_item->isServedByHost());
    QCOMPARE(m_watcher->registrations, 1);

    // Hosts come and go in a burst while the item is still asking the watcher.
    m_watcher->answers = false;
    for (int i = 0; i < 300; ++i)
        emit m_watcher->StatusNotifierHostRegistered();
    QTRY_COMPARE(m_watcher->registrations, 2);
    // Everything the watcher sent is in before the answer to a call made after it.
    QCOMPARE(waitFor(QDBusConnection::sessionBus().asyncCall(QDBusMessage::createMethodCall(
                         m_panel.baseService(), QStringLiteral("/StatusNotifierWatcher"),
                         QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"))))
                 .type(),
             QDBusMessage::ReplyMessage);
    QCoreApplication::sendPostedEvents();
    m_watcher->answers = true;
    m_watcher->answerHeld();
    QTRY_COMPARE(m_watcher->registrations, 3); // once more for all that came meanwhile
    QTest::qWait(300);
    QCOMPARE(m_watcher->registrations, 3);
    QVERIFY(m_item->isServedByHost());
}

void TestStatusNotifier::aFormerWatchersLateAnswerCountsForNothing_data()
{
    QTest::addColumn<bool>("exits"); // else it refuses at last
    QTest::newRow("the former watcher exits without answering") << true;
    QTest::newRow("the former watcher refuses at last") << false;
}

void TestStatusNotifier::aFormerWatchersLateAnswerCountsForNothing()
{
    // A hung panel's watcher that lets another take its name over, and stays on the bus.
    QFETCH(bool, exits);
    const QString name = QStringLiteral("org.kde.StatusNotifierWatcher");
    const QString path = QStringLiteral("/StatusNotifierWatcher");
    const auto exportWatcher = QDBusConnection::ExportScriptableContents | QDBusConnection::ExportAllProperties;
    std::optional<QDBusConnection> former =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("former panel"));
    auto disconnectFormer = qScopeGuard([] { QDBusConnection::disconnectFromBus(QStringLiteral("former panel")); });
    FakeWatcher hung;
    hung.answers = false;
    QVERIFY(former->registerObject(path, &hung, exportWatcher));
    QCOMPARE(former->interface()->registerService(name, QDBusConnectionInterface::DontQueueService,
                                                  QDBusConnectionInterface::AllowReplacement).value(),
             QDBusConnectionInterface::ServiceRegistered);
    const QString formerName = former->baseService();
    install();
    QTRY_COMPARE(hung.registrations, 1);

    // A good watcher takes the name over.
    m_watcher = std::make_unique<FakeWatcher>();
    QVERIFY(m_panel.registerObject(path, m_watcher.get(), exportWatcher));
    QCOMPARE(m_panel.interface()->registerService(name, QDBusConnectionInterface::ReplaceExistingService,
                                                  QDBusConnectionInterface::DontAllowReplacement).value(),
             QDBusConnectionInterface::ServiceRegistered);
    QTRY_COMPARE(m_watcher->registered, QStringList{m_item->serviceName()});
    QTRY_VERIFY(m_item->isServedByHost());

    // A call of the test's own on the item's connection, answered the same way as the item's.
    const QDBusPendingCall probe = QDBusConnection::sessionBus().asyncCall(
        QDBusMessage::createMethodCall(formerName, path, name, QStringLiteral("RegisterStatusNotifierItem"))
        << QStringLiteral("/Probe"));
    QTRY_COMPARE(hung.registrations, 2);
    if (exits) {
        hung.held.clear(); // each held call keeps the connection open
        former.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("former panel"));
    } else {
        hung.answerHeld(QStringLiteral("no host"));
    }
    QTRY_VERIFY(probe.isFinished());
    QCOMPARE(probe.reply().type(), QDBusMessage::ErrorMessage);
    QCoreApplication::sendPostedEvents();
    QTest::qWait(300);
    QVERIFY(m_item->isServedByHost());
    QVERIFY(!m_fallback->shown);
    QCOMPARE(m_watcher->registered, QStringList{m_item->serviceName()});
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

void TestStatusNotifier::menuInterfaceIsComplete_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("signature");
    const auto row = [](const char *member, const char *signature) {
        QTest::newRow(member) << QString::fromLatin1(member) << QString::fromLatin1(signature);
    };
    row("method GetLayout", "in i, in i, in as, out u, out (ia{sv}av)");
    row("method GetGroupProperties", "in ai, in as, out a(ia{sv})");
    row("method GetProperty", "in i, in s, out v");
    row("method Event", "in i, in s, in v, in u");
    row("method EventGroup", "in a(isvu), out ai");
    row("method AboutToShow", "in i, out b");
    row("method AboutToShowGroup", "in ai, out ai, out ai");
    row("signal ItemsPropertiesUpdated", "a(ia{sv}), a(ias)");
    row("signal LayoutUpdated", "u, i");
    row("signal ItemActivationRequested", "i, u");
    row("property Version", "u read");
    row("property TextDirection", "s read");
    row("property Status", "s read");
    row("property IconThemePath", "as read");
}

void TestStatusNotifier::menuInterfaceIsComplete()
{
    QFETCH(QString, member);
    QFETCH(QString, signature);
    startWatcher();
    install();
    QTRY_VERIFY(m_item->isServedByHost());

    // What a panel learns from introspection: each member of the menu interface and its types.
    const QString xml = call(QStringLiteral("/MenuBar"),
                             QStringLiteral("org.freedesktop.DBus.Introspectable"),
                             QStringLiteral("Introspect"))
                            .arguments().value(0).toString();
    QMap<QString, QStringList> members;
    QXmlStreamReader reader(xml);
    bool inMenu = false;
    QString current;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == u"interface")
            inMenu = false;
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const QStringView element = reader.name();
        if (element == u"interface") {
            inMenu = attributes.value(QLatin1String("name")) == kMenuInterface;
        } else if (inMenu && (element == u"method" || element == u"signal")) {
            current = element.toString() + u' ' + attributes.value(QLatin1String("name")).toString();
            members[current];
        } else if (inMenu && element == u"property") {
            members[QStringLiteral("property ") + attributes.value(QLatin1String("name")).toString()]
                << attributes.value(QLatin1String("type")).toString() + u' '
                    + attributes.value(QLatin1String("access")).toString();
        } else if (inMenu && element == u"arg") {
            const QString type = attributes.value(QLatin1String("type")).toString();
            if (current.startsWith(u"signal"))
                members[current] << type;
            else
                members[current] << (attributes.hasAttribute(QLatin1String("direction"))
                                         ? attributes.value(QLatin1String("direction")).toString()
                                         : QStringLiteral("in"))
                        + u' ' + type;
        }
    }
    QVERIFY2(members.contains(member), qPrintable(xml));
    // The arguments in, then those out, each in their order.
    QStringList arguments = members.value(member);
    std::stable_sort(arguments.begin(), arguments.end(), [](const QString &a, const QString &b) {
        return a.startsWith(u"in ") && b.startsWith(u"out ");
    });
    QCOMPARE(arguments.join(QStringLiteral(", ")), signature);
}

void TestStatusNotifier::eventGroupRunsTheClickedRow_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("withUnknownId");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("switchedOn");
    QTest::newRow("click") << "Ohne Zeitlimit" << "clicked" << false << false << true;
    QTest::newRow("click beside an unknown id") << "Ohne Zeitlimit" << "clicked" << true << false << true;
    QTest::newRow("another event") << "Ohne Zeitlimit" << "hovered" << false << false << false;
    QTest::newRow("separator") << "—" << "clicked" << false << false << false;
    QTest::newRow("section heading") << "Schnellstart [off]" << "clicked" << false << false << false;
    QTest::newRow("unknown id only") << QString() << "clicked" << true << true << false;
}

void TestStatusNotifier::eventGroupRunsTheClickedRow()
{
    QFETCH(QString, row);
    QFETCH(QString, event);
    QFETCH(bool, withUnknownId);
    QFETCH(bool, refused);
    QFETCH(bool, switchedOn);
    startWatcher();
    install();
    QTRY_VERIFY(m_item->isServedByHost());
    const DBusMenuLayoutItem root = layout();

    // As libdbusmenu-glib sends them: id, event, data, time.
    DBusMenuEventList events;
    QList<int> unknown;
    if (withUnknownId) {
        int id = 0;
        for (const DBusMenuLayoutItem &child : root.children)
            id = std::max(id, child.id);
        unknown << id + 1000;
        events << DBusMenuEvent{id + 1000, QStringLiteral("clicked"), noData(), 0};
    }
    if (!row.isEmpty()) {
        QVERIFY(idOf(root, row) > 0);
        events << DBusMenuEvent{idOf(root, row), event, noData(), 0};
    }
    const QDBusMessage reply = menuCall(QStringLiteral("EventGroup"), {QVariant::fromValue(events)});
    if (refused) {
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
    } else {
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(qdbus_cast<QList<int>>(reply.arguments().value(0)), unknown);
    }
    QTest::qWait(100); // the click runs after the reply
    QCOMPARE(m_rig->engine->isEnabled(), switchedOn);
}

void TestStatusNotifier::libdbusmenuPanelClicksAQuickStart()
{
    m_parts->updater.setCanCheck(true);
    startWatcher();
    install();
    QTRY_VERIFY(m_item->isServedByHost());
    const QDateTime start = m_rig->clock.now();

    QProcess panel;
    panel.start(QStringLiteral(GI_PYTHON),
                {QStringLiteral(DBUSMENU_GLIB_PANEL), m_item->serviceName(), QStringLiteral("/MenuBar"),
                 Fmt::longDuration(30)});
    QVERIFY(panel.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(panel.state() == QProcess::NotRunning, 20000);
    QVERIFY2(panel.exitStatus() == QProcess::NormalExit && panel.exitCode() == 0,
             panel.readAllStandardError().constData());
    QVERIFY(m_rig->engine->isEnabled());
    QCOMPARE(m_rig->engine->sessionDeadline(), std::optional(start.addSecs(30 * 60)));

    // The menu as that panel drew it before the click and after it was closed.
    QMap<QString, QStringList> menus;
    QMap<QString, QStringList> symbolRows;
    for (const QByteArray &line : panel.readAllStandardOutput().split('\n')) {
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        for (auto it = object.begin(); it != object.end(); ++it) {
            for (const QJsonValue value : it.value().toArray()) {
                QVariantMap properties = value.toObject().toVariantMap();
                menus[it.key()] << drawnRow(properties);
                if (properties.value(QStringLiteral("icon-data")).toInt() > 0)
                    symbolRows[it.key()] << drawnRow(properties);
            }
        }
    }
    QCOMPARE(menus.value(QStringLiteral("seen")), quickMenu(false, {}, QStringLiteral("17:30"), true));
    QCOMPARE(menus.value(QStringLiteral("after")),
             quickMenu(true, shortTime(start.addSecs(30 * 60).time()), QStringLiteral("17:30"), true));
    QVERIFY(symbolRows.value(QStringLiteral("seen")).contains(Fmt::longDuration(30)));
}

void TestStatusNotifier::aClickRunsTheRowThePersonSaw_data()
{
    QTest::addColumn<bool>("asksBeforeShowing");
    QTest::addColumn<bool>("saysOpened");
    QTest::addColumn<bool>("closedBeforeTheClick");
    QTest::newRow("read ahead, then clicked") << false << false << false;
    QTest::newRow("clicked in the open menu") << true << true << false;
    // Plasma says "closed" first and sends the click on a row right after it.
    QTest::newRow("closed, then the click (Plasma)") << true << true << true;
    // xfce4-panel's tray asks before each opening and never says it opened or closed the menu.
    QTest::newRow("asked, never told (XFCE)") << true << false << false;
}

void TestStatusNotifier::aClickRunsTheRowThePersonSaw()
{
    QFETCH(bool, asksBeforeShowing);
    QFETCH(bool, saysOpened);
    QFETCH(bool, closedBeforeTheClick);
    const bool menuOpen = asksBeforeShowing;
    m_parts->updater.setCanCheck(true);
    startWatcher();
    install();
    QTRY_VERIFY(m_item->isServedByHost());
    LayoutSignals announced(m_panel, m_item->serviceName());
    QSignalSpy checks(&m_parts->updater, &Updater::checkRequested);

    if (asksBeforeShowing)
        menuCall(QStringLiteral("AboutToShow"), {0});
    if (saysOpened)
        menuEvent(0, QStringLiteral("opened"));
    else if (asksBeforeShowing)
        m_menus->show(); // seen on the screen, as the panel says nothing
    const DBusMenuLayoutItem seen = layout();
    const int update = idOf(seen, QStringLiteral("Nach Updates suchen …"));
    QVERIFY(update > 0);

    // Switched on from elsewhere (the popover, a URL, the hot key): the rows below the new
    // "Läuft bis" row move down by one, and "Ausschalten" comes in.
    m_rig->engine->start(std::optional<double>(1800));
    QTest::qWait(100);
    if (menuOpen) {
        QCOMPARE(announced.count, 0);
        QCOMPARE(labels(layout()), labels(seen)); // no change under the person's pointer
    }

    if (closedBeforeTheClick)
        menuEvent(0, QStringLiteral("closed"));
    menuEvent(update, QStringLiteral("clicked"));
    QTest::qWait(100);
    QVERIFY(m_rig->engine->isEnabled()); // not switched off by whatever now follows
    QCOMPARE(checks.count(), menuOpen ? 1 : 0);

    if (!menuOpen)
        return;
    if (saysOpened && !closedBeforeTheClick)
        menuEvent(0, QStringLiteral("closed"));
    // Told nothing, but the click closed the menu: the next opening is already current.
    QTRY_COMPARE(announced.count, 1);
    QCOMPARE(labels(layout()).first(), QStringLiteral("Morvane ist aktiv [off]"));
}

void TestStatusNotifier::panelsThatKeepWhatTheyLearntSeeTheMenuOfTheMoment_data()
{
    QTest::addColumn<CachingPanel::Kind>("kind");
    QTest::newRow("GNOME") << CachingPanel::Kind::gnome;
    QTest::newRow("Plasma") << CachingPanel::Kind::plasma;
}

void TestStatusNotifier::panelsThatKeepWhatTheyLearntSeeTheMenuOfTheMoment()
{
    QFETCH(CachingPanel::Kind, kind);
    m_parts->updater.setCanCheck(true);
    startWatcher();
    install();
    QTRY_VERIFY(m_item->isServedByHost());
    CachingPanel panel(kind, m_panel, m_item->serviceName());
    const QString workday = QStringLiteral("17:30");
    JiggleEngine &engine = *m_rig->engine;

    // On, off and on again through the panel's own menu.
    QCOMPARE(panel.open(), quickMenu(false, {}, workday, true));
    QVERIFY(panel.click(Fmt::longDuration(30)));
    panel.close();
    QTRY_VERIFY(engine.isEnabled());
    QCOMPARE(panel.open(), quickMenu(true, shortTime(QTime(9, 30)), workday, true));
    QVERIFY(panel.click(QStringLiteral("Ausschalten")));
    panel.close();
    QTRY_VERIFY(!engine.isEnabled());
    m_rig->clock.advance(600);
    QCOMPARE(panel.open(), quickMenu(false, {}, workday, true));
    QVERIFY(panel.click(Fmt::longDuration(60)));
    panel.close();
    QTRY_VERIFY(engine.isEnabled());
    QCOMPARE(panel.open(), quickMenu(true, shortTime(QTime(10, 10)), workday, true));
    panel.close();

    // The workday end moves before now and back after it.
    m_rig->configure([](Config &c) { c.workdayEnd = TimeOfDay{8, 0}; });
    QTest::qWait(50);
    QCOMPARE(panel.open(), quickMenu(true, shortTime(QTime(10, 10)), QStringLiteral("08:00"), false));
    panel.close();
    m_rig->configure([](Config &c) { c.workdayEnd = TimeOfDay{18, 0}; });
    QTest::qWait(50);
    QCOMPARE(panel.open(), quickMenu(true, shortTime(QTime(10, 10)), QStringLiteral("18:00"), true));
    panel.close();
}

void TestStatusNotifier::menuRowsCarryTheirSymbols_data()
{
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<bool>("installed");
    QTest::newRow("drawn for light menus") << QByteArray("XFCE") << false;
    QTest::newRow("drawn for GNOME's dark menus") << QByteArray("GNOME") << false;
    QTest::newRow("named from the installed icon theme") << QByteArray("KDE") << true;
}

void TestStatusNotifier::menuRowsCarryTheirSymbols()
{
    QFETCH(QByteArray, desktop);
    QFETCH(bool, installed);
    setEnvironment("XDG_CURRENT_DESKTOP", desktop);
    // Only the theme this test lays out, not one an install on this machine left behind.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    m_iconTheme = dataHome + QStringLiteral("/icons");
    setEnvironment("XDG_DATA_DIRS", QFile::encodeName(dataHome + QStringLiteral("/none")));

    // Each row of the menu with every row present, and its symbol's icon ("" for none).
    const QStringList symbols{{}, {}, {}, {}, "clock-history", "clock-history", "clock-history",
                              "clock-history", "sunset", "infinity", {}, "power", {}, "gear",
                              "arrow-down-circle", {}};
    if (installed) {
        const QString theme = m_iconTheme + QStringLiteral("/hicolor/scalable/status/");
        QVERIFY(QDir().mkpath(theme));
        for (const QString &symbol : symbols) {
            const QString name = QStringLiteral("morvane-%1-symbolic.svg").arg(symbol);
            if (!symbol.isEmpty() && !QFile::exists(theme + name))
                QVERIFY(QFile::copy(
                    qEnvironmentVariable("MORVANE_BINARY_DIR") + "/data/symbolic/" + name, theme + name));
        }
    }
    m_rig->engine->start(std::optional<double>(1800));
    startWatcher();
    install();
    QTRY_VERIFY(m_item->isServedByHost());
    menuCall(QStringLiteral("AboutToShow"), {0});
    const DBusMenuLayoutItem root = layout();
    QCOMPARE(root.children.size(), symbols.size());

    const QColor tint = desktop == "GNOME" ? Symbols::tintFor(Qt::black)
                                           : QGuiApplication::palette().color(QPalette::WindowText);
    for (qsizetype i = 0; i < symbols.size(); ++i) {
        const QVariantMap properties = root.children.at(i).properties;
        const QString row = drawnRow(properties);
        const QString name = properties.value(QStringLiteral("icon-name")).toString();
        const QByteArray png = properties.value(QStringLiteral("icon-data")).toByteArray();
        if (symbols.at(i).isEmpty() || !installed)
            QVERIFY2(name.isEmpty(), qPrintable(row));
        if (symbols.at(i).isEmpty() || installed)
            QVERIFY2(png.isEmpty(), qPrintable(row));
        if (symbols.at(i).isEmpty())
            continue;
        if (installed) {
            QCOMPARE(name, QStringLiteral("morvane-%1-symbolic").arg(symbols.at(i)));
            continue;
        }
        // The symbol in the colour of the menu's text.
        const QImage image = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!image.isNull(), qPrintable(row));
        QColor strongest(Qt::transparent);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y).alpha() > strongest.alpha())
                    strongest = image.pixelColor(x, y);
            }
        }
        QVERIFY2(strongest.alpha() > 200, qPrintable(row));
        QVERIFY2(std::abs(strongest.red() - tint.red()) + std::abs(strongest.green() - tint.green())
                         + std::abs(strongest.blue() - tint.blue()) < 24,
                 qPrintable(row + u' ' + strongest.name() + u' ' + tint.name()));
    }
}

void TestStatusNotifier::changedRowIsAnnounced()
{
    DBusMenuExporter exporter(nullptr);
    auto menu = std::make_unique<QMenu>();
    QAction *row = menu->addAction(QStringLiteral("Ausschalten"));
    row->setIcon(Symbols::icon(u"power", Qt::black));
    exporter.setMenu(std::move(menu));
    DBusMenuLayoutItem root;
    exporter.GetLayout(0, -1, {}, root);
    QCOMPARE(root.children.size(), 1);
    const int id = root.children.first().id;
    QSignalSpy announced(&exporter, &DBusMenuExporter::ItemsPropertiesUpdated);

    row->setEnabled(false);
    QCOMPARE(announced.count(), 1);
    const auto updated = announced.at(0).at(0).value<DBusMenuItemPropertiesList>();
    QCOMPARE(updated.size(), 1);
    QCOMPARE(updated.first().id, id);
    QCOMPARE(updated.first().properties.value(QStringLiteral("enabled")), QVariant(false));
    QCOMPARE(updated.first().properties.value(QStringLiteral("label")),
             QVariant(QStringLiteral("Ausschalten")));

    row->setIcon(QIcon()); // a property gone is named as removed
    QCOMPARE(announced.count(), 2);
    const auto removed = announced.at(1).at(1).value<DBusMenuItemKeysList>();
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first().id, id);
    QCOMPARE(removed.first().names, QStringList{QStringLiteral("icon-data")});
}

void TestStatusNotifier::menuSetWhileShownWaitsForTheNextOpening()
{
    DBusMenuExporter exporter(nullptr);
    const auto menuOf = [](const QString &row) {
        auto menu = std::make_unique<QMenu>();
        menu->addAction(row);
        return menu;
    };
    const auto shownRow = [&] {
        DBusMenuLayoutItem root;
        exporter.GetLayout(0, -1, {}, root);
        if (root.children.isEmpty())
            return QString();
        return root.children.first().properties.value(QStringLiteral("label")).toString();
    };
    exporter.setMenu(menuOf(QStringLiteral("eins")));
    exporter.Event(0, QStringLiteral("opened"), noData(), 0);
    exporter.setMenu(menuOf(QStringLiteral("zwei")));
    QCOMPARE(shownRow(), QStringLiteral("eins"));

    // GNOME sends "opened" before AboutToShow: the next opening shows the newest menu, also
    // when the panel never said the last one closed.
    QVERIFY(exporter.AboutToShow(0));
    QCOMPARE(shownRow(), QStringLiteral("zwei"));
    exporter.setMenu(menuOf(QStringLiteral("drei")));
    QCOMPARE(shownRow(), QStringLiteral("zwei"));
    exporter.Event(0, QStringLiteral("closed"), noData(), 0);
    QCOMPARE(shownRow(), QStringLiteral("drei"));
    QVERIFY(!exporter.AboutToShow(0)); // nothing newer
}

void TestStatusNotifier::menuShownByAPanelThatNeverSaysSo_data()
{
    // Steps: the panel asks (AboutToShow, never "opened" or "closed"), its popup menu shows or
    // closes, a row is clicked, the engine is switched from elsewhere, time passes; "held": the
    // panel still has the rows and ids it had when it asked; "current": it has been told of the
    // menu of the moment.
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("closed (Escape), then a change from outside")
        << QStringList{"ask", "show", "close", "start 60", "current"};
    QTest::newRow("a click, while the popup is still on the screen")
        << QStringList{"ask", "show", "click 30", "current"};
    QTest::newRow("two changes while it is shown")
        << QStringList{"ask", "show", "start 60", "held", "stop", "wait 1500", "held", "start 120",
                       "held", "close", "current"};
    QTest::newRow("the popup shows a moment after the question")
        << QStringList{"ask", "wait 300", "show", "start 60", "wait 1500", "held", "close", "current"};
    QTest::newRow("no popup shows") << QStringList{"ask", "start 60", "held", "current"};
    // The panel unmaps its popup as the row is clicked, before the click reaches the bus.
    QTest::newRow("a change while shown, then a click that closes the popup")
        << QStringList{"ask", "show", "start 60", "close", "click 30", "runs 30", "current"};
}

void TestStatusNotifier::menuShownByAPanelThatNeverSaysSo()
{
    QFETCH(QStringList, steps);
    m_parts->updater.setCanCheck(true);
    startWatcher();
    install();
    QTRY_VERIFY(m_item->isServedByHost());
    LayoutSignals announced(m_panel, m_item->serviceName());
    JiggleEngine &engine = *m_rig->engine;
    const auto rowsAndIds = [](const DBusMenuLayoutItem &root) {
        QStringList out;
        for (const DBusMenuLayoutItem &row : root.children)
            out << QString::number(row.id) + u' ' + drawnRow(row.properties);
        return out;
    };
    DBusMenuLayoutItem asked;
    int announcedWhenAsked = 0;

    for (const QString &step : std::as_const(steps)) {
        const QString verb = step.section(u' ', 0, 0);
        const int number = step.section(u' ', 1, 1).toInt();
        if (verb == u"ask") {
            menuCall(QStringLiteral("AboutToShow"), {0});
            asked = layout();
            announcedWhenAsked = announced.count;
        } else if (verb == u"show") {
            m_menus->show();
        } else if (verb == u"close") {
            m_menus->close();
        } else if (verb == u"click") {
            const int id = idOf(asked, Fmt::longDuration(number));
            QVERIFY(id > 0);
            QCOMPARE(menuEvent(id, QStringLiteral("clicked")).type(), QDBusMessage::ReplyMessage);
        } else if (verb == u"start") {
            engine.start(number * 60.0);
            QTest::qWait(50);
        } else if (verb == u"stop") {
            engine.stop();
            QTest::qWait(50);
        } else if (verb == u"wait") {
            QTest::qWait(number);
        } else if (verb == u"runs") {
            // The clicked quick start ran.
            QTRY_COMPARE(engine.sessionDeadline(), std::optional(m_rig->clock.now().addSecs(number * 60)));
        } else if (verb == u"held") {
            QCOMPARE(announced.count, announcedWhenAsked);
            QCOMPARE(rowsAndIds(layout()), rowsAndIds(asked));
        } else if (verb == u"current") {
            QTRY_VERIFY_WITH_TIMEOUT(announced.count > announcedWhenAsked, 1500);
            const std::optional<QDateTime> deadline = engine.effectiveDeadline();
            QCOMPARE(labels(layout()),
                     quickMenu(engine.isEnabled(),
                               deadline ? shortTime(deadline->toLocalTime().time()) : QString(),
                               QStringLiteral("17:30"), true));
        } else {
            QFAIL(qPrintable(step));
        }
    }
}

void TestStatusNotifier::libdbusmenuGtkPanelShowsTheMenuOfTheMoment()
{
    // The panel's menu grabs pointer and keyboard: on a display of this test's own, watched
    // on a connection to it.
    const OwnXServer display(QSize(800, 600));
    QVERIFY(display.isRunning());
    m_parts->updater.setCanCheck(true);
    startWatcher();
    install(std::make_unique<X11PopupMenuWatcher>(XcbConnection::open()));
    QTRY_VERIFY(m_item->isServedByHost());
    JiggleEngine &engine = *m_rig->engine;
    LayoutSignals announced(m_panel, m_item->serviceName());
    GtkPanel panel(m_item->serviceName());
    const auto current = [&engine] {
        const std::optional<QDateTime> deadline = engine.effectiveDeadline();
        return quickMenu(engine.isEnabled(),
                         deadline ? shortTime(deadline->toLocalTime().time()) : QString(),
                         QStringLiteral("17:30"), true);
    };
    const QString closed = QStringLiteral("{\"closed\":true}");
    const auto escape = [&panel] {
        return QString::fromUtf8(QJsonDocument(panel.command(QStringLiteral("escape")))
                                     .toJson(QJsonDocument::Compact));
    };

    QString seen = panel.opensWith(current());
    QVERIFY2(seen.isEmpty(), qPrintable(seen));
    QCOMPARE(escape(), closed);

    // Switched on from elsewhere right after Escape.
    engine.start(60 * 60.0);
    seen = panel.opensWith(current());
    QVERIFY2(seen.isEmpty(), qPrintable(seen));

    // A click closes the menu; the next opening shows what it changed.
    const QString thirty = Fmt::longDuration(30);
    QCOMPARE(panel.command(QStringLiteral("click ") + thirty).value(QStringLiteral("clicked")).toString(),
             thirty);
    QTRY_COMPARE(engine.sessionDeadline(), std::optional(m_rig->clock.now().addSecs(30 * 60)));
    seen = panel.opensWith(current());
    QVERIFY2(seen.isEmpty(), qPrintable(seen));

    // Two changes while it is open, the second after the moment a menu takes to show: the
    // open menu keeps its rows and ids.
    const QJsonValue open = panel.command(QStringLiteral("rows")).value(QStringLiteral("rows"));
    const int announcedWhileOpen = announced.count;
    engine.stop();
    QTest::qWait(200);
    engine.start(120 * 60.0);
    QTest::qWait(1500);
    QCOMPARE(panel.command(QStringLiteral("rows")).value(QStringLiteral("rows")), open);
    QCOMPARE(announced.count, announcedWhileOpen);

    // Closed, it is told of the newest menu at once.
    QCOMPARE(escape(), closed);
    QTRY_VERIFY_WITH_TIMEOUT(announced.count > announcedWhileOpen, 500);
    seen = panel.opensWith(current());
    QVERIFY2(seen.isEmpty(), qPrintable(seen));
    QCOMPARE(escape(), closed);
}

void TestStatusNotifier::gtkPanelsDrawNoShortcut_data()
{
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<bool>("accelGroup");
    // XFCE's panel gives libdbusmenu-gtk an accelerator group and draws what it reads;
    // xapp-sn-watcher gives none and would complain of any.
    QTest::newRow("XFCE") << QByteArray("XFCE") << true;
    QTest::newRow("Cinnamon") << QByteArray("X-Cinnamon") << false;
}

void TestStatusNotifier::gtkPanelsDrawNoShortcut()
{
    QFETCH(QByteArray, desktop);
    QFETCH(bool, accelGroup);
    setEnvironment("XDG_CURRENT_DESKTOP", desktop);
    const OwnXServer display(QSize(800, 600));
    QVERIFY(display.isRunning());
    startWatcher();
    install();
    QTRY_VERIFY(m_item->isServedByHost());
    GtkPanel panel(m_item->serviceName(), accelGroup);

    QHash<QString, QString> drawn;
    const QJsonObject shown = panel.command(QStringLiteral("open"));
    for (const QJsonValue row : shown.value(QStringLiteral("rows")).toArray())
        drawn.insert(row[QStringLiteral("row")].toString(), row[QStringLiteral("shortcut")].toString());
    QVERIFY2(drawn.contains(QStringLiteral("Morvane beenden")), QJsonDocument(shown).toJson().constData());
    QCOMPARE(drawn.value(QStringLiteral("Einstellungen …")), QString());
    QCOMPARE(drawn.value(QStringLiteral("Morvane beenden")), QString());
    panel.command(QStringLiteral("escape"));
    const QByteArray complaints = panel.quit();
    QVERIFY2(!complaints.contains("CRITICAL"), complaints.constData());
}

void TestStatusNotifier::panelMenusCarryNoShortcut_data()
{
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<QString>("program");
    // The programs that own the watcher, as the kernel names them. None runs a row's shortcut
    // pressed in its open menu.
    QTest::newRow("Plasma") << QByteArray("KDE") << "kded5";
    QTest::newRow("LXQt") << QByteArray("LXQt") << "lxqt-panel";
    QTest::newRow("XFCE") << QByteArray("XFCE") << "panel-4-systray";
    QTest::newRow("MATE") << QByteArray("MATE") << "notification-ar";
    QTest::newRow("GNOME") << QByteArray("ubuntu:GNOME") << "gnome-shell";
    QTest::newRow("Cinnamon") << QByteArray("X-Cinnamon") << "xapp-sn-watcher";
    QTest::newRow("unknown") << QByteArray() << QString();
}

void TestStatusNotifier::panelMenusCarryNoShortcut()
{
    QFETCH(QByteArray, desktop);
    QFETCH(QString, program);
    setEnvironment("XDG_CURRENT_DESKTOP", desktop);
    startWatcher();
    install(nullptr, std::make_unique<FakeStatusHostProgram>(program));
    QTRY_VERIFY(m_item->isServedByHost());
    const DBusMenuLayoutItem root = layout();
    QVERIFY(labels(root).contains(QStringLiteral("Morvane beenden")));
    QCOMPARE(rowsWithShortcut(root), QStringList());
}

void TestStatusNotifier::shortcutsOnlyWhereMorvaneDrawsTheMenu()
{
    setEnvironment("XDG_CURRENT_DESKTOP", "XFCE");
    startWatcher();
    auto host = std::make_unique<FakeStatusHostProgram>(QStringLiteral("panel-4-systray"));
    FakeStatusHostProgram *program = host.get();
    install(nullptr, std::move(host));
    QTRY_VERIFY(m_item->isServedByHost());
    QVERIFY(labels(layout()).contains(QStringLiteral("Morvane beenden")));
    QCOMPARE(rowsWithShortcut(layout()), QStringList());

    program->setName(QStringLiteral("lxqt-panel"));
    QCOMPARE(rowsWithShortcut(layout()), QStringList());

    // No panel: Morvane's own menu shows the shortcuts it runs.
    stopWatcher();
    QTRY_VERIFY(m_fallback->shown);
    emit m_fallback->menuRequested(QPoint(40, 10));
    QPointer<QMenu> own = m_bar->openMenu();
    QVERIFY(own);
    QStringList keyed;
    for (const QAction *action : own->actions()) {
        if (!action->shortcut().isEmpty())
            keyed << action->text() + u' ' + action->shortcut().toString(QKeySequence::PortableText);
    }
    QCOMPARE(keyed, (QStringList{QStringLiteral("Einstellungen … Ctrl+,"),
                                 QStringLiteral("Morvane beenden Ctrl+Q")}));
    own->hide();
    QTRY_VERIFY(!own);

    // The panel is back.
    startWatcher();
    QTRY_VERIFY(m_item->isServedByHost());
    QVERIFY(labels(layout()).contains(QStringLiteral("Morvane beenden")));
    QCOMPARE(rowsWithShortcut(layout()), QStringList());
}

void TestStatusNotifier::menuIsToldWhenTheWorkdayEnds()
{
    // Nothing announces the workday's end, and no timer runs while Morvane is off.
    m_rig->configure([](Config &c) { c.workdayEnd = TimeOfDay{9, 1}; });
    m_rig->clock.set(QDateTime(QDate(2026, 3, 2), QTime(9, 0, 59, 400)));
    startWatcher();
    install();
    QTRY_VERIFY(m_item->isServedByHost());
    LayoutSignals announced(m_panel, m_item->serviceName());
    QVERIFY(labels(layout()).contains(QStringLiteral("Bis Feierabend (09:01)")));

    m_rig->clock.advance(1);
    QTRY_COMPARE_WITH_TIMEOUT(announced.count, 1, 3000);
    QVERIFY(labels(layout()).contains(QStringLiteral("Bis Feierabend (09:01) [off]")));
}

QTEST_MAIN(TestStatusNotifier)
#include "test_status_notifier.moc"
