/*
 * Picks the first source, in vector order, that states a scheme, and recomputes that choice
 * whenever any source signals a change.
 */
#include "Platform/FirstStatedColorScheme.h"

namespace morvane {

FirstStatedColorScheme::FirstStatedColorScheme(
    std::vector<std::unique_ptr<ColorSchemePreference>> sources, QObject *parent)
    : ColorSchemePreference(parent)
    , m_sources(std::move(sources))
{
    for (const auto &source : m_sources)
        connect(source.get(), &ColorSchemePreference::schemeChanged, this, &FirstStatedColorScheme::update);
    // Computed here so scheme() is correct before any source signals.
    update();
}

void FirstStatedColorScheme::update()
{
    Scheme scheme = Scheme::noPreference;
    for (const auto &source : m_sources) {
        scheme = source->scheme();
        if (scheme != Scheme::noPreference)
            break;
    }
    // Signals only when the combined result differs, not on every source change.
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    emit schemeChanged();
}

} // namespace morvane
