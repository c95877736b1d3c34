#pragma once
// The record format and record operations every subsystem shares: find or
// create an empty format, list formats for a chooser, attach a record once,
// copy values between records, and show every hidden format again.
#include <cstdint>
#include <utility>
#include <vector>

#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/RVRecordObj.h"

namespace Norvaskel {

// (format name, display name) in the order of the document's resource list.
using RecordFormatList = std::vector<std::pair<TXString, TXString>>;

// The format of that name; otherwise a new format without fields with
// property 900 set as given, recorded as new in the host's current undo
// event, and `created` set to 1. Null for an empty name and for a name an
// object of another kind holds.
RVHandle GetOrCreateEmptyRecordFormat(uint8_t& created, const TXString& name, bool listed);
RVHandle EnsureRecordFormat(const TXString& name, bool listed);

// The record format of the handle, recorded with the host's open undo step
// before it changes; null, nothing recorded, for a handle that is no format.
RVFC::RVObjects::RVRecordFormatObj FormatForChange(RVHandle format);

// Formats to offer: plain and/or parametric ones, with those whose property
// 900 is false only when `alsoUnset` (always for parametric formats).
RecordFormatList ListRecordFormats(bool plainFormats, bool parametricFormats, bool alsoUnset);

// Attaches a new record of the format to a parametric object that carries
// none yet. Not recorded for undo.
void AttachRecordIfMissing(RVHandle object, const TXString& formatName);

// Writes each integer, boolean, real and text field of the source into the
// target's field of the same name, by the source field's kind. False when a
// target field did not take its value; the others are still copied.
[[nodiscard]] bool CopyRecordFieldValues(RVFC::RVObjects::RVRecordObj source, RVFC::RVObjects::RVRecordObj target);

// Sets property 900 of every hidden format to true, telling the user the
// name of each one shown again.
void UnhideAllRecords();

}  // namespace Norvaskel
