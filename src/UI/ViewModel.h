#pragma once

#include "Engine/JiggleEngine.h"
#include "Model/Config.h"
#include "Model/ConfigStore.h"
#include "Model/StatsStore.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace morvane {

// The base of every view model: the settings store, the engine and the statistics it reads,
// each optional and typed, and changed() whenever one of them is replaced or announces news.
// Settings are written one field at a time into a copy that is assigned whole. Subclasses name
// it as morvane::ViewModel: Qt 6.4's type registrar finds a base class only by its full name.
class ViewModel : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(morvane::ConfigStore *configStore READ configStore WRITE setConfigStore
                   NOTIFY configStoreChanged)
    Q_PROPERTY(morvane::JiggleEngine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(morvane::StatsStore *stats READ stats WRITE setStats NOTIFY statsChanged)

public:
    explicit ViewModel(QObject *parent = nullptr);

    ConfigStore *configStore() const { return m_store; }
    void setConfigStore(ConfigStore *store);
    JiggleEngine *engine() const { return m_engine; }
    void setEngine(JiggleEngine *engine);
    StatsStore *stats() const { return m_stats; }
    void setStats(StatsStore *stats);

signals:
    void configStoreChanged();
    void engineChanged();
    void statsChanged();
    void changed();

protected:
    // The current settings; factory settings without a store.
    const Config &config() const;

    template <typename Edit>
    void write(Edit edit)
    {
        if (!m_store)
            return;
        Config copy = m_store->config();
        edit(copy);
        m_store->setConfig(copy);
    }

private:
    QPointer<ConfigStore> m_store;
    QPointer<JiggleEngine> m_engine;
    QPointer<StatsStore> m_stats;
    QMetaObject::Connection m_storeConnection;
    QMetaObject::Connection m_engineConnection;
    QMetaObject::Connection m_statsConnection;
};

} // namespace morvane
