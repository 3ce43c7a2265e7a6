#pragma once
// The people who are not clients: employees (funcionario), suppliers
// (fornecedor), carriers (transportadora) and manufacturers
// (cadastro_fabricante), each with its city. Lookups, fills by code, the
// search-field lists and the next code of a person table. One level of the
// shared connection for the object's life.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapPessoa.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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

    // The next code of a person table (highest + 1, 1 when empty); 0 after
    // an error. Only the tables of the quick registration are accepted.
    int32_t ObterNovoCodigoPessoa(std::string_view tabela);

    // The category list "('V', 'T')" as a condition on coluna (each item
    // compared as text); none for a list that is no list of quoted or bare
    // words. Public for the lookups of other mappers that take such lists.
    static std::shared_ptr<cCondicao> CondicaoLista(std::string_view coluna, std::string_view lista);

private:
    template <class T>
    bool Preenche(std::shared_ptr<T>& objeto, int32_t codigo, bool buscaInativos,
                  bool (cMapPessoa::*consulta)(std::shared_ptr<dtoTelasConsulta>&));
};
