#include "UI/MotionTab.h"

#include "Model/ConfigStore.h"
#include "UI/Fmt.h"
#include "UI/ZonePicker.h"
#include "UI/ZoneSelection.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace morvane {

namespace {

// The name people know a display by: its model where the monitor reports one, else the
// connector's name; empty when no screen lies at the display's place.
QString screenName(const DisplayInfo &display, const DisplayList &displays)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        const auto atPlace = ZoneSelection::displayOf(QRectF(screen->geometry()), displays);
        if (!atPlace || atPlace->id != display.id)
            continue;
        const QString model = screen->model().trimmed();
        return model.isEmpty() ? screen->name().trimmed() : model;
    }
    return {};
}

template <typename E>
QVariantList caseList(auto fill)
{
    QVariantList out;
    for (E value : allCases<E>()) {
        QVariantMap entry{{QStringLiteral("value"), rawValue(value)},
                          {QStringLiteral("title"), title(value)}};
        fill(value, entry);
        out.append(entry);
    }
    return out;
}

const Config &factoryConfig()
{
    static const Config config;
    return config;
}

} // namespace

bool MotionTabRules::pointerRowsEnabled(const Config &config)
{
    return config.mode != MovementMode::silent;
}

bool MotionTabRules::clickButtonEnabled(const Config &config)
{
    return config.clickCount != 0;
}

bool MotionTabRules::showsClickWarning(const Config &config)
{
    return config.clickCount > 0;
}

bool MotionTabRules::showsKeyMenu(const Config &config)
{
    return config.keyPressEnabled;
}

bool MotionTabRules::showsZoneDetail(const Config &config)
{
    return config.zoneEnabled && config.zone.has_value();
}

QString MotionTabRules::zoneButtonTitle(const Config &config)
{
    if (config.zone) {
        //: Knopf der Zonenzeile, wenn schon eine Zone gespeichert ist
        return tr("Ändern …");
    }
    //: Knopf der Zonenzeile, solange keine Zone gespeichert ist
    return tr("Festlegen …");
}

QString MotionTabRules::zoneSummary(const QRectF &rect, const QString &screenName)
{
    const QString size = QStringLiteral("%1 × %2").arg(qint64(rect.width())).arg(qint64(rect.height()));
    return screenName.isEmpty() ? size : screenName + QStringLiteral(" · ") + size;
}

MotionTabModel::MotionTabModel(QObject *parent)
    : QObject(parent)
{
    // The zone's detail line follows the displays being plugged in and out.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::screenAdded, this, &MotionTabModel::changed);
        connect(app, &QGuiApplication::screenRemoved, this, &MotionTabModel::changed);
    }
}

QObject *MotionTabModel::configStoreObject() const
{
    return m_store.data();
}

void MotionTabModel::setConfigStoreObject(QObject *store)
{
    auto *typed = qobject_cast<ConfigStore *>(store);
    if (typed == m_store)
        return;
    disconnect(m_subscription);
    m_store = typed;
    if (m_store)
        m_subscription = connect(m_store, &ConfigStore::configChanged, this, &MotionTabModel::changed);
    emit configStoreChanged();
    emit changed();
}

const Config &MotionTabModel::config() const
{
    return m_store ? m_store->config() : factoryConfig();
}

template <typename F>
void MotionTabModel::edit(F change)
{
    if (!m_store)
        return;
    Config config = m_store->config();
    change(config);
    m_store->setConfig(config);
}

void MotionTabModel::setPicker(ZonePicker *picker)
{
    m_picker = picker;
    emit changed();
}

ZonePicker &MotionTabModel::picker() const
{
    return m_picker ? *m_picker : ZonePicker::shared();
}

QString MotionTabModel::mode() const { return rawValue(config().mode); }
QString MotionTabModel::range() const { return rawValue(config().range); }
QString MotionTabModel::clickButton() const { return rawValue(config().clickButton); }
QString MotionTabModel::scroll() const { return rawValue(config().scroll); }
QString MotionTabModel::keyPress() const { return rawValue(config().keyPress); }

bool MotionTabModel::zoneDisplayConnected() const
{
    const auto &zone = config().zone;
    return zone && ZoneGeometry::display(picker().displays(), zone->displayID).has_value();
}

QString MotionTabModel::zoneSummary() const
{
    const auto &zone = config().zone;
    if (!zone)
        return {};
    const DisplayList displays = picker().displays();
    const auto display = ZoneGeometry::screen(displays, zone->displayID);
    if (!display)
        return {};
    return MotionTabRules::zoneSummary(zone->rect(display->bounds), screenName(*display, displays));
}

QVariantList MotionTabModel::modes()
{
    return caseList<MovementMode>([](MovementMode m, QVariantMap &entry) {
        entry.insert(QStringLiteral("subtitle"), subtitle(m));
        entry.insert(QStringLiteral("help"), help(m));
        entry.insert(QStringLiteral("symbol"), m == MovementMode::natural
                                                   ? QStringLiteral("scribble.variable")
                                                   : QStringLiteral("moon.stars.fill"));
    });
}

QVariantList MotionTabModel::ranges()
{
    return caseList<MovementRange>([](MovementRange r, QVariantMap &entry) {
        entry.insert(QStringLiteral("help"), help(r));
    });
}

QVariantList MotionTabModel::clickButtons()
{
    return caseList<MouseButtonChoice>([](MouseButtonChoice, QVariantMap &) {});
}

QVariantList MotionTabModel::scrollModes()
{
    return caseList<ScrollMode>([](ScrollMode s, QVariantMap &entry) {
        static const char *const symbols[] = {"", "arrow.up", "arrow.down", "arrow.up.arrow.down"};
        entry.insert(QStringLiteral("help"), help(s));
        entry.insert(QStringLiteral("symbol"), QString::fromLatin1(symbols[int(s)]));
        // The arrows say enough; only "off" needs its word.
        entry.insert(QStringLiteral("showsTitle"), s == ScrollMode::off);
    });
}

QVariantList MotionTabModel::keys()
{
    return caseList<KeyChoice>([](KeyChoice, QVariantMap &) {});
}

QString MotionTabModel::seconds(int value)
{
    return Fmt::seconds(value);
}

void MotionTabModel::setMode(const QString &raw)
{
    if (const auto m = fromRawValue<MovementMode>(raw))
        edit([&](Config &c) { c.mode = *m; });
}

void MotionTabModel::setIdleDelay(int seconds)
{
    edit([&](Config &c) { c.idleDelay = seconds; });
}

void MotionTabModel::setInterval(int seconds)
{
    edit([&](Config &c) { c.interval = seconds; });
}

void MotionTabModel::setRange(const QString &raw)
{
    if (const auto r = fromRawValue<MovementRange>(raw))
        edit([&](Config &c) { c.range = *r; });
}

void MotionTabModel::setHumanize(bool on)
{
    edit([&](Config &c) { c.humanize = on; });
}

void MotionTabModel::setClickCount(int count)
{
    edit([&](Config &c) { c.clickCount = count; });
}

void MotionTabModel::setClickButton(const QString &raw)
{
    if (const auto b = fromRawValue<MouseButtonChoice>(raw))
        edit([&](Config &c) { c.clickButton = *b; });
}

void MotionTabModel::setScroll(const QString &raw)
{
    if (const auto s = fromRawValue<ScrollMode>(raw))
        edit([&](Config &c) { c.scroll = *s; });
}

void MotionTabModel::setKeyPressEnabled(bool on)
{
    edit([&](Config &c) { c.keyPressEnabled = on; });
}

void MotionTabModel::setKeyPress(const QString &raw)
{
    if (const auto k = fromRawValue<KeyChoice>(raw))
        edit([&](Config &c) { c.keyPress = *k; });
}

void MotionTabModel::setZoneEnabled(bool on)
{
    if (on && !config().zone) {
        pick();
        return;
    }
    edit([&](Config &c) { c.zoneEnabled = on; });
}

void MotionTabModel::pick()
{
    if (!m_store)
        return;
    // The store and picker outlive the tab, which may be gone when the user finishes.
    const QPointer<ConfigStore> store = m_store;
    const QPointer<ZonePicker> picker = &this->picker();
    picker->begin(config().zone, [store, picker](const std::optional<ZoneConfig> &zone) {
        if (zone && store) {
            Config config = store->config();
            config.zone = zone;
            store->setConfig(config);
            config = store->config();
            config.zoneEnabled = true;
            store->setConfig(config);
        }
        if (picker)
            picker->showPopover();
    });
}

void MotionTabModel::flash()
{
    picker().flash(config().zone);
}

} // namespace morvane
