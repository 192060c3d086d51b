#include "Platform/x11/Sink.h"

#include "Core/Clock.h"
#include "Model/Config.h"
#include "Platform/Door.h"
#include "Platform/sysfs/Supply.h"
#include "Platform/xdg/Entries.h"
