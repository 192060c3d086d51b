// What the panel icon costs the panel, as Plasma and XFCE read it: they re-read every property
// of the item after each change signal. For the engine off, a countdown, the active phase with
// the icon still and the same phase with it wiggling, this prints the item's change signals per
// minute, the bytes of one read of all its properties (the body of the GetAll answer) and
// Morvane's own CPU seconds per minute; then what the wiggle adds to Morvane's CPU beside such
// a host. Start it through bench/status-item-cost.sh.
#include "ChildProgram.h"
#include "CommandLineOption.h"
#include "EventLoopWait.h"
#include "FirstRunUser.h"
#include "ProcessCpu.h"
#include "support/fakes/FakeStatusNotifierWatcher.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusSignature>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QMap>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

const QString kItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const char *const kItemSignals[] = {"NewTitle",  "NewIcon",   "NewAttentionIcon", "NewOverlayIcon",
                                    "NewToolTip", "NewStatus", "NewMenu",          "XAyatanaNewLabel"};

// The bytes values take in a message body, aligned as the D-Bus wire format aligns them.
class WireSize
{
public:
    qint64 bytes = 0;

    void walk(const QDBusArgument &argument)
    {
        switch (argument.currentType()) {
        case QDBusArgument::BasicType:
            value(argument.asVariant());
            break;
        case QDBusArgument::VariantType: {
            QDBusVariant inner;
            argument >> inner;
            variant(inner.variant());
            break;
        }
        case QDBusArgument::ArrayType: {
            const QString signature = argument.currentSignature();
            align(4);
            bytes += 4;
            align(alignment(signature.size() > 1 ? signature.at(1).toLatin1() : 'y'));
            argument.beginArray();
            while (!argument.atEnd())
                walk(argument);
            argument.endArray();
            break;
        }
        case QDBusArgument::MapType:
            align(4);
            bytes += 4;
            argument.beginMap();
            while (!argument.atEnd()) {
                align(8);
                argument.beginMapEntry();
                walk(argument);
                walk(argument);
                argument.endMapEntry();
            }
            argument.endMap();
            break;
        case QDBusArgument::StructureType:
            align(8);
            argument.beginStructure();
            while (!argument.atEnd())
                walk(argument);
            argument.endStructure();
            break;
        default:
            break;
        }
    }

private:
    void align(int n) { bytes = (bytes + n - 1) / n * n; }

    static int alignment(char type)
    {
        switch (type) {
        case 'y': case 'g': case 'v': return 1;
        case 'n': case 'q': return 2;
        case 'x': case 't': case 'd': case '(': case '{': return 8;
        default: return 4;
        }
    }

    void variant(const QVariant &inner)
    {
        const QString signature = inner.canConvert<QDBusArgument>() && inner.userType() == qMetaTypeId<QDBusArgument>()
            ? inner.value<QDBusArgument>().currentSignature()
            : QString::fromLatin1(QDBusMetaType::typeToSignature(inner.metaType()));
        bytes += 1 + signature.toUtf8().size() + 1;
        value(inner);
    }

    void value(const QVariant &v)
    {
        const int type = v.userType();
        if (type == qMetaTypeId<QDBusArgument>()) {
            walk(v.value<QDBusArgument>());
        } else if (type == qMetaTypeId<QDBusVariant>()) {
            variant(v.value<QDBusVariant>().variant());
        } else if (type == qMetaTypeId<QDBusObjectPath>()) {
            align(4);
            bytes += 4 + v.value<QDBusObjectPath>().path().toUtf8().size() + 1;
        } else if (type == qMetaTypeId<QDBusSignature>()) {
            bytes += 1 + v.value<QDBusSignature>().signature().toUtf8().size() + 1;
        } else {
            switch (type) {
            case QMetaType::UChar: bytes += 1; break;
            case QMetaType::Short: case QMetaType::UShort: align(2); bytes += 2; break;
            case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Double:
                align(8);
                bytes += 8;
                break;
            case QMetaType::QString: align(4); bytes += 4 + v.toString().toUtf8().size() + 1; break;
            case QMetaType::QByteArray: align(4); bytes += 4 + v.toByteArray().size(); break;
            case QMetaType::QStringList:
                align(4);
                bytes += 4;
                for (const QString &s : v.toStringList()) {
                    align(4);
                    bytes += 4 + s.toUtf8().size() + 1;
                }
                break;
            default: align(4); bytes += 4; break; // b, i, u
            }
        }
    }
};

// A host that reads the item again after each of its change signals, as Plasma and XFCE do.
class Host final : public QObject
{
    Q_OBJECT

public:
    QString item;
    QMap<QString, int> signalCounts;
    qint64 readBytes = 0;
    int reads = 0;

    void follow(const QString &service)
    {
        if (item == service)
            return;
        item = service;
        for (const char *name : kItemSignals)
            QDBusConnection::sessionBus().connect(service, QStringLiteral("/StatusNotifierItem"), kItemInterface,
                                                  QString::fromLatin1(name), this,
                                                  SLOT(itemChanged(QDBusMessage)));
    }

    // One read of all properties; the bytes of its answer's body, -1 when it failed.
    qint64 readAll()
    {
        QDBusMessage getAll = QDBusMessage::createMethodCall(
            item, QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("GetAll"));
        getAll << kItemInterface;
        const QDBusMessage reply = QDBusConnection::sessionBus().call(getAll, QDBus::Block, 5000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return -1;
        WireSize size;
        size.walk(reply.arguments().first().value<QDBusArgument>());
        return size.bytes;
    }

public slots:
    void itemChanged(const QDBusMessage &message)
    {
        ++signalCounts[message.member()];
        if (message.member() == QLatin1String("XAyatanaNewLabel"))
            return; // carries the new label itself
        const qint64 bytes = readAll();
        if (bytes >= 0) {
            readBytes += bytes;
            ++reads;
        }
    }
};

QDBusMessage intent(const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("app.morvane.Morvane"),
                                                          QStringLiteral("/app/morvane/Morvane"),
                                                          QStringLiteral("app.morvane.Intents"), method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, 10000);
}

// Switches the engine on for 30 minutes once the program answers on the bus, which may be a
// moment after its item is in the panel; false when it never does.
bool startSession()
{
    return waitUntil(
        [] {
            intent(QStringLiteral("Start"), {30});
            const QDBusMessage status = intent(QStringLiteral("Status"));
            return status.type() == QDBusMessage::ReplyMessage && status.arguments().value(0).toBool();
        },
        30);
}

void writeConfig(qint64 idleDelay, bool animate = true)
{
    writeFirstRunUserSettings(QStringLiteral("{\"idleDelay\": %1, \"showMenuBarCountdown\": true, "
                                             "\"animateMenuIcon\": %2}")
                                  .arg(idleDelay)
                                  .arg(animate ? QStringLiteral("true") : QStringLiteral("false")));
}

struct StateCost
{
    double newIconsPerMinute = 0;
    double cpuPerMinute = 0; // Morvane's own, s
};

StateCost measure(Host &panel, qint64 pid, const char *state, double seconds)
{
    runFor(2); // the change into the state settles
    panel.signalCounts.clear();
    panel.readBytes = 0;
    panel.reads = 0;
    const double cpuBefore = processCpuSeconds(pid);
    QElapsedTimer wall;
    wall.start();
    runFor(seconds);
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    const double cpu = processCpuSeconds(pid) - cpuBefore;
    const double perMinute = 60.0 / seconds;
    int all = 0;
    QStringList named;
    for (auto it = panel.signalCounts.cbegin(); it != panel.signalCounts.cend(); ++it) {
        all += it.value();
        named << QStringLiteral("%1 %2").arg(it.key()).arg(it.value() * perMinute, 0, 'f', 0);
    }
    const StateCost cost{panel.signalCounts.value(QStringLiteral("NewIcon")) * perMinute, cpu * 60.0 / elapsed};
    const qint64 oneRead = panel.readAll();
    std::printf("%-10s %14.0f %14lld %16.0f %12.3f   %s\n", state, all * perMinute,
                static_cast<long long>(oneRead), panel.readBytes * perMinute, cost.cpuPerMinute,
                qPrintable(named.join(QStringLiteral(", "))));
    std::fflush(stdout);
    return cost;
}

// Morvane started afresh for `host`, its old item gone.
bool registeredAgain(Host &panel, QString before)
{
    return waitUntil([&] { return panel.item != before || panel.signalCounts.value("NewIcon") > 0; }, 30);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto option = [&](const char *name, const QString &fallback) {
        return commandLineOption(args, name, fallback);
    };
    const QString program = option("--program", {});
    const double seconds = option("--seconds", QStringLiteral("60")).toDouble();
    if (program.isEmpty() || seconds <= 0) {
        std::fprintf(stderr, "usage: status_item_cost --program PATH [--seconds N]\n");
        return 2;
    }

    Host panel;
    morvane::test::FakeStatusNotifierWatcher watcher;
    watcher.onRegistration = [&panel](const QString &service) { panel.follow(service); };
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                            QDBusConnection::ExportScriptableContents | QDBusConnection::ExportAllProperties)
        || !bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")))
        qFatal("cannot act as the panel's watcher");

    std::printf("%s, %.0f s each; a host that re-reads all properties after each change signal\n",
                qPrintable(program), seconds);
    std::printf("%-10s %14s %14s %16s %12s   %s\n", "state", "signals/min", "bytes/read", "bytes read/min",
                "CPU s/min", "signals/min by name");
    std::fflush(stdout);
    {
        // The idle delay outlasts the run: a session waits and shows its countdown.
        writeConfig(qint64(seconds * 4 + 600));
        ChildProgram morvane(program, {});
        if (!waitUntil([&] { return !panel.item.isEmpty(); }, 30))
            qFatal("the item did not register");
        measure(panel, morvane.pid(), "off", seconds);
        if (!startSession())
            qFatal("the engine did not start");
        measure(panel, morvane.pid(), "countdown", seconds);
    }
    // The shortest idle delay: the session moves, and the icon wiggles, soon after the start.
    double untilActive = 0;
    StateCost wiggle;
    panel.signalCounts.clear();
    {
        writeConfig(15);
        ChildProgram morvane(program, {});
        if (!registeredAgain(panel, panel.item))
            qFatal("the item did not register again");
        QElapsedTimer sinceStart;
        sinceStart.start();
        if (!startSession())
            qFatal("the engine did not start");
        panel.signalCounts.clear();
        if (!waitUntil([&] { return panel.signalCounts.value(QStringLiteral("NewIcon")) >= 8; }, 60))
            qFatal("the icon did not start to wiggle");
        untilActive = double(sinceStart.elapsed()) / 1000.0;
        wiggle = measure(panel, morvane.pid(), "wiggle", seconds);
    }
    // The same phase with the animation off: nothing on the bus tells it has begun, so as long
    // after the start as the wiggle took to show, and a margin.
    StateCost still;
    panel.signalCounts.clear();
    {
        writeConfig(15, false);
        ChildProgram morvane(program, {});
        if (!registeredAgain(panel, panel.item))
            qFatal("the item did not register again");
        if (!startSession())
            qFatal("the engine did not start");
        runFor(untilActive + 3);
        still = measure(panel, morvane.pid(), "still", seconds);
    }
    const double added = wiggle.cpuPerMinute - still.cpuPerMinute;
    const double changes = wiggle.newIconsPerMinute - still.newIconsPerMinute;
    std::printf("the wiggle adds %.3f s of Morvane's CPU a minute (%.2f %% of a core), %.2f ms per icon change\n",
                added, added * 100.0 / 60.0, changes > 0 ? added * 1000.0 / changes : 0.0);
    std::fflush(stdout);
    return 0;
}

#include "status_item_cost.moc"
