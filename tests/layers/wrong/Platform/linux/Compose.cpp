#include "Platform/linux/Compose.h"

#include "Platform/sysfs/Supply.h"
#include "Platform/x11/Sink.h"
