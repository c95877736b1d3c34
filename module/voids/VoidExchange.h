#pragma once
// The void exchange file: the owners of the void workflow and, per exchanged
// void, its identifications, status, class, discipline and comment history,
// as an XML file (root "Norvaskel") that the manage-voids dialog exports and
// imports.
//
// What an import may change, and nothing else:
// - owners: one the document lacks is added; the name and company of another
//   user are refreshed; the current user's own entry is never changed;
// - comments of the voids the file matches by (id, document identifier):
//   comments the void lacks are added, and the text of another user's comment
//   of the same author and date is taken over. A file cannot speak for the
//   current user: a comment under the current user's identity that this
//   document does not hold already is not taken, and the current user's
//   comments are never changed;
// - statuses: a matched void takes the status of its newest status-change
//   comment. Only statuses 0 to 2 count; a "Status" outside them reads as a
//   comment that changed no status. Every status the import sets is listed in
//   its summary, so the dialog can show what the file changed, and everything
//   belongs to the dialog's undo step, so Cancel takes it back.
// Comments without an author's identity, or dated -1 (the store's "no
// comment"), are not read. Nothing else of the document is touched.
#include <cstdint>
#include <optional>
#include <vector>

#include "XMLFileInterface.h"
#include "voids/VoidProperties.h"
#include "voids/VoidRecords.h"

namespace Norvaskel {

// One void of an exchange file.
struct VoidExchangeVoid {
    VoidProperties properties;  // identifications, id, documentIdentifier, status, className, discipline
    std::vector<VoidCommentRecord> comments;
};

// The content of an exchange file.
struct VoidExchangeContent {
    std::vector<VoidOwnerRecord> owners;
    std::vector<VoidExchangeVoid> voids;
};

// The owners a document keeps at most. A void workflow has a few dozen; an
// import that would bring more is refused whole.
constexpr size_t kMaxVoidOwners = 10000;

// What an import changed.
struct VoidImportSummary {
    // Why the file was not imported, naming the file where one was read;
    // empty when it was. A refused file changes nothing.
    TXString refused;
    bool readVoids = false;  // the file held at least one "Void"
    int32_t ownersAdded = 0;
    int32_t ownersRefreshed = 0;
    int32_t commentsAdded = 0;
    int32_t commentsChanged = 0;
    std::vector<int32_t> statusChanged;  // void ids, in file order
};

// The longest text a file carries in one attribute or element (a name, an
// identifier, a comment), as written: far within what XML readers take by
// default, so that every file written can be read anywhere. A file of a
// longer one is refused whole, both ways.
constexpr size_t kMaxVoidExchangeText = size_t(64) << 10;

// Writes the content below the root; an element that cannot be made is left
// out with what it holds. Past kMaxVoidExchangeText it stops and answers
// which text is too long (empty when all was written): the file is then not
// to be written.
[[nodiscard]] TXString WriteVoidExchange(const VoidExchangeContent& content, XMLNodeInterface& root);
// Reads what the root holds; missing elements and attributes leave defaults.
// The voids' identification is their first "Identifier". A text past
// kMaxVoidExchangeText refuses the file: nothing is read and `refused` names
// the place; it is empty otherwise.
VoidExchangeContent ReadVoidExchange(XMLNodeInterface& root, TXString& refused);

// The merge rules, on plain lists. Identities compare ignoring case.
// Adds the read owners the stored list lacks and refreshes other users'
// names; true when the stored list is to be written. Beyond kMaxVoidOwners
// the stored list stays as it was and `summary.refused` says why.
bool MergeVoidOwners(std::vector<VoidOwnerRecord>& stored, const std::vector<VoidOwnerRecord>& read,
                     const TXString& currentIdentity, VoidImportSummary& summary);
// Merges read comments into a void's stored ones, then sorts them by date;
// true when the void's comments are to be written.
bool MergeVoidComments(std::vector<VoidCommentRecord>& stored, const std::vector<VoidCommentRecord>& read,
                       const TXString& currentIdentity, VoidImportSummary& summary);
// The status of the newest status-change comment with a valid status.
std::optional<int32_t> NewestVoidStatus(const std::vector<VoidCommentRecord>& comments);

// A comment edited by its author: the new text, the author's present name and
// company, the date of the edit as its edit date. Its date, which the exchange
// matches it by, and its status change stay.
VoidCommentRecord EditVoidComment(VoidCommentRecord comment, const VoidOwnerRecord& author, const TXString& text,
                                  int32_t now);

// The default name of an export: "Voids " and the date and time in UTC.
TXString DefaultVoidExportName(int32_t now);

// The dialog's Export: asks for a file and writes the owners and the listed
// voids whose referenced flag is set. An exported void's own identification
// is added to its copy in the list when missing. False when nothing was
// written; `refused` then names the file and the text past the bound when
// that was why.
bool ExportVoids(std::vector<VoidProperties>& listed, TXString& refused);
// The dialog's Import: asks for a file and merges it into the document (the
// changes are recorded in the open undo step).
VoidImportSummary ImportVoids();
// The merge of read content into the document, without the file chooser.
VoidImportSummary ImportVoidContent(const VoidExchangeContent& content);

}  // namespace Norvaskel
