#pragma once
// The people who are not clients: employees (funcionario), suppliers
// (fornecedor), carriers (transportadora) and manufacturers
// (cadastro_fabricante), each with its city. Lookups, fills by code, the
// search-field lists and the next code of a person table; the quick
// registration of a client, supplier, carrier or employee from a sale or
// purchase screen. One level of the shared connection for the object's life.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapPessoa.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class cDPCliente;
class cDPRetorno;
class ColunasSql;

class cMapPessoa : public cMapeador, public cIMapPessoa {
public:
    cMapPessoa();

    // Over FU; dtoTelaCons.Usuario > 0 keeps the employees linked to that
    // user; strCategoria is the parenthesized list of categories, "('V','T')".
    bool ObtemDadosFuncionario(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons,
                               const std::string& strCategoria = {}) override;
    bool ObtemDadosFornecedor(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) override;      // over FO
    bool ObtemDadosTransportadora(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) override;  // over TR
    bool ObtemDadosFabricante(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) override;      // over FA

    bool PreencheDPFuncionario(std::shared_ptr<cDPFuncionario>& DPFuncionario) override;
    bool PreencheDPFornecedor(std::shared_ptr<cDPfornecedor>& DPFornecedor, bool bolBuscaInativo = false) override;
    bool PreencheDPTransportadora(std::shared_ptr<cDPTransportadora>& DPTransportadora,
                                  bool bolBuscaInativo = false) override;
    bool PreencheDPFabricante(std::shared_ptr<cDPFabricante>& DPFabricante, bool bolBuscaInativo = false) override;

    void PreencheComboPesquisaFuncionario(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                          MetaDados& cDPMetaDado) override;
    void PreencheComboPesquisaFornecedor(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                         MetaDados& cDPMetaDado) override;
    // Qualified with TP, the alias of the carrier mapper's lookup.
    void PreencheComboPesquisaTransportadora(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                             MetaDados& cDPMetaDado) override;
    void PreencheComboPesquisaFabricante(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                         MetaDados& cDPMetaDado) override;

    // The quick registration: one row in the table of the role object's
    // class (cDPCliente, cDPfornecedor, cDPTransportadora, cDPFuncionario)
    // with the defaults of every other column, replicated as a registration,
    // each insert standing alone. The role's person with CodigoDefVinculado
    // = the new code; an empty person (code 0) when it failed or the object
    // is of no role. A code the object brings is kept (its duplicate fails);
    // a computed one taken by another workstation in between is computed
    // again once.
    std::shared_ptr<cDPPessoa> SalvarCadastroPessoaSimplificado(rt::ObjectPtr& DPCadastro) override;

    // The next code of a person table (highest + 1, 1 when empty); 0 after
    // an error. Only the tables of the quick registration are accepted.
    int32_t ObterNovoCodigoPessoa(std::string_view tabela);

    // The category list "('V', 'T')" as a condition on coluna (each item
    // compared as text); none for a list that is no list of quoted or bare
    // words. Public for the lookups of other mappers that take such lists.
    static std::shared_ptr<cCondicao> CondicaoLista(std::string_view coluna, std::string_view lista);

private:
    std::shared_ptr<cDPRetorno> SalvarClienteSimplificado(cDPCliente& cliente);
    std::shared_ptr<cDPRetorno> SalvarFornecedorSimplificado(cDPfornecedor& fornecedor);
    std::shared_ptr<cDPRetorno> SalvarTransportadoraSimplificado(cDPTransportadora& transportadora);
    std::shared_ptr<cDPRetorno> SalvarFuncionarioSimplificado(cDPFuncionario& funcionario);
    // The insert of one quick registration into tabela under codigo (the
    // object's, or the next one when 0, stored back), its columns from
    // colunas, then the audit row with frase + code + " - " + nome.
    std::shared_ptr<cDPRetorno> InsereSimplificado(std::string_view tabela, int32_t& codigo,
                                                   const std::function<void(ColunasSql&)>& colunas,
                                                   std::string_view frase, const std::string& nome);

    template <class T>
    bool Preenche(std::shared_ptr<T>& objeto, int32_t codigo, bool buscaInativos,
                  bool (cMapPessoa::*consulta)(std::shared_ptr<dtoTelasConsulta>&));
};
