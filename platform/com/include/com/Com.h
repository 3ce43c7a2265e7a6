#pragma once
// Objects by ProgID, interface query and late-bound calls.
#include <com/Dispatch.h>
#include <com/Registry.h>
