/*
 * Finds other running copies of this program through a proc tree. The program's own executable
 * name and HOME are read once from the self entry; each numeric entry is then a sibling only if
 * the same user owns it and it runs an executable of that name with that HOME. The stat file then
 * tells whether the process is still alive (not zombie or dead) and gives its start time.
 */
#include "Platform/procfs/ProcfsProcessTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace morvane {

namespace {

QString executableName(const QString &procDir)
{
    // The link cannot be read for processes of other users, which leaves an empty name.
    QString target = QFileInfo(procDir + QStringLiteral("/exe")).symLinkTarget();
    // A binary replaced by a newer build while it runs.
    target.remove(QStringLiteral(" (deleted)"));
    return QFileInfo(target).fileName();
}

QByteArray homeOf(const QString &procDir)
{
    QFile file(procDir + QStringLiteral("/environ"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Entries are separated by NUL bytes; the first HOME= wins, and an unreadable file gives an
    // empty home.
    const QList<QByteArray> vars = file.readAll().split('\0');
    for (const QByteArray &var : vars) {
        if (var.startsWith("HOME="))
            return var.mid(5);
    }
    return {};
}

} // namespace

ProcfsProcessTable::ProcfsProcessTable(QString procRoot)
    : m_root(std::move(procRoot))
    , m_ownPid(::getpid())
    , m_ownExecutable(executableName(m_root + QStringLiteral("/self")))
    , m_ownHome(homeOf(m_root + QStringLiteral("/self")))
{
}

ProcfsProcessTable::Entry ProcfsProcessTable::read(const QString &pidText) const
{
    // A process that has exited leaves no stat file, which gives a default entry that is not
    // alive.
    QFile file(m_root + u'/' + pidText + QStringLiteral("/stat"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray stat = file.readAll();
    // The command name may hold spaces and parentheses; the fields start after the last ")".
    const qsizetype close = stat.lastIndexOf(')');
    // A line without ")" is counted as alive but gives no start time.
    if (close < 0)
        return {true, std::nullopt};
    // Skipping the ")" and the space after it makes the state letter fields[0]: for "12 (a (b)) S
    // 1 …" it is "S".
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    Entry entry;
    entry.alive = !fields.isEmpty() && fields[0] != "Z" && fields[0] != "X";
    // Field 22 of the whole line is the start time; fields here begin at field 3.
    if (fields.size() > 19) {
        bool ok = false;
        const quint64 ticks = fields[19].toULongLong(&ok);
        if (ok)
            entry.startTime = ticks;
    }
    return entry;
}

bool ProcfsProcessTable::isSibling(const QString &pidText) const
{
    const QString dir = m_root + u'/' + pidText;
    // The owner of a process's proc directory is the user the process runs as.
    if (QFileInfo(dir).ownerId() != ::getuid())
        return false;
    if (m_ownExecutable.isEmpty() || executableName(dir) != m_ownExecutable)
        return false;
    return homeOf(dir) == m_ownHome;
}

InstanceProcess ProcfsProcessTable::self() const
{
    return {m_ownPid, read(QString::number(m_ownPid)).startTime};
}

QList<InstanceProcess> ProcfsProcessTable::otherInstances() const
{
    QList<InstanceProcess> result;
    const QStringList names = QDir(m_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString &name : names) {
        bool numeric = false;
        const qint64 pid = name.toLongLong(&numeric);
        // Non-numeric entries such as "self" are skipped, as is this process itself.
        if (!numeric || pid <= 0 || pid == m_ownPid || !isSibling(name))
            continue;
        const Entry entry = read(name);
        if (entry.alive)
            result.append({pid, entry.startTime});
    }
    return result;
}

bool ProcfsProcessTable::isInstanceRunning(qint64 pid) const
{
    if (pid <= 0)
        return false;
    const QString name = QString::number(pid);
    return isSibling(name) && read(name).alive;
}

} // namespace morvane
