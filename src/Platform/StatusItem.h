#pragma once

#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

class QMenu;
class QWindow;

namespace morvane {

// The program's icon in the desktop's panel: an icon (a theme name the panel can recolour, or
// drawn pixmaps), a tooltip, a short text beside the icon where the panel can show one, the name
// read out for it, and the quick menu the panel may show itself.
class StatusItem : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Puts the item in the panel, now or as soon as one appears.
    virtual void show() = 0;
    // Takes the item out of the panel.
    virtual void hide() = 0;
    // `themeName` names the installed theme icon that looks like `pixmaps`; the item shows one
    // or the other, never a mix, so every picture it is given looks alike.
    virtual void setIcon(const QString &themeName, const QIcon &pixmaps) = 0;
    virtual void setToolTip(const QString &title, const QString &text) = 0;
    // Empty removes the text.
    virtual void setLabel(const QString &label) = 0;
    // What screen readers say for the icon.
    virtual void setAccessibleName(const QString &name) = 0;
    // The menu a panel shows on its own; the item owns it. A new one replaces the old.
    virtual void setMenu(std::unique_ptr<QMenu> menu) = 0;
    // Whether a panel reads that menu ahead of time; otherwise the menu is only wanted when
    // menuRequested() or menuAboutToShow() asks for it.
    virtual bool readsMenuAhead() const = 0;
    // Whether the panel draws that menu light or dark as it draws itself (LXQt's themes do),
    // and its symbols as they are given: then they want the tint that stands out on the panel.
    virtual bool menuMatchesPanel() const = 0;

    // Whether some panel currently shows the item.
    virtual bool isInPanel() const = 0;
    // Where the icon sits on the screen, when the panel says.
    virtual std::optional<QRect> geometry() const = 0;
    // The colour of the panel behind the icon, when it can be found out.
    virtual std::optional<QColor> panelColor() const = 0;
    // Tells the window manager that a created, not yet shown window is the item's popup; before
    // every show, as the manager forgets this about a hidden window.
    virtual void preparePopup(QWindow &window) = 0;

signals:
    // The icon was clicked (a quick second click too); `at` is where, null when unknown.
    void activated(QPoint at);
    // The panel asks for the quick menu at `at` (null: at the pointer).
    void menuRequested(QPoint at);
    // The panel is about to show the exported menu: a good moment to set a current one.
    void menuAboutToShow();
    // A panel took or dropped the item, or another panel program shows it now.
    void inPanelChanged();
};

} // namespace morvane
