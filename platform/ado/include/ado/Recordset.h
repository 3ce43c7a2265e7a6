#pragma once
#include <ado/Types.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ado {

class Connection;
class Recordset;

namespace detail {
struct ResultData;
}

// A column of the recordset, read at the recordset's current row.
// Values are converted from the fetched bytes only when read (see the type
// table in Types.h). A Field reference stays valid until its recordset is
// closed or reopened.
class Field {
public:
    const std::string& Name() const;
    int Type() const;
    rt::Variant Value() const;  // 3021 at BOF/EOF, 3704 when closed
    bool IsNull() const;        // the same checks as Value()
    long DefinedSize() const;   // the size the driver describes (characters or digits)
    int Precision() const;
    int NumericScale() const;

private:
    friend class Fields;
    Field(const Recordset* owner, int index) : owner_(owner), index_(index) {}
    const Recordset* owner_;
    int index_;
};

// The columns of a recordset: by 0-based index or by name, names compared
// without regard to letter case. A missing name or index raises 3265.
class Fields {
public:
    long Count() const { return static_cast<long>(fields_.size()); }
    Field& Item(long index);
    Field& Item(std::string_view name);
    Field& Item(const char* name) { return Item(std::string_view(name)); }
    Field& Item(const std::string& name) { return Item(std::string_view(name)); }
    Field& Item(const rt::Variant& indexOrName);  // a number is an index, a text a name
    Field& operator[](long index) { return Item(index); }
    Field& operator[](std::string_view name) { return Item(name); }
    Field& operator[](const char* name) { return Item(std::string_view(name)); }
    auto begin() { return fields_.begin(); }
    auto end() { return fields_.end(); }

private:
    friend class Recordset;
    void Reset(const Recordset* owner, std::size_t count);
    const Recordset* owner_ = nullptr;
    std::vector<Field> fields_;
};

// One row of a recordset, for walking the rows with a range-for without
// moving the recordset's own cursor:
//     for (const ado::Row& row : *rs) total += row("valor").ToCurrency();
class Row {
public:
    rt::Variant operator()(std::string_view name) const;
    rt::Variant operator()(long index) const;
    bool IsNull(std::string_view name) const;
    long Index() const { return static_cast<long>(row_); }  // 0-based

private:
    friend class RowIterator;
    Row(const detail::ResultData* data, std::size_t row) : data_(data), row_(row) {}
    const detail::ResultData* data_;
    std::size_t row_;
};

class RowIterator {
public:
    using value_type = Row;
    using difference_type = std::ptrdiff_t;
    RowIterator() : row_(nullptr, 0) {}
    RowIterator(const detail::ResultData* data, std::size_t row) : row_(data, row) {}
    const Row& operator*() const { return row_; }
    const Row* operator->() const { return &row_; }
    RowIterator& operator++() { ++row_.row_; return *this; }
    RowIterator operator++(int) { RowIterator old = *this; ++row_.row_; return old; }
    friend bool operator==(const RowIterator& a, const RowIterator& b) { return a.row_.Index() == b.row_.Index(); }

private:
    Row row_;
};

// A client-side recordset: every row is fetched when it opens, so
// RecordCount() is exact from the start, the cursor moves both ways and the
// rows stay readable after the connection closes or is lost. Cursor and
// lock types are accepted for compatibility; the data is a read-only
// snapshot.
//
// Eof()/Bof() stand for ADO's EOF/BOF: EOF is a macro of the C library.
class Recordset : public rt::Object {
public:
    Recordset();
    ~Recordset() override;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // Runs source on the connection and fetches every row. 3705 when this
    // recordset is already open; 3709 when the connection is closed. A
    // statement that returns no rows runs and leaves the recordset closed.
    void Open(std::string_view source, Connection& connection, int cursorType = adOpenUnspecified,
              int lockType = adLockUnspecified, int options = adOptionUnspecified);
    void Open(std::string_view source, const std::shared_ptr<Connection>& connection,
              int cursorType = adOpenUnspecified, int lockType = adLockUnspecified,
              int options = adOptionUnspecified);
    void Close();  // a closed recordset stays closed, no error
    int State() const;

    int CursorLocation() const { return cursorLocation_; }
    void SetCursorLocation(int location) { cursorLocation_ = location; }
    int CursorType() const { return cursorType_; }
    int LockType() const { return lockType_; }
    const std::string& Source() const { return source_; }

    // 3704 when closed.
    bool Eof() const { return position_ >= RowsOrRaise(); }
    bool Bof() const { return position_ < 0 || RowsOrRaise() == 0; }
    long RecordCount() const { return RowsOrRaise(); }
    long AbsolutePosition() const;  // 1-based; -2 at BOF, -3 at EOF (ADO's codes)
    void MoveFirst();   // on an empty recordset: stays at BOF and EOF, no error
    void MoveLast();
    void MoveNext();      // 3021 when already at EOF
    void MovePrevious();  // 3021 when already at BOF

    ado::Fields& Fields();  // 3704 when closed
    rt::Variant operator()(std::string_view name) const;  // the field's Value()
    rt::Variant operator()(long index) const;

    // A second cursor over the same rows, at the first row; closing one
    // leaves the other open. 3704 when closed.
    std::shared_ptr<Recordset> Clone() const;

    RowIterator begin() const;
    RowIterator end() const;

    // Internal: takes the rows of an executed statement.
    void Attach(std::shared_ptr<const detail::ResultData> data, std::string source);
    const detail::ResultData& Data() const {  // 3704 when closed
        if (!data_) RaiseClosed();
        return *data_;
    }
    // 3021 at BOF/EOF.
    std::size_t CurrentRow() const {
        if (position_ < 0 || position_ >= RowsOrRaise()) RaiseNoCurrentRecord();
        return static_cast<std::size_t>(position_);
    }

private:
    long RowsOrRaise() const {
        if (!data_) RaiseClosed();
        return rows_;
    }
    [[noreturn]] static void RaiseClosed();
    [[noreturn]] static void RaiseNoCurrentRecord();

    std::shared_ptr<const detail::ResultData> data_;
    ado::Fields fields_;
    long rows_ = 0;
    long position_ = 0;  // -1 BOF, rows_ EOF
    int cursorLocation_ = adUseServer;
    int cursorType_ = adOpenForwardOnly;
    int lockType_ = adLockReadOnly;
    std::string source_;
};

using RecordsetPtr = std::shared_ptr<Recordset>;

} // namespace ado
