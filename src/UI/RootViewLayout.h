#pragma once

#include <QCoreApplication>
#include <QList>
#include <QSize>
#include <QString>

#include <algorithm>
#include <cmath>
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
// content height that follows the content up to a limit from the screen. Defined here, in the
// header, because the program sizes its windows with it before the views' module is loaded.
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

inline const RootViewLayout &RootViewLayout::popover()
{
    static const RootViewLayout layout{
        "PopoverTab",
        QStringLiteral("popover.tab"),
        {
            //: Reiter
            {QStringLiteral("motion"), {QT_TRANSLATE_NOOP("PopoverTab", "Bewegung")},
             QT_TRANSLATE_NOOP("PopoverTab", "Bewegung: Stil, Tempo, Radius und zusätzliche Aktionen"),
             QStringLiteral("wind")},
            //: Reiter
            {QStringLiteral("schedule"), {QT_TRANSLATE_NOOP("PopoverTab", "Zeitplan")},
             QT_TRANSLATE_NOOP("PopoverTab", "Zeitplan: automatisch ein- und ausschalten, Auto-Stopp"),
             QStringLiteral("calendar")},
            //: Reiter
            {QStringLiteral("rules"), {QT_TRANSLATE_NOOP("PopoverTab", "Regeln")},
             QT_TRANSLATE_NOOP("PopoverTab", "Regeln: nur bei bestimmten Apps, Energie und Bildschirmsperre"),
             QStringLiteral("checklist")},
            //: Reiter: Statistik
            {QStringLiteral("stats"), {QT_TRANSLATE_NOOP("PopoverTab", "Verlauf")},
             QT_TRANSLATE_NOOP("PopoverTab", "Verlauf: Wachzeit, Bewegungen und Serie"),
             QStringLiteral("chart.bar.fill")},
        },
        368,
        640,
        QSize(368, 640),
        776,
        24,
        320,
        0,
    };
    return layout;
}

inline const RootViewLayout &RootViewLayout::settings()
{
    static const RootViewLayout layout{
        "SettingsTab",
        QStringLiteral("settings.tab"),
        {
            {QStringLiteral("general"),
             QT_TRANSLATE_NOOP3("SettingsTab", "Allgemein", "Einstellungs-Reiter"),
             QT_TRANSLATE_NOOP("SettingsTab", "Start, Feierabend, Tastenkürzel und Berechtigungen"),
             QStringLiteral("gearshape")},
            {QStringLiteral("menuBar"),
             QT_TRANSLATE_NOOP3("SettingsTab", "Leiste", "Einstellungs-Reiter"),
             QT_TRANSLATE_NOOP("SettingsTab", "Symbol, Restzeit und Animation in der Leiste"),
             QStringLiteral("menubar.rectangle")},
            {QStringLiteral("automation"),
             QT_TRANSLATE_NOOP3("SettingsTab", "Automatisierung", "Einstellungs-Reiter"),
             QT_TRANSLATE_NOOP("SettingsTab", "D-Bus, Desktop-Aktionen und URL-Befehle"),
             QStringLiteral("bolt.horizontal")},
            {QStringLiteral("about"),
             QT_TRANSLATE_NOOP3("SettingsTab", "Über", "Einstellungs-Reiter"),
             QT_TRANSLATE_NOOP("SettingsTab", "Sprache, Updates, Version und Website"),
             QStringLiteral("info.circle")},
        },
        520,
        520,
        // The form's first height and the tab switcher above it.
        QSize(520, 578),
        720,
        80,
        360,
        // The form's margin below its content.
        20,
    };
    return layout;
}

inline std::optional<qsizetype> RootViewLayout::indexOf(const QString &raw) const
{
    for (qsizetype i = 0; i < tabs.size(); ++i) {
        if (tabs[i].value == raw)
            return i;
    }
    return std::nullopt;
}

inline QString RootViewLayout::title(qsizetype index) const
{
    const RootViewTab &tab = tabs.at(index);
    return QCoreApplication::translate(textContext, tab.title.source, tab.title.disambiguation);
}

inline QString RootViewLayout::help(qsizetype index) const
{
    return QCoreApplication::translate(textContext, tabs.at(index).help);
}

inline qreal RootViewLayout::maxHeight(std::optional<qreal> visibleHeight) const
{
    if (!visibleHeight)
        return heightWithoutScreen;
    return std::max(*visibleHeight - screenMargin, minimumHeight);
}

inline std::optional<qreal> RootViewLayout::acceptedHeight(qreal current, qreal measured) const
{
    const qreal rounded = std::ceil(measured);
    if (rounded <= 0)
        return std::nullopt;
    const qreal candidate = rounded + contentMargin;
    if (std::abs(candidate - current) < 1)
        return std::nullopt;
    return candidate;
}

} // namespace morvane
