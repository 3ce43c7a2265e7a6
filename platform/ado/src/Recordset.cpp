/*
 * Gives a cursor over rows that are already in memory. Open runs the text, has all rows fetched
 * and hands them to Attach; from then on the recordset needs neither statement nor connection.
 * Moving changes only position_, and fields look up their owner's current row at each read, while
 * Row and the iterators carry a row number of their own. Clones share the same read-only data, and
 * holding data is what makes a recordset open.
 */
#include <ado/Connection.h>
#include <ado/Recordset.h>

#include "Odbc.h"

#include <rt/Error.h>

namespace ado {

namespace {

constexpr const char* kRecordsetSource = "ado.Recordset";

} // namespace

void Recordset::RaiseClosed() { rt::Raise(kErrObjectClosed, {}, kRecordsetSource); }

void Recordset::RaiseNoCurrentRecord() {
    rt::Raise(kErrNoCurrentRecord,
              "BOF ou EOF é verdadeiro, ou o registro atual foi excluído. A operação solicitada requer um registro "
              "atual.",
              kRecordsetSource);
}

// Field ----------------------------------------------------------------------

const std::string& Field::Name() const { return owner_->Data().columns[index_].name; }
int Field::Type() const { return owner_->Data().columns[index_].adoType; }
// Nothing is cached in the field: the same Field gives another value once its owner has moved.
rt::Variant Field::Value() const { return owner_->Data().Value(owner_->CurrentRow(), index_); }
bool Field::IsNull() const { return owner_->Data().IsNull(owner_->CurrentRow(), index_); }
// The size the driver described for the column, not the length of the current value.
long Field::DefinedSize() const { return static_cast<long>(owner_->Data().columns[index_].size); }
int Field::Precision() const {
    const auto& c = owner_->Data().columns[index_];
    return c.kind == detail::Kind::Numeric ? static_cast<int>(c.size) : 0;
}
int Field::NumericScale() const { return owner_->Data().columns[index_].digits; }

// Fields ---------------------------------------------------------------------

void Fields::Reset(const Recordset* owner, std::size_t count) {
    owner_ = owner;
    fields_.clear();
    fields_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) fields_.push_back(Field(owner, static_cast<int>(i)));
}

Field& Fields::Item(long index) {
    if (index < 0 || index >= Count()) detail::RaiseItemNotFound(std::to_string(index));
    return fields_[static_cast<std::size_t>(index)];
}

Field& Fields::Item(std::string_view name) {
    return fields_[static_cast<std::size_t>(owner_->Data().FindOrRaise(name))];
}

// Strings are tested first, so a Variant holding the text "2" is looked up as a column name, while
// the number 2 is a zero-based ordinal.
Field& Fields::Item(const rt::Variant& indexOrName) {
    if (indexOrName.IsString()) return Item(std::string_view(*indexOrName.TryGet<std::string>()));
    if (indexOrName.IsNumber()) return Item(static_cast<long>(indexOrName.ToLong()));
    rt::Raise(kErrItemNotFound, {}, kRecordsetSource);
}

// Row ------------------------------------------------------------------------

rt::Variant Row::operator()(std::string_view name) const { return data_->Value(row_, data_->FindOrRaise(name)); }

// Reads the row this object stands for, wherever the recordset's own cursor is.
rt::Variant Row::operator()(long index) const { return data_->Value(row_, data_->ColumnOrRaise(index)); }

bool Row::IsNull(std::string_view name) const { return data_->IsNull(row_, data_->FindOrRaise(name)); }

// Recordset ------------------------------------------------------------------

Recordset::Recordset() = default;
Recordset::~Recordset() = default;

void Recordset::Open(std::string_view source, const std::shared_ptr<Connection>& connection, int cursorType,
                     int lockType, int options) {
    if (data_) rt::Raise(kErrObjectOpen, {}, kRecordsetSource);
    if (!connection) rt::Raise(kErrInvalidConnection, "Nenhuma conexão foi informada para abrir o recordset.", kRecordsetSource);
    Open(source, *connection, cursorType, lockType, options);
}

// The new settings are stored only after the text has run, so a failing statement leaves the old
// ones. They are not passed to ExecuteText or FetchAll and do not change how rows are fetched.
void Recordset::Open(std::string_view source, Connection& connection, int cursorType, int lockType, int options) {
    if (data_) rt::Raise(kErrObjectOpen, {}, kRecordsetSource);
    detail::Statement st(connection);
    const SQLSMALLINT columns = detail::ExecuteText(st, source);
    if (cursorType != adOpenUnspecified) cursorType_ = cursorType;
    if (lockType != adLockUnspecified) lockType_ = lockType;
    if (columns == 0) return;  // a statement without rows: ran, and the recordset stays closed
    Attach(detail::FetchAll(st, columns), std::string(source));
}

// Common to Open and Clone. The row count and fields are taken from data_, so it has to be set
// first; the cursor starts on row 0.
void Recordset::Attach(std::shared_ptr<const detail::ResultData> data, std::string source) {
    data_ = std::move(data);
    source_ = std::move(source);
    rows_ = static_cast<long>(data_->rows);
    fields_.Reset(this, data_->columns.size());
    position_ = 0;
}

// Gives up only this recordset's share of the rows; clones keep theirs and stay open.
void Recordset::Close() {
    data_.reset();
    rows_ = 0;
    position_ = 0;
}

int Recordset::State() const { return data_ ? adStateOpen : adStateClosed; }

// Positions count from 1, with ADO's -2 for BOF and -3 for EOF. BOF is asked first, so it wins
// where both hold.
long Recordset::AbsolutePosition() const {
    if (Bof()) return -2;
    if (Eof()) return -3;
    return position_ + 1;
}

void Recordset::MoveFirst() {
    Data();
    position_ = 0;
}

void Recordset::MoveLast() {
    // Five rows give position 4; an empty result stays at 0 instead of going to -1.
    position_ = RowsOrRaise() == 0 ? 0 : rows_ - 1;
}

void Recordset::MoveNext() {
    if (Eof()) RaiseNoCurrentRecord();
    // From the last of three rows the position goes from 2 to 3, one past the last index; a
    // further call is refused once Eof() holds.
    ++position_;
}

void Recordset::MovePrevious() {
    if (Bof()) RaiseNoCurrentRecord();
    --position_;
}

ado::Fields& Recordset::Fields() {
    Data();
    return fields_;
}

rt::Variant Recordset::operator()(std::string_view name) const {
    const auto& d = Data();
    return d.Value(CurrentRow(), d.FindOrRaise(name));
}

rt::Variant Recordset::operator()(long index) const {
    const auto& d = Data();
    // The ordinal is checked before CurrentRow() is asked, so a wrong ordinal is reported first.
    const int column = d.ColumnOrRaise(index);
    return d.Value(CurrentRow(), column);
}

// The copy shares the rows without fetching again but starts on the first row, not at this
// recordset's position.
std::shared_ptr<Recordset> Recordset::Clone() const {
    Data();
    auto copy = std::make_shared<Recordset>();
    copy->Attach(data_, source_);
    copy->cursorLocation_ = cursorLocation_;
    copy->cursorType_ = cursorType_;
    copy->lockType_ = lockType_;
    return copy;
}

// The iterators get the plain address of the data and no share in it, so the rows must stay held,
// by this recordset or a clone, while a loop runs.
RowIterator Recordset::begin() const { return RowIterator(&Data(), 0); }
RowIterator Recordset::end() const { return RowIterator(&Data(), Data().rows); }

} // namespace ado
