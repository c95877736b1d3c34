#pragma once
// A class legend ("NK_ClassLegend"): a key to the document's classes, one
// row per class of its list, each a bar in the class's look and the class's
// name or description, optionally framed. Its class list is kept on the
// object in the attached data 'NKCL'; documents before "2018" kept it in an
// attached record "ClassLegend_Classes".
#include <cstdint>
#include <vector>

#include "TXString.h"
#include "core/host/PluginStyles.h"
#include "rvfc/RVParametricObj.h"

namespace Norvaskel {

class RVClassLegendObj : public RVFC::RVObjects::RVParametricObj {
public:
    // Reads the parameters of a parametric object and, whatever the handle,
    // the class list; an empty list reads as the class "None" alone.
    explicit RVClassLegendObj(RVHandle object);

    // Corrects and derives the proportions, then draws the rows, the frame
    // and their texts into the legend's contents.
    void Regenerate();

    // The stored class list, exactly; empty when nothing is stored.
    std::vector<int32_t> ReadClassList() const;
    // The list of the old record, up to its first -1, without classes the
    // document no longer has; empty without the record.
    std::vector<int32_t> ReadLegacyClassList() const;

    const std::vector<int32_t>& Classes() const { return m_classes; }

private:
    // The row's text: the description when asked for and given, else the
    // name, without any filter's text.
    TXString RowText(int32_t classId) const;
    void DrawRows(double& rowY, RVHandle texts, RVHandle bars) const;

    double m_barLength = 0;
    double m_margin = 0;
    double m_rowHeight = 0;
    double m_barHeight = 0;
    std::vector<TXString> m_filters;
    bool m_showFrame = false;
    bool m_useDescription = false;
    int32_t m_textPosition = 0;
    std::vector<int32_t> m_classes;
};

// Replaces the legend's class list.
void WriteClassLegendClasses(RVHandle legend, const std::vector<int32_t>& classes);
bool IsClassLegend(RVHandle object);
StyleParameterList GetClassLegendStyleParameters();

}  // namespace Norvaskel
