#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <rt/Object.h>
#include <rt/Variant.h>

namespace rt {

namespace detail {
struct CollectionEntry {
    Variant item;
    std::string foldedKey;
    bool hasKey = false;
};
} // namespace detail

// The language's keyed collection: ordered, 1-based, optional text keys
// compared without regard to case (accented letters too). In Item/Remove a
// number is always an index and a text always a key. A duplicate key raises
// 457, a missing key 5, a bad index 9; a failed call leaves the collection
// unchanged.
class Collection : public Object {
public:
    // Out of line, as Variant's: inline, every unit that makes or drops a
    // collection compiled its vector's and its key map's code again.
    Collection();
    ~Collection() override;
    Collection(const Collection& other);
    Collection& operator=(const Collection& other);
    Collection(Collection&&) noexcept;
    Collection& operator=(Collection&&) noexcept;

    // key: Empty for none, otherwise its text (CStr). before/after: Empty,
    // or the index/key of an existing item (only one of them).
    void Add(Variant item, const Variant& key = {}, const Variant& before = {}, const Variant& after = {});
    const Variant& Item(const Variant& indexOrKey) const;
    const Variant& operator()(const Variant& indexOrKey) const { return Item(indexOrKey); }
    const Variant& operator[](const Variant& indexOrKey) const { return Item(indexOrKey); }
    void Remove(const Variant& indexOrKey);
    int32_t Count() const noexcept { return static_cast<int32_t>(items_.size()); }
    void Clear() noexcept;

    // Helpers the language's code wrote by trapping error 5.
    bool Exists(std::string_view key) const;
    const Variant* Find(std::string_view key) const;  // nullptr when absent
    // The item's object cast to T (see Variant::AsObject).
    template <class T>
    std::shared_ptr<T> ItemAs(const Variant& indexOrKey) const {
        return Item(indexOrKey).template AsObject<T>();
    }

    class const_iterator {
    public:
        using value_type = Variant;
        using difference_type = std::ptrdiff_t;
        using reference = const Variant&;
        using pointer = const Variant*;
        using iterator_category = std::forward_iterator_tag;
        const_iterator() = default;
        reference operator*() const { return (*it_)->item; }
        pointer operator->() const { return &(*it_)->item; }
        const_iterator& operator++() {
            ++it_;
            return *this;
        }
        const_iterator operator++(int) {
            auto c = *this;
            ++it_;
            return c;
        }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

    private:
        friend class Collection;
        using Inner = std::vector<std::unique_ptr<detail::CollectionEntry>>::const_iterator;
        explicit const_iterator(Inner it) : it_(it) {}
        Inner it_;
    };
    const_iterator begin() const { return const_iterator(items_.begin()); }
    const_iterator end() const { return const_iterator(items_.end()); }

private:
    using Entry = detail::CollectionEntry;
    size_t IndexOf(const Variant& indexOrKey) const;  // 0-based; raises 5/9/13
    std::vector<std::unique_ptr<Entry>> items_;
    std::unordered_map<std::string, Entry*> keys_;  // folded key -> entry
};

using CollectionPtr = std::shared_ptr<Collection>;

// A typed view for the data objects: the same key rules over items of one
// class, held in a Collection (so it crosses interfaces as one).
template <class T>
class KeyedCollection : public Object {
public:
    KeyedCollection() : c_(std::make_shared<Collection>()) {}

    void Add(std::shared_ptr<T> item) { c_->Add(Variant(ObjectPtr(std::move(item)))); }
    void Add(std::shared_ptr<T> item, std::string_view key) {
        c_->Add(Variant(ObjectPtr(std::move(item))), Variant(key));
    }
    std::shared_ptr<T> Item(int32_t index) const { return Cast(c_->Item(Variant(index))); }
    std::shared_ptr<T> Item(std::string_view key) const { return Cast(c_->Item(Variant(key))); }
    std::shared_ptr<T> operator[](int32_t index) const { return Item(index); }
    std::shared_ptr<T> operator[](std::string_view key) const { return Item(key); }
    // nullptr when absent.
    std::shared_ptr<T> Find(std::string_view key) const {
        const Variant* v = c_->Find(key);
        return v ? Cast(*v) : nullptr;
    }
    bool Exists(std::string_view key) const { return c_->Exists(key); }
    void Remove(int32_t index) { c_->Remove(Variant(index)); }
    void Remove(std::string_view key) { c_->Remove(Variant(key)); }
    int32_t Count() const noexcept { return c_->Count(); }
    void Clear() noexcept { c_->Clear(); }

    // The collection that crosses interfaces.
    const CollectionPtr& AsCollection() const noexcept { return c_; }

    class const_iterator {
    public:
        using value_type = std::shared_ptr<T>;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;
        const_iterator() = default;
        explicit const_iterator(Collection::const_iterator it) : it_(it) {}
        std::shared_ptr<T> operator*() const { return Cast(*it_); }
        const_iterator& operator++() {
            ++it_;
            return *this;
        }
        const_iterator operator++(int) {
            auto c = *this;
            ++it_;
            return c;
        }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

    private:
        Collection::const_iterator it_;
    };
    const_iterator begin() const { return const_iterator(c_->begin()); }
    const_iterator end() const { return const_iterator(c_->end()); }

private:
    // The collection is shared across interfaces, so an item of another
    // class may have been added through it: that is 13, as for AsObject.
    static std::shared_ptr<T> Cast(const Variant& v) {
        const ObjectPtr* p = v.TryGet<ObjectPtr>();
        if (!p || !*p) return nullptr;
        auto cast = std::dynamic_pointer_cast<T>(*p);
        if (!cast) Raise(errnum::TypeMismatch);
        return cast;
    }
    CollectionPtr c_;
};

} // namespace rt
