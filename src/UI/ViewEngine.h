#pragma once

#include <QString>
#include <QVariantMap>

class QQmlEngine;
class QQuickItem;

namespace morvane {

class Clock;

// The clock the views read (countdowns, the day's bar); the system clock unless a test or the
// screenshot tool sets another. The clock must outlive the views.
Clock &viewClock();
void setViewClock(Clock *clock);

// Makes the "Morvane.UI" module importable by `engine` and gives it the symbol images
// ("image://symbol/<name>/<colour as hex>"); createRootView() calls it.
void prepareViewEngine(QQmlEngine &engine);

// Creates one of the module's root views ("PopoverView", "SettingsView") with its objects
// handed in as initial properties. Returns nullptr (and logs the QML errors) on failure, also
// when an object is missing or not of the type the view declares for it; the caller owns the item.
QQuickItem *createRootView(QQmlEngine &engine, const QString &typeName,
                           const QVariantMap &properties);

} // namespace morvane
