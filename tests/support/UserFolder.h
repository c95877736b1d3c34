#pragma once
// A host whose user folder (selector 15) is a fresh temporary folder.
#include "Engine.h"
#include "TempFolder.h"

inline StandIn::Engine::Config UserFolderConfig(const TempFolder& temp) {
    StandIn::Engine::Config config = StandIn::Engine::DefaultConfig();
    config.folders[{15, 1}] = temp.path();
    return config;
}
