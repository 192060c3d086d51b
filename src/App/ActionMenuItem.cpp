/*
 * Builds a menu action whose title keeps each "&" literal and carries an optional symbol image,
 * tinted with the given colour or the palette's window-text colour. Choosing the action calls the
 * stored handler.
 */
#include "App/ActionMenuItem.h"

#include "Core/Symbols.h"

#include <QGuiApplication>
#include <QPalette>

namespace morvane {

ActionMenuItem::ActionMenuItem(const QString &title, const QString &symbol,
                               std::function<void()> handler, QObject *parent,
                               const QColor &symbolTint)
    : QAction(escaped(title), parent)
    , m_handler(std::move(handler))
{
    if (!symbol.isEmpty())
        setIcon(Symbols::icon(symbol, symbolTint.isValid()
                                          ? symbolTint
                                          : QGuiApplication::palette().color(QPalette::WindowText)));
    connect(this, &QAction::triggered, this, &ActionMenuItem::run);
}

void ActionMenuItem::run()
{
    // An empty handler makes choosing the entry do nothing.
    if (m_handler)
        m_handler();
}

QString ActionMenuItem::escaped(QString title)
{
    // "Save & Quit" becomes "Save && Quit", which Qt shows with a single ampersand and no shortcut
    // letter.
    return title.replace(u'&', QStringLiteral("&&"));
}

} // namespace morvane
