#pragma once
// The interface classes published by ProgID ("InterFaces.cIMapProduto"), so
// that each can be created by its name as any creatable class.

#include <com/Registry.h>

void RegistraInterfaces(com::ClassRegistrar& r);
