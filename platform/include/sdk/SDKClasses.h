#pragma once
// The document's classes. A class is known by its id, its place in the
// document's class list (0 is the class "None", which every document has),
// and by its name, unique without regard to ASCII case.
#include "RVColor.h"
#include "TXString.h"
#include "sdk/SDKAttributes.h"
#include "sdk/SDKTypes.h"

// The class every document has and objects are in unless put elsewhere.
namespace RVClassId {
constexpr int32_t kNone = 0;
}  // namespace RVClassId

// What a class gives the objects drawn in it: the arrow of lines that show
// a direction, its fill (pattern 0 none, RVFillStyle) with its two colours,
// its pen (pattern 0 none; a negative pattern is the dash style of that
// number) with its two colours, and its line weight.
struct RVClassAttributes {
    RVLineMarker arrow;
    int16_t fillPattern = RVFillStyle::kSolid;
    RVRGBColor fillForeground{0, 0, 0};
    RVRGBColor fillBackground{0xFFFF, 0xFFFF, 0xFFFF};
    int16_t penPattern = 2;
    RVRGBColor penForeground{0, 0, 0};
    RVRGBColor penBackground{0xFFFF, 0xFFFF, 0xFFFF};
    int16_t lineWeight = 10;
    friend bool operator==(const RVClassAttributes&, const RVClassAttributes&) = default;
};

class SDKClasses {
public:
    // -1 for no object.
    virtual int32_t GetObjectClassId(RVHandle object) = 0;
    // False for no object or a class the document does not have.
    virtual bool SetObjectClassId(RVHandle object, int32_t classId) = 0;
    // -1 when the document has no class of that name.
    virtual int32_t FindClassByName(const TXString& name) = 0;
    // Empty for an id that names no class.
    virtual TXString GetClassName(int32_t classId) = 0;
    // The id of the class of that name, made when missing; -1 for an empty name.
    virtual int32_t CreateClass(const TXString& name) = 0;
    // The attributes of the class's fill and pen groups; false for an id
    // that names no class.
    virtual bool GetClassFillAttributes(int32_t classId, RVClassAttributes& attributes) = 0;
    virtual bool GetClassPenAttributes(int32_t classId, RVClassAttributes& attributes) = 0;
    // The user edits the class.
    virtual bool SetClassAttributes(int32_t classId, const RVClassAttributes& attributes) = 0;
    // The description the user gave the class; empty for none or for an id
    // that names no class. In this host a class's id is also its internal
    // index.
    virtual TXString GetClassDescription(int32_t classId) = 0;
    virtual bool SetClassDescription(int32_t classId, const TXString& description) = 0;

protected:
    ~SDKClasses() = default;
};
