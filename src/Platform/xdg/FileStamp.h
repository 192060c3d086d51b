#pragma once

#include <QString>

#include <optional>

struct stat;

namespace morvane {

// What tells one version of a settings file from the next: a new file renamed over the old
// one has another inode, a write in place another size or time, a chmod another status time.
struct FileStamp
{
    qint64 device = 0;
    qint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 statusChangedNs = 0;

    static FileStamp of(const struct ::stat &info);
    // None while there is no such file.
    static std::optional<FileStamp> ofFile(const QString &path);

    bool operator==(const FileStamp &) const = default;
};

} // namespace morvane
