#pragma once
// What every party has in common, whether client, supplier, employee,
// carrier or manufacturer. It knows which role it was loaded for and
// fetches that role's full record on demand.

#include <cstdint>
#include <memory>
#include <string>

#include <core/Enumeracoes.h>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <domain/Propriedades.h>
#include <domain/pessoas/cDPCadastroRegiao.h>
#include <domain/pessoas/cDPCadastroRotas.h>
#include <domain/pessoas/cDPCidades.h>
#include <domain/pessoas/cDPGrupoPessoa.h>

class cDPPessoa : public rt::Object {
public:
    // Out of line: inline, the construction and destruction of its many
    // members were compiled again in every unit that makes or drops one.
    cDPPessoa();
    ~cDPPessoa() override;

    int32_t CodigoDefVinculado = 0;
    rt::Currency PercMultaFin;
    // The role object this person was loaded for (cDPCliente, cDPfornecedor,
    // cDPFuncionario or cDPTransportadora); no object until loaded or set.
    // Held strongly: the role the mapper hands back has a person of its own,
    // so no cycle arises.
    rt::ObjectPtr DPPessoaDef;
    eTipoDefinicaoPessoa TipoDefPessoa{};
    std::string Site;
    std::string EnderecoCobranca;
    prop::CriadoNaLeitura<cDPCadastroRotas> DPRota;
    prop::CriadoNaLeitura<cDPCadastroRegiao> DPRegiao;
    prop::CriadoNaLeitura<cDPCidades> DPCidade;
    prop::CriadoNaLeitura<cDPGrupoPessoa> DPGrupoPessoa;
    eTipoPessoa TipoPessoa{};
    uint8_t Ativo = 0;  // the client mapper puts the client's inactive flag here: 1 is inactive
    std::string Email;
    std::string Observacoes;
    std::string Bairro;
    int32_t Empresa = 0;
    int32_t Codigo = 0;
    std::string RazaoSocial;
    std::string NomeFantasia;

    // Stored as given; read through "@@.@@@.@@@/@@@@-@@" when longer than 11
    // characters, otherwise "@@@.@@@.@@@-@@", filled from the right. The
    // mask's own signs and blanks in the stored text are not counted, so a
    // punctuated number reads back as it is (see MascaraNaLeitura.h).
    std::string CNPJ() const;
    void CNPJ(std::string valor) { cnpj_ = std::move(valor); }

    // Stored as given; read through cUtlGeral::FormataTelefone, mode 2, from
    // the stored text without "(", ")", "-" and blanks.
    std::string Telefone() const;
    void Telefone(std::string valor) { telefone_ = std::move(valor); }
    std::string Fax() const;
    void Fax(std::string valor) { fax_ = std::move(valor); }

    std::string Contato;
    std::string Endereco;
    std::string emailcobranca;
    std::string BairroCobranca;
    std::string CidadeCobranca;
    std::string EstadoCobranca;
    std::string CaixaPostalCobranca;
    std::string CepCobranca;
    std::string TelefoneCobranca;
    rt::Date DataNascimento;
    std::string InscricaoEstadual;
    std::string Identidade;
    double PercJurosFin = 0;

    // Loads the role record named by TipoDefPessoa into DPPessoaDef through
    // the registration creator, at most once per person. Always Empty.
    rt::Variant CarregaObjetoporDefPessoa();

private:
    std::string cnpj_;
    std::string telefone_;
    std::string fax_;
    bool papelCarregado_ = false;
};
