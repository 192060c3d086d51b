#include "App/StatusBarController.h"
#include "EngineRig.h"
#include "TrayParts.h"
#include "Platform/PopupMenuWatcher.h"
#include "Platform/freedesktop/DBusMenuExporter.h"
#include "Platform/freedesktop/StatusNotifierItem.h"
#include "support/DrawnColours.h"
#include "support/fakes/FakeStatusHostProgram.h"
#include "support/fakes/FakeStatusItem.h"
#include "support/fakes/FakeStatusNotifierWatcher.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace morvane;
using namespace morvane::test;

namespace {

const QString kItemInterface = QStringLiteral("org.kde.StatusNotifierItem");

QString generatedFolder()
{
    return qEnvironmentVariable("MORVANE_BINARY_DIR") + QStringLiteral("/data/symbolic");
}

// The colours of the pixels a drawing covers at least `minAlpha`.
QSet<QRgb> coveredColours(const QImage &image, int minAlpha)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= minAlpha)
                colours.insert(image.pixel(x, y) | 0xff000000u);
    return colours;
}

// What a host reads of the item's icon at one moment.
struct IconRead
{
    QString name;
    QString themePath;
    SniPixmaps pixmaps;

    bool operator==(const IconRead &) const = default;
};

} // namespace

// The icon a panel shows for the program: the form of the installed symbols, what each kind of
// panel is handed, and what each step of the wiggle costs it.
class TestStatusIcon : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void installedSymbolsTakeTheSchemeColour_data();
    void installedSymbolsTakeTheSchemeColour();
    void panelsThatDrawTheFileAsItIsGetPictures_data();
    void panelsThatDrawTheFileAsItIsGetPictures();
    void anotherPanelProgramGetsItsOwnForm();
    void anotherPanelProgramGetsItsOwnMenuSymbols();
    void picturesContrastWithThePanel_data();
    void picturesContrastWithThePanel();
    void panelColourIsReadAgainOnceThePanelHasSettled();
    void iconShowsFromAnyPrefix_data();
    void iconShowsFromAnyPrefix();
    void eachWiggleStepSendsItsPictureOnce_data();
    void eachWiggleStepSendsItsPictureOnce();
    void samePicturesAreNotSentAgain();
    void aReplacedPanelGetsEveryFrameInItsForm_data();
    void aReplacedPanelGetsEveryFrameInItsForm();
    void framesAreDrawnAgainInNewPanelColours();
    void iconsInstalledOrRemovedWhileRunningChangeTheForm();
    void fallbackShowsTheFrameOfTheMoment();

public slots:
    void countNewIcon() { ++m_newIcons; }

private:
    // The program's item on the private bus, for a panel run by `program`, its icons installed
    // under `prefix` (none: the build tree).
    void install(const QString &program, const QString &iconThemePath);
    void startWatcher();
    // Copies the generated symbols into an icon theme folder's hicolor status context.
    static bool copySymbols(const QString &iconsFolder);
    IconRead readIcon();
    // One refresh of the controller, so one wiggle step.
    void step();
    // The icon wiggles, stepped only by the test.
    void startWiggle();
    // At least one step, also where the controller refreshes on its own meanwhile.
    void stepOnward();

    std::unique_ptr<EngineRig> m_rig;
    std::unique_ptr<TrayParts> m_parts;
    std::unique_ptr<StatusBarController> m_bar;
    StatusNotifierItem *m_item = nullptr;
    FakeStatusItem *m_fallback = nullptr;
    FakeStatusHostProgram *m_host = nullptr;
    std::unique_ptr<FakeStatusNotifierWatcher> m_watcher;
    QDBusConnection m_panel{QString()};
    QString m_desktopIcons;
    int m_newIcons = 0;
};

void TestStatusIcon::init()
{
    m_panel = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("panel"));
    QVERIFY(m_panel.isConnected());
    m_rig = std::make_unique<EngineRig>();
    m_parts = std::make_unique<TrayParts>(*m_rig);
    m_bar = m_parts->makeBar();
    m_newIcons = 0;
    // The icon folder of the desktop's own search path (XDG_DATA_HOME), empty at the start.
    m_desktopIcons = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/icons");
    QDir(m_desktopIcons).removeRecursively();
}

void TestStatusIcon::cleanup()
{
    m_bar.reset();
    m_parts.reset();
    m_rig.reset();
    if (m_watcher) {
        m_panel.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
        m_panel.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
        m_watcher.reset();
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("panel"));
    QDir(m_desktopIcons).removeRecursively();
}

void TestStatusIcon::startWatcher()
{
    m_watcher = std::make_unique<FakeStatusNotifierWatcher>();
    QVERIFY(m_panel.registerObject(QStringLiteral("/StatusNotifierWatcher"), m_watcher.get(),
                                   QDBusConnection::ExportScriptableContents
                                       | QDBusConnection::ExportAllProperties));
    QVERIFY(m_panel.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
}

void TestStatusIcon::install(const QString &program, const QString &iconThemePath)
{
    startWatcher();
    auto fallback = std::make_unique<FakeStatusItem>();
    m_fallback = fallback.get();
    auto host = std::make_unique<FakeStatusHostProgram>(program);
    m_host = host.get();
    auto item = std::make_unique<StatusNotifierItem>(QDBusConnection::sessionBus(), iconThemePath,
                                                     std::move(fallback), nullptr,
                                                     WatcherRegistration::Timing{}, std::move(host));
    m_item = item.get();
    m_bar->install(std::move(item));
    QTRY_VERIFY(m_item->isServedByHost());
    QVERIFY(m_panel.connect(m_item->serviceName(), QStringLiteral("/StatusNotifierItem"),
                            kItemInterface, QStringLiteral("NewIcon"), this, SLOT(countNewIcon())));
}

bool TestStatusIcon::copySymbols(const QString &iconsFolder)
{
    const QString status = iconsFolder + QStringLiteral("/hicolor/scalable/status");
    if (!QDir().mkpath(status))
        return false;
    const QDir generated(generatedFolder());
    const QStringList files = generated.entryList({QStringLiteral("*.svg")});
    for (const QString &file : files) {
        if (!QFile::copy(generated.filePath(file), status + u'/' + file))
            return false;
    }
    return !files.isEmpty();
}

IconRead TestStatusIcon::readIcon()
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        m_item->serviceName(), QStringLiteral("/StatusNotifierItem"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
    message << kItemInterface;
    const QDBusPendingCall pending = m_panel.asyncCall(message);
    if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 5000) || pending.isError())
        return {};
    const QVariantMap all = qdbus_cast<QVariantMap>(pending.reply().arguments().value(0));
    IconRead read{all.value(QStringLiteral("IconName")).toString(),
                  all.value(QStringLiteral("IconThemePath")).toString(),
                  {}};
    all.value(QStringLiteral("IconPixmap")).value<QDBusArgument>() >> read.pixmaps;
    return read;
}

void TestStatusIcon::step()
{
    const int before = m_bar->wigglePhase();
    m_rig->store.setConfig(m_rig->store.config());
    QTRY_COMPARE(m_bar->wigglePhase(), (before + 1) % 8);
}

void TestStatusIcon::startWiggle()
{
    m_rig->startActive();
    QTRY_COMPARE(m_bar->refreshInterval(), 250);
    for (QTimer *timer : m_bar->findChildren<QTimer *>())
        if (timer->interval() == 250)
            timer->stop();
    QTest::qWait(50);
}

void TestStatusIcon::stepOnward()
{
    const int before = m_bar->wigglePhase();
    m_rig->store.setConfig(m_rig->store.config());
    QTRY_VERIFY(m_bar->wigglePhase() != before);
}

void TestStatusIcon::installedSymbolsTakeTheSchemeColour_data()
{
    QTest::addColumn<QString>("file");
    const QDir generated(generatedFolder());
    const QStringList files = generated.entryList({QStringLiteral("*.svg")});
    QVERIFY(!files.isEmpty());
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << generated.filePath(file);
}

void TestStatusIcon::installedSymbolsTakeTheSchemeColour()
{
    // Plasma recolours a symbolic icon by putting its own colours in the current-color-scheme
    // sheet and drawing it with Qt's renderer, which applies the class and currentColor only
    // on the drawn elements themselves.
    QFETCH(QString, file);
    QFile svg(file);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();

    QXmlStreamReader xml(text);
    int paths = 0;
    bool sheet = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("svg")) {
            QVERIFY(!attributes.hasAttribute(QStringLiteral("class")));
            QVERIFY(!attributes.hasAttribute(QStringLiteral("fill")));
        } else if (xml.name() == QLatin1String("path")) {
            ++paths;
            QCOMPARE(attributes.value(QStringLiteral("class")), QStringLiteral("ColorScheme-Text"));
            QCOMPARE(attributes.value(QStringLiteral("fill")), QStringLiteral("currentColor"));
        } else if (xml.name() == QLatin1String("style")) {
            sheet = attributes.value(QStringLiteral("id")) == QLatin1String("current-color-scheme");
        }
    }
    QVERIFY(!xml.hasError());
    QVERIFY(paths > 0);
    QVERIFY(sheet);

    // Breeze's text colour and Breeze Dark's, each put in the sheet as Plasma's loader does.
    const QRegularExpression colour(QStringLiteral("(\\.ColorScheme-Text\\s*\\{\\s*color:\\s*)#[0-9a-fA-F]{6}"));
    for (const QColor scheme : {QColor(0x23, 0x26, 0x29), QColor(0xfc, 0xfc, 0xfc)}) {
        QString recoloured = QString::fromUtf8(text);
        QVERIFY(recoloured.contains(colour));
        recoloured.replace(colour, QStringLiteral("\\1") + scheme.name());
        QSvgRenderer renderer(recoloured.toUtf8());
        QVERIFY(renderer.isValid());
        QImage image(48, 48, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        QCOMPARE(coveredColours(image, 255), QSet<QRgb>{scheme.rgb()});
    }
}

void TestStatusIcon::panelsThatDrawTheFileAsItIsGetPictures_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("named");
    // Panels that recolour a symbolic name: Plasma (its watcher in kded5), XFCE, GNOME,
    // Cinnamon; one not known is taken to do the same.
    QTest::newRow("Plasma") << QStringLiteral("kded5") << true;
    QTest::newRow("XFCE") << QStringLiteral("xfce4-panel") << true;
    QTest::newRow("GNOME") << QStringLiteral("gnome-shell") << true;
    QTest::newRow("Cinnamon") << QStringLiteral("xapp-sn-watcher") << true;
    QTest::newRow("not known") << QStringLiteral("some-bar") << true;
    // Those that draw the file in its own grey.
    QTest::newRow("MATE") << QStringLiteral("notification-ar") << false;
    QTest::newRow("MATE, applet inside the panel") << QStringLiteral("mate-panel") << false;
    QTest::newRow("LXQt") << QStringLiteral("lxqt-panel") << false;
}

void TestStatusIcon::panelsThatDrawTheFileAsItIsGetPictures()
{
    QFETCH(QString, program);
    QFETCH(bool, named);
    QVERIFY(copySymbols(m_desktopIcons));
    install(program, m_desktopIcons);
    const IconRead read = readIcon();
    QCOMPARE(!read.name.isEmpty(), named);
    QCOMPARE(read.pixmaps.isEmpty(), named);
}

void TestStatusIcon::anotherPanelProgramGetsItsOwnForm()
{
    // The panel is replaced by one that draws names as they are, and back.
    QVERIFY(copySymbols(m_desktopIcons));
    install(QStringLiteral("xfce4-panel"), m_desktopIcons);
    QVERIFY(!readIcon().name.isEmpty());
    const int before = m_newIcons;
    m_host->setName(QStringLiteral("mate-panel"));
    QTRY_COMPARE(m_newIcons, before + 1);
    IconRead read = readIcon();
    QCOMPARE(read.name, QString());
    QVERIFY(!read.pixmaps.isEmpty());
    m_host->setName(QStringLiteral("kded5"));
    QTRY_COMPARE(m_newIcons, before + 2);
    read = readIcon();
    QVERIFY(!read.name.isEmpty());
    QVERIFY(read.pixmaps.isEmpty());
}

void TestStatusIcon::anotherPanelProgramGetsItsOwnMenuSymbols()
{
    // LXQt's panel draws a row's icon name as the file is, and its menus as dark as its panel;
    // others recolour the name. The panel is replaced by LXQt's, and back.
    QVERIFY(copySymbols(m_desktopIcons));
    install(QStringLiteral("xfce4-panel"), m_desktopIcons);
    m_fallback->panel = QColor(Qt::black);
    // Each symbol of the menu as the panel reads it: its name, or the colour of its picture.
    const auto symbols = [this] {
        QStringList out;
        QDBusMessage message = QDBusMessage::createMethodCall(
            m_item->serviceName(), QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
            QStringLiteral("GetLayout"));
        message << 0 << -1 << QStringList();
        const QDBusPendingCall pending = m_panel.asyncCall(message);
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 5000) || pending.isError())
            return out;
        DBusMenuLayoutItem root;
        pending.reply().arguments().value(1).value<QDBusArgument>() >> root;
        for (const DBusMenuLayoutItem &row : std::as_const(root.children)) {
            const QString name = row.properties.value(QStringLiteral("icon-name")).toString();
            const QByteArray png = row.properties.value(QStringLiteral("icon-data")).toByteArray();
            if (!name.isEmpty())
                out << name;
            else if (!png.isEmpty())
                out << symbolColour(QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32)).name();
        }
        return out;
    };
    const auto named = [](const QStringList &all) {
        return !all.isEmpty() && std::all_of(all.cbegin(), all.cend(), [](const QString &s) {
            return s.startsWith(QStringLiteral("morvane-"));
        });
    };
    const auto lightPictures = [](const QStringList &all) {
        return !all.isEmpty() && std::all_of(all.cbegin(), all.cend(), [](const QString &s) {
            return QColor::isValidColorName(s) && contrast(QColor::fromString(s), Qt::black) >= 3;
        });
    };
    QTRY_VERIFY(named(symbols()));
    m_host->setName(QStringLiteral("lxqt-panel"));
    QTRY_VERIFY2(lightPictures(symbols()), qPrintable(symbols().join(u' ')));
    m_host->setName(QStringLiteral("xfce4-panel"));
    QTRY_VERIFY2(named(symbols()), qPrintable(symbols().join(u' ')));
}

void TestStatusIcon::picturesContrastWithThePanel_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QColor>("panel");
    // MATE's default light panel (Yaru/Adwaita-like), a dark one, and LXQt's dark default.
    QTest::newRow("MATE, light panel") << QStringLiteral("notification-ar") << QColor(0xf6, 0xf5, 0xf4);
    QTest::newRow("MATE, dark panel") << QStringLiteral("notification-ar") << QColor(0x30, 0x30, 0x30);
    QTest::newRow("LXQt, dark panel") << QStringLiteral("lxqt-panel") << QColor(0x2b, 0x2e, 0x33);
    QTest::newRow("LXQt, light panel") << QStringLiteral("lxqt-panel") << QColor(0xe8, 0xe8, 0xe7);
}

void TestStatusIcon::picturesContrastWithThePanel()
{
    QFETCH(QString, program);
    QFETCH(QColor, panel);
    QVERIFY(copySymbols(m_desktopIcons));
    startWatcher();
    auto fallback = std::make_unique<FakeStatusItem>();
    fallback->panel = panel;
    m_fallback = fallback.get();
    auto item = std::make_unique<StatusNotifierItem>(
        QDBusConnection::sessionBus(), m_desktopIcons, std::move(fallback), nullptr,
        WatcherRegistration::Timing{}, std::make_unique<FakeStatusHostProgram>(program));
    m_item = item.get();
    m_bar->install(std::move(item));
    QTRY_VERIFY(m_item->isServedByHost());

    for (bool on : {false, true}) {
        if (on) {
            m_rig->engine->start(std::nullopt);
            QTRY_VERIFY(readIcon().pixmaps != SniPixmaps());
        }
        const IconRead read = readIcon();
        QCOMPARE(read.name, QString());
        QVERIFY(!read.pixmaps.isEmpty());
        for (const SniPixmap &pixmap : read.pixmaps) {
            const QSet<QRgb> colours = coveredColours(sniImage(pixmap), 128);
            QVERIFY(!colours.isEmpty());
            for (QRgb colour : colours)
                QVERIFY2(contrast(QColor(colour), panel) >= 7,
                         qPrintable(QColor(colour).name() + u' ' + panel.name()));
        }
    }
}

void TestStatusIcon::panelColourIsReadAgainOnceThePanelHasSettled()
{
    // Cinnamon's and LXQt's panels take the icon while they are still putting on their theme
    // when the session starts: the colour read at that moment is not the one they settle in.
    auto item = std::make_unique<FakeStatusItem>();
    FakeStatusItem *fake = item.get();
    fake->panel = QColor(0xf6, 0xf5, 0xf4);
    m_bar->install(std::move(item));
    emit fake->inPanelChanged();
    auto strongest = [fake] {
        const QImage image = fake->icon.pixmap(32, 32).toImage();
        QRgb best = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > qAlpha(best))
                    best = image.pixel(x, y);
        return QColor(best);
    };
    QTest::qWait(200); // every refresh the entry asked for has run
    QVERIFY(strongest().lightnessF() < 0.5);
    fake->panel = QColor(0x33, 0x33, 0x33); // drawn dark a moment later, without a word
    QTRY_VERIFY_WITH_TIMEOUT(strongest().lightnessF() > 0.5, 4000);
}

void TestStatusIcon::iconShowsFromAnyPrefix_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("inDesktopSearchPath");
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("withFolder");
    // Cinnamon's watcher turns a name from the item's folder into a file path the applet does
    // not load: pictures, unless the desktop finds the name itself.
    QTest::newRow("Cinnamon, other prefix") << QStringLiteral("xapp-sn-watcher") << false << false << false;
    QTest::newRow("Cinnamon, ~/.local") << QStringLiteral("xapp-sn-watcher") << true << true << false;
    // The others look in the item's folder; they are not told of it when they need not look.
    QTest::newRow("XFCE, other prefix") << QStringLiteral("xfce4-panel") << false << true << true;
    QTest::newRow("XFCE, ~/.local") << QStringLiteral("xfce4-panel") << true << true << false;
    QTest::newRow("Plasma, other prefix") << QStringLiteral("kded5") << false << true << true;
}

void TestStatusIcon::iconShowsFromAnyPrefix()
{
    QFETCH(QString, program);
    QFETCH(bool, inDesktopSearchPath);
    QFETCH(bool, named);
    QFETCH(bool, withFolder);
    QTemporaryDir prefix;
    const QString icons = prefix.filePath(QStringLiteral("share/icons"));
    QVERIFY(copySymbols(icons));
    if (inDesktopSearchPath)
        QVERIFY(copySymbols(m_desktopIcons));
    install(program, icons);
    const IconRead read = readIcon();
    QCOMPARE(!read.name.isEmpty(), named);
    QCOMPARE(read.pixmaps.isEmpty(), named);
    QCOMPARE(read.themePath, withFolder ? icons : QString());
}

void TestStatusIcon::eachWiggleStepSendsItsPictureOnce_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("named");
    QTest::newRow("XFCE: names") << QStringLiteral("xfce4-panel") << true;
    QTest::newRow("MATE: pictures") << QStringLiteral("notification-ar") << false;
}

void TestStatusIcon::eachWiggleStepSendsItsPictureOnce()
{
    // Four steps a second: one change signal each, a read the host's icon cache can serve
    // (five names for the eight steps), and no read that gives what the last one gave.
    QFETCH(QString, program);
    QFETCH(bool, named);
    QVERIFY(copySymbols(m_desktopIcons));
    install(program, m_desktopIcons);
    startWiggle();

    IconRead last = readIcon();
    QSet<QString> names;
    for (int i = 0; i < 16; ++i) {
        const int before = m_newIcons;
        step();
        QTRY_COMPARE(m_newIcons, before + 1);
        const IconRead read = readIcon();
        QVERIFY2(!(read == last), qPrintable(QString::number(i)));
        QCOMPARE(read.themePath, QString());
        if (named) {
            QVERIFY(!read.name.isEmpty());
            QVERIFY(read.pixmaps.isEmpty());
            names << read.name;
        } else {
            QCOMPARE(read.name, QString());
            qsizetype bytes = 0;
            for (const SniPixmap &pixmap : read.pixmaps)
                bytes += pixmap.bytes.size();
            // Small pictures: the panel sizes up to 32 px.
            QVERIFY2(bytes <= 10 * 1024, qPrintable(QString::number(bytes)));
        }
        last = read;
    }
    if (named)
        QCOMPARE(names.size(), 5);
    const int sent = m_newIcons;
    QTest::qWait(100);
    QCOMPARE(m_newIcons, sent);
}

void TestStatusIcon::samePicturesAreNotSentAgain()
{
    // The controller draws the icon again when the panel's colours may have changed; where the
    // drawing comes out the same, the host is not made to read it again.
    install(QStringLiteral("mate-panel"), QString());
    const QIcon drawn = StatusBarController::statusImage(QStringLiteral("cursorarrow"), 0, Qt::black);
    QVERIFY(!drawn.isNull());
    const int before = m_newIcons;
    m_item->setIcon(QString(), drawn);
    QTRY_COMPARE(m_newIcons, before + 1);
    m_item->setIcon(QString(), StatusBarController::statusImage(QStringLiteral("cursorarrow"), 0, Qt::black));
    QTest::qWait(100);
    QCOMPARE(m_newIcons, before + 1);
    m_item->setIcon(QString(), StatusBarController::statusImage(QStringLiteral("cursorarrow"), 0, Qt::white));
    QTRY_COMPARE(m_newIcons, before + 2);
}

void TestStatusIcon::aReplacedPanelGetsEveryFrameInItsForm_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("namedFirst");
    QTest::newRow("XFCE, then LXQt") << QStringLiteral("xfce4-panel") << QStringLiteral("lxqt-panel") << true;
    QTest::newRow("LXQt, then XFCE") << QStringLiteral("lxqt-panel") << QStringLiteral("xfce4-panel") << false;
}

void TestStatusIcon::aReplacedPanelGetsEveryFrameInItsForm()
{
    // Every frame has had its form for the first panel when another takes its place.
    QFETCH(QString, first);
    QFETCH(QString, then);
    QFETCH(bool, namedFirst);
    QVERIFY(copySymbols(m_desktopIcons));
    install(first, m_desktopIcons);
    startWiggle();
    for (const bool named : {namedFirst, !namedFirst}) {
        if (named != namedFirst) {
            const int before = m_newIcons;
            m_host->setName(then);
            QTRY_VERIFY(m_newIcons > before);
        }
        QSet<int> phases;
        for (int i = 0; i < 40 && phases.size() < 8; ++i) {
            const int before = m_newIcons;
            stepOnward();
            QTRY_VERIFY(m_newIcons > before);
            const IconRead read = readIcon();
            const QString step = QStringLiteral("%1, step %2").arg(named == namedFirst ? first : then).arg(i);
            QVERIFY2(read.name.isEmpty() != named, qPrintable(step));
            QVERIFY2(read.pixmaps.isEmpty() == named, qPrintable(step));
            phases << m_bar->wigglePhase();
        }
        QCOMPARE(phases.size(), 8);
    }
}

void TestStatusIcon::framesAreDrawnAgainInNewPanelColours()
{
    // Every frame has been drawn for the light panel when the panel turns dark.
    startWatcher();
    auto fallback = std::make_unique<FakeStatusItem>();
    fallback->panel = QColor(0xf6, 0xf5, 0xf4);
    m_fallback = fallback.get();
    auto item = std::make_unique<StatusNotifierItem>(
        QDBusConnection::sessionBus(), QString(), std::move(fallback), nullptr,
        WatcherRegistration::Timing{}, std::make_unique<FakeStatusHostProgram>(QStringLiteral("mate-panel")));
    m_item = item.get();
    m_bar->install(std::move(item));
    QTRY_VERIFY(m_item->isServedByHost());
    startWiggle();

    // The lightness of the most covered pixel of the largest picture the panel reads.
    auto lightness = [this] {
        const IconRead read = readIcon();
        if (read.pixmaps.isEmpty())
            return -1.0;
        const QImage image = sniImage(read.pixmaps.last());
        QRgb strongest = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > qAlpha(strongest))
                    strongest = image.pixel(x, y);
        return double(QColor(strongest).lightnessF());
    };
    for (const bool dark : {false, true}) {
        if (dark) {
            m_fallback->panel = QColor(0x2b, 0x2e, 0x33);
            emit m_fallback->inPanelChanged(); // the panel is read again
            QTRY_VERIFY(lightness() > 0.5);
        }
        QSet<int> phases;
        for (int i = 0; i < 40 && phases.size() < 8; ++i) {
            stepOnward();
            const double light = lightness();
            QVERIFY2(dark ? light > 0.5 : (light >= 0 && light < 0.5),
                     qPrintable(QStringLiteral("phase %1: %2").arg(m_bar->wigglePhase()).arg(light)));
            phases << m_bar->wigglePhase();
        }
        QCOMPARE(phases.size(), 8);
    }
}

void TestStatusIcon::iconsInstalledOrRemovedWhileRunningChangeTheForm()
{
    // Cinnamon's panel gets pictures for icons only in the program's own folder, and names for
    // those the desktop finds itself: installing them there while the program runs, and taking
    // them away again, changes what it needs without any change of the icon.
    QTemporaryDir prefix;
    const QString icons = prefix.filePath(QStringLiteral("share/icons"));
    QVERIFY(copySymbols(icons));
    install(QStringLiteral("xapp-sn-watcher"), icons);
    IconRead read = readIcon();
    QCOMPARE(read.name, QString());
    QVERIFY(!read.pixmaps.isEmpty());

    QVERIFY(copySymbols(m_desktopIcons));
    QTRY_VERIFY_WITH_TIMEOUT(!readIcon().name.isEmpty(), 5000);
    read = readIcon();
    QVERIFY(read.pixmaps.isEmpty());
    QCOMPARE(read.themePath, QString());

    const int before = m_newIcons;
    QVERIFY(QDir(m_desktopIcons).removeRecursively());
    QTRY_VERIFY_WITH_TIMEOUT(readIcon().name.isEmpty(), 5000);
    QVERIFY(!readIcon().pixmaps.isEmpty());
    QVERIFY(m_newIcons > before);
}

void TestStatusIcon::fallbackShowsTheFrameOfTheMoment()
{
    // While a panel shows the item, the tray icon standing in for it is not drawn for each
    // step; when that panel goes, it shows the icon of that moment.
    install(QStringLiteral("mate-panel"), QString());
    startWiggle();
    for (int i = 0; i < 8; ++i)
        stepOnward();
    QCOMPARE(m_fallback->iconChanges, 0);
    m_rig->engine->stop();
    QTRY_COMPARE(m_bar->refreshInterval(), 0);
    QCOMPARE(m_fallback->iconChanges, 0);

    m_panel.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    QTRY_VERIFY(m_fallback->shown);
    QCOMPARE(m_fallback->themeName,
             StatusBarController::themeIconName(symbol(m_rig->store.config().menuIcon, false)));
    QVERIFY(!m_fallback->icon.isNull());
}

QTEST_MAIN(TestStatusIcon)
#include "test_status_icon.moc"
