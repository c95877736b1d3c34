#include "ui/widgets/CatalogueReadout.h"

#include "rvfc/SDKLayer.h"

namespace Norvaskel {

void ShowCatalogueReadout(const WidgetChangeMessage& change, const TXString& name, const MaterialRecord& material,
                          const TXString& widthText, const TXString& heightText) {
    const DimensionRecord* width = nullptr;
    const DimensionRecord* height = nullptr;
    for (const DimensionRecord& size : material.Dimensions) {
        if (size.Nominal.EqualNoCase(widthText)) width = &size;
        if (!heightText.IsEmpty() && size.Nominal.EqualNoCase(heightText)) height = &size;
    }
    const auto show = [&](double length) { change.access->SetText(change.value, gSDK->LengthToText(length)); };
    if (name == TXString("Roughness")) {
        if (width || height) show(material.Roughness);
    } else if (name == TXString("OuterWidth")) {
        if (width) show(width->Outer);
    } else if (name == TXString("InnerWidth")) {
        if (width) show(width->Inner);
    } else if (name == TXString("OuterHeight")) {
        if (height) show(height->Outer);
    } else if (height) {
        show(height->Inner);
    }
}

}  // namespace Norvaskel
