#pragma once
#include "App/Shell.h"
#include "Engine/Engine.h"
#include "Model/Config.h"
