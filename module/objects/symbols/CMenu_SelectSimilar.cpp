/*
 * Replaces the selection with objects like the first selected one. SelectSimilarObjects gathers
 * candidates of that object's type code, narrowed to its format name when it is parametric, and
 * deselects everything. It then selects the candidates whose plug-in style StyleOf finds equal.
 * SelectSimilarByItem turns the menu item into the traversal used to gather the candidates.
 */
#include "objects/symbols/CMenu_SelectSimilar.h"

#include "HostSDK.h"
#include "core/host/ObjectCollector.h"
#include "core/host/StandardAlerts.h"
#include "core/host/UndoScope.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

// A failed read or a style of 0 counts as no style. Two objects match when neither has a style, or
// when both have the same one.
struct StyleOf {
    bool has = false;
    int32_t reference = -1;

    explicit StyleOf(RVHandle object) {
        int32_t style = 0;
        has = gSDK->GetObjectStyle(object, style) && style != 0;
        if (has) reference = style;
    }
    bool Matches(const StyleOf& other) const { return has == other.has && (!has || reference == other.reference); }
};

}  // namespace

void SelectSimilarObjects(int16_t traversal) {
    const RVHandle first = gSDK->GetFirstSelectedObject();
    if (!first) {
        ShowNoObjectsSelectedAlert();
        return;
    }
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, TXString::LoadLocalized("SelectSimilar", "menu_title"));
    step.SetCommit(true);

    ObjectHandleList candidates;
    ObjectCollector collector;
    const int16_t type = gSDK->GetObjectTypeCode(first);
    if (type == RVObjectType::kParametric)
        collector.CollectByTypeAndName(candidates, traversal, type,
                                       RVFC::RVObjects::RVParametricObj(first).GetFormatName());
    else
        collector.CollectByType(candidates, traversal, type);

    const StyleOf firstStyle(first);

    ObjectHandleList selected;
    ObjectCollector().CollectAll(selected, RVTraversal::kAllSelected);
    // Deselection is not passed to RecordSelectionChange; only the objects selected below are
    // recorded.
    for (RVHandle object : selected) gSDK->SetObjectSelected(object, 0);

    for (RVHandle object : candidates) {
        // The first object is itself a candidate, so it ends up selected again. The
        // IsObjectSelected check keeps a candidate that appears twice from being recorded twice.
        if (!StyleOf(object).Matches(firstStyle) || gSDK->IsObjectSelected(object)) continue;
        step.RecordSelectionChange(object);
        gSDK->SetObjectSelected(object, 1);
    }
}

void SelectSimilarByItem(int32_t item) {
    // Items other than 1 and 2 pass -1 as the traversal.
    int16_t traversal = -1;
    if (item == 1) traversal = RVTraversal::kAllDrawing;
    if (item == 2) traversal = RVTraversal::kAllEditable;
    SelectSimilarObjects(traversal);
}

}  // namespace Norvaskel
