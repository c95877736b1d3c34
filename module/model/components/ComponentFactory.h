#pragma once
// Finding, making and gathering component objects, and the host work their
// wrapper leaves to small helpers: the path it reads, the contents it
// deletes before redrawing, the height range of what it drew.
//
// Identification takes parametric component objects only; the factory also
// makes components on a path, collects them and resets them all.
#include <cstdint>
#include <memory>
#include <vector>

#include "RVGeometry.h"
#include "TXString.h"
#include "core/records/CableCarrierData.h"
#include "core/records/MEPComponentProperties.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

class RVMEPComponentObj;

// "NK_PipeComponent", "NK_DuctComponent", "NK_CablecarrierComponent" for
// piping, ducting and cable carriers; empty otherwise.
TXString GetMEPComponentObjectName(Discipline discipline);

// True for a parametric object of one of the three component types, with
// its discipline and its "ComponentType" as stored, a code that names no
// type included (non-numeric text gives kUnknown). Discipline is written
// only on success; the type is kUnknown on failure.
bool IdentifyMEPComponent(RVHandle object, Discipline& discipline, ComponentType& componentType);

// The wrapper of a component; null for anything else, for a cable carrier
// of the flexible kind and for a kind outside segment to junction. Kind
// kUnknown is made (and reported) as a segment. The wrapper has its
// connection points.
std::unique_ptr<RVMEPComponentObj> CreateMEPComponentObj(RVHandle object, Discipline& discipline,
                                                         ComponentType& componentType);

// The component objects of a discipline (all three for kNone), in drawing order.
std::vector<RVHandle>& CollectMEPComponentHandles(std::vector<RVHandle>& out, Discipline discipline);
// Asks the host to recalculate every component object of the discipline,
// each recorded with the host's current undo event.
void ResetAllMEPComponents(Discipline discipline);

// A new component of the discipline drawn along `path`, written from the
// properties and recalculated; null (and nothing made) for no path, another
// discipline, when the host makes no object or one that cannot take the
// properties.
RVHandle CreateMEPComponentOnPath(RVHandle path, Discipline discipline, const MEPComponentProperties& properties,
                                  double profileRotation, const CableCarrierData& cableCarrier);
// Writes the nominal sizes of a parametric object; "Height" only where it
// has one. False when one could not be written.
[[nodiscard]] bool SetComponentSize(RVHandle object, const TXString& width, const TXString& height);

// Deletes what the component drew; its path and profile group stay.
void DeleteComponentContents(RVHandle object);
// The path of a component in its own coordinates; empty without one.
RVPolygon3D ReadComponentPath(RVHandle object);
// The lowest and highest z of what the component drew, in its own
// coordinates; false when it drew nothing with a height.
bool BodyHeightRange(RVHandle object, double& bottom, double& top);

}  // namespace Norvaskel
