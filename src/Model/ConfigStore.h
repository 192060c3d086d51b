#pragma once

#include "Model/Config.h"

#include <QByteArray>
#include <QObject>

#include <functional>
#include <optional>

namespace morvane {

class UserDefaults;

// The one owner of the current settings and the only reader and writer of "config.v1".
// Loads once at construction; every assignment is announced, and a changed value is
// written at once.
class ConfigStore final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(morvane::Config config READ config WRITE setConfig NOTIFY configChanged)

public:
    // The program's store, as the composition root registered it.
    static ConfigStore &shared();

    explicit ConfigStore(UserDefaults &defaults, QObject *parent = nullptr);

    const Config &config() const { return m_config; }
    // Assign a whole value; views change one field of a copy and assign the copy.
    Q_INVOKABLE void setConfig(const morvane::Config &config);

    // Hands fn the current value now and every assigned value later, while context lives
    // (without a context, while the store lives).
    // fn works with the value it receives.
    QMetaObject::Connection subscribe(QObject *context, std::function<void(const Config &)> fn);

    // Stored JSON over the factory settings: missing top-level members keep their defaults;
    // anything unusable gives the factory settings as a whole. Never fails.
    static Config decode(const std::optional<QByteArray> &data);

    static constexpr const char *key = "config.v1";
    // Where a stored value that could not be used is kept before it is first overwritten; a
    // later one goes beside it (".2", ".3", ...), the newest few are kept.
    static constexpr const char *unreadableKey = "config.v1.unreadable";
    // A stored value larger than this is not read (real settings take a few kilobytes); it is
    // kept aside in a file of its own beside the settings file: the first at keptAsidePath,
    // later ones beside it named the same way as the keys.
    static constexpr qsizetype maximumStoredSize = 256 * 1024;
    static QString keptAsidePath(const UserDefaults &defaults);

signals:
    // Emitted on every assignment, also when the value did not change.
    void configChanged(const morvane::Config &config);

private:
    // The decoded value, or nothing when the stored data cannot be used.
    static std::optional<Config> decodeStored(const QByteArray &data);
    void save();
    void keepAside(const QByteArray &unusable);

    UserDefaults &m_defaults;
    Config m_config;
    // The stored text that fell back to the factory settings, until it has been kept aside.
    std::optional<QByteArray> m_unusable;
};

} // namespace morvane
