#pragma once

#include <QString>
#include <QVariantMap>

class QQmlEngine;
class QQuickItem;

namespace morvane {

// Makes the "Morvane.UI" module importable by `engine` (call once per engine).
void prepareViewEngine(QQmlEngine &engine);

// Creates one of the module's root views ("PopoverView", "SettingsView") with its objects
// handed in as initial properties. Returns nullptr (and logs the QML errors) on failure; the
// caller owns the item.
QQuickItem *createRootView(QQmlEngine &engine, const QString &typeName,
                           const QVariantMap &properties);

} // namespace morvane
