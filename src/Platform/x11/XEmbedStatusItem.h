#pragma once

#include "Platform/StatusItem.h"

#include <QMenu>
#include <QSystemTrayIcon>

#include <memory>

namespace morvane {

// The item in an XEmbed system tray, through Qt's own tray icon. The tray icon is made on the
// first show(), so nothing reaches the desktop before then.
class XEmbedStatusItem final : public StatusItem
{
    Q_OBJECT

public:
    explicit XEmbedStatusItem(QObject *parent = nullptr);
    ~XEmbedStatusItem() override;

    void show() override;
    void hide() override;
    void setIcon(const QString &themeName, const QIcon &pixmaps) override;
    void setToolTip(const QString &title, const QString &text) override;
    void setLabel(const QString &) override {}
    // The tray icon carries no name of its own: the tooltip says it.
    void setAccessibleName(const QString &) override {}
    void setMenu(std::unique_ptr<QMenu> menu) override;
    bool isInPanel() const override;
    bool readsMenuAhead() const override { return false; }
    bool menuMatchesPanel() const override { return false; }
    std::optional<QRect> geometry() const override;
    std::optional<QColor> panelColor() const override;
    void preparePopup(QWindow &window) override;

    QSystemTrayIcon *trayIcon() const { return m_tray.get(); }

private:
    QIcon m_icon;
    QString m_toolTip;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QSystemTrayIcon> m_tray;
};

} // namespace morvane
