#pragma once
// Contract of cMapItemBalanco (Jarnel), made by
// cCrdMovimento.CrieMapItemBalanco. Creatable: every member does nothing and
// answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <rt/Object.h>

class cIMapItemBalanco : public virtual rt::Object {};
