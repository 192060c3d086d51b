#pragma once

#include <QObject>

namespace morvane {

// Whether the desktop asks applications for a dark or a light appearance, followed live.
class ColorSchemePreference : public QObject
{
    Q_OBJECT

public:
    enum class Scheme { noPreference, dark, light };

    using QObject::QObject;
    virtual Scheme scheme() const = 0;

signals:
    void schemeChanged();
};

} // namespace morvane
