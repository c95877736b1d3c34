#pragma once
// The path manager's part in opening a document.
namespace Norvaskel {

// The opened document's managed folders, written into the user's saved
// settings only when the user agrees: a document comes from anyone, and
// what it writes there outlives it and steers every later file dialog. The
// question names the folders that would change; when none would, nothing is
// asked. Answers whether anything was written.
bool ApplyDocumentPathsOnOpen();

}  // namespace Norvaskel
