#pragma once
// The check box that attaches a tag label to the object shown, or removes its
// tag labels.
//
// The tag labels it places are the host's own "Tag Label" objects.
#include "ui/widgets/CShapePaneWidgetRaw.h"

namespace RVFC::PluginSupport {

class CShapePaneWidgetAttachTag : public CShapePaneWidgetRaw {
public:
    explicit CShapePaneWidgetAttachTag(TXString caption)
        : CShapePaneWidgetRaw(RVWidgetType::kCheckBox, std::move(caption)) {}

    bool OnWidgetChange(const WidgetChangeMessage& change) override;

    // True when a tag label is linked to the object.
    static bool IsTagLabelAttached(RVHandle object);
    // Deletes every tag label linked to the object, recorded with the current
    // undo step.
    static void DetachTagLabels(RVHandle object);
    // Places a new tag label for the object, linked to it and drawn with the
    // document's tag symbol.
    static void AttachTagLabel(RVHandle object);
    // The name of the file of tag symbols for the object's kind.
    static TXString GetTagSymbolFileName(RVHandle object);
    // Puts an imported tag symbol into the document's folder of tag symbols.
    static void MoveSymbolToTagFolder(RVHandle symbolDefinition);
};

}  // namespace RVFC::PluginSupport
