#pragma once
// Codes of the data-access layer, in the numbering the system's code was
// written against (ADO's enumerations), so the values that callers compare
// keep their meaning.
#include <cstdint>

namespace ado {

// ObjectStateEnum
inline constexpr int adStateClosed = 0;
inline constexpr int adStateOpen = 1;

// CursorLocationEnum. Every recordset is fetched whole at open whatever the
// location (see Recordset), so the value is kept only for callers that read it.
inline constexpr int adUseServer = 2;
inline constexpr int adUseClient = 3;

// CursorTypeEnum / LockTypeEnum: accepted and kept; every recordset is a
// read-only snapshot that moves in both directions.
inline constexpr int adOpenUnspecified = -1;
inline constexpr int adOpenForwardOnly = 0;
inline constexpr int adOpenKeyset = 1;
inline constexpr int adOpenDynamic = 2;
inline constexpr int adOpenStatic = 3;
inline constexpr int adLockUnspecified = -1;
inline constexpr int adLockReadOnly = 1;
inline constexpr int adLockPessimistic = 2;
inline constexpr int adLockOptimistic = 3;
inline constexpr int adLockBatchOptimistic = 4;

// CommandTypeEnum / ExecuteOptionEnum (they combine: 129 = text, no records).
inline constexpr int adOptionUnspecified = -1;
inline constexpr int adCmdText = 1;
inline constexpr int adExecuteNoRecords = 128;

// Field::Type() codes (DataTypeEnum), by the column's type as the driver
// describes it:
//
//   PostgreSQL            ODBC type                 Type()  Value() holds
//   --------------------  ------------------------  ------  ------------------------------
//   int2                  SQL_SMALLINT              2       Integer (int16)
//   int4, serial, oid     SQL_INTEGER               3       Long (int32)
//   int8, bigserial       SQL_BIGINT                20      Long when it fits, else Decimal
//   numeric, decimal      SQL_NUMERIC               131     Decimal, every digit kept
//   float4                SQL_REAL                  4       Single
//   float8                SQL_FLOAT / SQL_DOUBLE    5       Double
//   bool                  SQL_BIT                   11      Boolean
//   date                  SQL_TYPE_DATE             133     Date (midnight)
//   time                  SQL_TYPE_TIME             134     Date (time of day)
//   timestamp(tz)         SQL_TYPE_TIMESTAMP        135     Date (whole seconds)
//   char, varchar, text   SQL_CHAR/VARCHAR/LONG...  10      String (UTF-8, whole)
//   uuid                  SQL_GUID                  72      String
//   bytea                 SQL_(LONG)VARBINARY       205     String holding the raw bytes
//   anything else         (read as text)            200     String
//
// Character columns report 10, not adChar/adVarChar: the SQL value procedures
// test exactly that code to turn a NULL text into "" instead of 0.
// A NULL of any type is Variant::Null().
inline constexpr int adSmallInt = 2;
inline constexpr int adInteger = 3;
inline constexpr int adSingle = 4;
inline constexpr int adDouble = 5;
inline constexpr int adText = 10;
inline constexpr int adBoolean = 11;
inline constexpr int adBigInt = 20;
inline constexpr int adGUID = 72;
inline constexpr int adNumeric = 131;
inline constexpr int adDBDate = 133;
inline constexpr int adDBTime = 134;
inline constexpr int adDBTimeStamp = 135;
inline constexpr int adVarChar = 200;
inline constexpr int adLongVarBinary = 205;

// Error numbers raised (as rt::Error) by this layer.
//
// Database and driver failures carry the description "[SQLSTATE] driver text"
// (every diagnostic record, joined by "; ") and the source kErrorSource:
//   - SQLSTATE class 08 and 57P01/57P02/57P03 (the server closed or lost the
//     connection): kErrConnectionLost, description starting with
//     kConnectionLostText ("Could not send Query(connection dead)"), which the
//     central error handler recognises and keeps silent. Once a connection has
//     been lost every further call on it raises the same error at once (the
//     driver would otherwise report success for a commit that never ran);
//     Close() and Open() start afresh.
//   - 40001 (serialization failure), 40P01 (deadlock) and 55P03 (lock not
//     available): kErrConcurrentChange, which the error handler shows as a
//     change made by another user.
//   - anything else: kErrProvider, the generic number of a provider error.
// Misuse of the objects themselves carries the source "ado.Connection" or
// "ado.Recordset" and ADO's numbers below.
inline constexpr int32_t kErrProvider = -2147467259;          // 0x80004005
inline constexpr int32_t kErrConnectionLost = -2147467259;    // same number as ADO gave it; told apart by text
inline constexpr int32_t kErrConcurrentChange = -2147217864;  // 0x80040E38
inline constexpr int32_t kErrNoCurrentRecord = 3021;          // BOF or EOF is true
inline constexpr int32_t kErrInvalidArgument = 3001;
inline constexpr int32_t kErrItemNotFound = 3265;             // no field of that name or index
inline constexpr int32_t kErrObjectClosed = 3704;
inline constexpr int32_t kErrObjectOpen = 3705;
inline constexpr int32_t kErrInvalidConnection = 3709;        // connection closed
inline constexpr int32_t kErrNoTransaction = -2147168242;     // 0x8004D00E: commit/rollback with none open
inline constexpr int32_t kErrTransactionOpen = -2147168237;   // 0x8004D013: BeginTrans inside one

inline constexpr const char* kErrorSource = "ODBC PostgreSQL";
inline constexpr const char* kConnectionLostText = "Could not send Query(connection dead)";

} // namespace ado
