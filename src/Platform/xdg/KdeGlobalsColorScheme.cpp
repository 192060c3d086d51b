#include "Platform/xdg/KdeGlobalsColorScheme.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace morvane {

namespace {

// Far above any real kdeglobals, which holds a few KB.
constexpr qint64 kMaxFileSize = 1024 * 1024;

// A pipe would block the open and a device might never end.
bool isSmallRegularFile(const struct stat &info)
{
    return S_ISREG(info.st_mode) && info.st_size <= kMaxFileSize;
}

// A group or key without KDE's "[$i]"-style markers.
QByteArray withoutMarkers(QByteArray text)
{
    const qsizetype marker = text.indexOf("[$");
    if (marker >= 0)
        text.truncate(marker);
    return text.trimmed();
}

} // namespace

KdeGlobalsColorScheme::KdeGlobalsColorScheme(QString file, QObject *parent)
    : ColorSchemePreference(parent)
    , m_file(std::move(file))
    , m_watcher(new QFileSystemWatcher(this))
{
    // Plasma writes a new file and renames it over the old one: the folder tells of that.
    m_watcher->addPath(QFileInfo(m_file).absolutePath());
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &KdeGlobalsColorScheme::onFolderChanged);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &KdeGlobalsColorScheme::read);
    read();
}

void KdeGlobalsColorScheme::onFolderChanged()
{
    // The folder holds every other program's settings too.
    if (FileStamp::ofFile(m_file) != m_stamp)
        read();
}

void KdeGlobalsColorScheme::read()
{
    const std::optional<QByteArray> text = readFile();
    const Scheme scheme = text ? fromText(*text) : Scheme::noPreference;
    if (text && !m_watcher->files().contains(m_file))
        m_watcher->addPath(m_file);
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    emit schemeChanged();
}

std::optional<QByteArray> KdeGlobalsColorScheme::readFile()
{
    const QByteArray path = QFile::encodeName(m_file);
    struct stat info = {};
    m_stamp.reset();
    if (::stat(path.constData(), &info) != 0)
        return std::nullopt;
    m_stamp = FileStamp::of(info);
    if (!isSmallRegularFile(info))
        return std::nullopt;
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    QFile file;
    // Looked at again once open: another file may have taken its place meanwhile.
    if (::fstat(fd, &info) != 0 || !isSmallRegularFile(info)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    m_stamp = FileStamp::of(info);
    // The one byte more tells of a file that grew past the limit since.
    QByteArray text = file.read(kMaxFileSize + 1);
    if (text.size() > kMaxFileSize)
        return std::nullopt;
    return text;
}

KdeGlobalsColorScheme::Scheme KdeGlobalsColorScheme::fromText(const QByteArray &text)
{
    QByteArray group;
    std::optional<QColor> background;
    QByteArray schemeName;
    for (const QByteArray &raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            group = withoutMarkers(line.mid(1, line.indexOf(']') - 1));
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (line.startsWith('#') || equals < 0)
            continue;
        const QByteArray key = withoutMarkers(line.left(equals));
        const QByteArray value = line.mid(equals + 1).trimmed();
        if (group == "Colors:Window" && key == "BackgroundNormal") {
            const QList<QByteArray> parts = value.split(',');
            bool ok = parts.size() >= 3;
            int rgb[3] = {};
            for (int i = 0; ok && i < 3; ++i) {
                rgb[i] = parts.at(i).trimmed().toInt(&ok);
                ok = ok && rgb[i] >= 0 && rgb[i] <= 255;
            }
            if (ok)
                background = QColor(rgb[0], rgb[1], rgb[2]);
        } else if (group == "General" && key == "ColorScheme") {
            schemeName = value;
        }
    }
    if (background)
        return background->lightnessF() < 0.5 ? Scheme::dark : Scheme::light;
    if (!schemeName.isEmpty())
        return schemeName.toLower().contains("dark") ? Scheme::dark : Scheme::light;
    return Scheme::noPreference;
}

} // namespace morvane
