#include "UI/ViewEngine.h"
#include "ViewFixture.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// Component and popover behaviour in QML, on a real engine with fake desktop services.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        morvane::prepareViewEngine(*engine);
        auto *fixture = new morvane::test::ViewFixture(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), fixture);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(views, Setup)
#include "test_views.moc"
