#pragma once

#include "Platform/UpdateFramework.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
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

// The package types the desktop hands to its package installer, which asks the user before
// installing; nothing else is ever downloaded or opened.
const QStringList &acceptedPackageSuffixes();
// The accepted suffix the address's file name ends with (".deb"), or empty.
QString packageSuffix(const QUrl &url);

// The feed: a small JSON object
//   {"version": "1.2.0", "notes": "...", "url": "https://.../morvane_1.2.0_amd64.deb",
//    "sha256": "<64 hex digits>", "signature": "<base64 Ed25519 signature over the file>"}
// A relative "url" is taken relative to the feed. Returns none and an error text for
// anything malformed or unsafe.
std::optional<UpdateItem> parseUpdateFeed(const QByteArray &json, const QUrl &feedUrl, QString *error);

} // namespace morvane
