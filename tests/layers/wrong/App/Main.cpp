#include "App/Shell.h"
#include "Platform/linux/Compose.h"
#include "Platform/x11/Sink.h"
