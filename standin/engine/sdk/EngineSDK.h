/*
 * Gathers every domain service into one final object that hosting code sees as a HostSDK. Only
 * HostSDK is a public base; the services are inherited privately, the default for a class, so
 * their overrides can be reached only through HostSDK's virtual interface. The reference count is
 * a bare counter starting at zero. Release at zero returns 0 instead of wrapping, and no count
 * frees the object.
 */
#pragma once
// The engine's HostSDK: one service class per domain header of the SDK, each
// in its own header beside this one.
#include "HostSDK.h"
#include "sdk/AlertsService.h"
#include "sdk/ApplicationService.h"
#include "sdk/AssociationsService.h"
#include "sdk/AttachedDataService.h"
#include "sdk/AttributesService.h"
#include "sdk/ClassesService.h"
#include "sdk/ColorsService.h"
#include "sdk/ControlPointsService.h"
#include "sdk/CurvesService.h"
#include "sdk/CustomControlsService.h"
#include "sdk/DialogsService.h"
#include "sdk/DocumentContextService.h"
#include "sdk/EditingService.h"
#include "sdk/HoleGeometryService.h"
#include "sdk/HostRoutinesService.h"
#include "sdk/HostSettingsService.h"
#include "sdk/LayerViewsService.h"
#include "sdk/LayersService.h"
#include "sdk/MeasureTextsService.h"
#include "sdk/NumbersService.h"
#include "sdk/ObjectsService.h"
#include "sdk/ParametersService.h"
#include "sdk/ParametricObjectsService.h"
#include "sdk/PathsService.h"
#include "sdk/PlacementService.h"
#include "sdk/PolygonsService.h"
#include "sdk/PropertiesService.h"
#include "sdk/RecordsService.h"
#include "sdk/ReferenceDocumentsService.h"
#include "sdk/ReplicasService.h"
#include "sdk/ResourceListsService.h"
#include "sdk/ResourcePopupsService.h"
#include "sdk/ResourcesService.h"
#include "sdk/SavedSettingsService.h"
#include "sdk/ShapesService.h"
#include "sdk/SolidsService.h"
#include "sdk/StylesService.h"
#include "sdk/SymbolsService.h"
#include "sdk/TaggedDataService.h"
#include "sdk/TextsService.h"
#include "sdk/ToolsService.h"
#include "sdk/TraversalService.h"
#include "sdk/UndoService.h"
#include "sdk/WallsService.h"
#include "sdk/WorksheetsService.h"

namespace StandIn {

class Engine;

// The order of this list, not of the constructor's initializers, fixes construction order, and
// destruction runs in reverse. Services derive their interfaces virtually, as DialogsService does
// from SDKDialogs, so an interface reached along several paths appears once and gets its
// overriders from the service that implements it. ColorsService is listed here but gets no
// constructor arguments.
class EngineSDK final : public HostSDK,
                        ObjectsService,
                        UndoService,
                        AlertsService,
                        ResourcesService,
                        HostSettingsService,
                        PropertiesService,
                        RecordsService,
                        AttachedDataService,
                        NumbersService,
                        AssociationsService,
                        SymbolsService,
                        ResourceListsService,
                        ParametersService,
                        MeasureTextsService,
                        ResourcePopupsService,
                        SavedSettingsService,
                        LayersService,
                        DialogsService,
                        PlacementService,
                        ClassesService,
                        ShapesService,
                        TaggedDataService,
                        TraversalService,
                        LayerViewsService,
                        PolygonsService,
                        CurvesService,
                        SolidsService,
                        EditingService,
                        AttributesService,
                        PathsService,
                        HostRoutinesService,
                        DocumentContextService,
                        StylesService,
                        WorksheetsService,
                        ParametricObjectsService,
                        ToolsService,
                        ControlPointsService,
                        TextsService,
                        ReplicasService,
                        CustomControlsService,
                        WallsService,
                        HoleGeometryService,
                        ColorsService,
                        ApplicationService,
                        ReferenceDocumentsService {
public:
    // Each domain gets the parts of the host it works on.
    explicit EngineSDK(Engine& engine);
    // The host owns its SDK; the count only tracks holders.
    uint32_t AddRef() override { return ++m_refs; }
    uint32_t Release() override { return m_refs ? --m_refs : 0; }

private:
    uint32_t m_refs = 0;
};

}  // namespace StandIn
