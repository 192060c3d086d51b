#pragma once
#include "Model/Config.h"
