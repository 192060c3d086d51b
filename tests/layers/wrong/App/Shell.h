#pragma once
#include "UI/View.h"
