/*
 * Holds the single history viewer the module sets and passes each void's history request to it.
 */
#include "voids/VoidHistoryViewer.h"

namespace Norvaskel {
namespace {

VoidHistoryViewer gViewer = nullptr;

}  // namespace

void SetVoidHistoryViewer(VoidHistoryViewer viewer) { gViewer = viewer; }

bool ShowVoidHistory(RVHandle voidObject) { return gViewer && voidObject && gViewer(voidObject); }

}  // namespace Norvaskel
