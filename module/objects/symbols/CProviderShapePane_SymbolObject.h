#pragma once
// The Object Info pane of the symbol object: the object's parameters, one
// widget per field of the document's "SymbolObject_Fields" format (their
// values moved between the palette and the object's record of that format),
// and the buttons that replace or edit the reference and label symbols,
// rebuild the pane and choose the layers the object is repeated on.
//
// Buttons never act at once: a hit sets a flag and the next update runs the
// action with that update's widgets provider, in one undo step per action
// that changes the document. The same pane shows a placed object (its
// parameters) and the type's defaults (the parametric format's defaults);
// actions on a placed object alone do nothing in the defaults. A replica is
// shown through its master. Replacing the reference symbol drops the records
// the old symbol brought, but keeps the user's fields and the layer list.
#include <cstdint>
#include <vector>

#include "RVCOM.h"
#include "objects/symbols/SymbolObjectFieldWidget.h"
#include "ui/widgets/ObjectPane.h"

namespace Norvaskel {

class CProviderShapePane_SymbolObject : public RVCOMImpl<ObjectPane> {
public:
    bool DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) override;
    void AttachObject(RVHandle object, const ShapePaneAttachFlags& flags) override;
    void UpdateWidgets(IWidgetsProvider* widgets) override;
    bool UpdateWidgetStates(IWidgetsProvider* widgets) override;
    void OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) override;
    bool OnWidgetChange(const WidgetChangeMessage& change) override;

    const std::vector<SymbolObjectFieldWidget>& FieldWidgets() const { return m_fields; }

    // The fixed widgets the host sees.
    enum Widget : int32_t {
        kClass = 1,
        kID = 2,
        kReference = 3,
        kReferencedObjects = 4,
        kCustomFieldsSeparator = 5,
        kRefresh = 6,
        kReferenceSymbol = 8,
        kReferenceScale = 9,
        kReferenceScaleX = 10,
        kReferenceScaleY = 11,
        kReferenceScaleZ = 12,
        kReplaceReference = 13,
        kShowLabel = 15,
        kShowLeader = 16,
        kShiftLabel = 17,
        kLabelSymbol = 18,
        kLabelScale = 19,
        kLabelScaleX = 20,
        kLabelScaleY = 21,
        kLabelScaleZ = 22,
        kReplaceLabel = 23,
        kSpaceSeparator = 24,
        kSpaceBuilding = 25,
        kSpaceRoomName = 26,
        kSpaceRoomNumber = 27,
        kPolygonSeparator = 28,
        kPolygonName = 29,
        kReferencedLayers = 30,
        kEditLabel = 31,
        kEditReference = 32,
        kFirstField = 33,
    };

private:
    void BuildWidgets(IWidgetsProvider* widgets);
    // The shown state of the object's (or the defaults') parameters, then the
    // pending actions.
    void Update(IWidgetsProvider* widgets, bool objectView);
    void RunPending(IWidgetsProvider* widgets, bool objectView);
    // `dropRecords`: a placed object's reference symbol, whose records go.
    void ReplaceSymbol(const char* parameter, const char* undoName, bool dropRecords) const;
    void EditSymbol(const char* parameter) const;
    void ChooseLayers() const;
    // A parameter of the object, or the type's default of it.
    TXString Read(const char* parameter) const;
    void Write(const char* parameter, const TXString& value) const;
    void Transfer(const SymbolObjectFieldWidget& entry, RVHandle fields, const WidgetChangeMessage& change) const;

    std::vector<SymbolObjectFieldWidget> m_fields;
    // Pending button hits: 13, 23, 31, 32, 6, 30.
    bool m_replaceReference = false;
    bool m_replaceLabel = false;
    bool m_editLabel = false;
    bool m_editReference = false;
    bool m_refresh = false;
    bool m_chooseLayers = false;
};

}  // namespace Norvaskel
