#pragma once

#include "Platform/UpdateFramework.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace morvane {

// "1.10.2" as {1, 10, 2}; none unless every dot-separated part is a plain number.
std::optional<QList<quint32>> parseVersion(const QString &text);
// Compares part by part; missing trailing parts count as 0, so "1.2" equals "1.2.0".
int compareVersions(const QList<quint32> &a, const QList<quint32> &b);

// Updates travel over https only; plain http is accepted for this machine's own loopback,
// where a test server answers.
bool isAllowedUpdateUrl(const QUrl &url);

// The feed: a small JSON object
//   {"version": "1.2.0", "notes": "...", "url": "https://.../morvane-1.2.0.AppImage",
//    "sha256": "<64 hex digits>"}
// A relative "url" is taken relative to the feed. Returns none and an error text for
// anything malformed or unsafe.
std::optional<UpdateItem> parseUpdateFeed(const QByteArray &json, const QUrl &feedUrl, QString *error);

} // namespace morvane
