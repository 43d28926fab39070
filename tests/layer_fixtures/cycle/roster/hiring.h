#pragma once
#include "setup/editor.h"
