#pragma once

#include "Platform/StatusHostProgram.h"

namespace morvane::test {

// The panel program a test says draws the status items.
class FakeStatusHostProgram final : public StatusHostProgram
{
public:
    explicit FakeStatusHostProgram(QString program = {})
        : m_name(std::move(program))
    {
    }

    QString name() const override { return m_name; }
    void setName(const QString &program)
    {
        m_name = program;
        emit nameChanged();
    }

private:
    QString m_name;
};

} // namespace morvane::test
