#pragma once

#include "Platform/PopupMenuWatcher.h"

#include <QSet>
#include <QTimer>

#include <deque>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace morvane {

class XcbConnection;

// Popup menus on X11: the override-redirect top-level windows typed as popup or drop-down menus
// (GTK's and Qt's menus both are), mapped while shown. Windows of this process do not count.
// It never waits on the server for a window mapped while it watches, and reads a bounded number
// of events per turn of the event loop, so a flood of windows cannot hold the program up.
class X11PopupMenuWatcher final : public PopupMenuWatcher
{
    Q_OBJECT

public:
    // A connection of its own: this object reads that connection's events.
    explicit X11PopupMenuWatcher(std::shared_ptr<XcbConnection> x, QObject *parent = nullptr);
    ~X11PopupMenuWatcher() override;

    void setWatching(bool watching) override;
    bool isMenuShown() const override { return m_shown; }

private:
    // The properties asked of a mapped window, as request sequence numbers, and what has come.
    struct Question
    {
        quint32 window = 0;
        unsigned int typeRequest = 0;
        unsigned int pidRequest = 0;
        std::optional<bool> typedAsMenu;
        std::optional<bool> ours;
        bool isOthersMenu() const { return typedAsMenu.value_or(false) && !ours.value_or(true); }
    };

    // Takes in the menus already shown.
    void findShownMenus();
    Question ask(quint32 window);
    // Takes in the answers come so far, or waits for them; true when all have come.
    bool hear(Question &question, bool wait);
    // Takes in at most `budget` answers that have come; false when more may be waiting.
    bool takeAnswers(int budget);
    // Gone from the screen: no longer shown, and what was asked of it is of no use now.
    void forget(quint32 window);
    void dropQuestions();
    void readEvents();

    std::shared_ptr<XcbConnection> m_x;
    std::unique_ptr<QSocketNotifier> m_notifier;
    // Another turn when one turn left events or answers unread.
    QTimer m_moreToRead;
    QSet<quint32> m_menus;
    // Oldest first, as the server answers.
    std::deque<Question> m_questions;
    quint32 m_typeAtom = 0;
    quint32 m_pidAtom = 0;
    QSet<quint32> m_menuTypes;
    bool m_watching = false;
    // As last told: it stays while the menus left are gone and a window mapped is being asked about.
    bool m_shown = false;
};

} // namespace morvane
