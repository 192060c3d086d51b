#pragma once
#include "Platform/Door.h"
