#pragma once
// Poverty-fund figures of a document.

#include <rt/Object.h>

class cDPFundoCombatePobreza : public rt::Object {
public:
    double AliquotaFCP = 0;
    double TotalFCP = 0;
};
