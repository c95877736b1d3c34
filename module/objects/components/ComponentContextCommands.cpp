/*
 * Dispatches a component's context-menu command to the selection and path routines. Each case that
 * changes the path opens an UndoScope and records the component before modifying it, so the change
 * is one undo step. The select cases touch no component and open no scope. The slope case shows
 * its dialog first and opens its scope only after the user confirms.
 */
#include "objects/components/ComponentContextCommands.h"

#include "core/host/UndoScope.h"
#include "core/records/SharedParams.h"
#include "model/components/ConnectionSearch.h"
#include "model/path/RVPathObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKDialogs.h"
#include "sdk/SDKUndo.h"
#include "ui/dialogs/CRealDialog.h"

namespace Norvaskel {
namespace {

// Converts between the stored slope fraction and the dialog's percent. The shown value is also
// negated, so a stored 0.02 appears as -2.
constexpr double kPercent = 100;

// The slope is stored as rise over run; the dialog shows the fall in
// percent.
void ApplySlopeFromDialog(RVHandle component) {
    const RVPathObj path(component);
    RVFC::RVUI::CRealDialog dialog(TXString::LoadLocalized("Global", "dialog_ChooseSlope"),
                                   -(path.Get(SharedParam::kSlope) * kPercent), RVEditRealKind::kNumber);
    // Any result other than 1 returns before the undo scope opens, so nothing is recorded or
    // changed.
    if (dialog.RunDialog({}) != 1) return;
    const UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Apply Slope");
    (void)step.RecordBeforeModify(component);
    path.ApplySlope(dialog.GetValue() / kPercent);
    // The object is reset after the slope is applied, the same order the divide-slope case
    // follows.
    path.ResetObject();
}

}  // namespace

void RunComponentContextCommand(ComponentContextCommand command, RVHandle component) {
    switch (command) {
        case ComponentContextCommand::kSelectUpwards:
            // The flag picks the direction: false walks upwards and true downwards.
            SelectConnectedComponents(false);
            return;
        case ComponentContextCommand::kSelectDownwards:
            SelectConnectedComponents(true);
            return;
        case ComponentContextCommand::kReverseDirection: {
            // A null handle returns before an undo step is opened.
            if (!component) return;
            const UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Reverse Direction");
            (void)step.RecordBeforeModify(component);
            ReversePathDirection(component);
            return;
        }
        case ComponentContextCommand::kDivideSlope: {
            if (!component) return;
            const UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Divide Slope");
            (void)step.RecordBeforeModify(component);
            const RVPathObj path(component);
            path.DivideSlope();
            path.ResetObject();
            return;
        }
        case ComponentContextCommand::kApplySlope:
            if (component) ApplySlopeFromDialog(component);
            return;
    }
}

}  // namespace Norvaskel
