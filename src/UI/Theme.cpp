/*
 * Reads colours from the application palette and emits paletteChanged when the application reports
 * a palette change, watched through an application-wide event filter. Derived fills scale the
 * foreground's alpha.
 */
#include "UI/Theme.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace morvane {

Theme::Theme(QObject *parent)
    : QObject(parent)
{
    if (qApp)
        qApp->installEventFilter(this);
}

bool Theme::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        emit paletteChanged();
    // The event is passed on, never swallowed.
    return QObject::eventFilter(watched, event);
}

QColor Theme::primary() const
{
    return QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText);
}

QColor Theme::secondary() const
{
    return withAlpha(primary(), 0.55);
}

QColor Theme::tertiary() const
{
    return withAlpha(primary(), 0.33);
}

QColor Theme::background() const
{
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Window);
}

bool Theme::dark() const
{
    // Dark when the window background's lightness is below one half.
    return background().lightnessF() < 0.5;
}

QColor Theme::withAlpha(const QColor &color, qreal opacity)
{
    QColor c = color;
    // Multiplies the existing alpha: a colour at 0.5 with opacity 0.55 ends at 0.275.
    c.setAlphaF(float(color.alphaF() * opacity));
    return c;
}

} // namespace morvane
