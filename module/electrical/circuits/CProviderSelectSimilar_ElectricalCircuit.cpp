/*
 * Builds the select-similar key of a circuit: the family and family type of the electrical system
 * found by the circuit's system ID. The host compares the tag placement parameters named here as
 * well.
 */
#include "electrical/circuits/CProviderSelectSimilar_ElectricalCircuit.h"

#include "model/circuits/RVCircuitObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/MEPSystems.h"

namespace Norvaskel {

std::vector<TXString> CProviderSelectSimilar_ElectricalCircuit::GetCompareParameterNames() {
    return {"ReferenceLevel", "AutoAlignTag", "TagAlignment", "TextHAlign", "TextVAlign"};
}

int32_t CProviderSelectSimilar_ElectricalCircuit::BuildSimilarityText(RVHandle object, TXString& text) {
    // A null or non-parametric object gets no text and code 1; 0 means the text was appended.
    if (!object || gSDK->GetObjectTypeCode(object) != RVObjectType::kParametric) return 1;
    MEPSystemRecord system;
    if (!FindSystemById(Discipline::kElectrical, static_cast<int32_t>(RVCircuitObj(object).GetSystemID()), system))
        system = MEPSystemRecord();
    text += "F" + TXString::FromInteger(system.Family) + "FT" + TXString::FromInteger(system.FamilyType);
    return 0;
}

}  // namespace Norvaskel
