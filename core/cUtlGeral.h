#pragma once
// General utility procedures shared by every library. The class is
// stateless; callers create an instance where they need one.
//
// Several files implement it (cUtlGeral*.cpp), grouped by subject; keep the
// declarations below in the same groups.

#include <rt/Object.h>

class cUtlGeral : public rt::Object {
public:
    // --- Replication switches and the registration replication call ---

    // --- SQL values and dates ---

    // --- Numbers, masks and texts ---

    // --- Amount in words, calendar and interest ---

    // --- Log-in values, screens, registry, XML and lookups ---

    // --- Dynamic objects and tax-kind descriptions ---
};
