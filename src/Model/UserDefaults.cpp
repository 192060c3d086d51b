#include "Model/UserDefaults.h"

namespace morvane {

UserDefaults::UserDefaults()
    // The native format is INI text on Linux, kept as $XDG_CONFIG_HOME/Morvane/Morvane.conf.
    : QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Morvane"),
                QStringLiteral("Morvane"))
{
}

UserDefaults::UserDefaults(const QString &iniFilePath)
    : QSettings(iniFilePath, QSettings::IniFormat)
{
}

UserDefaults &UserDefaults::standard()
{
    static UserDefaults instance;
    return instance;
}

std::optional<QByteArray> UserDefaults::data(const QString &key) const
{
    const QVariant v = value(key);
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString().toUtf8();
    case QMetaType::QByteArray:
        return v.toByteArray();
    default:
        return std::nullopt;
    }
}

void UserDefaults::setData(const QString &key, const QByteArray &utf8)
{
    setValue(key, QString::fromUtf8(utf8));
    sync();
}

} // namespace morvane
