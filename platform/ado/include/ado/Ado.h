#pragma once
// The data-access layer: Connection, Recordset, Fields and Field over
// unixODBC and the PostgreSQL driver.
#include <ado/Connection.h>
#include <ado/ConnectionString.h>
#include <ado/Recordset.h>
#include <ado/Types.h>
