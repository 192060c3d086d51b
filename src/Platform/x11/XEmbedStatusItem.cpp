/*
 * Shows the status item as a Qt system tray icon that is created on the first show(). Until then
 * the icon and tooltip only live in members, and once the tray icon exists the setters forward to
 * it. Tray clicks become signals: a context click asks for the menu at the cursor, while single
 * and double clicks activate. Geometry, panel colour and popup preparation rest on the tray icon's
 * reported rectangle and on the shared panel helpers.
 */
#include "Platform/x11/XEmbedStatusItem.h"

#include "Platform/x11/PanelColor.h"
#include "Platform/x11/PanelPopup.h"

#include <QCursor>

namespace morvane {

XEmbedStatusItem::XEmbedStatusItem(QObject *parent)
    : StatusItem(parent)
{
}

XEmbedStatusItem::~XEmbedStatusItem() = default;

void XEmbedStatusItem::show()
{
    if (!m_tray) {
        m_tray = std::make_unique<QSystemTrayIcon>(m_icon);
        m_tray->setToolTip(m_toolTip);
        connect(m_tray.get(), &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    switch (reason) {
                    case QSystemTrayIcon::Context:
                        emit menuRequested(QCursor::pos());
                        break;
                    case QSystemTrayIcon::Trigger:
                    case QSystemTrayIcon::DoubleClick:
                        emit activated(QCursor::pos());
                        break;
                    default:
                        break;
                    }
                });
    }
    // Qt keeps a shown icon waiting and puts it in a tray as soon as one appears.
    m_tray->show();
    emit inPanelChanged();
}

void XEmbedStatusItem::hide()
{
    if (m_tray)
        m_tray->hide();
    emit inPanelChanged();
}

void XEmbedStatusItem::setIcon(const QString &, const QIcon &pixmaps)
{
    m_icon = pixmaps;
    if (m_tray)
        m_tray->setIcon(pixmaps);
}

void XEmbedStatusItem::setToolTip(const QString &title, const QString &text)
{
    // The tray shows a single tooltip string, so the text wins and the title is used only when the
    // text is empty.
    m_toolTip = text.isEmpty() ? title : text;
    if (m_tray)
        m_tray->setToolTip(m_toolTip);
}

void XEmbedStatusItem::setMenu(std::unique_ptr<QMenu> menu)
{
    // The tray asks for the menu by a Context click instead; keep it for the owner's sake.
    m_menu = std::move(menu);
}

bool XEmbedStatusItem::isInPanel() const
{
    // Counts as in the panel only while a tray exists, so a shown icon still waiting for a tray
    // returns false.
    return m_tray && m_tray->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

std::optional<QRect> XEmbedStatusItem::geometry() const
{
    const QRect icon = m_tray ? m_tray->geometry() : QRect();
    if (!icon.isValid() || icon.isEmpty())
        return std::nullopt;
    return icon;
}

std::optional<QColor> XEmbedStatusItem::panelColor() const
{
    return x11::panelColor(geometry());
}

void XEmbedStatusItem::preparePopup(QWindow &window)
{
    x11::markAsPanelPopup(window);
}

} // namespace morvane
