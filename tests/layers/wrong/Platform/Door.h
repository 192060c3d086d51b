#pragma once
#include "Core/Clock.h"
