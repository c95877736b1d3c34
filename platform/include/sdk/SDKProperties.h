#pragma once
// Host properties of an object addressed by numeric code (900: a record
// format shown in format lists, 1165: parametric code, ...). Each property
// holds one typed value; a read succeeds only when the stored value has the
// asked type (an integer also reads as a real).
#include "TXString.h"
#include "sdk/SDKTypes.h"

// Property codes the module reads or writes; what each means to the host is
// the host's.
namespace RVPropertyCode {
constexpr int32_t kLabelExtent = 17;             // a real a segment label only ever raises
constexpr int32_t kSymbolDefinitionFlag = 9743;  // an integer flag of symbol definitions
constexpr int32_t kCurvePlaneFlag = 1160;        // cleared on profiles and paths turned into curves
constexpr int32_t kSymbolScaleMode = 101;        // 2: scaled by the factors below
constexpr int32_t kSymbolScaleX = 102;
constexpr int32_t kSymbolScaleY = 103;
constexpr int32_t kShownInFormatLists = 900;  // a record format listed among the document's formats
constexpr int32_t kObjectNumber = 1165;       // a parametric object's irrigation object number
constexpr int32_t kLayerType = 154;           // a layer's kind (RVLayerType)
constexpr int32_t kLocusPathEnd = 1402;       // 1 on the loci at a routed object's path ends
constexpr int32_t kLocusPathEndFlag = 1403;   // the flag the module passes with such a locus
constexpr int32_t kSymbolScaleZ = 104;
constexpr int32_t k800 = 800;  // set true by each recalculation of a circuit object
}  // namespace RVPropertyCode

// Irrigation object numbers (RVPropertyCode::kObjectNumber) the module tells
// apart.
namespace RVObjectNumber {
constexpr int32_t kController = 530;
constexpr int32_t kPointOfConnection = 531;
constexpr int32_t kOutlet = 533;
constexpr int32_t kPipe = 534;
constexpr int32_t kSystemComponent = 535;
constexpr int32_t k536 = 536;
constexpr int32_t kDrip = 539;  // drip areas and drip lines, told apart by their "Type"
constexpr int32_t kValve = 540;
}  // namespace RVObjectNumber

class SDKProperties {
public:
    virtual bool GetObjectPropertyByCode(RVHandle object, int32_t code, bool& value) = 0;
    virtual bool GetObjectPropertyByCode(RVHandle object, int32_t code, int32_t& value) = 0;
    virtual bool GetObjectPropertyByCode(RVHandle object, int32_t code, double& value) = 0;
    virtual bool GetObjectPropertyByCode(RVHandle object, int32_t code, TXString& value) = 0;
    // False for no object; the value replaces whatever the property held.
    virtual bool SetObjectPropertyByCode(RVHandle object, int32_t code, bool value) = 0;
    virtual bool SetObjectPropertyByCode(RVHandle object, int32_t code, int32_t value) = 0;
    virtual bool SetObjectPropertyByCode(RVHandle object, int32_t code, double value) = 0;
    virtual bool SetObjectPropertyByCode(RVHandle object, int32_t code, const TXString& value) = 0;
    // A text literal would otherwise silently become a boolean.
    bool SetObjectPropertyByCode(RVHandle object, int32_t code, const char* value) = delete;

protected:
    ~SDKProperties() = default;
};
