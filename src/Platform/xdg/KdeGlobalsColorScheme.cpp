#include "Platform/xdg/KdeGlobalsColorScheme.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <optional>

namespace morvane {

namespace {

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
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &KdeGlobalsColorScheme::read);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &KdeGlobalsColorScheme::read);
    read();
}

void KdeGlobalsColorScheme::read()
{
    QFile file(m_file);
    Scheme scheme = Scheme::noPreference;
    if (file.open(QIODevice::ReadOnly)) {
        scheme = fromText(file.readAll());
        if (!m_watcher->files().contains(m_file))
            m_watcher->addPath(m_file);
    }
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    emit schemeChanged();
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
