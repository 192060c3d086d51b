/*
 * Switches launching at login on and off through one per-user XDG autostart desktop entry. The
 * constructors fix the program the entry will start. setEnabled either writes the entry, with that
 * program as its only Exec argument escaped by execArgument, or deletes it, and isEnabled reads it
 * back. A missing file means off, and an entry that exists counts as on unless its main group
 * hides or disables it.
 */
#include "Platform/xdg/XdgAutostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace morvane {

namespace {

const QString entryName = QStringLiteral("app.morvane.Morvane.desktop");

} // namespace

XdgAutostart::XdgAutostart()
    : m_program(qEnvironmentVariableIsEmpty("APPIMAGE") ? QCoreApplication::applicationFilePath()
                                                        : qEnvironmentVariable("APPIMAGE"))
{
}

XdgAutostart::XdgAutostart(QString program)
    : m_program(std::move(program))
{
}

QString XdgAutostart::entryPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/autostart/") + entryName;
}

// Example: the argument 100%$ becomes "100%\$" after quoting, then "100%%\\$" after the
// whole-value escaping.
QString XdgAutostart::execArgument(const QString &argument)
{
    // Inside the quotes the reserved characters take a backslash; then the value as a whole
    // is escaped as any desktop-entry string, and "%" starts a field code unless doubled.
    QString quoted;
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    QString value = u'"' + quoted + u'"';
    // Backslashes are doubled before the \n, \t and \r escapes are added, because those escapes
    // bring backslashes of their own that must stay single.
    value.replace(u'\\', QStringLiteral("\\\\"));
    value.replace(u'%', QStringLiteral("%%"));
    value.replace(u'\n', QStringLiteral("\\n"));
    value.replace(u'\t', QStringLiteral("\\t"));
    value.replace(u'\r', QStringLiteral("\\r"));
    return value;
}

// A missing or unreadable file reads as off. Only lines inside [Desktop Entry] are checked, and
// they must match exactly after trimming, so the same keys in another group change nothing.
bool XdgAutostart::isEnabled() const
{
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith('['))
            inMainGroup = line == "[Desktop Entry]";
        else if (inMainGroup && (line == "Hidden=true" || line == "X-GNOME-Autostart-enabled=false"))
            return false;
    }
    return true;
}

bool XdgAutostart::setEnabled(bool enabled, QString *error)
{
    const QString path = entryPath();
    if (!enabled) {
        // A file that is already gone counts as switched off.
        if (!QFileInfo::exists(path) || QFile::remove(path))
            return true;
        // The error text is filled only when the caller passes somewhere to put it, here and on
        // the failure path below.
        if (error)
            //: Why launch at login could not be switched off; %1 is a file path
            *error = QCoreApplication::translate("Autostart", "Die Datei %1 lässt sich nicht löschen.").arg(path);
        return false;
    }

    QString reason;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        //: Why launch at login could not be switched on; %1 is a folder path
        reason = QCoreApplication::translate("Autostart", "Der Ordner %1 lässt sich nicht anlegen.")
                     .arg(QFileInfo(path).absolutePath());
    } else {
        // QSaveFile writes to a temporary file and commit() puts it in place in one step, so a
        // failed write leaves any earlier entry as it was.
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            const QString entry = QStringLiteral("[Desktop Entry]\n"
                                                 "Type=Application\n"
                                                 "Name=Morvane\n"
                                                 "Exec=%1\n"
                                                 "Icon=app.morvane.Morvane\n"
                                                 "Terminal=false\n"
                                                 "X-GNOME-Autostart-enabled=true\n")
                                      .arg(execArgument(m_program));
            file.write(entry.toUtf8());
            if (file.commit())
                return true;
        }
        // Reached when opening or committing failed; the save file's own message tells which.
        reason = file.errorString();
    }
    if (error)
        *error = reason;
    return false;
}

} // namespace morvane
