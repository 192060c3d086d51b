#include "Platform/freedesktop/DconfWriterSignal.h"
#include "support/PrivateBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QtTest>

using namespace morvane;
using namespace morvane::test;

namespace {

const QString kTheme = QStringLiteral("/org/cinnamon/theme/");

// dconf's writer announcing a change, as `gsettings set org.cinnamon.theme name …` makes it:
// Notify("/org/cinnamon/theme/name", [""], "<sender>:user:<n>").
bool notify(QDBusConnection &bus, const QString &prefix, const QStringList &keys)
{
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(DconfWriterSignal::path),
                                                     QString::fromLatin1(DconfWriterSignal::interface),
                                                     QStringLiteral("Notify"));
    signal << prefix << keys << bus.baseService() + QStringLiteral(":user:1");
    return bus.send(signal);
}

} // namespace

class TestDconfWriterSignal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void changesUnderTheFolder_data();
    void changesUnderTheFolder();
    void onlyTheWritersOwnSignalCounts();

private:
    // A connection of its own on the test's bus, under `name`.
    QDBusConnection connect(const QString &name);

    // The test's own bus: the name of dconf's writer is not taken from anyone.
    PrivateBus m_bus;
    QStringList m_connections;
};

void TestDconfWriterSignal::initTestCase()
{
    QVERIFY(!m_bus.address().isEmpty());
}

void TestDconfWriterSignal::cleanup()
{
    for (const QString &name : std::as_const(m_connections))
        QDBusConnection::disconnectFromBus(name);
    m_connections.clear();
}

QDBusConnection TestDconfWriterSignal::connect(const QString &name)
{
    m_connections << name;
    return QDBusConnection::connectToBus(m_bus.address(), name);
}

void TestDconfWriterSignal::changesUnderTheFolder_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("touches");
    QTest::newRow("one key") << "/org/cinnamon/theme/name" << QStringList{""} << true;
    QTest::newRow("keys under a folder above") << "/org/cinnamon/"
                                               << QStringList{"desktop/x", "theme/name"} << true;
    QTest::newRow("the folder itself reset") << "/org/cinnamon/theme/" << QStringList{""} << true;
    QTest::newRow("a folder above reset") << "/org/" << QStringList{"cinnamon/"} << true;
    QTest::newRow("everything reset") << "/" << QStringList{""} << true;
    QTest::newRow("a key elsewhere") << "/org/cinnamon/desktop/interface/gtk-theme"
                                     << QStringList{""} << false;
    QTest::newRow("a key beside the folder") << "/org/cinnamon/" << QStringList{"themes", "panel/x"}
                                             << false;
    QTest::newRow("a longer name") << "/org/cinnamon/theme-x/name" << QStringList{""} << false;
}

void TestDconfWriterSignal::changesUnderTheFolder()
{
    QFETCH(QString, prefix);
    QFETCH(QStringList, keys);
    QFETCH(bool, touches);
    QCOMPARE(DconfWriterSignal::touches(kTheme, prefix, keys), touches);

    QDBusConnection writer = connect(QStringLiteral("writer"));
    QVERIFY(writer.registerService(QString::fromLatin1(DconfWriterSignal::service)));
    DconfWriterSignal theme(connect(QStringLiteral("program")), kTheme);
    QSignalSpy restyled(&theme, &PanelStyleSignals::panelMayHaveRestyled);
    QVERIFY(notify(writer, prefix, keys));
    // Then one that counts, so the first has surely arrived.
    QVERIFY(notify(writer, QStringLiteral("/org/cinnamon/theme/name"), {QString()}));
    QTRY_VERIFY_WITH_TIMEOUT(!restyled.isEmpty(), 10000);
    QTest::qWait(50);
    QCOMPARE(restyled.size(), touches ? 2 : 1);
}

void TestDconfWriterSignal::onlyTheWritersOwnSignalCounts()
{
    QDBusConnection writer = connect(QStringLiteral("writer"));
    QDBusConnection other = connect(QStringLiteral("other"));
    // Heard from the name's owner even when it takes the name after the program listens.
    DconfWriterSignal theme(connect(QStringLiteral("program")), kTheme);
    QSignalSpy restyled(&theme, &PanelStyleSignals::panelMayHaveRestyled);
    QVERIFY(writer.registerService(QString::fromLatin1(DconfWriterSignal::service)));

    const QString name = QStringLiteral("/org/cinnamon/theme/name");
    QVERIFY(notify(other, name, {QString()}));
    QVERIFY(notify(writer, name, {QString()}));
    QTRY_VERIFY_WITH_TIMEOUT(!restyled.isEmpty(), 10000);
    QTest::qWait(50);
    QCOMPARE(restyled.size(), 1);

    // A new owner (dconf's service started again) is heard, the old one no more.
    writer.unregisterService(QString::fromLatin1(DconfWriterSignal::service));
    QVERIFY(other.registerService(QString::fromLatin1(DconfWriterSignal::service)));
    // The bus tells the program of the new owner before it passes on what that owner sends.
    QVERIFY(notify(writer, name, {QString()}));
    QVERIFY(notify(other, name, {QString()}));
    QTRY_COMPARE_WITH_TIMEOUT(restyled.size(), 2, 10000);
    QTest::qWait(50);
    QCOMPARE(restyled.size(), 2);
}

QTEST_GUILESS_MAIN(TestDconfWriterSignal)
#include "test_dconf_writer_signal.moc"
