#pragma once

#include <QString>
#include <QVariantMap>

class QQmlEngine;
class QQuickItem;

namespace morvane {

class Clock;
class HotKeyCenter;
class LoginItem;
class RunningApplications;
class ZonePicker;

// What the views of one engine use of the program around them besides the objects handed
// to each root view: the clock (none: the system clock; countdowns, the day's bar), the
// running applications (none: no list), launch at login (none: never on), the hot key the
// recorder releases while it listens and the zone picker (none: neither). All must outlive
// the engine.
struct ViewContext
{
    const Clock *clock = nullptr;
    RunningApplications *applications = nullptr;
    LoginItem *loginItem = nullptr;
    HotKeyCenter *hotKeys = nullptr;
    ZonePicker *zonePicker = nullptr;
};

// Hands `context` to the views `engine` makes; once, before the first view.
void provideViewContext(QQmlEngine &engine, const ViewContext &context);
// The context of the engine that made `viewObject`; none outside an engine that has one.
const ViewContext *viewContext(const QObject *viewObject);
const ViewContext *viewContext(const QQmlEngine *engine);
// The context's clock; the system clock for an object made outside such an engine.
const Clock &viewClock(const QObject *viewObject);
const Clock &viewClock(const QQmlEngine *engine);

// Makes the "Morvane.UI" module importable by `engine` and gives it the symbol images
// ("image://symbol/<name>/<colour as hex>"); createRootView() calls it.
void prepareViewEngine(QQmlEngine &engine);

// Creates one of the module's root views ("PopoverView", "SettingsView") with its objects
// handed in as initial properties. Returns nullptr (and logs the QML errors) on failure, also
// when an object is missing or not of the type the view declares for it; the caller owns the item.
QQuickItem *createRootView(QQmlEngine &engine, const QString &typeName,
                           const QVariantMap &properties);

} // namespace morvane
