/*
 * Keeps an ordered, 1-based list whose entries can also be found by a case-folded text key. items_
 * owns the entries and fixes their order, while keys_ maps a folded key to the bare pointer of its
 * entry. Entries live on the heap, so those pointers hold while the vector shifts or grows. Add
 * and Remove find positions through IndexOf and must change both containers together.
 */
#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Strings.h>

namespace rt {

Collection::Collection() = default;
Collection::~Collection() = default;
Collection::Collection(Collection&&) noexcept = default;
Collection& Collection::operator=(Collection&&) noexcept = default;

Collection::Collection(const Collection& other) {
    items_.reserve(other.items_.size());
    for (const auto& e : other.items_) {
        items_.push_back(std::make_unique<Entry>(*e));
        // The key must point at the new copy; copying keys_ as it stands would leave pointers into
        // the other collection.
        if (e->hasKey) keys_.emplace(e->foldedKey, items_.back().get());
    }
}

Collection& Collection::operator=(const Collection& other) {
    if (this != &other) {
        // Built aside first, so a copy that throws leaves this collection untouched.
        Collection copy(other);
        *this = std::move(copy);
    }
    return *this;
}

namespace {
bool IsIndex(const Variant& v) {
    // A number (or anything that is not text) is an index; a text is a key.
    return !v.IsString();
}
} // namespace

size_t Collection::IndexOf(const Variant& indexOrKey) const {
    if (indexOrKey.IsNull()) Raise(errnum::InvalidUseOfNull);
    if (indexOrKey.IsObject()) Raise(errnum::TypeMismatch);
    if (IsIndex(indexOrKey)) {
        int32_t i;
        try {
            i = CLng(indexOrKey);
        } catch (const Error& e) {
            // A number too big for a Long is just one more index outside the list, so it raises 9
            // and not 6.
            if (e.Number() == errnum::Overflow) Raise(errnum::SubscriptOutOfRange);
            throw;
        }
        if (i < 1 || i > Count()) Raise(errnum::SubscriptOutOfRange);
        return static_cast<size_t>(i - 1);
    }
    auto it = keys_.find(FoldCase(*indexOrKey.TryGet<std::string>()));
    if (it == keys_.end()) Raise(errnum::InvalidProcedureCall);
    // The map yields the entry, not its place, so finding the position by key takes a linear scan.
    for (size_t k = 0; k < items_.size(); ++k)
        if (items_[k].get() == it->second) return k;
    Raise(errnum::InvalidProcedureCall);
}

void Collection::Add(Variant item, const Variant& key, const Variant& before, const Variant& after) {
    // Every check comes before the first change, so a failed Add leaves
    // the collection as it was.
    if (!before.IsEmpty() && !after.IsEmpty()) Raise(errnum::InvalidProcedureCall);
    auto entry = std::make_unique<Entry>();
    entry->item = std::move(item);
    if (!key.IsEmpty()) {
        if (key.IsNull() || key.IsObject()) Raise(errnum::TypeMismatch);
        // A numeric key is stored as text: key 5 is found by "5", while Item(5) still means the
        // fifth entry.
        entry->foldedKey = FoldCase(CStr(key));
        entry->hasKey = true;
        if (keys_.count(entry->foldedKey)) Raise(errnum::KeyAlreadyAssociated);
    }
    size_t pos = items_.size();
    if (!before.IsEmpty()) pos = IndexOf(before);
    else if (!after.IsEmpty()) pos = IndexOf(after) + 1;
    Entry* raw = entry.get();
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(pos), std::move(entry));
    if (raw->hasKey) {
        try {
            keys_.emplace(raw->foldedKey, raw);
        } catch (...) {
            // Takes the entry out again when the map cannot grow, so no keyed item stays without
            // its key.
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(pos));
            throw;
        }
    }
}

const Variant& Collection::Item(const Variant& indexOrKey) const {
    // Text goes straight through the map and avoids IndexOf's scan.
    if (indexOrKey.IsString()) {
        const Variant* item = Find(*indexOrKey.TryGet<std::string>());
        if (!item) Raise(errnum::InvalidProcedureCall);
        return *item;
    }
    return items_[IndexOf(indexOrKey)]->item;
}

void Collection::Remove(const Variant& indexOrKey) {
    size_t k = IndexOf(indexOrKey);
    // The key text lives in the entry, so the map is cleaned before the entry is destroyed.
    if (items_[k]->hasKey) keys_.erase(items_[k]->foldedKey);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(k));
}

void Collection::Clear() noexcept {
    keys_.clear();
    items_.clear();
}

bool Collection::Exists(std::string_view key) const { return keys_.count(FoldCase(key)) != 0; }

const Variant* Collection::Find(std::string_view key) const {
    auto it = keys_.find(FoldCase(key));
    return it == keys_.end() ? nullptr : &it->second->item;
}

} // namespace rt
