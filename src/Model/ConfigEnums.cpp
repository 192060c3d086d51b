/*
 * Turns each setting enumeration into text for the interface: titles, subtitles, help lines and
 * explanations. Translated texts come from QCoreApplication::translate, with the enumeration's
 * name as context, so the current language's catalogue supplies the wording and the German source
 * text is shown where it has none. Key titles are fixed strings, and a menu icon maps to a symbol
 * name for its on and off state. Each function switches over all declared cases and returns an
 * empty string only for a value outside them.
 */
#include "Model/ConfigEnums.h"

#include <QCoreApplication>

namespace morvane {

// The short name of a mode; the //: lines above the texts are translator notes that travel into
// the catalogue with each text.
QString title(MovementMode m)
{
    switch (m) {
    case MovementMode::natural:
        //: Bewegungsmodus: sichtbare, weiche Mausbewegung
        return QCoreApplication::translate("MovementMode", "Natürlich");
    case MovementMode::silent:
        //: Bewegungsmodus: unsichtbar, Zeiger bewegt sich nicht
        return QCoreApplication::translate("MovementMode", "Leise");
    }
    // Reached only by a value outside the declared cases, such as an integer cast to the
    // enumeration; the caller then gets an empty string rather than a crash.
    return {};
}

// A second, shorter line shown with the title; it has no translator notes, so its context is the
// text alone.
QString subtitle(MovementMode m)
{
    switch (m) {
    case MovementMode::natural:
        return QCoreApplication::translate("MovementMode", "Sichtbare Bahnen");
    case MovementMode::silent:
        return QCoreApplication::translate("MovementMode", "Zeiger bleibt still");
    }
    return {};
}

// A full sentence for each mode; each literal is split over two lines only for width and is one
// catalogue entry.
QString help(MovementMode m)
{
    switch (m) {
    case MovementMode::natural:
        return QCoreApplication::translate("MovementMode",
            "Der Zeiger gleitet sichtbar in weichen Bahnen über den Bildschirm – wie von Hand bewegt.");
    case MovementMode::silent:
        return QCoreApplication::translate("MovementMode",
            "Der Zeiger bleibt praktisch stehen. Morvane meldet dem System nur Aktivität – ideal beim Lesen oder Präsentieren.");
    }
    return {};
}

QString title(MovementRange r)
{
    switch (r) {
    case MovementRange::small:
        //: Bewegungsradius
        return QCoreApplication::translate("MovementRange", "Klein");
    case MovementRange::medium:
        //: Bewegungsradius
        return QCoreApplication::translate("MovementRange", "Mittel");
    case MovementRange::full:
        //: Bewegungsradius: ganzer Bildschirm
        return QCoreApplication::translate("MovementRange", "Voll");
    }
    return {};
}

// The distances in these sentences are written into the text and taken from no value, so changing
// them means new catalogue entries in every language.
QString help(MovementRange r)
{
    switch (r) {
    case MovementRange::small:
        return QCoreApplication::translate("MovementRange",
            "Kleine Bewegungen, höchstens etwa 40 Punkte weit.");
    case MovementRange::medium:
        return QCoreApplication::translate("MovementRange",
            "Mittlere Bewegungen, bis etwa 180 Punkte weit.");
    case MovementRange::full:
        return QCoreApplication::translate("MovementRange",
            "Der Zeiger kann sich über den ganzen Bildschirm bewegen.");
    }
    return {};
}

// Cases follow the declaration order: left, right, middle.
QString title(MouseButtonChoice b)
{
    switch (b) {
    case MouseButtonChoice::left:
        //: Maustaste
        return QCoreApplication::translate("MouseButtonChoice", "Links");
    case MouseButtonChoice::right:
        //: Maustaste
        return QCoreApplication::translate("MouseButtonChoice", "Rechts");
    case MouseButtonChoice::middle:
        //: Maustaste
        return QCoreApplication::translate("MouseButtonChoice", "Mitte");
    }
    return {};
}

// Off is the only case looked up by an artificial key rather than by its German text.
QString title(ScrollMode s)
{
    switch (s) {
    case ScrollMode::off: {
        // The one text with a key of its own: "Aus" is too short to be a good key.
        //: Scrollen: keine Scrollbewegung (sehr kurz, passt in eine kleine Pille)
        const QString text = QCoreApplication::translate("ScrollMode", "scroll.off");
        // translate hands back the key itself when the catalogue has no entry, so a result equal
        // to "scroll.off" means no translation was found. With no catalogue loaded this returns
        // "Aus"; with an entry, that entry is returned as it stands.
        return text == QLatin1StringView("scroll.off") ? QStringLiteral("Aus") : text;
    }
    case ScrollMode::up:
        //: Scrollrichtung
        return QCoreApplication::translate("ScrollMode", "Hoch");
    case ScrollMode::down:
        //: Scrollrichtung
        return QCoreApplication::translate("ScrollMode", "Runter");
    case ScrollMode::alternate:
        //: Scrollrichtung: abwechselnd hoch und runter
        return QCoreApplication::translate("ScrollMode", "Wechselnd");
    }
    return {};
}

QString help(ScrollMode s)
{
    switch (s) {
    case ScrollMode::off:
        // Every help text here is a whole sentence ending in a full stop.
        return QCoreApplication::translate("ScrollMode", "Nicht scrollen.");
    case ScrollMode::up:
        return QCoreApplication::translate("ScrollMode",
            "Nach jeder Bewegung ein Stück nach oben scrollen.");
    case ScrollMode::down:
        return QCoreApplication::translate("ScrollMode",
            "Nach jeder Bewegung ein Stück nach unten scrollen.");
    case ScrollMode::alternate:
        return QCoreApplication::translate("ScrollMode",
            "Abwechselnd hoch und runter – die Ansicht bleibt im Mittel, wo sie ist.");
    }
    return {};
}

// No catalogue lookup and no translator notes; the same string is returned in every language.
QString title(KeyChoice k)
{
    switch (k) {
    // Key names are the same in every language, as printed on a PC keyboard.
    case KeyChoice::shift:
        return QStringLiteral("Shift");
    case KeyChoice::control:
        return QStringLiteral("Ctrl");
    // The option case is shown under its PC keyboard name.
    case KeyChoice::option:
        return QStringLiteral("Alt");
    case KeyChoice::f16:
        return QStringLiteral("F16");
    case KeyChoice::f18:
        return QStringLiteral("F18");
    case KeyChoice::f19:
        return QStringLiteral("F19");
    }
    return {};
}

QString title(AutoStopMode m)
{
    switch (m) {
    case AutoStopMode::at:
        //: Auto-Stopp zu einer festen Uhrzeit
        return QCoreApplication::translate("AutoStopMode", "Um Uhrzeit");
    case AutoStopMode::after:
        //: Auto-Stopp nach einer Zeitspanne
        return QCoreApplication::translate("AutoStopMode", "Nach Dauer");
    }
    return {};
}

// The at and after sentences differ in what ends the session: a clock time, or a duration counted
// from switching on.
QString help(AutoStopMode m)
{
    switch (m) {
    case AutoStopMode::at:
        return QCoreApplication::translate("AutoStopMode",
            "Jede Sitzung endet spätestens zur gewählten Uhrzeit.");
    case AutoStopMode::after:
        return QCoreApplication::translate("AutoStopMode",
            "Jede Sitzung endet nach der gewählten Dauer, gezählt ab dem Einschalten.");
    }
    return {};
}

QString title(AppCondition c)
{
    switch (c) {
    case AppCondition::running:
        //: App-Bedingung: App ist geöffnet
        return QCoreApplication::translate("AppCondition", "Läuft");
    case AppCondition::frontmost:
        //: App-Bedingung: App ist aktiv/vorne
        return QCoreApplication::translate("AppCondition", "Vordergrund");
    case AppCondition::background:
        //: App-Bedingung: App läuft, ist aber nicht vorne
        return QCoreApplication::translate("AppCondition", "Hintergrund");
    }
    return {};
}

// A sentence for each condition, worded as a restriction on when moving happens.
QString explanation(AppCondition c)
{
    switch (c) {
    case AppCondition::running:
        return QCoreApplication::translate("AppCondition",
            "Bewegt nur, solange eine dieser Apps geöffnet ist.");
    case AppCondition::frontmost:
        return QCoreApplication::translate("AppCondition",
            "Bewegt nur, wenn eine dieser Apps vorne ist.");
    case AppCondition::background:
        return QCoreApplication::translate("AppCondition",
            "Bewegt nur, wenn eine dieser Apps läuft, aber nicht vorne ist.");
    }
    return {};
}

// Returns a symbol name for the icon's on (active) or off state. Mouse, cup and bolt add ".fill"
// when on; the others switch to another name, e.g. sun shows "sun.max.fill" when on and "moon.zzz"
// when off.
QString symbol(MenuIcon icon, bool active)
{
    switch (icon) {
    case MenuIcon::cursor:
        return active ? QStringLiteral("cursorarrow.motionlines") : QStringLiteral("cursorarrow");
    case MenuIcon::mouse:
        return active ? QStringLiteral("computermouse.fill") : QStringLiteral("computermouse");
    case MenuIcon::cup:
        return active ? QStringLiteral("cup.and.saucer.fill") : QStringLiteral("cup.and.saucer");
    case MenuIcon::eye:
        // Eye is the one case where the off name adds a suffix (".slash") rather than the on name.
        return active ? QStringLiteral("eye") : QStringLiteral("eye.slash");
    case MenuIcon::bolt:
        return active ? QStringLiteral("bolt.fill") : QStringLiteral("bolt");
    case MenuIcon::sparkle:
        return active ? QStringLiteral("sparkles") : QStringLiteral("sparkle");
    case MenuIcon::sun:
        return active ? QStringLiteral("sun.max.fill") : QStringLiteral("moon.zzz");
    }
    return {};
}

} // namespace morvane
