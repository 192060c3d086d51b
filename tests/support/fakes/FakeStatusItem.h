/*
 * A status item that keeps in public fields whatever the code under test hands it, and reports
 * panel state from fields the test sets. Tests read the fields back to check icons, tooltips,
 * labels and menus. They flip the booleans and optionals to steer the code.
 */
#pragma once

#include "Platform/StatusItem.h"

#include <QMenu>

namespace morvane::test {

// Records what the program hands the panel; tests emit the item's signals as clicks.
class FakeStatusItem final : public StatusItem
{
public:
    void show() override { shown = true; }
    void hide() override { shown = false; }
    void setIcon(const QString &name, const QIcon &pixmaps) override
    {
        themeName = name;
        icon = pixmaps;
        // Counts every call, even one repeating the same icon, so a test can see each update.
        ++iconChanges;
    }
    void setToolTip(const QString &title, const QString &text) override
    {
        toolTipTitle = title;
        toolTip = text;
    }
    void setLabel(const QString &text) override { label = text; }
    void setAccessibleName(const QString &name) override { accessibleName = name; }
    // Owns the exported menu; a later call destroys the previous one.
    void setMenu(std::unique_ptr<QMenu> exported) override { menu = std::move(exported); }
    // Reports the item as in the panel only while it is shown, so hide() takes it out whatever
    // inPanel says.
    bool isInPanel() const override { return shown && inPanel; }
    bool readsMenuAhead() const override { return menuReadAhead; }
    bool menuMatchesPanel() const override { return menuLikePanel; }
    std::optional<QRect> geometry() const override { return iconGeometry; }
    std::optional<QColor> panelColor() const override { return panel; }
    void preparePopup(QWindow &window) override { preparedPopups.append(&window); }

    bool shown = false;
    bool inPanel = true;
    bool menuReadAhead = true;
    bool menuLikePanel = false;
    std::optional<QRect> iconGeometry;
    std::optional<QColor> panel;
    QList<QWindow *> preparedPopups;
    QString themeName;
    QIcon icon;
    int iconChanges = 0;
    QString toolTipTitle;
    QString toolTip;
    QString label;
    QString accessibleName;
    std::unique_ptr<QMenu> menu;
};

} // namespace morvane::test
