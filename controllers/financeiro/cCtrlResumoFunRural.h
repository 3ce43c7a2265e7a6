#pragma once
// The rural-contribution summary's controller: the ledger account chosen in
// the external lookup or typed by its reduced number, and a supplier's
// rural-contribution rate.
#include <rt/Object.h>

#include <cstdint>
#include <memory>

class cDPContaContabil;
class cDPRetornoConsultaCadastro;

class cCtrlResumoFunRural : public rt::Object {
public:
    std::shared_ptr<cDPRetornoConsultaCadastro> ConsultarContaContabil();
    // An empty account (never nothing) when no active account has the number.
    std::shared_ptr<cDPContaContabil> ObterContaContabil(int32_t& lngCodigo);
    // 0 for a supplier without a rate, or after an error.
    double ObterAliquotaFornecedor(int32_t& lngCodigoFornecedor);
};
