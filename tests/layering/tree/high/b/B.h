#pragma once
#include "high/a/A.h"
