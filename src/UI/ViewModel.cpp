/*
 * Each setter swaps one of three watched objects through follow(). follow() moves a single
 * connection from the old object's signal to the new one's and reports whether anything was
 * replaced. Only a real replacement emits the property's own signal and then changed(). The
 * QPointer members become null when a watched object is destroyed, so config() then falls back to
 * factory settings.
 */
#include "UI/ViewModel.h"

namespace morvane {

namespace {

// Points `source` at `next` and follows its `announcement` with the model's changed(); true
// when the source was replaced.
template <typename Source, typename Signal>
bool follow(ViewModel *model, QPointer<Source> &source, Source *next, Signal announcement,
            QMetaObject::Connection &connection)
{
    // Setting the same object again emits nothing.
    if (source == next)
        return false;
    // Drops the old object's connection first, so news from a replaced object no longer reaches
    // the model.
    QObject::disconnect(connection);
    source = next;
    if (next)
        connection = QObject::connect(next, announcement, model, &ViewModel::changed);
    return true;
}

} // namespace

ViewModel::ViewModel(QObject *parent)
    : QObject(parent)
{
}

void ViewModel::setConfigStore(ConfigStore *store)
{
    if (!follow(this, m_store, store, &ConfigStore::configChanged, m_storeConnection))
        return;
    emit configStoreChanged();
    emit changed();
}

void ViewModel::setEngine(JiggleEngine *engine)
{
    if (!follow(this, m_engine, engine, &JiggleEngine::changed, m_engineConnection))
        return;
    emit engineChanged();
    emit changed();
}

void ViewModel::setStats(StatsStore *stats)
{
    if (!follow(this, m_stats, stats, &StatsStore::daysChanged, m_statsConnection))
        return;
    emit statsChanged();
    emit changed();
}

const Config &ViewModel::config() const
{
    // Static, so the returned reference stays valid after the call.
    static const Config factory;
    return m_store ? m_store->config() : factory;
}

} // namespace morvane
