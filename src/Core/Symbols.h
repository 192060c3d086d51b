#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringView>

#include <span>

namespace morvane::Symbols {

// One symbol name the program uses and the file of the packaged icon set that draws it.
struct Symbol {
    const char *name;
    const char *file;
};

// Every symbol name the program uses, in one table for the tray, the menus and the views.
std::span<const Symbol> table();

// The folder of the packaged icon set.
QString directory();

// The icon file of a symbol; empty for a name that is not in the table.
QString filePath(QStringView name);

// The symbol drawn in one colour on a transparent square of pixelSize; a null image when the
// name is unknown or its file cannot be read.
QImage image(QStringView name, int pixelSize, const QColor &tint);

// The same at the usual menu and panel sizes. QIcon::name() gives its theme icon name, for a
// panel that can draw the symbol from the icon theme instead.
QIcon icon(QStringView name, const QColor &tint);

// The name of a symbol's recolourable theme icon ("morvane-gear-symbolic"); empty for a name
// that is not in the table.
QString themeIconName(QStringView name);

// Dark symbols on a light background, light ones on a dark background.
QColor tintFor(const QColor &background);

} // namespace morvane::Symbols
