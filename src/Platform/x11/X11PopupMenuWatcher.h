#pragma once

#include "Platform/PopupMenuWatcher.h"

#include <QSet>

#include <memory>

class QSocketNotifier;

namespace morvane {

class XcbConnection;

// Popup menus on X11: the override-redirect top-level windows typed as popup or drop-down menus
// (GTK's and Qt's menus both are), mapped while shown. Windows of this process do not count.
class X11PopupMenuWatcher final : public PopupMenuWatcher
{
    Q_OBJECT

public:
    // A connection of its own: this object reads that connection's events.
    explicit X11PopupMenuWatcher(std::shared_ptr<XcbConnection> x, QObject *parent = nullptr);
    ~X11PopupMenuWatcher() override;

    void setWatching(bool watching) override;
    bool isMenuShown() const override { return !m_menus.isEmpty(); }

private:
    // Takes in the menus already shown.
    void findShownMenus();
    bool isOthersMenu(quint32 window);
    void readEvents();

    std::shared_ptr<XcbConnection> m_x;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QSet<quint32> m_menus;
    quint32 m_typeAtom = 0;
    quint32 m_pidAtom = 0;
    QSet<quint32> m_menuTypes;
    bool m_watching = false;
};

} // namespace morvane
