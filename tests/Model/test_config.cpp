/*
 * Checks the Config value type end to end: its factory defaults, its compact JSON encoding and
 * strict decoding, equality, hot-key display text, the raw-name helpers for its enums, and the
 * titles that go through installed translators. Helpers in the anonymous namespace build a sample
 * that differs from the defaults, decode a default encoding with one member replaced or removed,
 * and parse a bare JSON value. The catalogue test installs its translator only for the span of its
 * lookups and removes it before comparing, so later tests see untranslated texts again.
 */
#include "Model/Config.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTest>
#include <QTranslator>

using namespace morvane;

namespace {

// A catalogue with a few English entries, enough to see which texts are looked up.
class EnglishCatalogue : public QTranslator
{
public:
    // Builds a "context|source" key and answers only the two entries below; for anything else it
    // returns an empty string, which Qt's lookup treats as no translation, so the caller's own
    // text is used.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QString key = QString::fromUtf8(context) + '|' + QString::fromUtf8(source);
        // The scroll-mode entry is looked up by the source "scroll.off", not by its displayed
        // title "Aus", while the movement-mode entry uses the displayed title itself; the test
        // relies on both kinds of lookup.
        if (key == "ScrollMode|scroll.off")
            return QStringLiteral("Off");
        if (key == "MovementMode|Natürlich")
            return QStringLiteral("Natural");
        return {};
    }
    // A QTranslator with nothing loaded reports itself empty; overriding this makes the catalogue
    // count as loaded.
    bool isEmpty() const override { return false; }
};

// Sets members away from their defaults, including the optional zone, so the encoding has 34
// members instead of 33 and a round trip covers nested objects, arrays and non-default enum cases.
Config sampleConfig()
{
    Config c;
    c.mode = MovementMode::silent;
    c.idleDelay = 300;
    c.interval = 15;
    c.range = MovementRange::full;
    c.humanize = false;
    c.zoneEnabled = true;
    // The fractions are exact in binary, so they survive the trip through JSON text and still
    // compare equal.
    c.zone = ZoneConfig{"0F2A3C4D-0000-1111-2222-ABCDEF012345", 0.25, 0.125, 0.5, 0.375};
    c.clickCount = 3;
    c.clickButton = MouseButtonChoice::middle;
    c.scroll = ScrollMode::alternate;
    c.keyPressEnabled = true;
    c.keyPress = KeyChoice::f18;
    c.scheduleEnabled = true;
    // A start of 22:00 after an end of 6:30 makes an overnight window.
    c.scheduleStart = {22, 0};
    c.scheduleEnd = {6, 30};
    // Listed Sunday first on purpose; the equality test shows that the order of days does not
    // matter.
    c.scheduleDays = {Weekday::sunday, Weekday::saturday};
    c.autoStopEnabled = true;
    c.autoStopMode = AutoStopMode::after;
    c.autoStopAt = {12, 15};
    c.autoStopAfter = {0, 45};
    c.appRuleEnabled = true;
    c.appRuleCondition = AppCondition::background;
    c.appRuleApps = {{"org.kde.kate", "Kate", "/usr/share/applications/org.kde.kate.desktop"},
                     {"firefox-esr", "Firefox", "/usr/share/applications/firefox-esr.desktop"}};
    c.preventSleep = false;
    c.pauseOnLock = false;
    c.batteryRuleEnabled = true;
    c.batteryThreshold = 35;
    c.activateOnLaunch = true;
    c.workdayEnd = {16, 45};
    c.menuIcon = MenuIcon::sun;
    c.showMenuBarCountdown = false;
    c.animateMenuIcon = false;
    c.hotKeyEnabled = false;
    // Modifier value 0x1B00 shows as all four modifier names in the display table below, and key
    // code 0 is paired with label "A".
    c.hotKey = HotKey{0, 0x1B00, "A"};
    return c;
}

// Starts from the default encoding so every other member is valid; an undefined value removes the
// member, any other value replaces it, and the result shows whether that single member makes
// fromJson fail.
std::optional<Config> decodeWith(const char *member, const QJsonValue &value)
{
    QJsonObject o = Config().toJson();
    if (value.isUndefined())
        o.remove(QLatin1StringView(member));
    else
        o.insert(QLatin1StringView(member), value);
    return Config::fromJson(o);
}

// Wrapping the text in brackets lets QJsonDocument parse a bare scalar such as 60.5 or a string,
// which it would not accept at the top level; text that fails to parse gives an empty array, and
// at(0) then returns an undefined value.
QJsonValue json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

} // namespace

class TestConfig : public QObject
{
    Q_OBJECT
private slots:
    void factoryDefaults()
    {
        const Config c;
        QCOMPARE(c.mode, MovementMode::natural);
        QCOMPARE(c.idleDelay, 60);
        QCOMPARE(c.scheduleDays, Weekday::workdays());
        QCOMPARE(c.scheduleStart, (TimeOfDay{9, 0}));
        QCOMPARE(c.workdayEnd, (TimeOfDay{17, 30}));
        QCOMPARE(c.autoStopAfter, (TimeOfDay{2, 0}));
        // A default config has no zone.
        QVERIFY(!c.zone);
        // Key code 38 with label "J" and the Ctrl and Super modifiers is the default shortcut.
        QCOMPARE(c.hotKey.display(), QStringLiteral("Ctrl+Super+J"));
        QCOMPARE(c.hotKey.keyCode, 38u);
    }

    void encodingOfDefaults()
    {
        const QJsonObject o = Config().toJson();
        // The defaults encode to 33 members; an absent zone is left out entirely rather than
        // written as null.
        QCOMPARE(o.size(), 33);
        QVERIFY(!o.contains("zone"));
        QCOMPARE(o.value("mode").toString(), QStringLiteral("natural"));
        QCOMPARE(o.value("clickButton").toString(), QStringLiteral("right"));
        QCOMPARE(o.value("scroll").toString(), QStringLiteral("off"));
        // Raw weekday numbers run from 1 for Sunday to 7 for Saturday, so 2 to 6 are Monday to
        // Friday.
        QCOMPARE(o.value("scheduleDays").toArray(), (QJsonArray{2, 3, 4, 5, 6}));
        QCOMPARE(o.value("scheduleStart").toObject(), (QJsonObject{{"hour", 9}, {"minute", 0}}));
        QCOMPARE(o.value("hotKey").toObject(),
                 (QJsonObject{{"keyCode", 38}, {"carbonModifiers", 0x1100}, {"keyLabel", "J"}}));
        QCOMPARE(o.value("appRuleApps").toArray(), QJsonArray());
        // Compact text, one line.
        QVERIFY(!Config().toJsonData().contains('\n'));
        QCOMPARE(Config::fromJson(o), Config());
    }

    void roundTripOfEveryField()
    {
        const Config c = sampleConfig();
        const QJsonObject o = c.toJson();
        QCOMPARE(o.size(), 34);
        QCOMPARE(o.value("zone").toObject().value("displayID").toString(), c.zone->displayID);
        // Goes through the compact text form, not just the object, so number formatting in the
        // text is covered too.
        const auto back = Config::fromJson(QJsonDocument::fromJson(c.toJsonData()).object());
        QVERIFY(back);
        QCOMPARE(*back, c);
        // Guards against a sample equal to the defaults, which would make the round trip prove
        // nothing.
        QVERIFY(!(*back == Config()));
    }

    void equality()
    {
        Config a = sampleConfig();
        Config b = sampleConfig();
        QVERIFY(a == b);

        // The order of appRuleApps takes part in equality.
        std::swap(b.appRuleApps[0], b.appRuleApps[1]);
        QVERIFY(!(a == b));

        b = a;
        // Weekdays form a set: the same two days listed in another order still compare equal.
        b.scheduleDays = {Weekday::saturday, Weekday::sunday};
        QVERIFY(a == b);

        // Zone presence takes part in equality: one present and one absent differ, both absent are
        // equal.
        b.zone.reset();
        QVERIFY(!(a == b));
        a.zone.reset();
        QVERIFY(a == b);

        // The key label is compared as well, not only key code and modifiers.
        b.hotKey.keyLabel = "K";
        QVERIFY(!(a == b));
    }

    // Each row changes or removes one member of the default encoding; ok says whether decoding
    // must still succeed. Wrong JSON types, mis-cased names, null, missing members, fractional
    // integers and incomplete nested objects all reject the whole config; a null or missing zone,
    // unknown extra members and out-of-range times do not.
    void strictDecoding_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("value"); // undefined: member removed
        QTest::addColumn<bool>("ok");
        QTest::newRow("mode capitalised") << "mode" << json(R"("Natural")") << false;
        QTest::newRow("mode null") << "mode" << QJsonValue(QJsonValue::Null) << false;
        QTest::newRow("mode missing") << "mode" << QJsonValue(QJsonValue::Undefined) << false;
        QTest::newRow("menuIcon unknown") << "menuIcon" << json(R"("rocket")") << false;
        // One weekday outside 1 to 7 rejects the set, and with it the config.
        QTest::newRow("weekday zero") << "scheduleDays" << json("[0, 2]") << false;
        QTest::newRow("idleDelay as text") << "idleDelay" << json(R"("60")") << false;
        QTest::newRow("idleDelay fraction") << "idleDelay" << json("60.5") << false;
        QTest::newRow("bool as number") << "humanize" << json("1") << false;
        QTest::newRow("time lacks minute") << "workdayEnd" << json(R"({"hour": 17})") << false;
        QTest::newRow("hot key lacks label") << "hotKey" << json(R"({"keyCode": 38, "carbonModifiers": 256})") << false;
        QTest::newRow("negative key code") << "hotKey"
                                           << json(R"({"keyCode": -1, "carbonModifiers": 256, "keyLabel": "J"})") << false;
        QTest::newRow("app lacks path") << "appRuleApps" << json(R"([{"bundleID": "a", "name": "A"}])") << false;
        QTest::newRow("zone lacks height") << "zone" << json(R"({"displayID": "A", "x": 0, "y": 0, "width": 1})") << false;
        // The zone is the only member shown here for which null and absence are both accepted.
        QTest::newRow("zone null") << "zone" << QJsonValue(QJsonValue::Null) << true;
        QTest::newRow("zone missing") << "zone" << QJsonValue(QJsonValue::Undefined) << true;
        QTest::newRow("unknown member") << "futureSetting" << json("true") << true;
        // Hour 25 is decoded as given; decoding checks types, not clock ranges.
        QTest::newRow("out of range time kept") << "autoStopAt" << json(R"({"hour": 25, "minute": 0})") << true;
    }

    void strictDecoding()
    {
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(bool, ok);
        // The temporary UTF-8 buffer lives until the end of this full expression, long enough for
        // decodeWith to read the member name.
        const auto c = decodeWith(member.toUtf8().constData(), value);
        QCOMPARE(c.has_value(), ok);
        // Only the out-of-range row checks the decoded value itself.
        if (ok && member == "autoStopAt")
            QCOMPARE(c->autoStopAt, (TimeOfDay{25, 0}));
    }

    // Whatever bits are set, names appear in the fixed order Ctrl, Alt, Shift, Super, then the key
    // label; bits the display does not use, such as 0x0001, add nothing.
    void hotKeyDisplay_data()
    {
        QTest::addColumn<quint32>("modifiers");
        QTest::addColumn<QString>("display");
        QTest::newRow("control command") << 0x1100u << "Ctrl+Super+J";
        QTest::newRow("all four") << 0x1B00u << "Ctrl+Alt+Shift+Super+J";
        QTest::newRow("shift option") << 0x0A00u << "Alt+Shift+J";
        QTest::newRow("none") << 0u << "J";
        QTest::newRow("unrelated bits ignored") << 0x0001u << "J";
    }

    void hotKeyDisplay()
    {
        QFETCH(quint32, modifiers);
        QFETCH(QString, display);
        QCOMPARE((HotKey{38, modifiers, "J"}.display()), display);
    }

    // Raw names are the lower-case case names and lookup is case-sensitive, so "Alternate" and the
    // empty name find no case; the loop checks that rawValue and fromRawValue undo each other for
    // every menu icon.
    void caseNames()
    {
        QCOMPARE(rawValue(MovementRange::medium), QStringLiteral("medium"));
        QCOMPARE(fromRawValue<ScrollMode>(u"alternate"), ScrollMode::alternate);
        QVERIFY(!fromRawValue<ScrollMode>(u"Alternate"));
        QVERIFY(!fromRawValue<MenuIcon>(u""));
        QCOMPARE(allCases<KeyChoice>().size(), size_t(6));
        QCOMPARE(allCases<MenuIcon>().back(), MenuIcon::sun);
        for (const auto icon : allCases<MenuIcon>())
            QCOMPARE(fromRawValue<MenuIcon>(rawValue(icon)), icon);
    }

    // Each icon has one symbol name for the active state and another for the inactive state, e.g.
    // sun inactive gives "moon.zzz".
    void menuSymbols()
    {
        QCOMPARE(symbol(MenuIcon::eye, false), QStringLiteral("eye.slash"));
        QCOMPARE(symbol(MenuIcon::eye, true), QStringLiteral("eye"));
        QCOMPARE(symbol(MenuIcon::sun, false), QStringLiteral("moon.zzz"));
        QCOMPARE(symbol(MenuIcon::sparkle, true), QStringLiteral("sparkles"));
    }

    // With no translator installed the titles fall back to their built-in German text; key names
    // such as Shift and F18 read the same in any language.
    void textsWithoutCatalogue()
    {
        QCOMPARE(title(ScrollMode::off), QStringLiteral("Aus"));
        QCOMPARE(title(MovementMode::natural), QStringLiteral("Natürlich"));
        QCOMPARE(title(KeyChoice::shift), QStringLiteral("Shift"));
        QCOMPARE(title(KeyChoice::f18), QStringLiteral("F18"));
        QCOMPARE(explanation(AppCondition::frontmost), QStringLiteral("Bewegt nur, wenn eine dieser Apps vorne ist."));
    }

    // QCOMPARE returns from the test on failure, so the catalogue is removed before any
    // comparison; otherwise a failure would leave a pointer to this destroyed stack object
    // installed.
    void textsThroughCatalogue()
    {
        EnglishCatalogue catalogue;
        QVERIFY(QCoreApplication::installTranslator(&catalogue));
        const QString scrollOff = title(ScrollMode::off);
        const QString natural = title(MovementMode::natural);
        // Key names come out as "Ctrl" even though the catalogue has no entry for them.
        const QString control = title(KeyChoice::control);
        const QString f18 = title(KeyChoice::f18);
        const QString up = title(ScrollMode::up);
        QCoreApplication::removeTranslator(&catalogue);
        QCOMPARE(scrollOff, QStringLiteral("Off"));
        QCOMPARE(natural, QStringLiteral("Natural"));
        QCOMPARE(control, QStringLiteral("Ctrl")); // key names: no entry needed
        QCOMPARE(f18, QStringLiteral("F18"));
        QCOMPARE(up, QStringLiteral("Hoch")); // no entry: the German text
    }
};

// QTEST_GUILESS_MAIN creates the QCoreApplication that installTranslator needs, without a GUI.
QTEST_GUILESS_MAIN(TestConfig)
#include "test_config.moc"
