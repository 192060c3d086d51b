#include "Platform/SessionSignals.h"

namespace morvane {

SessionSignals::SessionSignals(QObject *parent)
    : QObject(parent)
{
}

SessionSignals::~SessionSignals() = default;

} // namespace morvane
