#pragma once

#include "Platform/PanelStyleSignals.h"

#include <QDBusConnection>
#include <QString>
#include <QStringList>

namespace morvane {

// A desktop whose panel theme is a dconf setting (Cinnamon's org.cinnamon.theme): dconf's writer
// announces every change on the session bus, from the owner of ca.desrt.dconf only.
class DconfWriterSignal final : public PanelStyleSignals
{
    Q_OBJECT

public:
    static constexpr const char *service = "ca.desrt.dconf";
    static constexpr const char *path = "/ca/desrt/dconf/Writer/user";
    static constexpr const char *interface = "ca.desrt.dconf.Writer";

    // Follows the keys under `folder`, a dconf path ending in "/".
    DconfWriterSignal(QDBusConnection bus, QString folder, QObject *parent = nullptr);

    // Whether a change of `keys` under `prefix`, as the writer announces it, touches `folder`.
    static bool touches(const QString &folder, const QString &prefix, const QStringList &keys);

private slots:
    void notified(const QString &prefix, const QStringList &keys, const QString &tag);

private:
    QString m_folder;
};

} // namespace morvane
