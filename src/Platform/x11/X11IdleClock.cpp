#include "Platform/x11/X11IdleClock.h"

#include "Platform/x11/XcbConnection.h"

#include <xcb/screensaver.h>
#include <xcb/sync.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace morvane {

namespace {

// Below this the alarm's "at most" test could miss the counter's drop to zero.
constexpr qint64 minimumAlarmMs = 50;
// The mark sits this far below the idle time just read, which the counter has already passed.
constexpr qint64 alarmMarginMs = 10;

xcb_sync_int64_t syncValue(qint64 value)
{
    return {qint32(value >> 32), quint32(value & 0xffffffff)};
}

qint64 fromSyncValue(const xcb_sync_int64_t &value)
{
    return (qint64(value.hi) << 32) | qint64(value.lo);
}

} // namespace

X11IdleClock::X11IdleClock(std::shared_ptr<XcbConnection> connection)
    : m_x(std::move(connection))
{
    if (m_x && m_x->isValid()) {
        const auto *ext = xcb_get_extension_data(m_x->get(), &xcb_screensaver_id);
        m_hasScreenSaver = ext && ext->present;
        if (m_hasScreenSaver)
            createAlarm();
    }
}

X11IdleClock::~X11IdleClock()
{
    if (m_alarm && m_x->isValid()) {
        xcb_sync_destroy_alarm(m_x->get(), m_alarm);
        xcb_flush(m_x->get());
    }
}

void X11IdleClock::createAlarm()
{
    xcb_connection_t *c = m_x->get();
    const auto *ext = xcb_get_extension_data(c, &xcb_sync_id);
    if (!ext || !ext->present)
        return;
    auto *version = xcb_sync_initialize_reply(
        c, xcb_sync_initialize(c, XCB_SYNC_MAJOR_VERSION, XCB_SYNC_MINOR_VERSION), nullptr);
    if (!version)
        return;
    std::free(version);
    auto *counters = xcb_sync_list_system_counters_reply(c, xcb_sync_list_system_counters(c), nullptr);
    if (!counters)
        return;
    // Read by hand: xcb's iterator misplaces the names (it pads the fixed part to 16 bytes,
    // where the protocol packs it into 14).
    const auto *entry = reinterpret_cast<const quint8 *>(counters + 1);
    const quint8 *end = reinterpret_cast<const quint8 *>(counters) + 32 + counters->length * 4;
    for (quint32 i = 0; i < counters->counters_len && entry + 14 <= end; ++i) {
        quint32 counter = 0;
        quint16 length = 0;
        std::memcpy(&counter, entry, 4);
        std::memcpy(&length, entry + 12, 2);
        if (entry + 14 + length > end)
            break;
        if (length == 8 && std::memcmp(entry + 14, "IDLETIME", 8) == 0)
            m_idleCounter = counter;
        entry += (14 + length + 3) & ~3;
    }
    std::free(counters);
    if (!m_idleCounter)
        return;

    const xcb_sync_alarm_t alarm = xcb_generate_id(c);
    xcb_sync_create_alarm_value_list_t values{};
    values.counter = m_idleCounter;
    values.valueType = XCB_SYNC_VALUETYPE_ABSOLUTE;
    values.value = syncValue(minimumAlarmMs);
    values.testType = XCB_SYNC_TESTTYPE_NEGATIVE_COMPARISON;
    values.delta = syncValue(0); // a comparison without a step: the alarm fires once, then rests
    values.events = 1;
    xcb_generic_error_t *error = xcb_request_check(
        c, xcb_sync_create_alarm_aux_checked(c, alarm,
                                             XCB_SYNC_CA_COUNTER | XCB_SYNC_CA_VALUE_TYPE | XCB_SYNC_CA_VALUE
                                                 | XCB_SYNC_CA_TEST_TYPE | XCB_SYNC_CA_DELTA
                                                 | XCB_SYNC_CA_EVENTS,
                                             &values));
    if (error) {
        std::free(error);
        return;
    }
    m_alarm = alarm;
    m_alarmEvent = quint8(ext->first_event + XCB_SYNC_ALARM_NOTIFY);
}

void X11IdleClock::armAlarm(qint64 idleMs) const
{
    // The counter only grows from here until input sets it back to zero, below the mark.
    xcb_sync_change_alarm_value_list_t values{};
    values.value = syncValue(std::max(idleMs - alarmMarginMs, minimumAlarmMs));
    xcb_sync_change_alarm_aux(m_x->get(), m_alarm, XCB_SYNC_CA_VALUE, &values);
    xcb_flush(m_x->get());
}

bool X11IdleClock::alarmFired() const
{
    bool fired = false;
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_x->get())) {
        const auto *notify = reinterpret_cast<xcb_sync_alarm_notify_event_t *>(event);
        // A notice whose counter stands above the mark reports a change, not input.
        if ((event->response_type & 0x7f) == m_alarmEvent && notify->alarm == m_alarm
            && fromSyncValue(notify->counter_value) <= fromSyncValue(notify->alarm_value))
            fired = true;
        std::free(event);
    }
    return fired;
}

std::optional<double> X11IdleClock::secondsSinceLastInput() const
{
    if (!m_hasScreenSaver || !m_x->isValid())
        return std::nullopt;
    if (m_alarm && m_knownIdleMs && !alarmFired() && !xcb_connection_has_error(m_x->get()))
        return double(*m_knownIdleMs + m_known.elapsed()) / 1000.0;

    xcb_connection_t *c = m_x->get();
    auto *info = xcb_screensaver_query_info_reply(c, xcb_screensaver_query_info(c, m_x->root()), nullptr);
    if (!info) {
        m_knownIdleMs.reset();
        return std::nullopt;
    }
    const qint64 idleMs = info->ms_since_user_input;
    std::free(info);
    if (m_alarm) {
        // Notices that came before the answer are about input the answer already counts.
        alarmFired();
        m_knownIdleMs = idleMs;
        m_known.start();
        armAlarm(idleMs);
    }
    return double(idleMs) / 1000.0;
}

} // namespace morvane
