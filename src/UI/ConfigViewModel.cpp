/*
 * Holds an optional settings store and engine, set from QML and kept as QPointers. Each setter
 * swaps its single forwarding connection, so changed() follows only the current object. Reads fall
 * back to default settings while no store is set, and writes are dropped.
 */
#include "UI/ConfigViewModel.h"

#include "Engine/JiggleEngine.h"
#include "Model/ConfigStore.h"

namespace morvane {

ConfigViewModel::ConfigViewModel(QObject *parent)
    : QObject(parent)
{
}

QObject *ConfigViewModel::storeObject() const
{
    return m_store;
}

void ConfigViewModel::setStoreObject(QObject *store)
{
    // qobject_cast gives null for an object of another type, so such an object clears the store
    // just as null does.
    auto *typed = qobject_cast<ConfigStore *>(store);
    if (typed == m_store)
        return;
    // The old store's connection goes first; otherwise it would keep firing changed() after being
    // replaced.
    disconnect(m_storeConnection);
    m_store = typed;
    if (m_store)
        m_storeConnection =
            connect(m_store, &ConfigStore::configChanged, this, &ConfigViewModel::changed);
    emit storeChanged();
    // changed() goes out too, since what config() returns now differs.
    emit changed();
}

QObject *ConfigViewModel::engineObject() const
{
    return m_engine;
}

void ConfigViewModel::setEngineObject(QObject *engine)
{
    auto *typed = qobject_cast<JiggleEngine *>(engine);
    if (typed == m_engine)
        return;
    disconnect(m_engineConnection);
    m_engine = typed;
    if (m_engine)
        m_engineConnection =
            connect(m_engine, &JiggleEngine::changed, this, &ConfigViewModel::changed);
    emit engineChanged();
    emit changed();
}

Config ConfigViewModel::config() const
{
    // The QPointer turns null if the store is destroyed, and then default settings are returned.
    return m_store ? m_store->config() : Config();
}

const JiggleEngine *ConfigViewModel::engine() const
{
    return m_engine;
}

bool ConfigViewModel::hasStore() const
{
    return !m_store.isNull();
}

void ConfigViewModel::assign(const Config &config)
{
    // Without a store the whole edited copy is discarded.
    if (m_store)
        m_store->setConfig(config);
}

} // namespace morvane
