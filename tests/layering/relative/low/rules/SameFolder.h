#pragma once
#include "Relative.h"
