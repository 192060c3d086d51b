/*
 * Backs the motion settings tab. MotionTabRules decides from a Config which rows are enabled or
 * shown and formats the zone line. MotionTabModel exposes the config's enum fields as raw strings,
 * writes each change through write(), and offers choice lists built from each enum's cases. Zone
 * picking and flashing go through a ZonePicker, either set explicitly or taken from the view
 * context; that picker's displays feed the zone summary. Screen additions and removals emit
 * changed so the summary follows the attached displays.
 */
#include "UI/MotionTab.h"

#include "Core/Fmt.h"
#include "Model/ConfigStore.h"
#include "UI/ViewEngine.h"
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
    // Finds the display each screen's geometry falls on and returns the first screen whose display
    // matches.
    for (QScreen *screen : QGuiApplication::screens()) {
        const auto atPlace = ZoneSelection::displayOf(QRectF(screen->geometry()), displays);
        if (!atPlace || atPlace->id != display.id)
            continue;
        const QString model = screen->model().trimmed();
        return model.isEmpty() ? screen->name().trimmed() : model;
    }
    return {};
}

QList<Choice> modeChoices()
{
    return caseChoices<MovementMode>([](MovementMode m, Choice &choice) {
        choice.subtitle = subtitle(m);
        choice.help = help(m);
        // Natural mode gets the scribble symbol, and every other mode the moon symbol.
        choice.symbol = m == MovementMode::natural ? QStringLiteral("scribble.variable")
                                                   : QStringLiteral("moon.stars.fill");
    });
}

QList<Choice> scrollChoices()
{
    return caseChoices<ScrollMode>([](ScrollMode s, Choice &choice) {
        // The table is indexed by the ScrollMode's integer value, so its order must follow the
        // enum's cases; the empty first entry leaves that case without a symbol.
        static const char *const symbols[] = {"", "arrow.up", "arrow.down", "arrow.up.arrow.down"};
        choice.help = help(s);
        choice.symbol = QString::fromLatin1(symbols[int(s)]);
        // The arrows say enough; only "off" needs its word.
        choice.showsTitle = s == ScrollMode::off;
    });
}

} // namespace

bool MotionTabRules::pointerRowsEnabled(const Config &config)
{
    // Silent mode disables the pointer rows.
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
    // Needs a stored zone as well as the switch, since there is nothing to describe otherwise.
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
    // Truncates to whole pixels, e.g. 1280.6 by 720 becomes "1280 × 720"; a known screen name is
    // prefixed with a dot separator.
    const QString size = QStringLiteral("%1 × %2").arg(qint64(rect.width())).arg(qint64(rect.height()));
    return screenName.isEmpty() ? size : screenName + QStringLiteral(" · ") + size;
}

MotionTabModel::MotionTabModel(QObject *parent)
    : ViewModel(parent)
    , m_modes(modeChoices())
    , m_ranges(caseChoices<MovementRange>(
          [](MovementRange r, Choice &choice) { choice.help = help(r); }))
    , m_clickButtons(caseChoices<MouseButtonChoice>())
    , m_scrollModes(scrollChoices())
    , m_keys(caseChoices<KeyChoice>())
{
    // The zone's detail line follows the displays being plugged in and out.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::screenAdded, this, &MotionTabModel::changed);
        connect(app, &QGuiApplication::screenRemoved, this, &MotionTabModel::changed);
    }
}

void MotionTabModel::setPicker(ZonePicker *picker)
{
    // An explicitly set picker takes precedence over the view context's picker.
    m_picker = picker;
    emit changed();
}

ZonePicker *MotionTabModel::picker() const
{
    if (m_picker)
        return m_picker;
    const ViewContext *context = viewContext(this);
    return context ? context->zonePicker : nullptr;
}

DisplayList MotionTabModel::displays() const
{
    const ZonePicker *zonePicker = picker();
    return zonePicker ? zonePicker->displays() : DisplayList();
}

QString MotionTabModel::mode() const { return rawValue(config().mode); }
QString MotionTabModel::range() const { return rawValue(config().range); }
QString MotionTabModel::clickButton() const { return rawValue(config().clickButton); }
QString MotionTabModel::scroll() const { return rawValue(config().scroll); }
QString MotionTabModel::keyPress() const { return rawValue(config().keyPress); }

bool MotionTabModel::zoneDisplayConnected() const
{
    const auto &zone = config().zone;
    // False when the zone is stored but its display is not among the picker's displays.
    return zone && ZoneGeometry::display(displays(), zone->displayID).has_value();
}

QString MotionTabModel::zoneSummary() const
{
    const auto &zone = config().zone;
    if (!zone)
        return {};
    const DisplayList displays = this->displays();
    const auto display = ZoneGeometry::screen(displays, zone->displayID);
    // An empty summary results when no display matches the zone's display ID.
    if (!display)
        return {};
    // The stored zone is resolved against the bounds of its display to get pixel sizes.
    return MotionTabRules::zoneSummary(zone->rect(display->bounds), screenName(*display, displays));
}

QString MotionTabModel::seconds(int value)
{
    return Fmt::seconds(value);
}

void MotionTabModel::setMode(const QString &raw)
{
    if (const auto m = fromRawValue<MovementMode>(raw))
        write([&](Config &c) { c.mode = *m; });
}

void MotionTabModel::setIdleDelay(int seconds)
{
    write([&](Config &c) { c.idleDelay = seconds; });
}

void MotionTabModel::setInterval(int seconds)
{
    write([&](Config &c) { c.interval = seconds; });
}

void MotionTabModel::setRange(const QString &raw)
{
    if (const auto r = fromRawValue<MovementRange>(raw))
        write([&](Config &c) { c.range = *r; });
}

void MotionTabModel::setHumanize(bool on)
{
    write([&](Config &c) { c.humanize = on; });
}

void MotionTabModel::setClickCount(int count)
{
    write([&](Config &c) { c.clickCount = count; });
}

void MotionTabModel::setClickButton(const QString &raw)
{
    if (const auto b = fromRawValue<MouseButtonChoice>(raw))
        write([&](Config &c) { c.clickButton = *b; });
}

void MotionTabModel::setScroll(const QString &raw)
{
    if (const auto s = fromRawValue<ScrollMode>(raw))
        write([&](Config &c) { c.scroll = *s; });
}

void MotionTabModel::setKeyPressEnabled(bool on)
{
    write([&](Config &c) { c.keyPressEnabled = on; });
}

void MotionTabModel::setKeyPress(const QString &raw)
{
    if (const auto k = fromRawValue<KeyChoice>(raw))
        write([&](Config &c) { c.keyPress = *k; });
}

void MotionTabModel::setZoneEnabled(bool on)
{
    // Switching on without a stored zone opens the picker instead; zoneEnabled is set only by the
    // callback in pick() once a zone is chosen.
    if (on && !config().zone) {
        pick();
        return;
    }
    write([&](Config &c) { c.zoneEnabled = on; });
}

void MotionTabModel::pick()
{
    if (!configStore() || !this->picker())
        return;
    // The store and picker outlive the tab, which may be gone when the user finishes.
    const QPointer<ConfigStore> store = configStore();
    const QPointer<ZonePicker> picker = this->picker();
    // The callback captures only the QPointers, never this, so it can run after the tab is gone.
    picker->begin(config().zone, [store, picker](const std::optional<ZoneConfig> &zone) {
        if (zone && store) {
            Config config = store->config();
            config.zone = zone;
            store->setConfig(config);
            // Re-reads the store after the first write, so the second write starts from whatever
            // the store kept.
            config = store->config();
            config.zoneEnabled = true;
            store->setConfig(config);
        }
        // Reopens the popover whether a zone was chosen or the pick ended without one.
        if (picker)
            picker->showPopover();
    });
}

void MotionTabModel::flash()
{
    // Flashes the stored zone, which may be empty.
    if (ZonePicker *zonePicker = picker())
        zonePicker->flash(config().zone);
}

} // namespace morvane
