#pragma once
// The payable instalment screen's controller: the bank account linked to the
// carrier the instalments are paid from.
#include <rt/Object.h>

#include <memory>

class cDPContaCorrente;
class dtoParcelamentoBaixaPagar;

class cCtrlParcelamentoBaixaPagar : public rt::Object {
public:
    std::shared_ptr<cDPContaCorrente> ObterContaCorrente(std::shared_ptr<dtoParcelamentoBaixaPagar>& dtoParcelamento);
};
