#pragma once

#include <QAction>

#include <functional>

namespace morvane {

// A menu entry that runs a stored handler when chosen.
class ActionMenuItem final : public QAction
{
    Q_OBJECT

public:
    // `symbol` names an entry of the symbol table; empty for no image. An "&" in the title
    // stays a character (titles may carry text from outside, such as a version).
    ActionMenuItem(const QString &title, const QString &symbol, std::function<void()> handler,
                   QObject *parent = nullptr);

    void run();

    // The title with "&" doubled, so it never marks a mnemonic.
    static QString escaped(QString title);

private:
    std::function<void()> m_handler;
};

} // namespace morvane
