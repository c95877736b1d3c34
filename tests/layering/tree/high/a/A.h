#pragma once
#include "high/b/B.h"
