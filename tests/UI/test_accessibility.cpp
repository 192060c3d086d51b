#include "UI/ViewEngine.h"
#include "ViewFixture.h"

#include <QAccessible>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QtTest>

#include <memory>

using namespace morvane;

namespace {

// Roles of things a person operates; each needs a name a screen reader can speak.
bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::PageTab:
    case QAccessible::PageTabList:
    case QAccessible::ComboBox:
    case QAccessible::ButtonMenu:
    case QAccessible::MenuItem:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

QString describe(QObject *object)
{
    QStringList path;
    for (QObject *o = object; o; o = o->parent()) {
        if (!o->objectName().isEmpty())
            path.prepend(o->objectName());
        if (path.size() == 3)
            break;
    }
    return QStringLiteral("%1 (%2)").arg(QString::fromLatin1(object->metaObject()->className()),
                                         path.join(u'/'));
}

// Other tests' windows on the same display may take the keyboard: take it back before a key,
// and read the focus only while the window has it.
bool takeKeyboard(QQuickWindow &window)
{
    if (window.isActive())
        return true;
    window.requestActivate();
    return QTest::qWaitForWindowActive(&window);
}

bool press(QQuickWindow &window, Qt::Key key)
{
    if (!takeKeyboard(window))
        return false;
    QTest::keyClick(&window, key);
    return takeKeyboard(window);
}

bool shown(const QQuickItem *item)
{
    return item->isVisible() && item->isEnabled() && item->width() > 0 && item->height() > 0;
}

// The view in a window of its own, the way the program hosts it.
struct HostedView
{
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
};

} // namespace

// Every root view, with each of its tabs, through a screen reader's eyes and from the keyboard.
class TestAccessibility : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    test::ViewFixture *m_fixture = nullptr;

    std::unique_ptr<HostedView> host(const QString &type, qreal height = 900)
    {
        auto view = std::make_unique<HostedView>();
        QVariantMap properties{
            {QStringLiteral("configStore"), QVariant::fromValue(m_fixture->property("configStore").value<QObject *>())},
            {QStringLiteral("engine"), QVariant::fromValue(m_fixture->property("engine").value<QObject *>())},
            {QStringLiteral("host"), QVariant::fromValue(m_fixture->property("host").value<QObject *>())}};
        if (type == QLatin1String("PopoverView"))
            properties.insert(QStringLiteral("stats"), QVariant::fromValue(m_fixture->property("stats").value<QObject *>()));
        view->root.reset(createRootView(m_engine, type, properties));
        if (!view->root)
            return nullptr;
        view->root->setParentItem(view->window.contentItem());
        view->root->setSize(QSizeF(view->root->implicitWidth(), height));
        view->window.resize(view->root->size().toSize());
        view->window.show();
        if (!QTest::qWaitForWindowExposed(&view->window) || !takeKeyboard(view->window))
            return nullptr;
        return view;
    }

    // Brings a tab on screen through the view's own switcher.
    static bool showTab(QQuickItem *root, const QString &tab)
    {
        auto *switcher = root->findChild<QQuickItem *>(QStringLiteral("tabSwitcher"));
        if (!switcher)
            return false;
        QMetaObject::invokeMethod(switcher, "selected", Q_ARG(QVariant, tab));
        auto *tabView = root->findChild<QQuickItem *>(QStringLiteral("tabView"));
        // The popover's tab fades out and in; the settings window swaps at once.
        return QTest::qWaitFor([&] {
            const QVariant shownTab = tabView->property("shownTab");
            return root->property("tab").toString() == tab
                && (!shownTab.isValid() || shownTab.toString() == tab) && tabView->opacity() == 1.0;
        });
    }

    static void collect(QAccessibleInterface *iface, QSet<QObject *> &controls, QStringList &unnamed)
    {
        if (!iface || iface->state().invisible)
            return;
        if (isControl(iface->role())) {
            controls.insert(iface->object());
            if (iface->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << describe(iface->object());
        }
        for (int i = 0; i < iface->childCount(); ++i)
            collect(iface->child(i), controls, unnamed);
    }

    // The view of the current test row, on the row's tab; the battery rule is on, so its
    // threshold slider is on screen too.
    std::unique_ptr<HostedView> hostRow(qreal height = 900)
    {
        QFETCH(QString, type);
        QFETCH(QString, tab);
        m_fixture->setConfigValue(QStringLiteral("batteryRuleEnabled"), true);
        auto view = host(type, height);
        if (!view || !showTab(view->root.get(), tab))
            return nullptr;
        return view;
    }

    // What takes a click on screen.
    static void clickables(QQuickItem *item, QList<QQuickItem *> &out)
    {
        if (!item->isVisible())
            return;
        if (shown(item) && item->inherits("QQuickMouseArea"))
            out << item;
        for (QQuickItem *child : item->childItems())
            clickables(child, out);
    }

    // Tab from the start until the focus comes round again; `outOfSight` gets the stops that
    // were not scrolled into the window when they took the focus.
    static QList<QQuickItem *> tabCycle(QQuickWindow &window, QStringList &outOfSight)
    {
        QList<QQuickItem *> cycle;
        for (int i = 0; i < 300; ++i) {
            if (!press(window, Qt::Key_Tab))
                break;
            QQuickItem *focused = window.activeFocusItem();
            if (!focused || (!cycle.isEmpty() && focused == cycle.first()))
                break;
            cycle << focused;
            const QRectF at = focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()));
            if (at.top() < 0 || at.bottom() > window.height())
                outOfSight << describe(focused);
        }
        return cycle;
    }

private slots:
    void initTestCase()
    {
        QAccessible::setActive(true);
        prepareViewEngine(m_engine);
        m_fixture = new test::ViewFixture(&m_engine);
    }

    void init()
    {
        m_fixture->reset();
    }

    static void views(bool withSettings = true)
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("tab");
        for (const char *tab : {"motion", "schedule", "rules", "stats"})
            QTest::addRow("popover %s", tab) << QStringLiteral("PopoverView") << QString::fromLatin1(tab);
        if (!withSettings)
            return;
        for (const char *tab : {"general", "menuBar", "automation", "about"})
            QTest::addRow("settings %s", tab) << QStringLiteral("SettingsView") << QString::fromLatin1(tab);
    }

    void everyControlHasRoleAndName_data() { views(); }
    // The settings window's form takes its height from the screen, not from its window.
    void tabScrollsTheFocusIntoSight_data() { views(false); }
    void tabWalksTheViewInVisualOrder_data() { views(); }

    // Each control has a role and a name, and each thing that takes a click is such a control.
    void everyControlHasRoleAndName()
    {
        auto view = hostRow();
        QVERIFY(view);

        QSet<QObject *> controls;
        QStringList unnamed;
        collect(QAccessible::queryAccessibleInterface(&view->window), controls, unnamed);
        QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("without a name: ") + unnamed.join(u", ")));
        QVERIFY(controls.size() > 3);

        QList<QQuickItem *> all;
        clickables(view->root.get(), all);
        QStringList orphans;
        for (QQuickItem *item : std::as_const(all)) {
            QQuickItem *owner = item;
            while (owner && !controls.contains(owner))
                owner = owner->parentItem();
            if (!owner)
                orphans << describe(item);
        }
        QVERIFY2(orphans.isEmpty(), qPrintable(QStringLiteral("clickable without a control role: ") + orphans.join(u", ")));
    }

    // Tab reaches every clickable thing, in reading order, and shows where the focus is.
    void tabWalksTheViewInVisualOrder()
    {
        auto view = hostRow();
        QVERIFY(view);

        QStringList outOfSight;
        const QList<QQuickItem *> cycle = tabCycle(view->window, outOfSight);
        QVERIFY(cycle.size() > 2);

        QRectF previous;
        for (QQuickItem *stop : cycle) {
            const QRectF at = stop->mapRectToScene(QRectF(0, 0, stop->width(), stop->height()));
            if (!previous.isNull()) {
                const bool below = at.top() >= previous.bottom() - 1;
                const bool besideRight = at.top() < previous.bottom() && at.bottom() > previous.top()
                                         && at.left() >= previous.right() - 1;
                QVERIFY2(below || besideRight,
                         qPrintable(QStringLiteral("%1 comes after the control at (%2, %3) but lies before it")
                                        .arg(describe(stop)).arg(previous.x()).arg(previous.y())));
            }
            previous = at;
        }

        QList<QQuickItem *> all;
        clickables(view->root.get(), all);
        for (QQuickItem *item : std::as_const(all)) {
            QQuickItem *stop = item;
            while (stop && !cycle.contains(stop))
                stop = stop->parentItem();
            QVERIFY2(stop, qPrintable(describe(item) + QStringLiteral(" cannot be reached with Tab")));
        }

        for (QQuickItem *stop : cycle) {
            QVERIFY(takeKeyboard(view->window));
            view->window.contentItem()->forceActiveFocus();
            stop->forceActiveFocus(Qt::TabFocusReason);
            const auto rings = stop->findChildren<QQuickItem *>(QStringLiteral("focusRing"));
            const bool ringShown = std::any_of(rings.begin(), rings.end(), [](QQuickItem *r) { return r->isVisible(); });
            QVERIFY2(ringShown, qPrintable(describe(stop) + QStringLiteral(" shows no focus ring")));
        }
    }

    // In a popover too short for its content, the view scrolls to each control Tab reaches.
    void tabScrollsTheFocusIntoSight()
    {
        auto view = hostRow(380);
        QVERIFY(view);
        QStringList outOfSight;
        tabCycle(view->window, outOfSight);
        QVERIFY2(outOfSight.isEmpty(), qPrintable(QStringLiteral("focused out of sight: ") + outOfSight.join(u", ")));
    }

    void escapeClosesThePopover()
    {
        auto view = host(QStringLiteral("PopoverView"));
        QVERIFY(view);
        const int before = m_fixture->closed();
        QVERIFY(press(view->window, Qt::Key_Escape));
        QCOMPARE(m_fixture->closed(), before + 1);
        // With a control focused the key still gets there.
        QVERIFY(press(view->window, Qt::Key_Tab));
        QVERIFY(view->window.activeFocusItem() != view->root.get());
        QVERIFY(press(view->window, Qt::Key_Escape));
        QCOMPARE(m_fixture->closed(), before + 2);
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
