#include "App/StatusBarController.h"

#include "App/ActionMenuItem.h"
#include "App/PopoverPlacement.h"
#include "Core/Clock.h"
#include "Core/Fmt.h"
#include "Engine/JiggleEngine.h"
#include "Model/ConfigStore.h"
#include "Model/StatsStore.h"
#include "Platform/PanelStyleSignals.h"
#include "Platform/StatusItem.h"
#include "System/Shell.h"
#include "System/Updater.h"
#include "Core/Symbols.h"
#include "UI/RootViewLayout.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <QScreen>
#include <QShortcut>
#include <QSvgRenderer>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace morvane {

namespace {

// Panel sizes the icon is drawn at; the symbol takes 14 of every 18 points of the icon.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48};
constexpr double kSymbolShare = 14.0 / 18.0;
// Drawn frames kept: the five of the switched-on symbol's wiggle and the switched-off symbol.
constexpr qsizetype kDrawnFrames = 8;
// A click on the icon right after a focus loss closed the popover is that same click.
constexpr qint64 kSameClickMs = 400;
// Panels redraw in new colours some time after the desktop announced them.
constexpr int kPanelRedrawMs = 1500;
// A panel that has just taken the icon may still be putting on its theme (Cinnamon and LXQt
// when the session starts): its colour is read again this long after, twice.
constexpr int kPanelSettleMs[] = {2000, 8000};

QColor panelTint(const StatusItem &item)
{
    if (const std::optional<QColor> panel = item.panelColor())
        return Symbols::tintFor(*panel);
    // These desktops draw their panel dark whatever the application theme says.
    const QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP").toLower();
    for (const char *dark : {"gnome", "unity", "pantheon"}) {
        if (desktop.contains(dark))
            return Symbols::tintFor(Qt::black);
    }
    return Symbols::tintFor(QGuiApplication::palette().color(QPalette::Window));
}

// Qt runs an action's shortcut only in a window that holds the action, never in the open popup
// menu itself: the menu takes the keys it shows, and closes as after a click.
void runShortcutsWhileOpen(QMenu &menu)
{
    for (QAction *action : menu.actions()) {
        if (action->shortcut().isEmpty())
            continue;
        auto *keys = new QShortcut(action->shortcut(), &menu);
        QObject::connect(keys, &QShortcut::activated, action, [&menu, action] {
            menu.hide();
            action->trigger();
        });
    }
}

} // namespace

StatusBarController::StatusBarController(ConfigStore &store, JiggleEngine &engine,
                                         StatsStore &stats, Updater &updater,
                                         ViewModuleLoader &views, Clock &clock, Shell &shell,
                                         PanelStyleSignals *panelStyle, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_engine(engine)
    , m_stats(stats)
    , m_updater(updater)
    , m_clock(clock)
    , m_shell(shell)
    , m_popover(
          views, QStringLiteral("PopoverView"),
          [this] {
              return QVariantMap{
                  {QStringLiteral("configStore"), QVariant::fromValue<QObject *>(&m_store)},
                  {QStringLiteral("engine"), QVariant::fromValue<QObject *>(&m_engine)},
                  {QStringLiteral("stats"), QVariant::fromValue<QObject *>(&m_stats)},
              };
          },
          RootViewLayout::popover().fallbackSize)
{
    connect(&m_popover, &RootViewWindow::preferredSizeChanged, this, [this] {
        if (isPopoverShown() && m_popoverIsPanel)
            placePopover();
    });
    if (panelStyle)
        connect(panelStyle, &PanelStyleSignals::panelMayHaveRestyled, this, [this] {
            if (m_item)
                panelRestyled();
        });
}

StatusBarController::~StatusBarController()
{
    delete m_menu;
    if (qApp)
        qApp->removeEventFilter(this);
}

void StatusBarController::install(std::unique_ptr<StatusItem> item)
{
    if (m_item || !item)
        return;
    m_item = std::move(item);
    connect(m_item.get(), &StatusItem::activated, this, [this](QPoint at) {
        clicked(at, QGuiApplication::queryKeyboardModifiers());
    });
    connect(m_item.get(), &StatusItem::menuRequested, this, &StatusBarController::menuRequested);
    connect(m_item.get(), &StatusItem::menuAboutToShow, this, [this] { exportMenu(true); });
    // The panel's colour may only now be known, or have changed.
    connect(m_item.get(), &StatusItem::inPanelChanged, this, &StatusBarController::panelEntered);

    for (auto signal : {&JiggleEngine::isEnabledChanged, &JiggleEngine::phaseChanged,
                        &JiggleEngine::sessionDeadlineChanged})
        connect(&m_engine, signal, this, &StatusBarController::scheduleRefresh);
    connect(&m_store, &ConfigStore::configChanged, this, &StatusBarController::scheduleRefresh);
    // The update row of a menu that panels read ahead.
    for (auto signal : {&Updater::canCheckChanged, &Updater::pendingVersionChanged})
        connect(&m_updater, signal, this, &StatusBarController::scheduleRefresh);
    qApp->installEventFilter(this);

    scheduleRefresh(); // as the subscription's first delivery
    refresh();
    m_item->show();
}

bool StatusBarController::isPopoverShown() const
{
    return m_popover.isVisible();
}

void StatusBarController::showPopover()
{
    if (!m_item || isPopoverShown())
        return;
    QWindow *window = m_popover.window();
    // What the view shows (the permission read again) and its size are settled before it is
    // shown, so it opens at its final height.
    m_popover.notifyAppeared();
    m_popover.layOut();
    if (!m_watchingPopover) {
        m_watchingPopover = true;
        connect(window, &QWindow::activeChanged, this, &StatusBarController::popoverActiveChanged);
        window->installEventFilter(this);
    }

    m_popoverIsPanel = m_item->isInPanel();
    if (m_popoverIsPanel) {
        // Not a tool window: those are made transient for Qt's hidden leader window.
        const Qt::WindowFlags panelFlags =
            Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
        if (window->flags() != panelFlags)
            window->setFlags(panelFlags);
        window->create();
        m_item->preparePopup(*window);
        placePopover();
    } else {
        // No tray to hang from: an ordinary window the user can move and close.
        if (window->flags() != Qt::Window)
            window->setFlags(Qt::Window);
        window->setTitle(QStringLiteral("Morvane"));
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(), m_popover.preferredSize());
            frame.moveCenter(screen->availableGeometry().center());
            window->setGeometry(frame);
        }
    }
    window->show();
    window->raise();
    window->requestActivate();
}

void StatusBarController::closePopover()
{
    if (!isPopoverShown())
        return;
    QWindow *window = m_popover.window();
    if (m_grabbingPointer) {
        m_grabbingPointer = false;
        window->setMouseGrabEnabled(false);
    }
    window->hide();
}

void StatusBarController::grabPointer()
{
    // The empty desktop takes no focus, so a click there would not close the popover: while it
    // is shown, every click comes here first.
    QWindow *window = m_popover.window();
    if (m_popoverIsPanel && !m_grabbingPointer && window->isExposed())
        m_grabbingPointer = window->setMouseGrabEnabled(true);
}

bool StatusBarController::popoverEvent(QEvent *event)
{
    QWindow *window = m_popover.window();
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::FocusIn:
        QMetaObject::invokeMethod(this, &StatusBarController::grabPointer, Qt::QueuedConnection);
        return false;
    case QEvent::Hide:
        m_grabbingPointer = false; // the server drops the grab of an unmapped window
        return false;
    case QEvent::MouseButtonPress: {
        const QPointF at = static_cast<QMouseEvent *>(event)->position();
        if (m_popoverIsPanel && !QRectF(QPointF(), window->size()).contains(at)) {
            closePopover();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Escape || m_deliveringEscape)
            return false;
        // The view may want Escape itself (an open list); else it closes the popover.
        m_deliveringEscape = true;
        key->ignore();
        QCoreApplication::sendEvent(window, key);
        m_deliveringEscape = false;
        if (!key->isAccepted())
            closePopover();
        return true;
    }
    default:
        return false;
    }
}

void StatusBarController::togglePopover()
{
    if (isPopoverShown())
        closePopover();
    else
        showPopover();
}

void StatusBarController::placePopover()
{
    QWindow *window = m_popover.window();
    // The icon where the panel says; else where it was clicked; else the panel's corner.
    std::optional<QRect> anchor = m_item ? m_item->geometry() : std::nullopt;
    if (!anchor)
        anchor = m_anchor;
    QScreen *screen = anchor ? QGuiApplication::screenAt(anchor->center()) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    if (!anchor)
        anchor = panelCorner(screen->geometry(), screen->availableGeometry());
    window->setGeometry(popoverGeometry(m_popover.preferredSize(), anchor, anchor->center(),
                                        screen->availableGeometry()));
}

void StatusBarController::popoverActiveChanged()
{
    QWindow *window = m_popover.window();
    if (m_popoverIsPanel && !window->isActive() && window->isVisible()) {
        closePopover();
        m_closedByFocusLoss.start();
    }
}

void StatusBarController::clicked(QPoint at, Qt::KeyboardModifiers modifiers)
{
    if (!m_item)
        return;
    if (modifiers & Qt::ControlModifier) {
        menuRequested(at);
        return;
    }
    const QPoint point = clickPoint(at, QCursor::pos());
    m_anchor = m_item->geometry().value_or(QRect(point, QSize(1, 1)));
    if (m_closedByFocusLoss.isValid() && m_closedByFocusLoss.elapsed() < kSameClickMs) {
        m_closedByFocusLoss.invalidate();
        return;
    }
    togglePopover();
}

void StatusBarController::menuRequested(QPoint at)
{
    if (!m_item)
        return;
    closePopover();
    showMenu(at.isNull() ? QCursor::pos() : at);
}

void StatusBarController::showMenu(QPoint at)
{
    delete m_menu;
    m_menu = buildMenu().release();
    // Built for this opening only; the next one reflects the state of its own moment.
    connect(m_menu, &QMenu::aboutToHide, m_menu, &QObject::deleteLater);
    runShortcutsWhileOpen(*m_menu);
    m_menu->popup(at);
}

QString StatusBarController::menuStateKey() const
{
    const Config config = m_store.config();
    const std::optional<QDateTime> deadline = m_engine.effectiveDeadline();
    return QStringList{QString::number(m_engine.isEnabled()),
                       deadline ? deadline->toString(Qt::ISODate) : QString(),
                       QString::number(m_engine.workdayEndToday().has_value()),
                       QString::number(config.workdayEnd.hour * 60 + config.workdayEnd.minute),
                       m_updater.pendingVersion().value_or(QString()),
                       QString::number(m_updater.canCheck()), QLocale().name(),
                       exportedMenuTint().name()}
        .join(u'|');
}

QColor StatusBarController::exportedMenuTint() const
{
    // That menu is as light or dark as the panel: the icon's tint stands out on both.
    if (m_item && m_item->menuMatchesPanel() && m_lastTint.isValid())
        return m_lastTint;
    // GNOME Shell and Unity draw their menus dark whatever the application theme says.
    const QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP").toLower();
    if (desktop.contains("gnome") || desktop.contains("unity"))
        return Symbols::tintFor(Qt::black);
    return QGuiApplication::palette().color(QPalette::WindowText);
}

void StatusBarController::exportMenu(bool asked)
{
    // Panels that draw the menu themselves read it ahead of time: keep it current, but build
    // it only when what it shows has changed, as every new menu makes them read it again.
    // Others ask when they show it.
    if (!asked && !m_item->readsMenuAhead())
        return;
    const QString key = menuStateKey();
    const bool changed = key != m_exportedMenuKey;
    if (changed) {
        m_exportedMenuKey = key;
        m_item->setMenu(buildMenu(exportedMenuTint()));
    }
    if (m_item->readsMenuAhead() && (changed || !m_menuTurns || !m_menuTurns->isActive()))
        awaitMenuTurn();
}

void StatusBarController::awaitMenuTurn()
{
    // The workday end row is enabled until the workday ends, and again from midnight on.
    const QDateTime now = m_clock.now();
    const QDateTime turn = m_engine.workdayEndToday().value_or(
        QDateTime(now.toLocalTime().date().addDays(1), QTime(0, 0)));
    if (!m_menuTurns) {
        m_menuTurns = new QTimer(this);
        m_menuTurns->setSingleShot(true);
        m_menuTurns->setTimerType(Qt::PreciseTimer); // hours ahead: a coarse one errs by minutes
        connect(m_menuTurns, &QTimer::timeout, this, [this] { exportMenu(); });
    }
    // A moment after the turn; at most a day ahead.
    m_menuTurns->start(int(std::clamp<qint64>(now.msecsTo(turn) + 500, 0, 24 * 3600 * 1000)));
}

int StatusBarController::refreshInterval() const
{
    return m_timer ? m_timer->interval() : 0;
}

void StatusBarController::scheduleRefresh()
{
    // After the announcing assignment has completed, so refresh() reads the new values.
    QMetaObject::invokeMethod(this, [this] { refresh(); }, Qt::QueuedConnection);
}

void StatusBarController::panelEntered()
{
    panelMayHaveChanged();
    for (int after : kPanelSettleMs)
        QTimer::singleShot(after, this, &StatusBarController::panelMayHaveChanged);
}

void StatusBarController::panelMayHaveChanged()
{
    m_tintStale = true;
    scheduleRefresh();
}

void StatusBarController::refresh(bool ticked)
{
    if (!m_item)
        return;
    const Config config = m_store.config();
    const std::optional<QDateTime> deadline = m_engine.effectiveDeadline();

    int interval = 0;
    bool wiggling = false;
    if (config.animateMenuIcon && m_engine.phaseKind() == JiggleEngine::PhaseKind::active) {
        interval = 250;
        wiggling = true;
    } else if (config.showMenuBarCountdown && deadline) {
        interval = 1000;
    }

    if (m_timer && m_timer->interval() != interval) {
        m_timer->stop();
        m_timer->deleteLater(); // may be the timer whose timeout runs this refresh
        m_timer = nullptr;
    }
    if (interval && !m_timer) {
        m_timer = new QTimer(this);
        m_timer->setTimerType(Qt::CoarseTimer);
        m_timer->setInterval(interval);
        connect(m_timer, &QTimer::timeout, this, [this] { refresh(true); });
        m_timer->start();
    }

    m_wigglePhase = wiggling ? (m_wigglePhase + 1) % int(wiggleTable.size()) : 0;

    const QString symbol = morvane::symbol(config.menuIcon, m_engine.isEnabled());
    const double offset = wiggleTable[size_t(m_wigglePhase)];
    const QString key = imageKey(symbol, offset);
    bool retint = false;
    if (m_tintStale) {
        m_tintStale = false;
        const QColor tint = panelTint(*m_item);
        retint = tint != m_lastTint;
        m_lastTint = tint;
    }
    if (retint)
        m_drawnFrames.clear();
    if (key != m_lastImageKey || retint) {
        m_lastImageKey = key;
        auto drawn = m_drawnFrames.constFind(key);
        if (drawn == m_drawnFrames.cend()) {
            if (m_drawnFrames.size() >= kDrawnFrames)
                m_drawnFrames.clear();
            drawn = m_drawnFrames.insert(key, statusImage(symbol, offset, m_lastTint));
        }
        // Each frame, moving or not, has its theme icon beside the drawing of it.
        m_item->setIcon(themeIconName(symbol, offset), *drawn);
    }

    const bool countdown = config.showMenuBarCountdown && deadline;
    const QString title = countdown
        ? Fmt::countdown(double(m_clock.now().msecsTo(*deadline)) / 1000.0)
        : QString();
    if (title != m_title) {
        m_title = title;
        m_item->setLabel(title);
    }
    if (ticked)
        return;
    const QString label = m_engine.isEnabled()
        //: Name des Symbols in der Leiste für Bildschirmleser, Morvane eingeschaltet
        ? tr("Morvane aktiv")
        //: Name des Symbols in der Leiste für Bildschirmleser, Morvane ausgeschaltet
        : tr("Morvane aus");
    // Where the panel shows no text beside the icon, the tooltip names the end. Not the
    // seconds: every change of the tooltip makes a panel read the whole item again.
    const QString toolTip = countdown
        //: Schnellmenü: Uhrzeit, zu der sich Morvane ausschaltet
        ? tr("Läuft bis %1").arg(QLocale().toString(deadline->toLocalTime().time(), QLocale::ShortFormat))
            + u'\n' + label
        : label;
    if (label != m_label || toolTip != m_toolTip) {
        m_label = label;
        m_toolTip = toolTip;
        m_item->setAccessibleName(label);
        m_item->setToolTip(QStringLiteral("Morvane"), toolTip);
    }
    exportMenu();
}

bool StatusBarController::eventFilter(QObject *watched, QEvent *event)
{
    if (m_popover.isCreated() && watched == m_popover.window() && popoverEvent(event))
        return true;
    // A light or dark switch: the panel changes its colours too.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        panelRestyled();
    return QObject::eventFilter(watched, event);
}

void StatusBarController::panelRestyled()
{
    panelMayHaveChanged();
    // Once it has redrawn in its new colours.
    if (!m_panelRedrawn) {
        m_panelRedrawn = new QTimer(this);
        m_panelRedrawn->setSingleShot(true);
        m_panelRedrawn->setInterval(kPanelRedrawMs);
        // Announced again even in the same tint: a panel that recolours a named icon
        // itself (XFCE) read it in its old colours and does not redraw it on its own.
        connect(m_panelRedrawn, &QTimer::timeout, this, [this] {
            m_lastImageKey.clear();
            panelMayHaveChanged();
        });
    }
    m_panelRedrawn->start();
}

QString StatusBarController::themeIconName(const QString &symbol, double offset)
{
    QString name = Symbols::themeIconName(symbol);
    if (name.isEmpty())
        return {};
    // The offset in tenths of a point, as data/CMakeLists.txt names the moved icons.
    const long tenths = std::lround(offset * 10);
    if (tenths != 0) {
        const QString symbolic = QStringLiteral("-symbolic");
        name.chop(symbolic.size());
        name += (tenths > 0 ? QStringLiteral("-right-") : QStringLiteral("-left-"))
            + QString::number(std::abs(tenths)) + symbolic;
    }
    return name;
}

QString StatusBarController::imageKey(const QString &symbol, double offset)
{
    // In tenths of a point: formatting a whole number is cheaper, four times a second.
    return symbol + u'|' + QString::number(std::lround(offset * 10));
}

QIcon StatusBarController::statusImage(const QString &symbol, double offset, const QColor &tint)
{
    const QString file = Symbols::filePath(symbol);
    if (file.isEmpty())
        return {};
    QSvgRenderer renderer(file);
    if (!renderer.isValid())
        return {};
    QIcon icon;
    for (int size : kIconSizes) {
        const int glyph = int(std::lround(size * kSymbolShare));
        QImage canvas(size, size, QImage::Format_ARGB32);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        const double point = glyph / 14.0;
        renderer.render(&painter, QRectF((size - glyph) / 2.0 + offset * point,
                                         (size - glyph) / 2.0, glyph, glyph));
        painter.end();
        icon.addPixmap(QPixmap::fromImage(inFullStrength(canvas, tint)));
    }
    return icon;
}

QImage StatusBarController::inFullStrength(const QImage &coverage, const QColor &tint)
{
    // Thin strokes at panel sizes cover no pixel fully and come out faint: the most covered
    // pixel gets the whole colour, the rest in proportion, as the desktop's symbolic icons.
    int strongest = 0;
    for (int y = 0; y < coverage.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(coverage.constScanLine(y));
        for (int x = 0; x < coverage.width(); ++x)
            strongest = std::max(strongest, qAlpha(line[x]));
    }
    QImage out(coverage.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    if (strongest == 0)
        return out;
    const QRgb colour = tint.rgb() & 0x00ffffffu;
    for (int y = 0; y < coverage.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(coverage.constScanLine(y));
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < coverage.width(); ++x) {
            const int alpha = std::min(255, (qAlpha(in[x]) * 255 + strongest / 2) / strongest);
            line[x] = colour | (QRgb(alpha) << 24);
        }
    }
    return out;
}

std::unique_ptr<QMenu> StatusBarController::buildMenu(const QColor &symbolTint)
{
    auto menu = std::make_unique<QMenu>();
    menu->setToolTipsVisible(true);
    const Config config = m_store.config();
    const bool enabled = m_engine.isEnabled();
    QPointer<StatusBarController> self(this);

    QAction *state = menu->addAction(enabled
        //: Kopfzeile des Schnellmenüs
        ? tr("Morvane ist aktiv")
        //: Kopfzeile des Schnellmenüs
        : tr("Morvane ist aus"));
    state->setEnabled(false);

    if (const std::optional<QDateTime> deadline = m_engine.effectiveDeadline()) {
        const QString time = QLocale().toString(deadline->toLocalTime().time(), QLocale::ShortFormat);
        //: Schnellmenü: Uhrzeit, zu der sich Morvane ausschaltet
        menu->addAction(ActionMenuItem::escaped(tr("Läuft bis %1").arg(time)))->setEnabled(false);
    }

    menu->addSeparator();
    //: Abschnitt des Schnellmenüs
    menu->addSection(tr("Schnellstart"));

    for (int minutes : Config::quickStartMinutes) {
        menu->addAction(new ActionMenuItem(Fmt::longDuration(minutes), QStringLiteral("timer"),
                                           [self, minutes] {
                                               if (self)
                                                   self->m_engine.start(minutes * 60.0);
                                           },
                                           menu.get(), symbolTint));
    }

    const QString workdayEnd = QString::asprintf("%02d:%02d", int(config.workdayEnd.hour),
                                                 int(config.workdayEnd.minute));
    auto *untilEnd = new ActionMenuItem(
        //: Schnellmenü: bis zum Arbeitsende einschalten, mit der Uhrzeit
        tr("Bis Feierabend (%1)").arg(workdayEnd), QStringLiteral("sun.horizon"),
        [self] {
            // Read again: the workday may have ended while the menu was open.
            if (!self)
                return;
            if (const std::optional<QDateTime> end = self->m_engine.workdayEndToday())
                self->m_engine.start(*end);
        },
        menu.get(), symbolTint);
    untilEnd->setEnabled(m_engine.workdayEndToday().has_value());
    menu->addAction(untilEnd);

    menu->addAction(new ActionMenuItem(
        //: Schnellmenü: einschalten ohne Ende
        tr("Ohne Zeitlimit"), QStringLiteral("infinity"),
        [self] {
            if (self)
                self->m_engine.start(std::optional<double>());
        },
        menu.get(), symbolTint));

    if (enabled) {
        menu->addSeparator();
        menu->addAction(new ActionMenuItem(
            //: Schnellmenü: Morvane ausschalten
            tr("Ausschalten"), QStringLiteral("power"),
            [self] {
                if (self)
                    self->m_engine.stop();
            },
            menu.get(), symbolTint));
    }

    menu->addSeparator();
    auto *settings = new ActionMenuItem(
        //: Schnellmenü: Einstellungsfenster öffnen
        tr("Einstellungen …"), QStringLiteral("gearshape"), [shell = &m_shell] { shell->showSettings(); },
        menu.get(), symbolTint);
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    menu->addAction(settings);

    Updater *updater = &m_updater;
    const std::optional<QString> pending = m_updater.pendingVersion();
    auto *update = new ActionMenuItem(pending
        //: Schnellmenü: eine gefundene neuere Version installieren
        ? tr("Update auf %1 installieren …").arg(*pending)
        //: Schnellmenü: beim Update-Server nachfragen
        : tr("Nach Updates suchen …"),
        QStringLiteral("arrow.down.circle"), [updater] { updater->checkNow(); }, menu.get(),
        symbolTint);
    update->setEnabled(m_updater.canCheck());
    update->setToolTip(
        //: Tooltip des Update-Eintrags; %1 ist der Name des Update-Servers
        tr("Fragt %1, ob es eine neuere Version gibt, und installiert sie auf Wunsch.")
            .arg(Updater::serverHost()));
    menu->addAction(update);

    auto *quit = new ActionMenuItem(
        //: Schnellmenü: Programm beenden
        tr("Morvane beenden"), QString(), [shell = &m_shell] { shell->quit(); }, menu.get(),
        symbolTint);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    menu->addAction(quit);
    return menu;
}

} // namespace morvane
