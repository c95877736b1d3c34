#pragma once
// The view state of the open document: the current view and each layer's
// projection, render mode and view matrix. It is session state: it is
// neither saved with the document nor undone, and starts over with every
// document.
//
// The current view code is 1 by default, each layer's projection 6 (the plan).
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "ObjectData.h"

namespace StandIn {

struct LayerView {
    int16_t projection = 6;  // plan
    int16_t renderMode = 0;  // wireframe
    RVTransformMatrix viewMatrix;
    RVRect2D viewArea{10000, -10000, -10000, 10000};  // what the window shows, y up
};

struct LayerViews {
    int16_t currentView = 1;  // top/plan
    std::unordered_map<ObjectId, LayerView> layers;
    std::vector<RVRect2D> redrawn;  // the areas drawn again, in order
};

}  // namespace StandIn
