#include <mappers/financeiro/cMapCondicaoPagamento.h>

#include <mappers/frame/Campos.h>

#include <domain/financeiro/cDPCondicaoPagamento.h>

#include <ado/Recordset.h>
#include <com/Registry.h>

COM_REGISTER_CLASS(cMapCondicaoPagamento, "Jarnel.cMapCondicaoPagamento");

cMapCondicaoPagamento::cMapCondicaoPagamento() : cMapeador("cMapCondicaoPagamento", Nivel::Nenhum) {}

std::shared_ptr<cDPCondicaoPagamento> cMapCondicaoPagamento::ObterDPCondicaoPagamento(
    int32_t& lngCodigoCondicaoPagamento) {
    // The origin is the procedure's own name, without the interface.
    return Protege("ObterDPCondicaoPagamento", std::shared_ptr<cDPCondicaoPagamento>(),
                   [&]() -> std::shared_ptr<cDPCondicaoPagamento> {
                       auto rs = Consulta(Utl().sqlNumero("SELECT * FROM condicao_pagamento WHERE ", 2, "codigo = ",
                                                          lngCodigoCondicaoPagamento));
                       if (!rs) return nullptr;
                       if (rs->Eof()) {
                           rs->Close();
                           return nullptr;
                       }
                       auto condicao = std::make_shared<cDPCondicaoPagamento>();
                       // The code is the one asked for: the row holds it, and
                       // the lookups fill Identificador too.
                       condicao->Identificador = campo::Longo(*rs, "codigo");
                       condicao->Descricao = campo::Texto(*rs, "descricao");
                       rs->Close();
                       return condicao;
                   });
}
