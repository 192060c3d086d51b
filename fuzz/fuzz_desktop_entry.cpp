// Desktop entries: any installed package or user may have written them.
#include "Platform/xdg/DesktopEntry.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The reader takes a file, as the applications folders hold them; kept in memory-backed
    // /dev/shm where there is one, so the disk does not set the pace.
    static const QString folder = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    static const QString path = QDir(folder).filePath(QStringLiteral("morvane-fuzz-%1.desktop").arg(getpid()));
    const QByteArray contents(reinterpret_cast<const char *>(data), qsizetype(size));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size())
        return 0;
    file.close();
    if (const auto entry = morvane::readDesktopEntry(path, QStringLiteral("fuzz")))
        (void)morvane::splitExec(entry->program);
    (void)morvane::splitExec(QString::fromUtf8(contents));
    return 0;
}
