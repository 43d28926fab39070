#pragma once
#include "roster/hiring.h"
