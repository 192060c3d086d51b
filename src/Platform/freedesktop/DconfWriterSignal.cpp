#include "Platform/freedesktop/DconfWriterSignal.h"

namespace morvane {

DconfWriterSignal::DconfWriterSignal(QDBusConnection bus, QString folder, QObject *parent)
    : PanelStyleSignals(parent)
    , m_folder(std::move(folder))
{
    // By the service's name: Qt hears only the name's owner, not any sender of the same signal.
    bus.connect(QString::fromLatin1(service), QString::fromLatin1(path), QString::fromLatin1(interface),
                QStringLiteral("Notify"), this, SLOT(notified(QString, QStringList, QString)));
}

bool DconfWriterSignal::touches(const QString &folder, const QString &prefix, const QStringList &keys)
{
    // A key or a folder of keys; a folder reset above ours resets ours too.
    const auto touched = [&](const QString &changed) {
        return changed.startsWith(folder) || (changed.endsWith(u'/') && folder.startsWith(changed));
    };
    if (keys.isEmpty())
        return touched(prefix);
    return std::any_of(keys.cbegin(), keys.cend(),
                       [&](const QString &key) { return touched(prefix + key); });
}

void DconfWriterSignal::notified(const QString &prefix, const QStringList &keys, const QString &)
{
    if (touches(m_folder, prefix, keys))
        emit panelMayHaveRestyled();
}

} // namespace morvane
