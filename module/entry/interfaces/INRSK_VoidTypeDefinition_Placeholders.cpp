/*
 * Answers the void type definition interface for MEP placeholders of three disciplines. It lists
 * their object names, turns a name or an object into a discipline code, and builds a void body.
 * CreateVoidBody checks that the object is a parametric placeholder and reads its 3D path and
 * outer section. It then extrudes a profile of that section for the length of the first path
 * segment and places it from the first vertex towards the second, recording the new body for undo.
 * kPlaceholderDisciplines sets the order of the returned names.
 */
#include "entry/interfaces/INRSK_VoidTypeDefinition_Placeholders.h"

#include <array>
#include <cmath>

#include "core/geometry/GeometryHelpers.h"
#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "rvfc/SDKLayer.h"

namespace RerureVidez::Extension {

using Norvaskel::Discipline;

constexpr std::array<Discipline, 3> kPlaceholderDisciplines{Discipline::kDucting, Discipline::kPiping,
                                                            Discipline::kCableCarrier};

std::vector<TXString> INRSK_VoidTypeDefinition_Placeholders::GetObjectNames() {
    std::vector<TXString> names;
    names.reserve(kPlaceholderDisciplines.size());
    for (const Discipline discipline : kPlaceholderDisciplines)
        names.push_back(Norvaskel::GetMEPPlaceholderObjectName(discipline));
    return names;
}

// The interface hands out discipline codes.
int32_t INRSK_VoidTypeDefinition_Placeholders::GetDisciplineByName(const TXString& universalName) {
    // Names are compared whole; a name that matches none of the three gives the kNone code.
    for (const Discipline discipline : kPlaceholderDisciplines)
        if (universalName == Norvaskel::GetMEPPlaceholderObjectName(discipline)) return ToCode(discipline);
    return ToCode(Discipline::kNone);
}

int32_t INRSK_VoidTypeDefinition_Placeholders::GetDisciplineOfObject(RVHandle& object) {
    Discipline discipline = Discipline::kNone;
    Norvaskel::ComponentType type = Norvaskel::ComponentType::kUnknown;
    // A null handle, or an object IdentifyMEPPlaceholder does not recognise, gives kNone; the
    // component type it fills is not used.
    if (!object || !Norvaskel::IdentifyMEPPlaceholder(object, discipline, type)) return ToCode(Discipline::kNone);
    return ToCode(discipline);
}

RVHandle INRSK_VoidTypeDefinition_Placeholders::CreateVoidBody(RVHandle object, int32_t& status) {
    // Status stays 1 on every early return; only the path that reaches the end sets 0.
    status = 1;
    const Norvaskel::UndoScope recording;
    Discipline discipline = Discipline::kNone;
    Norvaskel::ComponentType type = Norvaskel::ComponentType::kUnknown;
    if (!object || !Norvaskel::IdentifyMEPPlaceholder(object, discipline, type) ||
        gSDK->GetObjectTypeCode(object) != RVObjectType::kParametric)
        return nullptr;
    const Norvaskel::RVMEPPlaceholderObj placeholder(object, false);
    RVPolygon3D path;
    placeholder.GetPath3D(path, true);
    // Fewer than two vertices leave no segment; vertices after the second are ignored.
    if (path.vertices.size() < 2) return nullptr;
    const RVPoint3D a = path.vertices[0];
    const RVPoint3D b = path.vertices[1];
    // For A=(0,0,0) and B=(3,0,4) the length is 5, giving a direction of (0.6,0,0.8).
    const double length = std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
    // A zero length would divide by zero when the direction is built.
    if (length <= 0) return nullptr;
    Norvaskel::SectionSize section;
    placeholder.GetSection(section);
    const double w = section.Width.Outer;
    const double h = section.Height.Outer;
    RVHandle profile = nullptr;
    switch (section.Shape) {
        // Each profile is centred on the origin; the round one uses the width for both axes and
        // ignores the height.
        case Norvaskel::SectionShape::kRound:
            profile = gSDK->CreateOval({w / 2, -w / 2, -w / 2, w / 2});
            break;
        case Norvaskel::SectionShape::kRectangular:
            profile = gSDK->CreateRectangle({h / 2, -w / 2, -h / 2, w / 2});
            break;
        case Norvaskel::SectionShape::kOval:
            profile = gSDK->CreateOval({h / 2, -w / 2, -h / 2, w / 2});
            break;
        // Any other section shape gives no body.
        default:
            return nullptr;
    }
    if (!profile) return nullptr;
    // The profile raised along its own z axis for the segment's length, then
    // placed so that axis runs from A to B: a falling segment is covered as
    // well as a rising one, with no height to turn round.
    const RVHandle body = gSDK->CreateExtrusion(profile, 0, length);
    if (!body) return nullptr;
    const RVVector3D direction{(b.x - a.x) / length, (b.y - a.y) / length, (b.z - a.z) / length};
    // The frame's rows are the axes the profile's x, y and z go to.
    const RVTransformMatrix frame = Norvaskel::MatrixFromDirection(direction);
    RVTransformMatrix placement;
    // Rows 1 and 2 take the frame's columns, and row 3 is the direction itself.
    placement.row1 = {frame.row1.x, frame.row2.x, frame.row3.x};
    placement.row2 = {frame.row1.y, frame.row2.y, frame.row3.y};
    placement.row3 = direction;
    // The offset puts the start of the extrusion at the first vertex.
    placement.offset = a;
    gSDK->SetObjectMatrix(body, placement);
    // The body is only recorded once its placement is set.
    recording.RecordNewObject(body);
    status = 0;
    return body;
}

}  // namespace RerureVidez::Extension
