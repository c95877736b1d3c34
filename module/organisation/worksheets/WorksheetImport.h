#pragma once
// Brings the values of sheet blocks back into the document: each object row
// is tied to its object through the block's index column, every cell is
// compared with the value the object holds, and, once the user accepted a
// block, the changed values are written into the objects' records and
// parameters. The caller holds the one undo step all of it goes into.
//
// A sheet comes from outside and may have been edited or forged, so the
// worksheet whose objects may be written is the one the import is run for,
// never one a cell names: a row writes only an object that worksheet lists
// (an index pointing at a layer, a record format, or an object of another
// worksheet is refused), a block whose title names another worksheet ties
// no row at all, and a row writes only
// columns that name a field the object may have changed from a worksheet,
// and only into a record the object already carries: no record is attached.
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/host/UndoScope.h"
#include "organisation/worksheets/FieldUnitFactor.h"
#include "organisation/worksheets/WorksheetRecords.h"

namespace Norvaskel {

// Two reals from a sheet and from the document are the same value when they
// agree to within this part of the larger (nine significant digits): a value
// taken to shown units and written out comes back with rounding in its last
// digits, which is no change the user made.
inline constexpr double kImportRealTolerance = 1e-9;
bool ImportRealsAgree(double sheet, double stored);

class WorksheetImport {
public:
    // Imports into the document's worksheet `worksheetName`.
    WorksheetImport(const UndoScope& undo, TXString worksheetName)
        : m_undo(undo), m_worksheetName(std::move(worksheetName)) {}

    // True when the block's title names the worksheet the import is run for.
    bool IsFor(const WorksheetBlock& block) const;

    // The object a row names, when the block is for this import's worksheet
    // and that worksheet lists it; null for a row whose index names no object
    // or another object.
    RVHandle RowObject(const WorksheetBlock& block, const ImportRow& row);

    // Ties every row to the object it names (RowObject) and fills every
    // cell's stored value (in shown units), the record it came from, and its
    // changed and record-missing flags, and the columns' changed flags.
    // Columns that name no field (functions, unparsed formulas, the index)
    // are not compared.
    void Compare(WorksheetBlock& block);

    // Writes the changed cells of the rows Compare tied to objects into the
    // records Compare read. Each object is recorded for undo once, before its
    // first change, and joins the objects to regenerate. With `recalculate`,
    // the import's worksheet is worked out anew afterwards. Answers the number
    // of cells a record refused; those keep the object's value.
    int32_t Apply(const WorksheetBlock& block, bool recalculate);

    // Asks the host to regenerate every changed object once, in the order
    // they were first changed.
    void RegenerateChanged();

    const std::vector<RVHandle>& ChangedObjects() const { return m_changed; }

private:
    // The internal indexes of the objects the worksheet's database rows list,
    // read once.
    const std::unordered_set<int32_t>& ListedObjects();
    // The import's worksheet; null when the document has none of that name.
    RVHandle Worksheet() const;
    static RVHandle RowObject(const std::unordered_set<int32_t>& listed, int16_t indexColumn, const ImportRow& row);
    bool Writes(const WorksheetColumn& column) const;
    void RecordChange(RVHandle object);

    const UndoScope& m_undo;
    TXString m_worksheetName;
    FieldUnitConversions m_units;
    std::optional<std::unordered_set<int32_t>> m_listed;
    std::unordered_set<RVHandle> m_recorded;
    std::vector<RVHandle> m_changed;
};

}  // namespace Norvaskel
