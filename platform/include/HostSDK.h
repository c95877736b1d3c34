/*
 * Gathers the host's domain interfaces into the single type a module asks the host for. HostSDK
 * declares no operations of its own: every operation comes from one of its domain bases, so a
 * module holding one HostSDK pointer calls operations of any domain directly on it. The class adds
 * only the identifier kID, which is what a query for this interface passes. A new domain becomes
 * reachable only once its header is included here and its class is added to the base list below.
 */
#pragma once
// The host's service interface, obtained by identifier at every entry call.
// Its operations are grouped by domain in the sdk/ headers.
#include "RVCOM.h"
#include "sdk/SDKAlerts.h"
#include "sdk/SDKApplication.h"
#include "sdk/SDKAssociations.h"
#include "sdk/SDKAttachedData.h"
#include "sdk/SDKAttributes.h"
#include "sdk/SDKClasses.h"
#include "sdk/SDKColors.h"
#include "sdk/SDKControlPoints.h"
#include "sdk/SDKCurves.h"
#include "sdk/SDKCustomControls.h"
#include "sdk/SDKDialogs.h"
#include "sdk/SDKDocumentContext.h"
#include "sdk/SDKEditing.h"
#include "sdk/SDKHoleGeometry.h"
#include "sdk/SDKHostRoutines.h"
#include "sdk/SDKHostSettings.h"
#include "sdk/SDKLayerViews.h"
#include "sdk/SDKLayers.h"
#include "sdk/SDKMeasureTexts.h"
#include "sdk/SDKNumbers.h"
#include "sdk/SDKObjects.h"
#include "sdk/SDKParameters.h"
#include "sdk/SDKParametricObjects.h"
#include "sdk/SDKPaths.h"
#include "sdk/SDKPlacement.h"
#include "sdk/SDKPolygons.h"
#include "sdk/SDKProperties.h"
#include "sdk/SDKRecords.h"
#include "sdk/SDKReferenceDocuments.h"
#include "sdk/SDKReplicas.h"
#include "sdk/SDKResourceLists.h"
#include "sdk/SDKResourcePopups.h"
#include "sdk/SDKResources.h"
#include "sdk/SDKSavedSettings.h"
#include "sdk/SDKShapes.h"
#include "sdk/SDKSolids.h"
#include "sdk/SDKStyles.h"
#include "sdk/SDKSymbols.h"
#include "sdk/SDKTaggedData.h"
#include "sdk/SDKTexts.h"
#include "sdk/SDKTools.h"
#include "sdk/SDKTraversal.h"
#include "sdk/SDKUndo.h"
#include "sdk/SDKWalls.h"
#include "sdk/SDKWorksheets.h"

// IRVUnknown is a plain base, while each domain base is inherited virtually. Virtual inheritance
// means that any class reached along more than one of these paths exists only once in a HostSDK
// object, so calls through it are not ambiguous. A base added here without the virtual keyword
// would put a second copy of any class it shares with another base into the object. Calls reaching
// that shared class through HostSDK would then no longer compile as unambiguous.
class HostSDK : public IRVUnknown,
                public virtual SDKObjects,
                public virtual SDKUndo,
                public virtual SDKAlerts,
                public virtual SDKResources,
                public virtual SDKHostSettings,
                public virtual SDKProperties,
                public virtual SDKRecords,
                public virtual SDKAttachedData,
                public virtual SDKNumbers,
                public virtual SDKAssociations,
                public virtual SDKSymbols,
                public virtual SDKResourceLists,
                public virtual SDKParameters,
                public virtual SDKMeasureTexts,
                public virtual SDKResourcePopups,
                public virtual SDKSavedSettings,
                public virtual SDKLayers,
                public virtual SDKDialogs,
                public virtual SDKPlacement,
                public virtual SDKClasses,
                public virtual SDKShapes,
                public virtual SDKTaggedData,
                public virtual SDKTraversal,
                public virtual SDKLayerViews,
                public virtual SDKPolygons,
                public virtual SDKCurves,
                public virtual SDKSolids,
                public virtual SDKEditing,
                public virtual SDKAttributes,
                public virtual SDKPaths,
                public virtual SDKHostRoutines,
                public virtual SDKDocumentContext,
                public virtual SDKStyles,
                public virtual SDKWorksheets,
                public virtual SDKParametricObjects,
                public virtual SDKTools,
                public virtual SDKControlPoints,
                public virtual SDKTexts,
                public virtual SDKReplicas,
                public virtual SDKCustomControls,
                public virtual SDKWalls,
                public virtual SDKHoleGeometry,
                public virtual SDKColors,
                public virtual SDKApplication,
                public virtual SDKReferenceDocuments {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{9C3E6ED0-8290-410F-9984-0C44B71702ED}");
};
