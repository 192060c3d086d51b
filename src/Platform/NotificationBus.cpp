#include "Platform/NotificationBus.h"
