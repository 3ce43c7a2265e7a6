#include <mappers/movimentacao/cMapTributoItem.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>
#include <mappers/movimentacao/DoMovimento.h>

#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/movimentacao/cDPTributo.h>
#include <domain/movimentacao/cDPValorTributo.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <ado/Recordset.h>

cMapTributoItem::cMapTributoItem() : cMapeador("cMapTributoItem", Nivel::Proprio) {}

bool cMapTributoItem::PersisteDadosTributoMovimentacao(const std::shared_ptr<cDPItemMovimentacao>& cdpItemMovimento,
                                                       bool bolAlterar) {
    return Protege("PersisteDadosTributoMovimentacao", false, [&] {
        auto& item = prop::Definido(cdpItemMovimento);
        auto& mov = prop::Definido(item.Movimentacao());
        if (!catalogo_) {
            auto colecao = std::make_shared<rt::Collection>();
            ObtemCatalogo(*colecao, cColecaoMetaDados::CondicaoFixa("pk_tributo", cCondicao::Operador::Maior,
                                                                    cCondicao::Comparacao::Numero, "0"));
            catalogo_ = colecao;
        }
        const int32_t empresa = movimento::Empresa(mov);
        for (const auto& elemento : *item.Tributo()) {
            auto valor = elemento.AsObject<cDPValorTributo>();
            auto tributo = valor->Tributo();
            if (tributo->Identificador == 0) {
                const std::string chave = std::to_string(static_cast<int32_t>(tributo->tipoTributo)) +
                                          std::to_string(static_cast<int32_t>(tributo->TipoValor));
                // A kind the catalog lacks raises here (5) and fails the save.
                tributo->Identificador = catalogo_->ItemAs<cDPTributo>(rt::Variant(chave))->Identificador;
            }
            ColunasSql c;
            c.Numero("fk_item_movimentacao", item.Identificador)
                .Numero("fk_movimentacao", mov.Identificador)
                .Numero("fk_empresa", empresa)
                .Numero("fk_tributo", tributo->Identificador)
                .Valor("valor_tributo", valor->Valor);
            if (!Gerente().InserirRecordset("tb_tributo_itemmovimentacao", c.Colunas(), c.Valores(), empresa, false))
                return false;
        }
        return true;
    });
}

bool cMapTributoItem::ExcluirTributoMovimentacao(const std::shared_ptr<cDPMovimentacao>& cDPMovimentacao) {
    return Protege("ExcluirTributoMovimentacao", false, [&] {
        auto& mov = prop::Definido(cDPMovimentacao);
        return Gerente().DeleteSintetico("tb_tributo_itemmovimentacao", movimento::Linhas(mov),
                                         movimento::Empresa(mov), false, false);
    });
}

bool cMapTributoItem::ObtemDadosTributo(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) {
    return Protege("ObtemDadosTributo", false, [&] {
        auto& dto = prop::Definido(dtoTelaConsulta);
        return ObtemCatalogo(*dto.colecao(), CondicaoDaConsulta(dto, "pk_tributo"));
    });
}

bool cMapTributoItem::ObtemCatalogo(rt::Collection& colecao, const std::shared_ptr<const cCondicao>& condicao) {
    return PreencheColecao("SELECT * FROM tb_tributo", condicao, "pk_tributo", colecao,
                           [](ado::Recordset& rs, std::string& chave) {
                               auto tributo = std::make_shared<cDPTributo>();
                               tributo->Identificador = campo::Longo(rs, "pk_tributo");
                               tributo->tipoTributo = static_cast<eTipoTributo>(campo::Longo(rs, "tipo_tributo"));
                               tributo->TipoValor = static_cast<eTipoValor>(campo::Longo(rs, "tipo_valor_tributo"));
                               chave = std::to_string(campo::Longo(rs, "tipo_tributo")) +
                                       std::to_string(campo::Longo(rs, "tipo_valor_tributo"));
                               return rt::ObjectPtr(tributo);
                           });
}
