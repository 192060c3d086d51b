#include "Core/Symbols.h"

#include <QFile>
#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <utility>

namespace morvane::Symbols {

namespace {

// Names are the system's symbol names; files are Bootstrap Icons (Debian: bootstrap-icons), or
// our own drawings in the resources (a file starting with ":") where the set has no match.
constexpr std::array kTable{
    // Menu-bar icons, switched off and on.
    Symbol{"cursorarrow", "cursor"},
    Symbol{"cursorarrow.motionlines", "cursor-fill"},
    Symbol{"computermouse", "mouse"},
    Symbol{"computermouse.fill", "mouse-fill"},
    Symbol{"cup.and.saucer", "cup-hot"},
    Symbol{"cup.and.saucer.fill", "cup-hot-fill"},
    Symbol{"eye.slash", "eye-slash"},
    Symbol{"eye", "eye"},
    Symbol{"bolt", "lightning"},
    Symbol{"bolt.fill", "lightning-fill"},
    Symbol{"sparkle", "star"},
    Symbol{"sparkles", "stars"},
    Symbol{"moon.zzz", "moon"},
    Symbol{"sun.max.fill", "sun-fill"},
    // Quick menu.
    Symbol{"timer", "clock-history"},
    Symbol{"sun.horizon", "sunset"},
    Symbol{"infinity", "infinity"},
    Symbol{"power", "power"},
    Symbol{"gearshape", "gear"},
    Symbol{"arrow.down.circle", "arrow-down-circle"},
    // Popover header, tabs, status card and banner.
    Symbol{"xmark.circle", "x-circle"},
    Symbol{"hand.raised.fill", ":/symbols/hand-raised-fill"},
    Symbol{"wind", "wind"},
    Symbol{"calendar", "calendar"},
    Symbol{"checklist", "list-check"},
    Symbol{"chart.bar.fill", "bar-chart-fill"},
    Symbol{"clock", "clock"},
    Symbol{"stopwatch", "stopwatch"},
    // Shared components.
    Symbol{"plus", "plus-lg"},
    Symbol{"minus", "dash-lg"},
    Symbol{"chevron.up", "chevron-up"},
    Symbol{"chevron.down", "chevron-down"},
    Symbol{"exclamationmark.triangle", "exclamation-triangle"},
    // Motion tab.
    Symbol{"hourglass", "hourglass-split"},
    Symbol{"metronome", "activity"},
    Symbol{"scope", "bullseye"},
    Symbol{"waveform.path", "soundwave"},
    Symbol{"cursorarrow.click", "hand-index"},
    Symbol{"arrow.up.and.down", "arrows-expand"},
    Symbol{"keyboard", "keyboard"},
    Symbol{"arrow.up", "arrow-up"},
    Symbol{"arrow.down", "arrow-down"},
    Symbol{"arrow.up.arrow.down", "arrow-down-up"},
    Symbol{"scribble.variable", "bezier2"},
    Symbol{"moon.stars.fill", "moon-stars-fill"},
    Symbol{"rectangle.dashed", "bounding-box"},
    // Schedule, rules and statistics tabs.
    Symbol{"calendar.badge.clock", "calendar-range"},
    Symbol{"arrow.right", "arrow-right"},
    Symbol{"app.badge.checkmark", "app-indicator"},
    Symbol{"bolt.horizontal", "lightning-charge"},
    Symbol{"display", "display"},
    Symbol{"lock", "lock"},
    Symbol{"battery.25", "battery"},
    Symbol{"xmark", "x-lg"},
    Symbol{"sun.max", "sun"},
    Symbol{"flame", "fire"},
    // Settings window and the automation actions.
    Symbol{"menubar.rectangle", "window"},
    Symbol{"info.circle", "info-circle"},
    Symbol{"checkmark", "check-lg"},
    Symbol{"doc.on.doc", "files"},
    Symbol{"stop.circle", "stop-circle"},
    Symbol{"arrow.triangle.2.circlepath", "arrow-repeat"},
};

const Symbol *find(QStringView name)
{
    const auto it = std::ranges::find_if(kTable, [name](const Symbol &s) {
        return name == QLatin1StringView(s.name);
    });
    return it == kTable.end() ? nullptr : &*it;
}

// The drawn pictures, under the name of the theme icon that draws the same symbol.
class NamedIconEngine final : public QIconEngine
{
public:
    NamedIconEngine(QString name, QIcon drawn)
        : m_name(std::move(name))
        , m_drawn(std::move(drawn))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        m_drawn.paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_drawn.actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_drawn.pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return m_drawn.pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_drawn.availableSizes(mode, state);
    }
    QString key() const override { return QStringLiteral("morvane-symbol"); }
    QIconEngine *clone() const override { return new NamedIconEngine(m_name, m_drawn); }
    QString iconName() override { return m_name; }
    bool isNull() override { return m_drawn.isNull(); }

private:
    QString m_name;
    QIcon m_drawn;
};

} // namespace

std::span<const Symbol> table()
{
    return kTable;
}

QString directory()
{
    return QStringLiteral(MORVANE_SYMBOL_DIR);
}

QString filePath(QStringView name)
{
    const Symbol *symbol = find(name);
    if (!symbol)
        return {};
    const QLatin1StringView file(symbol->file);
    if (file.startsWith(u':'))
        return file + QStringLiteral(".svg");
    return directory() + u'/' + file + QStringLiteral(".svg");
}

QImage image(QStringView name, int pixelSize, const QColor &tint)
{
    const QString path = filePath(name);
    if (path.isEmpty() || pixelSize <= 0)
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};

    QImage out(pixelSize, pixelSize, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, pixelSize, pixelSize));
    // The set draws in one colour; keep its coverage and paint the tint through it.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(out.rect(), tint);
    painter.end();
    return out;
}

QIcon icon(QStringView name, const QColor &tint)
{
    QIcon drawn;
    for (int size : {16, 22, 24, 32, 48, 64}) {
        const QImage img = image(name, size, tint);
        if (img.isNull())
            return {};
        drawn.addPixmap(QPixmap::fromImage(img));
    }
    return QIcon(new NamedIconEngine(themeIconName(name), drawn));
}

QString themeIconName(QStringView name)
{
    const QString path = filePath(name);
    if (path.isEmpty())
        return {};
    return QStringLiteral("morvane-") + QFileInfo(path).completeBaseName()
        + QStringLiteral("-symbolic");
}

QColor tintFor(const QColor &background)
{
    return background.lightnessF() < 0.5 ? QColor(0xF2, 0xF2, 0xF2) : QColor(0x1E, 0x1E, 0x1E);
}

} // namespace morvane::Symbols
