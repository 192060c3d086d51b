#pragma once

#include <QAction>
#include <QColor>

#include <functional>

namespace morvane {

// A menu entry that runs a stored handler when chosen.
class ActionMenuItem final : public QAction
{
    Q_OBJECT

public:
    // `symbol` names an entry of the symbol table; empty for no image. It is drawn in
    // `symbolTint`, by default the text colour of the program's own menus. An "&" in the title
    // stays a character (titles may carry text from outside, such as a version).
    ActionMenuItem(const QString &title, const QString &symbol, std::function<void()> handler,
                   QObject *parent = nullptr, const QColor &symbolTint = QColor());

    void run();

    // The title with "&" doubled, so it never marks a mnemonic.
    static QString escaped(QString title);

private:
    std::function<void()> m_handler;
};

} // namespace morvane
