/*
 * Reads a class legend's parameters and class list, and draws the legend into its parametric
 * contents. Regenerate first brings the control points into a drawable state and derives margin,
 * row height and bar length from them. DrawRows then lays out a text and a bar per class from x 0,
 * and Regenerate shifts the two groups and adds the frame. The class list is stored as indexed
 * integers in the 'NKCL' attached data, written by WriteClassLegendClasses and read by
 * ReadClassList. GetClassLegendStyleParameters tells which parameters a plug-in style governs.
 */
#include "annotation/legend/RVClassLegendObj.h"

#include <string>

#include "annotation/legend/ClassLegendLayout.h"
#include "core/geometry/ParametricContents.h"
#include "core/host/ObjectParameters.h"
#include "core/host/UndoScope.h"
#include "core/kinds/Annotation.h"
#include "core/records/SharedParams.h"
#include "model/annotation/ClassLegendParams.h"
#include "rvfc/RVDataSerializerSimple.h"
#include "rvfc/RVTextBlockObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKProperties.h"

namespace Norvaskel {
namespace {

using RVFC::Tools::RVDataSerializerSimple;

constexpr uint32_t kClassListTag = RVTag("NKCL");
constexpr int16_t kClassGroup = 1;
const char* const kLegacyFormat = "ClassLegend_Classes";
constexpr int32_t kLegacyEnd = -1;
constexpr int32_t kTextsLeft = 0;
// In the order x1, y1, x2, y2 of LegendControlPoints, which Regenerate's index loops rely on.
constexpr RVFC::RVParam<double> kControlPoints[] = {
    ClassLegendParam::kControlPoint01X, ClassLegendParam::kControlPoint01Y, ClassLegendParam::kControlPoint02X,
    ClassLegendParam::kControlPoint02Y};

// An inverted box counts as zero width.
double Width(const RVRect2D& box) { return box.right >= box.left ? box.right - box.left : 0; }

RVRect2D Bounds(RVHandle object) {
    RVRect2D box{0, 1, 0, -1};
    // A failed query returns the preset box, not whatever the call may have left in box.
    if (!gSDK->GetObjectBounds2D(object, box)) return {0, 1, 0, -1};
    return box;
}

}  // namespace

RVClassLegendObj::RVClassLegendObj(RVHandle object) : RVParametricObj(object) {
    // Only a parametric object has these parameters; for any other handle they keep their
    // defaults.
    if (IsParametricObject(object)) {
        // A legend of an old document may lack parameters: they read empty.
        m_textPosition = static_cast<int32_t>(GetOptional(ClassLegendParam::kTextPosition).ToInteger());
        m_barHeight = GetOptional(ClassLegendParam::kBarHeight);
        m_showFrame = GetOptional(ClassLegendParam::kShowFrame);
        // Filter text such as "Filter1;Filter2" becomes the cuts "Filter1" and "Filter2".
        m_filters = GetOptional(ClassLegendParam::kFilter).Split(';');
        m_useDescription = GetOptional(ClassLegendParam::kUseDescription);
    }
    m_classes = ReadClassList();
    // This keeps m_classes non-empty, while ReadClassList itself still reports the empty list.
    if (m_classes.empty()) m_classes.push_back(RVClassId::kNone);
}

std::vector<int32_t> RVClassLegendObj::ReadClassList() const {
    std::vector<int32_t> classes;
    RVDataSerializerSimple data(m_handle, kClassListTag);
    // A null handle or no stored data gives the empty list.
    if (!m_handle || !data.Load()) return classes;
    int32_t value = 0;
    // Indexes are read from 0 upward, and reading stops at the first index that fails, so entries
    // after a gap are never read.
    for (uint32_t index = 0; data.ReadInt(kClassGroup, RVDataSerializerSimple::kNoSubItem, index, value); ++index)
        classes.push_back(value);
    return classes;
}

std::vector<int32_t> RVClassLegendObj::ReadLegacyClassList() const {
    std::vector<int32_t> classes;
    HostSDK* sdk = gSDK;
    const RVFC::RVObjects::RVRecordObj record(FindAttachedRecord(kLegacyFormat));
    if (!record) return classes;
    // Fields are read in order; the end marker -1 stops the read, and without one every field is
    // read.
    for (int32_t field = 0; field < record.GetFieldCount(); ++field) {
        const int32_t classId = record.GetFieldInt(field);
        if (classId == kLegacyEnd) break;
        // A class counts as gone when the host gives no name for it.
        if (!sdk->GetClassName(classId).IsEmpty()) classes.push_back(classId);
    }
    return classes;
}

TXString RVClassLegendObj::RowText(int32_t classId) const {
    TXString text = m_useDescription ? gSDK->GetClassDescription(classId) : TXString();
    if (text.IsEmpty()) text = gSDK->GetClassName(classId);
    std::string row = text.str();
    // Each filter is cut everywhere it occurs, one filter after another.
    for (const TXString& filter : m_filters) {
        const std::string& cut = filter.str();
        // An empty cut would be found at the same place forever.
        if (cut.empty()) continue;
        // The search resumes where the cut was made, so a match formed across the cut is kept:
        // "aabb" less "ab" is "ab".
        for (size_t at = row.find(cut); at != std::string::npos; at = row.find(cut, at)) row.erase(at, cut.size());
    }
    return row;
}

void RVClassLegendObj::Regenerate() {
    const RVHandle legend = GetHandle();
    if (!IsParametricObject(legend)) return;
    // The legend's own class follows its Class parameter.
    SetObjectClass(legend, Get(SharedParam::kClass), true);
    // The contents are drawn afresh on every recalculation.
    DeleteParametricContents(legend, false, false);

    LegendControlPoints read;
    double* coordinates[] = {&read.x1, &read.y1, &read.x2, &read.y2};
    for (size_t i = 0; i < 4; ++i) *coordinates[i] = Get(kControlPoints[i]);
    // The stored points are corrected before use, and only those the correction changed are
    // written back.
    LegendControlPoints corrected = CorrectLegendControlPoints(read);
    const double* fixed[] = {&corrected.x1, &corrected.y1, &corrected.x2, &corrected.y2};
    for (size_t i = 0; i < 4; ++i)
        // Harmless unwritten: the points are corrected again at every
        // regeneration, and the drawing uses the corrected ones.
        if (*fixed[i] != *coordinates[i]) RVFC::IgnoreWriteFailure(Set(kControlPoints[i], *fixed[i]));
    // With the defaults -50, -200, -250, -200, this gives margin 50, row height 200 and bar length
    // 200.
    m_margin = LegendMargin(corrected);
    m_rowHeight = LegendRowHeight(corrected);
    m_barLength = LegendBarLength(corrected);
    // Only shown, and derived again at every regeneration: harmless unwritten.
    RVFC::IgnoreWriteFailure(Set(ClassLegendParam::kMargin, m_margin));
    RVFC::IgnoreWriteFailure(Set(ClassLegendParam::kRowHeight, m_rowHeight));
    RVFC::IgnoreWriteFailure(Set(ClassLegendParam::kBarLength, m_barLength));
    if (m_classes.empty()) return;

    // Texts and bars go into separate groups so that each column can be measured and moved as one.
    const RVHandle texts = gSDK->CreateEmptyGroup();
    const RVHandle bars = gSDK->CreateEmptyGroup();
    // The first row sits one row height below the insertion point. DrawRows leaves rowY one row
    // below the last drawn row, which becomes the frame's lower edge: two drawn rows at height 200
    // sit at -200 and -400, leaving rowY at -600.
    double rowY = -m_rowHeight;
    DrawRows(rowY, texts, bars);

    const double textsWidth = Width(Bounds(texts));
    const double barsWidth = Width(Bounds(bars));
    // The bars, drawn from x 0, end one margin left of the insertion point. With margin 50 and bar
    // length 200 they span -250 to -50, where the default control points stand.
    gSDK->MoveObject3D(bars, -barsWidth - m_margin, 0, 0, false);
    // With texts on the left, they end one margin left of the bars; otherwise they stay rightward
    // from x 0, with the bars to their left.
    if (m_textPosition == kTextsLeft) gSDK->MoveObject3D(texts, -barsWidth - 2 * m_margin - textsWidth, 0, 0, false);
    if (!m_showFrame) return;
    // The frame runs from the top at y 0 down to rowY, with its left edge one margin beyond the
    // leftmost column and its right edge at 0.
    const RVHandle frame = gSDK->CreateRectangle({0, -barsWidth - 3 * m_margin - textsWidth, rowY, 0});
    if (!frame) return;
    // The frame shows what it surrounds.
    gSDK->SetObjectFillStyle(frame, RVFillStyle::kNone);
    // With texts on the right, the frame moves right by the text width plus a margin, so it spans
    // from one margin left of the bars to one margin right of the texts.
    if (m_textPosition != kTextsLeft) gSDK->MoveObject3D(frame, textsWidth + m_margin, 0, 0, false);
}

// A class the document no longer has takes no row.
void RVClassLegendObj::DrawRows(double& rowY, RVHandle texts, RVHandle bars) const {
    for (int32_t classId : m_classes) {
        // The class is skipped before rowY moves, so a missing class leaves no gap.
        if (gSDK->GetClassName(classId).IsEmpty()) continue;
        const RVFC::RVObjects::RVTextBlockObj text(RowText(classId), {0, rowY});
        text.SetHorizontalAlignment(RVTextHAlign::kLeft);
        text.SetVerticalAlignment(RVTextVAlign::kCenter);
        gSDK->SetObjectFillStyle(text.GetHandle(), RVFillStyle::kNone);
        gSDK->AddObjectToContainer(text.GetHandle(), texts);

        RVClassAttributes look;
        gSDK->GetClassFillAttributes(classId, look);
        RVHandle bar = nullptr;
        // A class without fill shows a line the bar's length; any other class shows a rectangle of
        // bar height centred on the row.
        if (look.fillPattern == RVFillStyle::kNone) {
            bar = gSDK->CreateLine2D({0, rowY}, {m_barLength, rowY});
        } else {
            bar = gSDK->CreateRectangle({rowY + m_barHeight / 2, 0, rowY - m_barHeight / 2, m_barLength});
            // The bar shows its class's fill.
            gSDK->SetObjectFillStyle(bar, look.fillPattern);
        }
        if (bar) {
            // Each bar is put into its own class.
            gSDK->SetObjectClassId(bar, classId);
            gSDK->AddObjectToContainer(bar, bars);
        }
        rowY -= m_rowHeight;
    }
}

void WriteClassLegendClasses(RVHandle legend, const std::vector<int32_t>& classes) {
    if (!legend) return;
    RVDataSerializerSimple data(legend, kClassListTag);
    // Entries go to indexes 0 to size-1 in order, so ReadClassList reads them all back.
    for (uint32_t index = 0; index < classes.size(); ++index)
        data.WriteInt(kClassGroup, RVDataSerializerSimple::kNoSubItem, index, classes[index]);
    data.Save(true);
}

bool IsClassLegend(RVHandle object) {
    // The format name is compared without regard to case.
    return IsParametricObject(object) &&
           RVFC::RVObjects::RVParametricObj(object).GetFormatName().EqualNoCase(Kinds::ClassLegend::kName);
}

StyleParameterList GetClassLegendStyleParameters() {
    StyleParameterList list;
    // The appearance parameters and the class list switch follow the style, while the control
    // points and "__Version" keep each legend's own values.
    for (const char* name : {"Class", "BarLength", "BarHeight", "RowHeight", "Margin", "ShowFrame", "UseDescription",
                             "Filter", "TextPosition", "__ManageClasses"})
        list.push_back({name, RVParameterStyleMode::kFromStyle});
    for (const RVFC::RVParam<double>& point : kControlPoints)
        list.push_back({point.name, RVParameterStyleMode::kOwnValue});
    list.push_back({"__Version", RVParameterStyleMode::kOwnValue});
    return list;
}

}  // namespace Norvaskel
