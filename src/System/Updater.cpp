#include "System/Updater.h"

#include "System/AppEnvironment.h"

namespace morvane {

Updater &Updater::shared()
{
    static Updater updater;
    return updater;
}

Updater::Updater(QObject *parent)
    : QObject(parent)
{
}

void Updater::checkNow()
{
    if (m_canCheck)
        emit checkRequested();
}

QString Updater::serverHost()
{
    return AppEnvironment::website().host();
}

void Updater::setCanCheck(bool canCheck)
{
    m_canCheck = canCheck;
    emit canCheckChanged();
}

void Updater::setPendingVersion(std::optional<QString> version)
{
    m_pendingVersion = std::move(version);
    emit pendingVersionChanged();
}

} // namespace morvane
