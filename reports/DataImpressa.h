#pragma once
// A date as a report field takes it: a date that is none (a column another
// program left empty, read as no date) prints empty instead of the zero
// date, 30/12/1899.

#include <rt/Date.h>
#include <rt/Variant.h>

inline rt::Variant DataImpressa(const rt::Date& data) { return data.IsZero() ? rt::Variant() : rt::Variant(data); }
