#include "Platform/x11/X11RunningApplications.h"

#include "Platform/x11/XcbConnection.h"
#include "Platform/xdg/ApplicationIcon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <dirent.h>
#include <unistd.h>

namespace morvane {

namespace {

// Properties are asked for all at once and the answers collected afterwards, so a long
// client list costs one round trip rather than one per property.
class PropertyRequest
{
public:
    PropertyRequest(xcb_connection_t *c, quint32 window, quint32 atom, quint32 type, quint32 maxWords)
        : m_connection(c)
        , m_type(type)
        , m_cookie(xcb_get_property(c, 0, window, atom, type, 0, maxWords))
        , m_valid(atom != 0)
    {
    }

    // The value, or nothing when it is missing or of another type.
    QByteArray take()
    {
        xcb_generic_error_t *error = nullptr;   // a window that vanished meanwhile
        xcb_get_property_reply_t *reply = xcb_get_property_reply(m_connection, m_cookie, &error);
        std::free(error);
        QByteArray data;
        if (m_valid && reply && reply->type == m_type && reply->format != 0) {
            data = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                              xcb_get_property_value_length(reply) * (reply->format / 8));
        }
        std::free(reply);
        return data;
    }

private:
    xcb_connection_t *m_connection;
    quint32 m_type;
    xcb_get_property_cookie_t m_cookie;
    bool m_valid;
};

QByteArray property(xcb_connection_t *c, quint32 window, quint32 atom, quint32 type, quint32 maxWords = 4096)
{
    return PropertyRequest(c, window, atom, type, maxWords).take();
}

QList<quint32> words(const QByteArray &data)
{
    QList<quint32> result;
    for (qsizetype i = 0; i + 4 <= data.size(); i += 4) {
        quint32 value;
        std::memcpy(&value, data.constData() + i, 4);
        result.append(value);
    }
    return result;
}

} // namespace

X11RunningApplications::X11RunningApplications(std::shared_ptr<XcbConnection> connection,
                                               DesktopEntryIndex index, QString procRoot)
    : m_connection(std::move(connection))
    , m_index(std::move(index))
    , m_procRoot(std::move(procRoot))
{
}

QList<quint32> X11RunningApplications::clientWindows() const
{
    if (!m_connection || !m_connection->isValid())
        return {};
    return words(property(m_connection->get(), m_connection->root(), m_connection->atom("_NET_CLIENT_LIST"),
                          XCB_ATOM_WINDOW));
}

std::optional<quint32> X11RunningApplications::activeWindow() const
{
    if (!m_connection || !m_connection->isValid())
        return std::nullopt;
    const QList<quint32> active = words(property(m_connection->get(), m_connection->root(),
                                                 m_connection->atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 1));
    if (active.isEmpty() || active.first() == XCB_WINDOW_NONE)
        return std::nullopt;
    return active.first();
}

QList<X11RunningApplications::Window> X11RunningApplications::describe(const QList<quint32> &windows) const
{
    xcb_connection_t *c = m_connection->get();
    const quint32 pidAtom = m_connection->atom("_NET_WM_PID");
    std::vector<std::pair<PropertyRequest, PropertyRequest>> requests;
    requests.reserve(windows.size());
    for (const quint32 window : windows) {
        requests.emplace_back(PropertyRequest(c, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 256),
                              PropertyRequest(c, window, pidAtom, XCB_ATOM_CARDINAL, 1));
    }
    QList<Window> result;
    for (auto &[wmClass, pid] : requests) {
        Window w;
        // WM_CLASS is "instance\0class\0".
        const QList<QByteArray> parts = wmClass.take().split('\0');
        w.instance = QString::fromLocal8Bit(parts.value(0));
        w.windowClass = QString::fromLocal8Bit(parts.value(1));
        const QList<quint32> pids = words(pid.take());
        if (!pids.isEmpty() && pids.first() > 0)
            w.pid = pids.first();
        result.append(w);
    }
    return result;
}

const DesktopEntry *X11RunningApplications::entryFor(const Window &window) const
{
    if (const DesktopEntry *entry = m_index.forWindowClass(window.instance, window.windowClass))
        return entry;
    if (!window.pid)
        return nullptr;
    const QList<const DesktopEntry *> byProgram = m_index.forExecutable(executableOf(*window.pid));
    for (const DesktopEntry *entry : byProgram) {
        if (entry->app.regular)
            return entry;
    }
    return byProgram.value(0);
}

QString X11RunningApplications::executableOf(quint32 pid) const
{
    QString target = QFile::symLinkTarget(QStringLiteral("%1/%2/exe").arg(m_procRoot).arg(pid));
    // A program replaced by an update while it runs.
    if (target.endsWith(QLatin1String(" (deleted)")))
        target.chop(10);
    return target;
}

QStringList X11RunningApplications::userExecutables() const
{
    // Plain system calls: this runs at every engine tick while the app rule is on.
    QList<quint32> pids;
    const QByteArray root = QFile::encodeName(m_procRoot);
    if (DIR *dir = ::opendir(root.constData())) {
        while (const dirent *entry = ::readdir(dir)) {
            char *end = nullptr;
            const unsigned long pid = std::strtoul(entry->d_name, &end, 10);
            if (end != entry->d_name && *end == '\0')
                pids.append(quint32(pid));
        }
        ::closedir(dir);
    }
    std::sort(pids.begin(), pids.end());

    // Only the owner (or a privileged user) may read a process's executable link, so a
    // readable link is the test of "the user's process".
    QStringList result;
    char path[4096];
    char target[4096];
    for (const quint32 pid : pids) {
        std::snprintf(path, sizeof path, "%s/%u/exe", root.constData(), pid);
        const ssize_t length = ::readlink(path, target, sizeof target);
        if (length <= 0 || length == ssize_t(sizeof target))
            continue;   // kernel threads have none
        QString exe = QFile::decodeName(QByteArray(target, length));
        if (exe.endsWith(QLatin1String(" (deleted)")))
            exe.chop(10);
        result.append(exe);
    }
    return result;
}

QList<DesktopApplication> X11RunningApplications::running() const
{
    QList<DesktopApplication> result;
    QSet<QString> seen;
    auto add = [&](const DesktopEntry *entry) {
        if (entry && !seen.contains(entry->app.id)) {
            seen.insert(entry->app.id);
            result.append(entry->app);
        }
    };
    m_index.refresh();
    for (const Window &window : describe(clientWindows()))
        add(entryFor(window));
    QSet<QString> executables;
    for (const QString &exe : userExecutables()) {
        if (executables.contains(exe))
            continue;
        executables.insert(exe);
        for (const DesktopEntry *entry : m_index.forExecutable(exe))
            add(entry);
    }
    return result;
}

std::optional<DesktopApplication> X11RunningApplications::frontmost() const
{
    const auto window = activeWindow();
    if (!window)
        return std::nullopt;
    m_index.refresh();
    const DesktopEntry *entry = entryFor(describe({*window}).first());
    if (!entry)
        return std::nullopt;
    return entry->app;
}

std::optional<DesktopApplication> X11RunningApplications::application(const QString &id) const
{
    m_index.refresh();
    const DesktopEntry *entry = m_index.find(id);
    if (!entry)
        return std::nullopt;
    return entry->app;
}

std::optional<DesktopApplication> X11RunningApplications::applicationAt(const QString &desktopFile) const
{
    const auto entry = readDesktopEntry(desktopFile, m_index.idForFile(desktopFile));
    if (!entry || entry->hidden)
        return std::nullopt;
    return entry->app;
}

QIcon X11RunningApplications::icon(const DesktopApplication &app) const
{
    return applicationIcon(app);
}

} // namespace morvane
