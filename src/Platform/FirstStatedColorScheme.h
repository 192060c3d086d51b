#pragma once

#include "Platform/ColorSchemePreference.h"

#include <memory>
#include <vector>

namespace morvane {

// The preference of the first of several sources that states one, followed as each changes:
// desktops announce their light or dark switch in different places.
class FirstStatedColorScheme final : public ColorSchemePreference
{
    Q_OBJECT

public:
    explicit FirstStatedColorScheme(std::vector<std::unique_ptr<ColorSchemePreference>> sources,
                                    QObject *parent = nullptr);

    Scheme scheme() const override { return m_scheme; }

private:
    void update();

    std::vector<std::unique_ptr<ColorSchemePreference>> m_sources;
    Scheme m_scheme = Scheme::noPreference;
};

} // namespace morvane
