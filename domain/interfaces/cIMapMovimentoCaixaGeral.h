#pragma once
// Contract of cMapMovimentoCaixaGeral (Jarnel), made by
// cCrdMovimento.CrieMapMovimentoCaixaGeral. It serves the host application.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Object.h>

class cIMapMovimentoCaixaGeral : public virtual rt::Object {
public:
    virtual std::shared_ptr<rt::Collection> ObterMovimentoCaixaGeral(std::shared_ptr<rt::Collection>& ColFiltro) {
        return nullptr;
    }
    virtual rt::Currency ObterSaldoInicialPortador(int32_t& lngCodigoEmpresa, int32_t& lngCodigoPortador,
                                                   int32_t& lngCodigoCaixa, std::string& strData) {
        return {};
    }
};
