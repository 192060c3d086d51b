#pragma once

#include "Platform/UserActivity.h"

#include <QStringList>

namespace morvane::test {

// Remembers the name of every declaration.
class FakeUserActivity final : public UserActivity
{
public:
    void declare(const QString &name) override { declarations.append(name); }

    QStringList declarations;
};

} // namespace morvane::test
