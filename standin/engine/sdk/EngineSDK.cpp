/*
 * Builds the SDK object by handing each service base the parts of the engine it works on, all
 * taken from the Engine passed in.
 */
#include "sdk/EngineSDK.h"

#include "Engine.h"

namespace StandIn {

// Bases are constructed after any virtual bases and in the order of EngineSDK.h's base list,
// whatever order these initializers are written in. ColorsService has no initializer, so it is
// default-constructed. ToolsService, WallsService and HoleGeometryService receive *this while the
// SDK is still being built, so their constructors may keep that reference but must not call
// through it. ReferenceDocumentsService gets the whole Engine.
EngineSDK::EngineSDK(Engine& engine)
    : ObjectsService(engine.Current(), engine.Parametrics()),
      UndoService(engine.Current(), engine.Parametrics(), engine.Journal()),
      AlertsService(engine.Alerts()),
      ResourcesService(engine.Strings()),
      HostSettingsService(engine.Settings()),
      PropertiesService(engine.Current()),
      RecordsService(engine.Current(), engine.Parametrics(), engine.Journal()),
      AttachedDataService(engine.Current()),
      NumbersService(engine.Current()),
      AssociationsService(engine.Current()),
      SymbolsService(engine.Current()),
      ResourceListsService(engine.Current(), engine.Library(), engine.GetConfig()),
      ParametersService(engine.Current(), engine.Types(), engine.Journal()),
      MeasureTextsService(engine.Current(), engine.Settings()),
      ResourcePopupsService(engine.Current(), engine.Dialogs()),
      SavedSettingsService(engine.SavedSettings(), engine.Alerts()),
      LayersService(engine.Current()),
      DialogsService(engine.Current(), engine.Dialogs(), engine.Strings()),
      PlacementService(engine.Current(), engine.Parametrics(), engine.Solids()),
      ClassesService(engine.Current()),
      ShapesService(engine.Current()),
      TaggedDataService(engine.Current()),
      TraversalService(engine.Current()),
      LayerViewsService(engine.Current(), engine.Views()),
      PolygonsService(engine.Current()),
      CurvesService(engine.Current()),
      SolidsService(engine.Current(), engine.Solids()),
      EditingService(engine.Current()),
      AttributesService(engine.Current()),
      PathsService(engine.Current(), engine.Parametrics()),
      HostRoutinesService(engine.Tools(), engine.Updates(), engine.Components(), engine.Session()),
      DocumentContextService(engine.Current(), engine.Session()),
      StylesService(engine.Current()),
      WorksheetsService(engine.Current(), engine.Updates(), engine.Types()),
      ParametricObjectsService(engine.Current(), engine.Parametrics(), engine.Tools()),
      ToolsService(engine.Current(), engine.Parametrics(), engine.Tools(), engine.Dialogs(), *this),
      ControlPointsService(engine.Current()),
      TextsService(engine.Current()),
      ReplicasService(engine.Current(), engine.Parametrics()),
      CustomControlsService(engine.Dialogs(), engine.Strings()),
      WallsService(engine.Current(), engine.Parametrics(), *this),
      HoleGeometryService(engine.Current(), *this),
      ApplicationService(engine.Session()),
      ReferenceDocumentsService(engine, engine.References(), engine.Alerts(), engine.Library()) {}

}  // namespace StandIn
