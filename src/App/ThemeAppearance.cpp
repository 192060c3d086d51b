#include "App/ThemeAppearance.h"

#include "Platform/ColorSchemePreference.h"

#include <QGuiApplication>

namespace morvane {

namespace {

bool isDark(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

} // namespace

ThemeAppearance::ThemeAppearance(ColorSchemePreference &preference, QObject *parent)
    : QObject(parent)
    , m_preference(preference)
    , m_platformPalette(QGuiApplication::palette())
{
    connect(&m_preference, &ColorSchemePreference::schemeChanged, this, &ThemeAppearance::apply);
    apply();
}

void ThemeAppearance::apply()
{
    using Scheme = ColorSchemePreference::Scheme;
    const Scheme scheme = m_preference.scheme();
    QPalette palette = m_platformPalette;
    if (scheme == Scheme::dark && !isDark(m_platformPalette))
        palette = darkPalette();
    else if (scheme == Scheme::light && isDark(m_platformPalette))
        palette = lightPalette();
    if (palette != QGuiApplication::palette())
        QGuiApplication::setPalette(palette);
}

QPalette ThemeAppearance::darkPalette()
{
    QPalette p;
    const QColor window(0x2a, 0x2a, 0x2e);
    const QColor base(0x1f, 0x1f, 0x23);
    const QColor text(0xf2, 0xf2, 0xf4);
    const QColor muted(0x8e, 0x8e, 0x96);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window.lighter(115));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window.lighter(120));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, muted);
    p.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x78, 0xae, 0xed));
    p.setColor(QPalette::Light, window.lighter(150));
    p.setColor(QPalette::Midlight, window.lighter(130));
    p.setColor(QPalette::Mid, window.lighter(110));
    p.setColor(QPalette::Dark, window.darker(150));
    p.setColor(QPalette::Shadow, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, muted);
    return p;
}

QPalette ThemeAppearance::lightPalette()
{
    QPalette p;
    const QColor window(0xf6, 0xf5, 0xf4);
    const QColor text(0x1e, 0x1e, 0x22);
    const QColor muted(0x86, 0x86, 0x8c);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, window.darker(104));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, Qt::white);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, muted);
    p.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
    p.setColor(QPalette::HighlightedText, Qt::white);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, muted);
    return p;
}

} // namespace morvane
