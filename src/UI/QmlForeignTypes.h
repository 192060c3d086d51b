#pragma once

#include "Engine/JiggleEngine.h"
#include "Model/ConfigStore.h"
#include "Model/StatsStore.h"
#include "System/Updater.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The objects the hosts hand to the views, known to QML by type so that views declare typed
// properties for them. Their libraries do not link Qt Qml, so they are named here.
namespace morvane::qmlforeign {

struct ConfigStoreType
{
    Q_GADGET
    QML_FOREIGN(morvane::ConfigStore)
    QML_NAMED_ELEMENT(ConfigStore)
    QML_UNCREATABLE("handed in by the host")
};

struct StatsStoreType
{
    Q_GADGET
    QML_FOREIGN(morvane::StatsStore)
    QML_NAMED_ELEMENT(StatsStore)
    QML_UNCREATABLE("handed in by the host")
};

struct JiggleEngineType
{
    Q_GADGET
    QML_FOREIGN(morvane::JiggleEngine)
    QML_NAMED_ELEMENT(JiggleEngine)
    QML_UNCREATABLE("handed in by the host")
};

struct UpdaterType
{
    Q_GADGET
    QML_FOREIGN(morvane::Updater)
    QML_NAMED_ELEMENT(Updater)
    QML_UNCREATABLE("handed in by the host")
};

} // namespace morvane::qmlforeign
