/*
 * Holds the one current Config and keeps it in step with the user defaults under "config.v1". The
 * value is read once at construction, with the stored JSON merged over the factory settings. Every
 * assignment is announced through configChanged, and only one that changes the value is written
 * back. Stored data that cannot be used is kept aside before the first write would replace it: in
 * the defaults, or as a file beside the settings file when it is oversized.
 */
#include "Model/ConfigStore.h"

#include "Model/SetAsideNames.h"
#include "Model/SharedInstance.h"
#include "Model/UserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>

namespace morvane {

ConfigStore &ConfigStore::shared()
{
    return SharedInstance<ConfigStore>::get();
}

ConfigStore::ConfigStore(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
{
    const std::optional<QByteArray> data = m_defaults.data(QLatin1StringView(key));
    const std::optional<Config> stored = data ? decodeStored(*data) : std::nullopt;
    m_config = stored.value_or(Config());
    // Only data that is present, does not decode and is not empty is kept for setting aside; an
    // empty stored value is simply treated as factory settings.
    if (data && !stored && !data->isEmpty())
        m_unusable = data;
}

void ConfigStore::setConfig(const Config &config)
{
    // Compared before the assignment, so only a real change writes to the defaults, while the
    // signal goes out either way.
    const bool changed = !(config == m_config);
    m_config = config;
    // A copy: a subscriber may assign again while the signal is being delivered.
    const Config announced = m_config;
    emit configChanged(announced);
    if (changed)
        save();
}

QMetaObject::Connection ConfigStore::subscribe(QObject *context,
                                               std::function<void(const Config &)> fn)
{
    // Copied so fn sees a fixed value even if it assigns to the store during the call; fn is moved
    // into the connection only after this first call.
    const Config current = m_config;
    fn(current);
    return connect(this, &ConfigStore::configChanged, context ? context : this, std::move(fn));
}

Config ConfigStore::decode(const std::optional<QByteArray> &data)
{
    if (!data)
        return Config();
    return decodeStored(*data).value_or(Config());
}

std::optional<Config> ConfigStore::decodeStored(const QByteArray &data)
{
    // Checked before parsing, so an oversized value is never parsed at all.
    if (data.size() > maximumStoredSize)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;

    // Top level only: a stored nested object replaces the default one whole.
    QJsonObject merged = Config().toJson();
    const QJsonObject stored = document.object();
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it)
        merged.insert(it.key(), it.value());

    std::optional<Config> config = Config::fromJson(merged);
    // Each decoded value carries the result of effectiveIdleDelay() as its idleDelay, from the
    // moment it is loaded.
    if (config)
        config->idleDelay = config->effectiveIdleDelay();
    return config;
}

void ConfigStore::save()
{
    // Settings the user had but this version could not read are kept, not overwritten.
    if (m_unusable) {
        keepAside(*m_unusable);
        // Reset at once, so the unusable data is kept aside a single time, before the first write.
        m_unusable.reset();
    }
    m_defaults.setData(QLatin1StringView(key), m_config.toJsonData());
}

QString ConfigStore::keptAsidePath(const UserDefaults &defaults)
{
    return QFileInfo(defaults.fileName()).absolutePath() + QStringLiteral("/config.v1.unreadable");
}

void ConfigStore::keepAside(const QByteArray &unusable)
{
    // An oversized value in the settings file would make every later write rewrite it.
    if (unusable.size() > maximumStoredSize) {
        const QFileInfo first(keptAsidePath(m_defaults));
        QDir folder = first.absoluteDir();
        // The first copy takes the base file name; later ones take base.2, base.3 and so on.
        // Copies beyond the kept number are named in plan.dropped.
        const SetAsideNames::Plan plan = SetAsideNames::next(first.fileName(), folder.entryList(QDir::Files));
        QSaveFile file(folder.filePath(plan.name));
        if (file.open(QIODevice::WriteOnly) && file.write(unusable) == unusable.size() && file.commit()) {
            // Old copies are removed only after the new one is committed, so a failed write leaves
            // them in place.
            for (const QString &old : plan.dropped)
                folder.remove(old);
            return;
        }
    }
    // Reached when the data is small enough, or when the file could not be written; the bytes are
    // stored as UTF-8 text in the defaults.
    m_defaults.setAside(QLatin1StringView(unreadableKey), QString::fromUtf8(unusable));
}

} // namespace morvane
