#pragma once
#include "kit/kit.h"
