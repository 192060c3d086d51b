/*
 * Tests the app's language handling. The stored choice lives in user defaults and must round-trip
 * through them, while malformed stored values are read leniently. Applying the choice sets the
 * default locale and loads Qt's own catalogues. The interface locale is picked from the system
 * locale and the catalogue in use. The -relaunchedFrom argument is parsed, and the wait for the
 * process it names is polled through a fake process table. init removes the stored key before
 * every test, so each one starts with no selection.
 */
#include "System/AppLanguage.h"

#include "Core/Fmt.h"
#include "Model/UserDefaults.h"
#include "support/fakes/FakeProcessTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QSettings>
#include <QTest>
#include <QTime>
#include <QTimer>
#include <QTranslator>

using namespace morvane;

class TestAppLanguage : public QObject
{
    Q_OBJECT

private slots:
    // Without this a selection set by one test would leak into the next; selectionRoundTrip, for
    // one, expects nothing stored at first.
    void init() { UserDefaults::standard().remove(AppLanguage::key); }

    void twelveLanguagesInOrder()
    {
        const auto &all = AppLanguage::all();
        QCOMPARE(all.size(), 12);
        QCOMPARE(all.first().code, QStringLiteral("de"));
        QCOMPARE(all[6].code, QStringLiteral("pt-BR"));
        QCOMPARE(all[6].name, QStringLiteral("Português (Brasil)"));
        QCOMPARE(all.last().code, QStringLiteral("zh-Hant"));
    }

    void selectionRoundTrip()
    {
        QCOMPARE(AppLanguage::selection(), std::nullopt);
        AppLanguage::setSelection(QStringLiteral("fr"));
        QCOMPARE(AppLanguage::selection(), QStringLiteral("fr"));
        // Stored as a list of one code in the settings file.
        QSettings file(UserDefaults::standard().fileName(), QSettings::IniFormat);
        // Reads the file directly, because the stored form is a list of one code rather than a
        // plain string.
        QCOMPARE(file.value(AppLanguage::key).toStringList(), QStringList{"fr"});
        AppLanguage::setSelection(std::nullopt);
        // Clearing removes the key entirely instead of storing an empty value.
        QVERIFY(!UserDefaults::standard().contains(AppLanguage::key));
        QCOMPARE(AppLanguage::selection(), std::nullopt);
    }

    void malformedStoredValuesMeanNoSelection_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("expected"); // empty: none
        // An empty list, a number and an empty string all read as no selection; a list of two
        // codes yields its first.
        QTest::newRow("empty list") << QVariant(QStringList{}) << "";
        QTest::newRow("number") << QVariant(7) << "";
        QTest::newRow("empty text") << QVariant(QString()) << "";
        QTest::newRow("two codes") << QVariant(QStringList{"ja", "en"}) << "ja";
    }

    void malformedStoredValuesMeanNoSelection()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, expected);
        UserDefaults::standard().setValue(AppLanguage::key, stored);
        // value_or maps no selection to the empty string, which is what the expected column uses
        // for none.
        QCOMPARE(AppLanguage::selection().value_or(QString()), expected);
    }

    void selectionAtLaunchStaysPut()
    {
        AppLanguage::setSelection(QStringLiteral("ko"));
        // The value recorded here must survive the later change to "nl".
        AppLanguage::recordSelectionAtLaunch();
        AppLanguage::setSelection(QStringLiteral("nl"));
        QCOMPARE(AppLanguage::selectionAtLaunch(), QStringLiteral("ko"));
    }

    void applySetsTheChosenLocale()
    {
        AppLanguage::setSelection(QStringLiteral("pt-BR"));
        // apply reads the stored pt-BR; the resulting default locale is named with an underscore,
        // pt_BR.
        AppLanguage::apply(*QCoreApplication::instance());
        QCOMPARE(QLocale().name(), QStringLiteral("pt_BR"));
        // Qt's own dialogs follow: the file chooser's accept button.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Abrir"));
        // Duration formatting follows the applied language as well.
        QCOMPARE(Fmt::shortDuration(30), QStringLiteral("30 min"));
    }

    // The C locale names no language: the interface is in English, the neutral one, with
    // English units and plurals beside it.
    void withoutChoiceTheCLocaleShowsEnglish()
    {
        // init left no selection, so apply falls back to English. The source strings are German
        // and are translated here.
        AppLanguage::apply(*QCoreApplication::instance());
        QCOMPARE(QLocale().language(), QLocale::English);
        QCOMPARE(QCoreApplication::translate("Intents", "Morvane ist aus."), QStringLiteral("Morvane is off."));
        // The %n plural picks the singular for 1 and the plural for 3.
        QCOMPARE(QCoreApplication::translate("StatsTab", "%n Tage", "Anzahl aufeinanderfolgender Tage", 1),
                 QStringLiteral("1 day"));
        QCOMPARE(QCoreApplication::translate("StatsTab", "%n Tage", "Anzahl aufeinanderfolgender Tage", 3),
                 QStringLiteral("3 days"));
        QCOMPARE(Fmt::percent(0.2), QStringLiteral("20%"));
        // A code we do not offer is no choice at all; it never reaches a file name.
        AppLanguage::setSelection(QStringLiteral("../../etc/passwd"));
        QLocale::setDefault(QLocale::c());
        AppLanguage::apply(*QCoreApplication::instance());
        QCOMPARE(QLocale().language(), QLocale::English);
    }

    void interfaceLocale_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("expected");
        // Columns are system locale, catalogue and expected locale. An empty catalogue gives de_DE
        // whatever the system says. A matching language keeps the system's region. A different
        // catalogue brings its own region, as with ja giving ja_JP. For Chinese the script
        // decides: zh_TW with zh_Hans gives zh_CN, while zh_HK with zh_Hant stays.
        QTest::newRow("C, German texts") << "C" << "" << "de_DE";
        QTest::newRow("unoffered language, German texts") << "sv_SE" << "" << "de_DE";
        QTest::newRow("own region kept") << "en_GB" << "en" << "en_GB";
        QTest::newRow("German region kept") << "de_AT" << "de" << "de_AT";
        QTest::newRow("chosen over system") << "en_US" << "ja" << "ja_JP";
        QTest::newRow("script decides") << "zh_TW" << "zh_Hans" << "zh_CN";
        QTest::newRow("same script kept") << "zh_HK" << "zh_Hant" << "zh_HK";
    }

    void interfaceLocale()
    {
        QFETCH(QString, system);
        QFETCH(QString, catalogue);
        QFETCH(QString, expected);
        QCOMPARE(AppLanguage::interfaceLocale(QLocale(system), catalogue).name(), expected);
    }

    // Every offered language finds Qt's catalogue for its dialogs, including both Chinese scripts.
    void qtCatalogueForEveryLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("open");
        QTest::newRow("fr") << "fr" << "Ouvrir";
        QTest::newRow("pt-BR") << "pt-BR" << "Abrir";
        QTest::newRow("ja") << "ja" << "開く";
        QTest::newRow("ko") << "ko" << "열기";
        QTest::newRow("zh-Hans") << "zh-Hans" << "打开";
        QTest::newRow("zh-Hant") << "zh-Hant" << "開啟";
    }

    void qtCatalogueForEveryLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, open);
        QTranslator qt;
        // Offered codes use a hyphen, but QLocale needs an underscore: pt-BR becomes pt_BR and
        // zh-Hans becomes zh_Hans.
        QVERIFY(AppLanguage::loadQtCatalogue(qt, QLocale(QString(code).replace(u'-', u'_'))));
        QCOMPARE(qt.translate("QFileDialog", "Open"), open);
    }

    void predecessorArgument_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<qint64>("pid"); // 0: none
        // Only plain decimal digits, optionally led by a plus, that name a positive value within
        // 32 bits are taken. Whitespace, an empty or missing value, a sign alone, zero, negatives
        // and 4294967296 (2^32) all give none.
        QTest::newRow("none") << QStringList{"morvane"} << qint64(0);
        QTest::newRow("pid") << QStringList{"morvane", "-relaunchedFrom", "4242"} << qint64(4242);
        QTest::newRow("signed") << QStringList{"morvane", "-relaunchedFrom", "+17"} << qint64(17);
        QTest::newRow("last") << QStringList{"morvane", "-relaunchedFrom"} << qint64(0);
        QTest::newRow("abc") << QStringList{"morvane", "-relaunchedFrom", "abc"} << qint64(0);
        QTest::newRow("empty") << QStringList{"morvane", "-relaunchedFrom", ""} << qint64(0);
        QTest::newRow("final line break") << QStringList{"morvane", "-relaunchedFrom", "4242\n"} << qint64(0);
        QTest::newRow("leading space") << QStringList{"morvane", "-relaunchedFrom", " 4242"} << qint64(0);
        QTest::newRow("trailing tab") << QStringList{"morvane", "-relaunchedFrom", "4242\t"} << qint64(0);
        QTest::newRow("sign alone") << QStringList{"morvane", "-relaunchedFrom", "+"} << qint64(0);
        QTest::newRow("zero") << QStringList{"morvane", "-relaunchedFrom", "0"} << qint64(0);
        QTest::newRow("negative") << QStringList{"morvane", "-relaunchedFrom", "-1"} << qint64(0);
        QTest::newRow("beyond 32 bits") << QStringList{"morvane", "-relaunchedFrom", "4294967296"} << qint64(0);
        // Only the first -relaunchedFrom is read; its value "x" is invalid, so the later 5 never
        // counts.
        QTest::newRow("first counts") << QStringList{"morvane", "-relaunchedFrom", "x", "-relaunchedFrom", "5"} << qint64(0);
    }

    void predecessorArgument()
    {
        QFETCH(QStringList, arguments);
        QFETCH(qint64, pid);
        // value_or(0) maps none to 0; zero itself is rejected, so the two cannot be confused.
        QCOMPARE(AppLanguage::previousInstance(arguments).value_or(0), pid);
    }

    void waitsForThePredecessorToExit()
    {
        test::FakeProcessTable processes;
        processes.running = {4242};
        // The timer runs on this thread, so the process vanishes only if the wait keeps turning
        // the event loop while it polls.
        QTimer::singleShot(200, [&processes] { processes.running.clear(); });
        QElapsedTimer waited;
        waited.start();
        AppLanguage::waitForPreviousInstance({"morvane", "-relaunchedFrom", "4242"}, processes);
        // The lower bound shows the wait lasted until the process left, the upper bound that it
        // stopped soon after. At least three queries show it polled repeatedly rather than once.
        QVERIFY(waited.elapsed() >= 150);
        QVERIFY(waited.elapsed() < 2000);
        QVERIFY(processes.runningQueries >= 3);
    }

    void noWaitWithoutAPredecessor()
    {
        test::FakeProcessTable processes;
        processes.running = {4242};
        AppLanguage::waitForPreviousInstance({"morvane"}, processes);
        AppLanguage::waitForPreviousInstance({"morvane", "-relaunchedFrom", "abc"}, processes);
        // Without a valid pid the process table is never asked.
        QCOMPARE(processes.runningQueries, 0);
        // A process that is not there ends the wait at the first look.
        AppLanguage::waitForPreviousInstance({"morvane", "-relaunchedFrom", "77"}, processes);
        // 77 is not running, so one query ends the wait.
        QCOMPARE(processes.runningQueries, 1);
    }

    void failedRelaunchKeepsRunning()
    {
        QVERIFY(!AppLanguage::relaunch(QStringLiteral("/nonexistent/morvane"), 1));
    }
};

QTEST_GUILESS_MAIN(TestAppLanguage)
#include "test_applanguage.moc"
