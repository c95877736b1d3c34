// A parameter table that makes its entry itself, its name written as text.
#include "ParametricTables.h"

constexpr RVParameterEntry kRows[] = {{"Width", "Global", "param_Width", "0", "0", RVParameterType::kLength, 0}};
