// Built only by the layering test, which expects it to fail at the engine's
// header: the module's own headers are found, the stand-in's are not.
#include "core/host/UndoScope.h"
#include "rvfc/SDKLayer.h"
#include "standin/engine/Engine.h"
