#pragma once
// One client of the client listing, values already formatted for printing.

#include <cstdint>
#include <string>

#include <rt/Object.h>

#include <domain/Propriedades.h>

class dtoRelatorioPessoa : public rt::Object {
public:
    std::string DadosCobranca;  // the second billing phone
    std::string Dados;  // the data phone
    int32_t Codigo = 0;
    std::string RazaoSocial;
    std::string NomeFantasia;
    std::string Endereco;
    std::string Bairro;
    std::string Cidade;
    std::string UF;
    std::string CEP;
    std::string Telefone;
    std::string Fax;
    std::string Cgc;  // the CPF or CNPJ
    std::string Identidade;
    int32_t Pessoa = 0;  // the person kind
    std::string InscricaoEstadual;
    std::string Restricao;
    int32_t Inativo = 0;
    // The billing address.
    std::string EnderecoCobranca;
    std::string BairroCobranca;
    std::string CidadeCobranca;
    std::string UfCobranca;
    std::string CaixaPostalCobranca;
    std::string CepCobranca;
    std::string TelefoneCobranca;
    std::string FaxCobranca;

    std::string Email;
    int32_t CodigoVendedor = 0;
    std::string NomeVendedor;
    std::string Contatos;
    std::string DataNascimento;
    int32_t CodigoCidade = 0;
    int32_t CodigoRegiao = 0;
    std::string NomeRegiao;
    int32_t CodigoGrupoCliente = 0;
    std::string NomeGrupoCliente;
    int32_t CodigoRota = 0;
    std::string NomeRota;
    double ReducaoIcms = 0;
    int16_t ChaveColecao = 0;  // the row's number
    std::string Agrupador;  // the key of the row's group
    std::string NomeAgrupador;  // "Geral" when the listing is not grouped
    std::string TipoAgrupamento;
    std::string Observacoes;
    std::string Site;
    std::string DefinicaoAgrupamento;
    std::string PontoReferencia;
    prop::TextoSobreNumero<int32_t> CodigogrupoPersonalizado;  // the custom group's code; "0012" reads back "12"
    std::string DescricaogrupoPersonalizado;
};
