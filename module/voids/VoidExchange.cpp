/*
 * Writes void exchange content (owners, and voids with their identification, status, class name,
 * discipline and comments) to an XML tree, and reads such a tree back. Every text read or written
 * is held to kMaxVoidExchangeText, and the first text past it is named in a refusal. The Merge
 * functions fold read owners and comments into stored lists. ImportVoidContent first checks the
 * owners on a copy, saves the merged owners, then merges each matched void's comments and applies
 * its newest status change. ExportVoids and ImportVoids add the file dialogs and the file I/O
 * around WriteVoidExchange and ReadVoidExchange.
 */
#include "voids/VoidExchange.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <limits>
#include <map>
#include <string>
#include <unordered_map>

#include "FileChooserInterface.h"
#include "Filing.h"
#include "core/host/XmlText.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "voids/RVVoidObj.h"
#include "voids/VoidNames.h"
#include "voids/VoidStorage.h"

namespace Norvaskel {
namespace {

// The refusal of a text past kMaxVoidExchangeText, naming where it lies.
TXString TooLong(const std::string& place) {
    // The place is given by the caller, for example "void 7: its \"Classname\"", which becomes
    // "void 7: its \"Classname\" is longer than ... bytes".
    return TXString(place + " is longer than " + std::to_string(kMaxVoidExchangeText) + " bytes");
}

// ---- Writing.

XMLNodeInterface* AddChild(XMLNodeInterface& parent, const char* name) {
    XMLNodeInterface* child = nullptr;
    // Null when the host adds no element; callers then skip that part of the tree.
    return parent.AddChildElement(name, child) == 0 ? child : nullptr;
}

// Writes the texts of the content, each as the file carries it, and stops at
// the first one past the bound: `refused` then says which.
class ExchangeWriter {
public:
    explicit ExchangeWriter(XMLNodeInterface& root) : m_root(root) {}

    // Owners are written before voids. Once a text is refused, no further owner or void content is
    // written, and the refusal is returned for the caller to act on.
    TXString Write(const VoidExchangeContent& content) {
        if (XMLNodeInterface* owners = AddChild(m_root, "Owners"))
            for (const VoidOwnerRecord& owner : content.owners)
                if (XMLNodeInterface* node = AddChild(*owners, "Owner"); node && m_refused.IsEmpty())
                    SetOwnerAttributes(*node, owner.identity, owner.ownerName, owner.company,
                                       "the owner " + Shown(owner.identity));
        if (XMLNodeInterface* voids = AddChild(m_root, "Voids"))
            for (const VoidExchangeVoid& exchanged : content.voids)
                if (m_refused.IsEmpty()) WriteVoid(*voids, exchanged);
        return m_refused;
    }

private:
    static std::string Shown(const TXString& text) {
        constexpr size_t kShown = 40;
        const std::string& whole = text.str();
        if (whole.size() <= kShown) return "\"" + whole + "\"";
        // The cut steps back over UTF-8 continuation bytes (10xxxxxx) so that a multi-byte
        // character is never split. For example, if byte 40 continues a character that starts at
        // byte 39, the cut moves to 39 and the first 39 bytes are shown.
        size_t cut = kShown;
        while (cut > 0 && (static_cast<unsigned char>(whole[cut]) & 0xC0) == 0x80) --cut;
        return "\"" + whole.substr(0, cut) + "...\"";
    }

    // Texts come from the document, where users may have put anything: what
    // XML cannot hold is written as U+FFFD, so the file stays readable
    // everywhere.
    bool Writable(const TXString& text, TXString& written, const std::string& where, const char* name) {
        // The bound applies to the converted text, which is what the file would actually carry.
        written = XmlWritableText(text);
        if (written.GetLength() <= kMaxVoidExchangeText) return true;
        // Only the first refusal is kept, so the message names the earliest text that is too long.
        if (m_refused.IsEmpty()) m_refused = TooLong(where + ": its \"" + name + "\"");
        return false;
    }
    void SetText(XMLNodeInterface& node, const char* name, const TXString& value, const std::string& where) {
        TXString written;
        if (Writable(value, written, where, name)) node.SetAttribute(name, written);
    }
    void AddTextChild(XMLNodeInterface& parent, const char* name, const TXString& text, const std::string& where) {
        TXString written;
        if (!Writable(text, written, where, name)) return;
        if (XMLNodeInterface* child = AddChild(parent, name)) child->SetText(written);
    }
    void SetOwnerAttributes(XMLNodeInterface& node, const TXString& identity, const TXString& name,
                            const TXString& company, const std::string& where) {
        SetText(node, "SerialNumber", identity, where);
        SetText(node, "Name", name, where);
        SetText(node, "Company", company, where);
    }

    void WriteComment(XMLNodeInterface& comments, const VoidCommentRecord& comment, const std::string& where) {
        XMLNodeInterface* node = AddChild(comments, "Comment");
        if (!node) return;
        // The timestamp is written as an integer; the reader rejects -1 and any value outside 32
        // bits.
        node->SetAttribute("Date", TXString::FromInteger(comment.timestamp));
        // Beside the fixed attributes: readers that do not know it pass it over.
        if (comment.edited != -1) node->SetAttribute("Edited", TXString::FromInteger(comment.edited));
        if (XMLNodeInterface* owner = AddChild(*node, "Owner"))
            SetOwnerAttributes(*owner, comment.identity, comment.ownerName, comment.company, where + ", its owner");
        AddTextChild(*node, "Description", comment.text, where);
        if (XMLNodeInterface* changed = AddChild(*node, "IsStatusChanged")) {
            changed->SetAttribute("Changed", comment.statusChange ? "1" : "0");
            // The status is written as kVoidNoStatus unless the comment records a change, so a
            // reader sees a real status only together with Changed "1".
            changed->SetAttribute("Status",
                                  TXString::FromInteger(comment.statusChange ? comment.status : kVoidNoStatus));
        }
    }

    void WriteVoid(XMLNodeInterface& voids, const VoidExchangeVoid& exchanged) {
        XMLNodeInterface* node = AddChild(voids, "Void");
        if (!node) return;
        const VoidProperties& p = exchanged.properties;
        // This prefix names the void by id in any refusal raised while writing it.
        const std::string where = "void " + std::to_string(p.id);
        if (XMLNodeInterface* identification = AddChild(*node, "Identification"))
            for (const VoidIdentification& entry : p.identifications)
                if (XMLNodeInterface* identifier = AddChild(*identification, "Identifier")) {
                    SetText(*identifier, "UUID", entry.documentIdentifier, where + ", an identifier");
                    // The numeric id is written as is, with no length bound.
                    identifier->SetAttribute("UID", TXString::FromInteger(entry.id));
                }
        AddTextChild(*node, "Status", TXString::FromInteger(p.status), where);
        AddTextChild(*node, "Classname", p.className, where);
        AddTextChild(*node, "Discipline", TXString::FromInteger(p.discipline), where);
        // Comments are numbered from 1 in refusal texts, and the loop stops at the first refusal.
        if (XMLNodeInterface* comments = AddChild(*node, "Comments"))
            for (size_t i = 0; i < exchanged.comments.size() && m_refused.IsEmpty(); ++i)
                WriteComment(*comments, exchanged.comments[i], where + ", comment " + std::to_string(i + 1));
    }

    XMLNodeInterface& m_root;
    TXString m_refused;
};

// ---- Reading.

XMLNodeInterface* FindChild(XMLNodeInterface& parent, const char* name) {
    XMLNodeInterface* child = nullptr;
    return parent.FindChildElement(name, child) == 0 ? child : nullptr;
}

// Elements of that name among `first` and its following siblings: siblings
// of other names, which an export never writes, are passed over.
template <class Visit>
void ForEachNamed(XMLNodeInterface* first, const char* name, Visit visit) {
    // Only sibling elements are walked, not the children of a matched node.
    for (XMLNodeInterface* node = first; node; node = node->GetNextSiblingElement()) {
        TXString nodeName;
        if (node->GetName(nodeName) == 0 && nodeName == TXString(name)) visit(*node);
    }
}

// A number as the host reads it; one outside 32 bits is not a number here.
std::optional<int32_t> ToInt32(const TXString& text) {
    // The host's reading is 64-bit, so values beyond the 32-bit range are rejected here instead of
    // being truncated.
    const int64_t value = text.ToInteger();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(value);
}

// Only codes from kVoidPending through kVoidRejected count as a status; anything else is treated
// as no status.
bool IsVoidStatus(int64_t status) { return status >= kVoidPending && status <= kVoidRejected; }

// Reads the texts of a file, each within the bound: past it, nothing more is
// taken and `refused` names the place.
class ExchangeReader {
public:
    VoidExchangeContent Read(XMLNodeInterface& root) {
        VoidExchangeContent content;
        size_t ordinal = 0;
        if (XMLNodeInterface* owners = FindChild(root, "Owners"))
            ForEachNamed(FindChild(*owners, "Owner"), "Owner", [&](XMLNodeInterface& node) {
                const std::string where = "owner " + std::to_string(++ordinal);
                VoidOwnerRecord owner{Attribute(node, "SerialNumber", where), Attribute(node, "Name", where),
                                      Attribute(node, "Company", where)};
                // An owner without an identity cannot be matched to stored owners, so it is
                // dropped.
                if (m_refused.IsEmpty() && !owner.identity.IsEmpty()) content.owners.push_back(std::move(owner));
            });
        ordinal = 0;
        if (XMLNodeInterface* voids = FindChild(root, "Voids"))
            ForEachNamed(FindChild(*voids, "Void"), "Void", [&](XMLNodeInterface& node) {
                if (m_refused.IsEmpty()) content.voids.push_back(ReadVoid(node, "void " + std::to_string(++ordinal)));
            });
        // Any refusal discards everything read, so an import never works from partial content.
        if (!m_refused.IsEmpty()) content = {};
        return content;
    }
    const TXString& Refused() const { return m_refused; }

private:
    TXString Bounded(TXString text, const std::string& where, const char* name) {
        if (text.GetLength() <= kMaxVoidExchangeText) return text;
        if (m_refused.IsEmpty()) m_refused = TooLong(where + ": its \"" + name + "\"");
        return {};
    }
    TXString Attribute(XMLNodeInterface& node, const char* name, const std::string& where) {
        TXString value;
        // Once a text has been refused, nothing more is read; this and Text return empty values.
        if (!m_refused.IsEmpty()) return value;
        node.GetAttribute(name, value);
        return Bounded(std::move(value), where, name);
    }
    TXString Text(XMLNodeInterface& node, const char* name, const std::string& where) {
        TXString text;
        if (!m_refused.IsEmpty()) return text;
        node.GetText(text);
        return Bounded(std::move(text), where, name);
    }
    TXString ChildText(XMLNodeInterface& parent, const char* name, const std::string& where) {
        XMLNodeInterface* child = FindChild(parent, name);
        return child ? Text(*child, name, where) : TXString();
    }

    std::optional<VoidCommentRecord> ReadComment(XMLNodeInterface& node, const std::string& where) {
        VoidCommentRecord comment;
        const std::optional<int32_t> date = ToInt32(Attribute(node, "Date", where));
        if (!date || *date == -1) return std::nullopt;  // -1 is the store's "no comment"
        comment.timestamp = *date;
        // Edited is taken only when it is positive; otherwise the record keeps its default.
        if (const std::optional<int32_t> edited = ToInt32(Attribute(node, "Edited", where)); edited && *edited > 0)
            comment.edited = *edited;
        if (XMLNodeInterface* owner = FindChild(node, "Owner")) {
            const std::string owned = where + ", its owner";
            comment.identity = Attribute(*owner, "SerialNumber", owned);
            comment.ownerName = Attribute(*owner, "Name", owned);
            comment.company = Attribute(*owner, "Company", owned);
        }
        if (comment.identity.IsEmpty()) return std::nullopt;  // nobody to match it by
        comment.text = ChildText(node, "Description", where);
        if (XMLNodeInterface* changed = FindChild(node, "IsStatusChanged")) {
            const int64_t status = Attribute(*changed, "Status", where).ToInteger();
            // Only a change to a real status is one.
            comment.statusChange = Attribute(*changed, "Changed", where) == TXString("1") && IsVoidStatus(status);
            // The status is kept only for a real change; every other comment carries
            // kVoidNoStatus.
            comment.status = comment.statusChange ? static_cast<int16_t>(status) : kVoidNoStatus;
        }
        return comment;
    }

    VoidExchangeVoid ReadVoid(XMLNodeInterface& node, const std::string& where) {
        VoidExchangeVoid read;
        VoidProperties& p = read.properties;
        if (XMLNodeInterface* identification = FindChild(node, "Identification"))
            if (XMLNodeInterface* identifier = FindChild(*identification, "Identifier")) {
                p.id = ToInt32(Attribute(*identifier, "UID", where)).value_or(0);
                p.documentIdentifier = Attribute(*identifier, "UUID", where + ", its identifier");
                p.identifications.push_back({p.documentIdentifier, p.id});
            }
        const int64_t status = ChildText(node, "Status", where).ToInteger();
        // An unknown or missing status reads as pending.
        p.status = IsVoidStatus(status) ? static_cast<int32_t>(status) : kVoidPending;
        p.className = ChildText(node, "Classname", where);
        const int64_t discipline = ChildText(node, "Discipline", where).ToInteger();
        // A discipline outside kVoidOther through kVoidStructural reads as 0.
        p.discipline = discipline >= kVoidOther && discipline <= kVoidStructural ? static_cast<int32_t>(discipline) : 0;
        size_t ordinal = 0;
        if (XMLNodeInterface* comments = FindChild(node, "Comments"))
            ForEachNamed(FindChild(*comments, "Comment"), "Comment", [&](XMLNodeInterface& c) {
                const std::string place = where + ", comment " + std::to_string(++ordinal);
                // Comments without a usable date or an owner identity are left out.
                if (std::optional<VoidCommentRecord> comment = ReadComment(c, place); comment && m_refused.IsEmpty())
                    read.comments.push_back(std::move(*comment));
            });
        return read;
    }

    TXString m_refused;
};

// ---- Keys.

std::string Folded(const TXString& text) {
    // A lowercased copy, used so that keys compare identities and document identifiers regardless
    // of case.
    TXString copy = text;
    return copy.MakeLower().str();
}

using CommentKey = std::pair<std::string, int32_t>;  // (identity folded, date)

}  // namespace

TXString WriteVoidExchange(const VoidExchangeContent& content, XMLNodeInterface& root) {
    // Returns the refusal text, which is empty when every text fit.
    return ExchangeWriter(root).Write(content);
}

VoidExchangeContent ReadVoidExchange(XMLNodeInterface& root, TXString& refused) {
    ExchangeReader reader;
    VoidExchangeContent content = reader.Read(root);
    // When refused is set, the returned content is empty.
    refused = reader.Refused();
    return content;
}

bool MergeVoidOwners(std::vector<VoidOwnerRecord>& stored, const std::vector<VoidOwnerRecord>& read,
                     const TXString& currentIdentity, VoidImportSummary& summary) {
    // Found by identity through one index, so a file of many owners costs
    // no more than reading it; worked on a copy, so a refusal changes nothing.
    std::vector<VoidOwnerRecord> merged = stored;
    std::unordered_map<TXString, size_t, TXStringNoCaseHash, TXStringNoCaseEqual> index;
    index.reserve(merged.size() + read.size());
    // If stored identities repeat ignoring case, the first entry wins in the index.
    for (size_t i = 0; i < merged.size(); ++i) index.emplace(merged[i].identity, i);
    VoidImportSummary counted;
    for (const VoidOwnerRecord& owner : read) {
        // emplace either adds a slot at the end of merged or finds the existing one. A later
        // duplicate identity within the file therefore refreshes the entry its first copy added.
        const auto [at, added] = index.emplace(owner.identity, merged.size());
        if (added) {
            // Adding past kMaxVoidOwners refuses the whole merge; stored and the summary counts
            // stay as they were.
            if (merged.size() >= kMaxVoidOwners) {
                summary.refused = TXString("the file would bring the owners beyond ") +
                                  TXString::FromInteger(int64_t(kMaxVoidOwners));
                return false;
            }
            merged.push_back(owner);
            ++counted.ownersAdded;
            continue;
        }
        VoidOwnerRecord& found = merged[at->second];
        // The current user's name and company are never overwritten from a file.
        if (!owner.identity.EqualNoCase(currentIdentity) &&
            (found.ownerName != owner.ownerName || found.company != owner.company)) {
            found.ownerName = owner.ownerName;
            found.company = owner.company;
            ++counted.ownersRefreshed;
        }
    }
    // Counts reach the summary only after the loop, so a refusal leaves them untouched.
    summary.ownersAdded += counted.ownersAdded;
    summary.ownersRefreshed += counted.ownersRefreshed;
    // When nothing is added or refreshed, stored is left as it was and false is returned.
    if (counted.ownersAdded + counted.ownersRefreshed == 0) return false;
    stored = std::move(merged);
    return true;
}

bool MergeVoidComments(std::vector<VoidCommentRecord>& stored, const std::vector<VoidCommentRecord>& read,
                       const TXString& currentIdentity, VoidImportSummary& summary) {
    // A comment is identified by its author's folded identity together with its date; if stored
    // keys repeat, the first one is indexed.
    std::map<CommentKey, size_t> index;
    for (size_t i = 0; i < stored.size(); ++i)
        index.emplace(CommentKey{Folded(stored[i].identity), stored[i].timestamp}, i);
    bool changed = false;
    for (const VoidCommentRecord& comment : read) {
        const bool byCurrentUser = comment.identity.EqualNoCase(currentIdentity);
        const CommentKey key{Folded(comment.identity), comment.timestamp};
        const auto found = index.find(key);
        if (found == index.end()) {
            // A file does not speak for the current user.
            if (byCurrentUser) continue;
            index.emplace(key, stored.size());
            stored.push_back(comment);
            ++summary.commentsAdded;
            changed = true;
        } else if (!byCurrentUser && !stored[found->second].text.EqualNoCase(comment.text)) {
            stored[found->second].text = comment.text;
            stored[found->second].edited = comment.edited;
            ++summary.commentsChanged;
            changed = true;
        }
    }
    // The stable sort orders comments by date and keeps equal dates in their previous order. It
    // runs even when nothing changed, which is the order NewestVoidStatus relies on.
    std::stable_sort(stored.begin(), stored.end(),
                     [](const VoidCommentRecord& a, const VoidCommentRecord& b) { return a.timestamp < b.timestamp; });
    return changed;
}

std::optional<int32_t> NewestVoidStatus(const std::vector<VoidCommentRecord>& comments) {
    // Scans from the end, so in date order the latest status change wins.
    for (auto it = comments.rbegin(); it != comments.rend(); ++it)
        if (it->statusChange && IsVoidStatus(it->status)) return it->status;
    return std::nullopt;
}

// Replaces the text and the author with the given owner and stamps the edit time; the date and
// status fields stay as they were.
VoidCommentRecord EditVoidComment(VoidCommentRecord comment, const VoidOwnerRecord& author, const TXString& text,
                                  int32_t now) {
    comment.text = text;
    comment.identity = author.identity;
    comment.ownerName = author.ownerName;
    comment.company = author.company;
    comment.edited = now;
    return comment;
}

TXString DefaultVoidExportName(int32_t now) {
    const std::time_t time = now;
    std::tm utc{};
    // If the time cannot be converted, the name is plain "Voids".
    if (!gmtime_r(&time, &utc)) return "Voids";
    std::array<char, 32> buffer{};
    // %F %R gives the UTC date and hours:minutes, so the name reads "Voids YYYY-MM-DD HH:MM".
    const size_t length = std::strftime(buffer.data(), buffer.size(), "%F %R", &utc);
    return TXString("Voids ") + TXString(std::string(buffer.data(), length));
}

VoidImportSummary ImportVoidContent(const VoidExchangeContent& content) {
    VoidImportSummary summary;
    std::vector<VoidOwnerRecord> owners = LoadVoidOwners();
    {
        // A file refused for its owners changes nothing, not even the current
        // user's entry that the import adds first: tried on a copy.
        std::vector<VoidOwnerRecord> trial = owners;
        const TXString identity = gSDK->GetHostIdentityText();
        // The trial adds an entry for the host identity when none exists, so the owner cap is
        // checked against a list that already counts it.
        if (std::ranges::none_of(trial, [&](const VoidOwnerRecord& o) { return o.identity.EqualNoCase(identity); }))
            trial.push_back({identity, identity, TXString()});
        MergeVoidOwners(trial, content.owners, identity, summary);
        if (!summary.refused.IsEmpty()) return summary;
        // The trial's counts are dropped; only the real merge below reports them.
        summary = {};
    }
    const VoidOwnerRecord current = GetOrAddVoidOwner(owners, TXString());
    // The owners are saved only when the merge changed them.
    if (MergeVoidOwners(owners, content.owners, current.identity, summary)) SaveVoidOwners(owners);
    // A file with no voids stops here, leaving readVoids false.
    if (!summary.refused.IsEmpty() || content.voids.empty()) return summary;
    summary.readVoids = true;

    // The document's voids by (id, document identifier ignoring case).
    std::vector<RVHandle> handles = RVFC::RVObjects::RVVoidObj::CollectVoidHandles(kVoidListTraversal);
    // Document voids are keyed by id and folded document identifier; if two share a key, the first
    // handle wins.
    std::map<std::pair<int32_t, std::string>, RVHandle> byIdentity;
    for (RVHandle handle : handles) {
        const RVFC::RVObjects::RVVoidObj object(handle);
        const VoidProperties& p = object.GetProperties();
        byIdentity.emplace(std::pair{p.id, Folded(p.documentIdentifier)}, handle);
    }
    for (const VoidExchangeVoid& read : content.voids) {
        const auto found = byIdentity.find({read.properties.id, Folded(read.properties.documentIdentifier)});
        // A file void with no counterpart in the document is skipped, so an import never creates
        // voids.
        if (found == byIdentity.end()) continue;
        const RVHandle handle = found->second;
        std::vector<VoidCommentRecord> comments = LoadVoidComments(handle);
        const bool changed = MergeVoidComments(comments, read.comments, current.identity, summary);
        // A fresh wrapper: an earlier read void may have changed this one.
        RVFC::RVObjects::RVVoidObj object(handle);
        const std::optional<int32_t> status = NewestVoidStatus(comments);
        // The newest status change is applied even when no comment changed. Passing false to
        // SetStatus adds no history comment.
        if (status && *status != object.GetProperties().status) {
            object.SetStatus(*status, false);
            summary.statusChanged.push_back(read.properties.id);
        }
        // Comments are saved only when the merge actually changed them.
        if (changed) SaveVoidComments(handle, comments);
    }
    return summary;
}

namespace {

// Asks for the file; the chosen file's full path, empty when none.
TXString ChooseFile(const TXString& title, const TXString* defaultName) {
    RVFC::RVCOMPtr<FileChooserInterface> chooser(FileChooserInterface::kID);
    if (!chooser) return {};
    chooser->SetTitle(title);
    if (defaultName) chooser->SetDefaultFileName(*defaultName);
    chooser->AddFilter("XML", "default extension");
    chooser->SetUp();
    // A default name means a save dialog, and none means an open dialog; a non-zero result gives
    // an empty path.
    if ((defaultName ? chooser->RunSaveDialog() : chooser->RunOpenDialog()) != 0) return {};
    RVFC::RVCOMPtr<FileInterface> chosen(FileInterface::kID);
    TXString path;
    if (!chosen || chooser->GetChosenFile(0, chosen.get()) != 0 || chosen->GetFullPath(path) != 0) return {};
    return path;
}

}  // namespace

bool ExportVoids(std::vector<VoidProperties>& listed, TXString& refused) {
    refused.Clear();
    const TXString name = DefaultVoidExportName(GetCurrentTimestamp());
    const TXString path = ChooseFile("Export voids", &name);
    if (path.IsEmpty()) return false;
    RVFC::RVCOMPtr<FileInterface> file(FileInterface::kID);
    RVFC::RVCOMPtr<XMLFileInterface> xml(XMLFileInterface::kID);
    XMLNodeInterface* root = nullptr;
    if (!file || file->SetByFullPath(path) != 0 || !xml || xml->CreateNew("Norvaskel") != 0 ||
        xml->GetRootElement(root) != 0)
        return false;

    VoidExchangeContent content;
    content.owners = LoadVoidOwners();
    // Only referenced voids are exported. The document's own identifier is added to a void's
    // identifications when missing, and this changes the caller's list itself.
    for (VoidProperties& p : listed) {
        if (!p.referenced) continue;
        const bool known = std::ranges::any_of(p.identifications, [&](const VoidIdentification& entry) {
            return entry.documentIdentifier.EqualNoCase(p.documentIdentifier);
        });
        if (!known) p.identifications.push_back({p.documentIdentifier, p.id});
        content.voids.push_back({p, LoadVoidComments(p.handle)});
    }
    refused = WriteVoidExchange(content, *root);
    // The refusal is prefixed with the quoted path, and no file is written.
    if (!refused.IsEmpty()) {
        refused = TXString("\"") + path + TXString("\": ") + refused;
        return false;
    }
    // Succeeds only if the XML is written to the chosen file.
    return xml->WriteToFile(file.get(), 0) == 0;
}

VoidImportSummary ImportVoids() {
    const TXString path = ChooseFile("Select void definition file", nullptr);
    if (path.IsEmpty()) return {};
    RVFC::RVCOMPtr<FileInterface> file(FileInterface::kID);
    RVFC::RVCOMPtr<XMLFileInterface> xml(XMLFileInterface::kID);
    XMLNodeInterface* root = nullptr;
    if (!file || file->SetByFullPath(path) != 0 || !xml) return {};
    VoidImportSummary summary;
    const int32_t read = xml->ReadFromFile(file.get());
    if (read == 0 && xml->GetRootElement(root) == 0) {
        const VoidExchangeContent content = ReadVoidExchange(*root, summary.refused);
        // Content is imported only when reading raised no refusal.
        if (summary.refused.IsEmpty()) summary = ImportVoidContent(content);
    } else if (read == XMLFileInterface::kUnreadable) {
        summary.refused = "the file cannot be read";
    } else {
        summary.refused = "the file is not well-formed XML or too large";
    }
    if (!summary.refused.IsEmpty()) summary.refused = TXString("\"") + path + TXString("\": ") + summary.refused;
    return summary;
}

}  // namespace Norvaskel
