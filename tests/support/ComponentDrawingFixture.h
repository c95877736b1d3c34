#pragma once
// A document with a steel catalogue for ducts and cable carriers, and
// components drawn along paths as the host recalculates them.
#include <gtest/gtest.h>

#include <filesystem>

#include "ResourceFolderFixture.h"
#include "model/components/ComponentFactory.h"
#include "model/components/RVMEPComponentObj.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "settings/DocumentSettingsCheck.h"
#include "settings/IMEPMaterialSupport.h"

class ComponentDrawingFixture : public ResourceFolderFixture {
public:
    using MaterialRecord = Norvaskel::MaterialRecord;
    using DimensionRecord = Norvaskel::DimensionRecord;

public:
    ComponentDrawingFixture() {
        Norvaskel::VerifyDocumentSettings();
        for (const char* folder : {"Ducting - Materials", "Electrical - Materials"})
            std::filesystem::create_directories(temp.path() / "Norvaskel" / folder);
        const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> materials(
            RerureVidez::Objects::IMEPMaterialSupport::kID);
        for (Norvaskel::Discipline discipline : {Norvaskel::Discipline::kDucting, Norvaskel::Discipline::kCableCarrier})
            EXPECT_TRUE(materials->SaveMaterials(Norvaskel::ToCode(discipline), {Steel()}));
    }

    // Sizes 100 to 600 by 100 with walls 1 thick, made in lengths of 6000.
    static MaterialRecord Steel() {
        MaterialRecord steel;
        steel.Name = "Steel";
        for (int size = 100; size <= 600; size += 100) {
            DimensionRecord d;
            d.Nominal = TXString::FromInteger(size);
            d.Outer = size;
            d.Inner = size - 2;
            d.Thickness = 1;
            d.MaxLength = 6000;
            steel.Dimensions.push_back(d);
        }
        return steel;
    }

    // A component of the discipline along the points, recalculated as the
    // host does when it is drawn.
    RVHandle Run(Norvaskel::Discipline discipline, std::vector<RVPoint3D> points, const char* width = "400",
                 const char* height = "200", Norvaskel::ComponentType type = Norvaskel::ComponentType::kSegment,
                 int32_t shape = 1) {
        StandIn::HostCall call(engine.Parametrics());
        Norvaskel::MEPComponentProperties properties;
        properties.ComponentType = type;
        properties.Material = "Steel";
        properties.Width = width;
        properties.Height = height;
        properties.StartSection.Shape = shape;
        properties.Display = Norvaskel::DisplayMode::kBoth;
        properties.RoundElbow = true;
        Norvaskel::CableCarrierData ladder;
        ladder.Type = Norvaskel::CableCarrierType::kLadder;
        return Norvaskel::CreateMEPComponentOnPath(sdk.CreatePolygon3D({std::move(points), false}), discipline,
                                                   properties, 0, ladder);
    }

    std::vector<RVHandle> Members(RVHandle container, int16_t type) {
        std::vector<RVHandle> out;
        for (RVHandle m = sdk.GetFirstMemberObject(container); m; m = sdk.GetNextObject(m)) {
            if (sdk.GetObjectTypeCode(m) == type) out.push_back(m);
            if (sdk.GetObjectTypeCode(m) == RVObjectType::kGroup) {
                const auto inner = Members(m, type);
                out.insert(out.end(), inner.begin(), inner.end());
            }
        }
        return out;
    }
    const StandIn::Geometry::Solid& Solid(RVHandle body) { return engine.Solids().Of(doc(), engine.Resolve(body)); }
    double Volume(RVHandle container, int16_t type = RVObjectType::kSweep) {
        double total = 0;
        for (RVHandle body : Members(container, type)) {
            EXPECT_TRUE(Solid(body).IsValidClosedSolid());
            total += Solid(body).Volume();
        }
        return total;
    }

    HostSDK& sdk = engine.SDK();
};
