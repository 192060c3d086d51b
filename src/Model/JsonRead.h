#pragma once

// Strict readers for the stored JSON: a member of the wrong type is a failure, never a guess.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <limits>
#include <optional>

namespace morvane::json {

inline std::optional<qint64> toInteger(const QJsonValue &v)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // 2^63 is the first double above the qint64 range.
    if (!std::isfinite(d) || std::trunc(d) != d || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
        return std::nullopt;
    return v.toInteger();
}

inline std::optional<quint32> toUInt32(const QJsonValue &v)
{
    const auto i = toInteger(v);
    if (!i || *i < 0 || *i > std::numeric_limits<quint32>::max())
        return std::nullopt;
    return quint32(*i);
}

inline std::optional<double> toDouble(const QJsonValue &v)
{
    if (!v.isDouble())
        return std::nullopt;
    return v.toDouble();
}

inline std::optional<bool> toBool(const QJsonValue &v)
{
    if (!v.isBool())
        return std::nullopt;
    return v.toBool();
}

inline std::optional<QString> toString(const QJsonValue &v)
{
    if (!v.isString())
        return std::nullopt;
    return v.toString();
}

// Reads one member into out; false when it is missing or of the wrong type.
template <typename T, typename Reader>
bool read(const QJsonObject &o, QLatin1StringView key, T &out, Reader reader)
{
    const auto it = o.constFind(key);
    if (it == o.constEnd())
        return false;
    const auto v = reader(*it);
    if (!v)
        return false;
    out = *v;
    return true;
}

} // namespace morvane::json
