#include "Platform/FirstStatedColorScheme.h"
#include "Platform/xdg/KdeGlobalsColorScheme.h"

#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace morvane;
using Scheme = ColorSchemePreference::Scheme;

namespace {

// Writes `text` as KConfig does: a new file renamed over the old one.
bool writeAsPlasma(const QString &path, const QByteArray &text)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

const QByteArray kBreezeDark = "[ColorEffects:Disabled]\nColor=56,56,56\n\n[Colors:Window]\n"
                               "BackgroundAlternate=49,54,59\nBackgroundNormal=32,35,38\n\n"
                               "[General]\nColorScheme=BreezeDark\n";
const QByteArray kBreeze = "[Colors:Window]\nBackgroundAlternate=227,229,231\n"
                           "BackgroundNormal=239,240,241\n\n[General]\nColorScheme=BreezeLight\n";

class FixedScheme final : public ColorSchemePreference
{
public:
    Scheme scheme() const override { return value; }
    void set(Scheme s)
    {
        value = s;
        emit schemeChanged();
    }
    Scheme value = Scheme::noPreference;
};

} // namespace

// Plasma's light or dark colours from its settings file, followed as Plasma rewrites it.
class TestKdeGlobalsColorScheme : public QObject
{
    Q_OBJECT

private slots:
    void schemeOfTheFile_data();
    void schemeOfTheFile();
    void followsPlasmasSwitch();
    void firstSourceWithAPreferenceDecides();
};

void TestKdeGlobalsColorScheme::schemeOfTheFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Scheme>("scheme");
    QTest::newRow("Breeze Dark") << kBreezeDark << Scheme::dark;
    QTest::newRow("Breeze") << kBreeze << Scheme::light;
    // The colours decide over a name that says otherwise.
    QTest::newRow("dark colours, own name") << QByteArray("[General]\nColorScheme=Mine\n[Colors:Window]\nBackgroundNormal=20,20,20\n") << Scheme::dark;
    QTest::newRow("name only") << QByteArray("[General]\nColorScheme=OxygenDark\n") << Scheme::dark;
    QTest::newRow("light name only") << QByteArray("[General]\nColorScheme=BreezeClassic\n") << Scheme::light;
    QTest::newRow("markers on group and key") << QByteArray("[Colors:Window][$i]\nBackgroundNormal[$e]=30,30,30\n") << Scheme::dark;
    QTest::newRow("other groups only") << QByteArray("[KDE]\nLookAndFeelPackage=org.kde.breezedark.desktop\n") << Scheme::noPreference;
    QTest::newRow("broken colour") << QByteArray("[Colors:Window]\nBackgroundNormal=20,20\n") << Scheme::noPreference;
    QTest::newRow("empty") << QByteArray() << Scheme::noPreference;
}

void TestKdeGlobalsColorScheme::schemeOfTheFile()
{
    QFETCH(QByteArray, text);
    QFETCH(Scheme, scheme);
    QCOMPARE(KdeGlobalsColorScheme::fromText(text), scheme);
}

void TestKdeGlobalsColorScheme::followsPlasmasSwitch()
{
    QTemporaryDir config;
    const QString path = config.filePath(QStringLiteral("kdeglobals"));
    KdeGlobalsColorScheme preference(path);
    QCOMPARE(preference.scheme(), Scheme::noPreference); // no file yet
    QSignalSpy changes(&preference, &ColorSchemePreference::schemeChanged);

    QVERIFY(writeAsPlasma(path, kBreeze));
    QTRY_COMPARE(preference.scheme(), Scheme::light);
    QVERIFY(writeAsPlasma(path, kBreezeDark));
    QTRY_COMPARE(preference.scheme(), Scheme::dark);
    QVERIFY(writeAsPlasma(path, kBreeze));
    QTRY_COMPARE(preference.scheme(), Scheme::light);
    QCOMPARE(changes.size(), 3);

    // Written in place, as other tools do.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(kBreezeDark);
    file.close();
    QTRY_COMPARE(preference.scheme(), Scheme::dark);
}

void TestKdeGlobalsColorScheme::firstSourceWithAPreferenceDecides()
{
    auto first = std::make_unique<FixedScheme>();
    auto second = std::make_unique<FixedScheme>();
    FixedScheme *xsettings = first.get();
    FixedScheme *plasma = second.get();
    std::vector<std::unique_ptr<ColorSchemePreference>> sources;
    sources.push_back(std::move(first));
    sources.push_back(std::move(second));
    FirstStatedColorScheme preference(std::move(sources));
    QSignalSpy changes(&preference, &ColorSchemePreference::schemeChanged);

    QCOMPARE(preference.scheme(), Scheme::noPreference);
    plasma->set(Scheme::dark);
    QCOMPARE(preference.scheme(), Scheme::dark);
    xsettings->set(Scheme::light);
    QCOMPARE(preference.scheme(), Scheme::light);
    plasma->set(Scheme::light); // hidden behind the first
    QCOMPARE(changes.size(), 2);
    xsettings->set(Scheme::noPreference);
    QCOMPARE(preference.scheme(), Scheme::light);
    plasma->set(Scheme::dark);
    QCOMPARE(preference.scheme(), Scheme::dark);
    QCOMPARE(changes.size(), 3);
}

QTEST_GUILESS_MAIN(TestKdeGlobalsColorScheme)
#include "test_kde_globals_color_scheme.moc"
