#pragma once
#include "Core/Clock.h"
#include "Engine/Engine.h"
#include "Platform/Door.h"
#include "Platform/linux/Compose.h"
#include "Platform/x11/Sink.h"
#include "UI/View.h"
