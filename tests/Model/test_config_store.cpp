/*
 * Exercises ConfigStore over a UserDefaults settings file in a temporary folder: how stored text
 * is decoded on construction, when assignments are written and announced, how unusable stored text
 * is set aside before its first overwrite, how write failures are reported, and how subscribers
 * and the Qt property system reach the config. Each test gets a fresh file from defaultsHolding,
 * which releases the previous UserDefaults before deleting and recreating the file. storedOnDisk
 * opens a second UserDefaults on the same path, so it sees what was actually written rather than
 * what the store's own object holds in memory.
 */
#include "Model/ConfigStore.h"
#include "Model/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace morvane;

namespace {

// Starts from the defaults and applies one change, so data rows can state an expected config as
// the defaults plus a few fields.
Config with(std::function<void(Config &)> change)
{
    Config c;
    change(c);
    return c;
}

// Matches the zone written out in the "partial overlay" row below.
const ZoneConfig sampleZone{"0F2A3C4D-0000-1111-2222-ABCDEF012345", 0.5, 0, 0.5, 1};

} // namespace

class TestConfigStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Held as a member so the store and later keptAsidePath(*m_defaults) refer to the same object;
    // a unique_ptr so defaultsHolding can release it before removing its file.
    std::unique_ptr<UserDefaults> m_defaults;

    QString path() const { return m_dir.filePath("Morvane.conf"); }

    // A fresh settings file, optionally holding raw text under "config.v1".
    UserDefaults &defaultsHolding(const std::optional<QByteArray> &raw)
    {
        // The old object is released before its file is deleted, so the new one starts from an
        // empty file.
        m_defaults.reset();
        QFile::remove(path());
        m_defaults = std::make_unique<UserDefaults>(path());
        // No value leaves the key absent, while an empty QByteArray stores empty text; the loading
        // table treats these as separate rows.
        if (raw)
            m_defaults->setData(ConfigStore::key, *raw);
        return *m_defaults;
    }

    // What another reader of the file sees now.
    std::optional<QByteArray> storedOnDisk(const char *key) const
    {
        // A separate reader on the same path sees only what has reached the file.
        return UserDefaults(path()).data(QLatin1StringView(key));
    }

private slots:
    // Every test writes into this folder, so stop at once if it could not be created.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void standardFileLivesInTheUsersConfigFolder()
    {
        // The expected path is built from XDG_CONFIG_HOME as the test environment provides it.
        const QString expected = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Morvane/Morvane.conf");
        QCOMPARE(UserDefaults::standard().fileName(), expected);
    }

    // Absent or empty text gives the defaults, and missing members keep their defaults while
    // present members overlay them; but one present member that is invalid, null or an incomplete
    // nested object drops the whole text, so even a valid idleDelay beside it is lost.
    void loading_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("stored");
        QTest::addColumn<Config>("expected");

        const Config factory;
        QTest::newRow("nothing stored") << std::optional<QByteArray>() << factory;
        QTest::newRow("empty text") << std::optional<QByteArray>("") << factory;
        // An idle delay below 15 is raised to 15; the rows for 14 and 15 pin the boundary, 15
        // being kept.
        QTest::newRow("low idle delay raised")
            << std::optional<QByteArray>(R"({"idleDelay":5})") << with([](Config &c) { c.idleDelay = 15; });
        QTest::newRow("idle delay 14 raised")
            << std::optional<QByteArray>(R"({"idleDelay":14})") << with([](Config &c) { c.idleDelay = 15; });
        QTest::newRow("idle delay 15 kept")
            << std::optional<QByteArray>(R"({"idleDelay":15})") << with([](Config &c) { c.idleDelay = 15; });
        QTest::newRow("other member ignored")
            << std::optional<QByteArray>(R"({"idleDelay":30,"futureSetting":[1,2]})")
            << with([](Config &c) { c.idleDelay = 30; });
        // [7,1] decodes to Saturday and Sunday; every member not given keeps its default.
        QTest::newRow("partial overlay")
            << std::optional<QByteArray>(
                   R"({"mode":"silent","scheduleDays":[7,1],"zone":{"displayID":"0F2A3C4D-0000-1111-2222-ABCDEF012345","x":0.5,"y":0,"width":0.5,"height":1}})")
            << with([](Config &c) {
                   c.mode = MovementMode::silent;
                   c.scheduleDays = {Weekday::saturday, Weekday::sunday};
                   c.zone = sampleZone;
               });
        QTest::newRow("zone null") << std::optional<QByteArray>(R"({"zone":null})") << factory;
        // The nested hotKey is not merged with the default key: lacking members, it voids the
        // whole text, so idleDelay 30 is not applied either.
        QTest::newRow("nested object not merged")
            << std::optional<QByteArray>(R"({"idleDelay":30,"hotKey":{"keyCode":1}})") << factory;
        QTest::newRow("unknown icon loses everything")
            << std::optional<QByteArray>(R"({"idleDelay":30,"menuIcon":"rocket"})") << factory;
        // Unlike the zone, a null mode is rejected.
        QTest::newRow("mode null") << std::optional<QByteArray>(R"({"mode":null})") << factory;
        QTest::newRow("array at top") << std::optional<QByteArray>(R"([{"idleDelay":30}])") << factory;
        QTest::newRow("not JSON") << std::optional<QByteArray>("idleDelay=30") << factory;
        QTest::newRow("weekday out of range") << std::optional<QByteArray>(R"({"scheduleDays":[2,8]})") << factory;
    }

    // The store's loaded config and the static decode must agree, and loading must leave the
    // stored text untouched and set nothing aside, even when that text was unusable.
    void loading()
    {
        QFETCH(std::optional<QByteArray>, stored);
        QFETCH(Config, expected);

        ConfigStore store(defaultsHolding(stored));
        QCOMPARE(store.config(), expected);
        QCOMPARE(ConfigStore::decode(stored), expected);
        // Loading writes nothing, whatever it found.
        QCOMPARE(storedOnDisk(ConfigStore::key), stored);
        QVERIFY(!storedOnDisk(ConfigStore::unreadableKey));
    }

    // Assigning an equal config still emits configChanged once with that value but writes nothing,
    // so the file keeps idleDelay 5 while memory holds the raised 15.
    void equalAssignmentAnnouncedNotSaved()
    {
        ConfigStore store(defaultsHolding(R"({"idleDelay":5})"));
        QSignalSpy spy(&store, &ConfigStore::configChanged);
        Config same = store.config();
        store.setConfig(same);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<Config>(), same);
        // The raised idle delay stays on disk as it was stored.
        QCOMPARE(storedOnDisk(ConfigStore::key), QByteArray(R"({"idleDelay":5})"));
    }

    // Each changed assignment is written at once: the first as the full 33-member encoding, the
    // second with the zone added as the 34th member; both emit configChanged.
    void changedAssignmentsSavedAtOnce()
    {
        ConfigStore store(defaultsHolding(std::nullopt));
        QSignalSpy spy(&store, &ConfigStore::configChanged);

        Config first = store.config();
        first.interval = 30;
        // A name with a comma and quotes checks that the JSON survives being stored in the
        // settings file.
        first.appRuleApps = {{"firefox-esr", "Firefox, \"ESR\"", "/usr/share/applications/firefox-esr.desktop"}};
        store.setConfig(first);
        auto onDisk = storedOnDisk(ConfigStore::key);
        QVERIFY(onDisk);
        QCOMPARE(QJsonDocument::fromJson(*onDisk).object().size(), 33);
        QCOMPARE(ConfigStore::decode(onDisk), first);

        Config second = first;
        second.zone = sampleZone;
        store.setConfig(second);
        onDisk = storedOnDisk(ConfigStore::key);
        QCOMPARE(QJsonDocument::fromJson(*onDisk).object().size(), 34);
        QCOMPARE(ConfigStore::decode(onDisk), second);

        QCOMPARE(spy.count(), 2);
        // A new store on the same file starts where this one left off.
        UserDefaults again(path());
        // A fresh UserDefaults and store on the same path must load the last written config.
        QCOMPARE(ConfigStore(again).config(), second);
    }

    // The file must show the JSON itself, with the case name f19 after "config.v1=", and no
    // @ByteArray wrapper.
    void storedAsReadableText()
    {
        ConfigStore store(defaultsHolding(std::nullopt));
        Config c = store.config();
        c.keyPress = KeyChoice::f19;
        store.setConfig(c);
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("config.v1="));
        QVERIFY(text.contains("f19"));
        QVERIFY(!text.contains("@ByteArray"));
    }

    // Rows marked kept have stored text that is present but unusable; text that only needed its
    // idle delay raised counts as usable, and when nothing is stored there is nothing to keep.
    void unusableValueKeptBeforeFirstWrite_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("stored");
        QTest::addColumn<bool>("kept");
        QTest::newRow("not JSON") << std::optional<QByteArray>("{\"idleDelay\": 30,") << true;
        QTest::newRow("unknown enum case") << std::optional<QByteArray>(R"({"mode":"Natural","interval":5})") << true;
        QTest::newRow("nested lacks member") << std::optional<QByteArray>(R"({"hotKey":{"keyCode":1}})") << true;
        QTest::newRow("array at top") << std::optional<QByteArray>("[]") << true;
        QTest::newRow("raised idle delay is usable") << std::optional<QByteArray>(R"({"idleDelay":5})") << false;
        QTest::newRow("nothing stored") << std::optional<QByteArray>() << false;
    }

    // An unchanged assignment writes nothing; the first changed write replaces the key and copies
    // the unusable text under unreadableKey; later writes leave that copy alone.
    void unusableValueKeptBeforeFirstWrite()
    {
        QFETCH(std::optional<QByteArray>, stored);
        QFETCH(bool, kept);

        ConfigStore store(defaultsHolding(stored));
        Config c = store.config();
        store.setConfig(c); // unchanged: nothing is written, nothing kept yet
        QVERIFY(!storedOnDisk(ConfigStore::unreadableKey));
        QCOMPARE(storedOnDisk(ConfigStore::key), stored);

        c.interval = 120;
        store.setConfig(c);
        QCOMPARE(ConfigStore::decode(storedOnDisk(ConfigStore::key)), c);
        QCOMPARE(storedOnDisk(ConfigStore::unreadableKey), kept ? stored : std::nullopt);

        // Later writes leave the kept text alone.
        c.interval = 300;
        store.setConfig(c);
        QCOMPARE(storedOnDisk(ConfigStore::unreadableKey), kept ? stored : std::nullopt);
        QCOMPARE(ConfigStore::decode(storedOnDisk(ConfigStore::key)), c);
    }

    // The padding of maximumStoredSize bytes pushes the text past the limit, so the store falls
    // back to the defaults and interval 120 is not applied, though the JSON is otherwise valid.
    void oversizedValueKeptAsideOutsideTheSettingsFile()
    {
        // Usable JSON but for its size: a member of another name blown up past the limit.
        const QByteArray huge = "{\"interval\":120,\"padding\":\"" + QByteArray(ConfigStore::maximumStoredSize, 'x') + "\"}";
        ConfigStore store(defaultsHolding(huge));
        QCOMPARE(store.config(), Config());

        Config c = store.config();
        c.interval = 300;
        store.setConfig(c);
        QCOMPARE(ConfigStore::decode(storedOnDisk(ConfigStore::key)), c);
        // An oversized copy goes to the file at keptAsidePath, not under unreadableKey.
        QVERIFY(!storedOnDisk(ConfigStore::unreadableKey));
        QFile keptAside(ConfigStore::keptAsidePath(*m_defaults));
        QVERIFY(keptAside.open(QIODevice::ReadOnly));
        QCOMPARE(keptAside.readAll(), huge);
        // Later writes no longer carry it.
        QVERIFY(QFileInfo(path()).size() < 16 * 1024);
    }

    // Each start that finds unusable settings sets its own copy aside, in the settings file or,
    // when too large for it, in a file beside it; none replaces an earlier one, the newest five
    // are kept.
    void everyUnusableValueIsKeptAside_data()
    {
        QTest::addColumn<bool>("oversized");
        QTest::newRow("in the settings file") << false;
        QTest::newRow("too large for it, in files beside it") << true;
    }
    // Each pass simulates one application start with a fresh UserDefaults and store, and a
    // different stored text: invalid JSON (a trailing comma) in the plain row, valid JSON past the
    // size limit in the oversized row. After pass n the copies found must be the last min(n, 5)
    // texts, e.g. pass 7 expects texts 3 to 7.
    void everyUnusableValueIsKeptAside()
    {
        QFETCH(bool, oversized);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Morvane.conf"));
        // Copies are read either from files named config.v1.unreadable* or from keys starting with
        // unreadableKey, then sorted; since the stored texts differ only in the digit 1 to 7 after
        // the same prefix, byte order equals pass order and matches the stored list.
        const auto copiesKept = [&] {
            QList<QByteArray> copies;
            if (oversized) {
                for (const QString &name : QDir(dir.path()).entryList({QStringLiteral("config.v1.unreadable*")}, QDir::Files)) {
                    QFile copy(dir.filePath(name));
                    if (copy.open(QIODevice::ReadOnly))
                        copies.append(copy.readAll());
                }
            } else {
                const UserDefaults reader(file);
                for (const QString &key : reader.allKeys()) {
                    if (key.startsWith(QLatin1StringView(ConfigStore::unreadableKey)))
                        copies.append(reader.data(key).value_or(QByteArray()));
                }
            }
            std::sort(copies.begin(), copies.end());
            return copies;
        };
        const QByteArray padding = oversized ? ",\"padding\":\"" + QByteArray(ConfigStore::maximumStoredSize, 'x') + '"'
                                             : QByteArray();
        QList<QByteArray> stored;
        for (int start = 1; start <= 7; ++start) {
            stored.append("{\"interval\":" + QByteArray::number(start) + padding + (oversized ? "}" : ","));
            UserDefaults defaults(file);
            defaults.setData(QLatin1StringView(ConfigStore::key), stored.last());
            ConfigStore store(defaults);
            Config c = store.config();
            // The interval changes in every pass, so each assignment writes and sets the unusable
            // text aside.
            c.interval = 100 + start;
            store.setConfig(c);
            QCOMPARE(copiesKept(), stored.mid(std::max<qsizetype>(stored.size() - 5, 0)));
        }
    }

    void unwritableFileKeepsChangesInMemoryAndSaysSoOnce_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("a folder in the file's place") << "folder";
        QTest::newRow("a file in the folder's place") << "file";
    }
    // A folder where the file should be, or a plain file where its folder should be, makes every
    // write fail. ignoreMessage fails the test unless the warning appears, and failOnWarning
    // afterwards fails it if the same cause is reported again.
    void unwritableFileKeepsChangesInMemoryAndSaysSoOnce()
    {
        QFETCH(QString, obstacle);
        QTemporaryDir dir;
        QString settingsPath = dir.filePath(QStringLiteral("Morvane.conf"));
        if (obstacle == u"folder") {
            QVERIFY(QDir().mkpath(settingsPath));
        } else {
            QFile blocker(dir.filePath(QStringLiteral("Morvane")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            settingsPath = dir.filePath(QStringLiteral("Morvane/Morvane.conf"));
        }
        UserDefaults defaults(settingsPath);
        ConfigStore store(defaults);
        Config c = store.config();
        c.interval = 120;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot write the settings file .*Morvane.conf")));
        store.setConfig(c);
        QCOMPARE(store.config(), c);
        // The UserDefaults object still answers with the new text in memory although the file
        // could not be written.
        QCOMPARE(ConfigStore::decode(defaults.data(QLatin1StringView(ConfigStore::key))), c);

        // The same cause again says nothing more.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Cannot write")));
        c.interval = 240;
        store.setConfig(c);
        QCOMPARE(ConfigStore::decode(defaults.data(QLatin1StringView(ConfigStore::key))), c);
    }

    // Subscribing delivers the current value at once, then every assignment, equal ones included;
    // once the context object is destroyed nothing more is delivered.
    void subscriberGetsCurrentValueThenEveryAssignment()
    {
        ConfigStore store(defaultsHolding(R"({"hotKeyEnabled":false})"));
        QList<Config> received;
        auto context = std::make_unique<QObject>();
        store.subscribe(context.get(), [&](const Config &c) { received.append(c); });
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.at(0).hotKeyEnabled, false);

        Config c = store.config();
        store.setConfig(c); // unchanged, still delivered
        // HotKey::optionMask alone displays as "Alt".
        c.hotKey = HotKey{40, HotKey::optionMask, "K"};
        store.setConfig(c);
        QCOMPARE(received.size(), 3);
        QCOMPARE(received.at(2).hotKey.display(), QStringLiteral("Alt+K"));

        context.reset();
        store.setConfig(Config());
        QCOMPARE(received.size(), 3);
    }

    // The config is a Qt property of the store, and its fields are properties of the gadget; an
    // absent zone reads as an invalid QVariant, and weekdays read as raw numbers.
    void propertyReachableByName()
    {
        ConfigStore store(defaultsHolding(std::nullopt));
        Config c = store.property("config").value<Config>();
        QCOMPARE(c, Config());
        c.batteryThreshold = 42;
        QVERIFY(store.setProperty("config", QVariant::fromValue(c)));
        QCOMPARE(store.config().batteryThreshold, 42);
        // Fields of the value are reachable through its own properties too.
        const QMetaObject &meta = Config::staticMetaObject;
        const auto read = [&](const char *name) { return meta.property(meta.indexOfProperty(name)).readOnGadget(&c); };
        QCOMPARE(read("batteryThreshold").toLongLong(), 42);
        QCOMPARE(read("mode").value<MovementMode>(), MovementMode::natural);
        QCOMPARE(read("workdayEnd").value<TimeOfDay>(), (TimeOfDay{17, 30}));
        QCOMPARE(read("scheduleDays").value<QList<int>>(), (QList<int>{2, 3, 4, 5, 6}));
        QVERIFY(!read("zone").isValid());
        QCOMPARE(read("hotKey").value<HotKey>().display(), QStringLiteral("Ctrl+Super+J"));

        // A view writes a field of its copy, then the whole copy back.
        QVERIFY(meta.property(meta.indexOfProperty("zone")).writeOnGadget(&c, QVariant::fromValue(sampleZone)));
        // Writing 1, 7 and 9 keeps Sunday and Saturday and drops 9, while JSON decoding would
        // reject the whole list for it.
        QVERIFY(meta.property(meta.indexOfProperty("scheduleDays")).writeOnGadget(&c, QVariant::fromValue(QList<int>{1, 7, 9})));
        store.setConfig(c);
        QCOMPARE(store.config().zone, sampleZone);
        QCOMPARE(store.config().scheduleDays, (WeekdaySet{Weekday::sunday, Weekday::saturday}));
    }
};

QTEST_GUILESS_MAIN(TestConfigStore)
#include "test_config_store.moc"
