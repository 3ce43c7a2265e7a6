#pragma once
// A company's record as the federal registry lookup returns it.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class dtoConsultaCNPJReceita : public rt::Object {
public:
    int32_t Codigo = 0;
    std::string CNPJ;
    std::string RazaoSocial;
    std::string NomeFantasia;
    std::string NaturezaJuridica;
    std::string AtividadeEconomicaPrimaria;
    std::string AtividadeEconomicaSecundaria;
    std::string NumeroDaInscricao;
    std::string MatrizFilial;
    std::string SituacaoCadastral;
    std::string DataSituacaoCadastral;
    std::string MotivoSituacaoCadastral;
    std::string Endereco;
    std::string Numero;
    std::string Bairro;
    std::string Cidade;
    std::string UF;
    std::string CEP;
    std::string Complemento;
    std::string Cnae;
    std::string Email;
    std::string Telefones;
    std::string DataAbertura;
    std::string SituacaoEspecial;
    std::string DataSituacaoEspecial;
    std::string EnteFederativoResponsavel;
};
