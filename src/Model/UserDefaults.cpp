/*
 * Adapts QSettings to the program's needs: byte values are stored as UTF-8 text, and every write
 * is synced at once. setAside() asks SetAsideNames for a fresh name based on the current keys,
 * stores the value under it, removes the names the plan drops, then syncs. sync() reports write
 * failures by cause, guessing the cause from the state of the file and its folder.
 */
#include "Model/UserDefaults.h"

#include "Model/SetAsideNames.h"

#include <QFileInfo>
#include <QLoggingCategory>

namespace morvane {

namespace {
Q_LOGGING_CATEGORY(settingsLog, "app.morvane.Morvane.settings")
}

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
    // INI text read back from disk comes back as QString, while a QByteArray set earlier in this
    // process stays one; an absent key (invalid variant) or any other type gives none.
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

QString UserDefaults::setAside(const QString &base, const QVariant &value)
{
    // The plan is built from allKeys(), so the chosen name collides with no copy already stored.
    const SetAsideNames::Plan plan = SetAsideNames::next(base, allKeys());
    setValue(plan.name, value);
    for (const QString &old : plan.dropped)
        remove(old);
    sync();
    return plan.name;
}

void UserDefaults::sync()
{
    QSettings::sync();
    // Only AccessError is reported; NoError and FormatError return silently.
    if (status() != QSettings::AccessError)
        return;
    const QString cause = writeFailureCause();
    // Once a cause has been logged, later syncs that fail for the same cause stay quiet; a new
    // cause is logged.
    if (m_reportedFailures.contains(cause))
        return;
    m_reportedFailures.insert(cause);
    qCWarning(settingsLog, "Cannot write the settings file %s: %s. Changes are kept until the program ends.",
              qUtf8Printable(fileName()), qUtf8Printable(cause));
}

QString UserDefaults::writeFailureCause() const
{
    const QFileInfo file(fileName());
    // Checks run from the file outward: a folder in the file's place is named before any question
    // of write permission.
    if (file.isDir())
        return QStringLiteral("a folder is in its place");
    if (file.exists() && !file.isWritable())
        return QStringLiteral("it is read-only");
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("its folder cannot be made");
    if (!folder.isWritable())
        return QStringLiteral("its folder is read-only");
    // Reached when neither the file nor its folder shows a problem.
    return QStringLiteral("the disk may be full");
}

} // namespace morvane
