#pragma once
#include "app/d/D.h"
