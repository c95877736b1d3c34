/*
 * Declares the custom-control part of the SDK. It holds, by reference, the DialogHost whose dialog
 * models it edits and the StringTables used to resolve image paths.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class DialogHost;
class StringTables;
struct CustomControlModel;
struct DialogItem;

class CustomControlsService : public virtual SDKCustomControls {
public:
    // Both arguments are kept as references, so the service copies nothing from them.
    CustomControlsService(DialogHost& dialogs, StringTables& strings) : m_dialogs(dialogs), m_strings(strings) {}

    bool GetCustomControlEvent(int32_t dialog, int32_t item, RVCustomEventInfo& out) override;
    void RefreshCustomControl(int32_t dialog, int32_t item) override;
    bool GetCustomControlClientSize(int32_t dialog, int32_t item, int32_t& width, int32_t& height) override;
    bool GetCustomControlScrollArea(int32_t dialog, int32_t item, RVScrollArea& out) override;
    bool SetCustomControlScrollArea(int32_t dialog, int32_t item, const RVScrollArea& area) override;
    void SetUpCustomControlToolTips(int32_t dialog, int32_t item, int32_t kind) override;
    bool ClearCustomControl(int32_t dialog, int32_t item) override;
    bool DrawCustomLine(int32_t dialog, int32_t item, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                        const RVRGBColor& color) override;
    bool FillCustomRect(int32_t dialog, int32_t item, const RVDialogRect& rect, const RVRGBColor& color) override;
    bool DrawCustomText(int32_t dialog, int32_t item, int32_t x, int32_t y, const TXString& text,
                        const RVDrawFont& font, const RVRGBColor& color) override;
    bool DrawCustomImage(int32_t dialog, int32_t item, const TXString& path, int32_t x, int32_t y) override;
    bool SetSymbolPreviewControl(int32_t dialog, int32_t item, const TXString& symbolName,
                                 const RVSymbolPreview& preview) override;

private:
    // The item as a custom control; null when the dialog or item is missing or the item is of
    // another kind.
    DialogItem* Control(int32_t dialog, int32_t item);
    // The control while it paints; null otherwise.
    CustomControlModel* Painting(int32_t dialog, int32_t item);

    // Not owned: both referenced objects must outlive the service.
    DialogHost& m_dialogs;
    StringTables& m_strings;
};

}  // namespace StandIn
