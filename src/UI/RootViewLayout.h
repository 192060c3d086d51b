#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <optional>

namespace morvane {

// One tab of a root view: the raw value it is stored under, its catalogue texts and symbol.
struct RootViewTab
{
    struct Title
    {
        const char *source;
        const char *disambiguation = nullptr;
    };

    QString value;
    Title title;
    const char *help;
    QString symbol;
};

// The tabs and sizes of one root view (the popover, the settings window): a fixed width and a
// content height that follows the content up to a limit from the screen.
struct RootViewLayout
{
    const char *textContext; // catalogue context of the tab texts
    QString key;             // the user default that holds the selected tab's raw value
    QList<RootViewTab> tabs; // in order; the first is the default
    qreal width;
    qreal initialContentHeight; // until the first measurement
    QSize fallbackSize;         // the empty window shown when the view cannot be made
    qreal heightWithoutScreen;
    qreal screenMargin;   // kept free of the screen's available height
    qreal minimumHeight;  // the limit never goes below this
    qreal contentMargin;  // added to every measured content height

    static const RootViewLayout &popover();
    static const RootViewLayout &settings();

    // Exact raw values only; anything else is nothing.
    std::optional<qsizetype> indexOf(const QString &raw) const;
    QString title(qsizetype index) const;
    QString help(qsizetype index) const;

    // visibleHeight: the window's screen's available height (WindowRoom); none without a screen.
    qreal maxHeight(std::optional<qreal> visibleHeight) const;
    // The new content height for a measurement, or nothing when the change is to be ignored (no
    // content, or less than a point of difference).
    std::optional<qreal> acceptedHeight(qreal current, qreal measured) const;
};

} // namespace morvane
