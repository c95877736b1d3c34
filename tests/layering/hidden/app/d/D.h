#pragma once
#include "app/c/C.h"
