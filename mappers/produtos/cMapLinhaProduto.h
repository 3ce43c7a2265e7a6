#pragma once
// Product lines (tb_cad_linha_produto) and the product-to-line link
// (tb_rel_cadlinha_produto). Lookups over the aliases TLP (line) and GP
// (its group).

#include <mappers/frame/cMapeador.h>

#include <core/cColecaoMetaDados.h>
#include <domain/interfaces/cIMapLinhaProduto.h>
#include <domain/produtos/dtoTelaLinhaProduto.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cDPLinhaProduto;

class cMapLinhaProduto : public cMapeador, public cIMapLinhaProduto {
public:
    cMapLinhaProduto();

    bool ObtemDadosLinhaProduto(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) override;
    // Asks, checks that no product uses the line, deletes it and writes its
    // audit row; no transaction of its own.
    bool Excluir(const std::shared_ptr<dtoTelaLinhaProduto>& dtoLinhaProduto) override;
    bool Salvar(std::shared_ptr<dtoTelaLinhaProduto>& dtoLinhaProduto) override;
    // The question first, then the delete in a transaction of its own.
    bool ChamaExclusaoRegistro(const std::shared_ptr<dtoTelaLinhaProduto>& dtoLinhaProduto) override;
    bool PersistiDadosRelLinhaProduto(const std::string& strCodProduto, int32_t& lngCodLinhaProd,
                                      int32_t lngEmpresa) override;
    bool ApagaRelLinhaProduto(const std::string& strCodProduto, int32_t lngEmpresa) override;
    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override;

private:
    bool PersisteDadosnaTabela(const std::shared_ptr<rt::Collection>& colecao, bool alterar, const rt::Variant& elemento);
    bool ExcluiSemPerguntar(const cDPLinhaProduto& linha, std::string& usuario);
    bool ExcluiLinha(std::string_view procedimento, const cDPLinhaProduto& linha);
};
