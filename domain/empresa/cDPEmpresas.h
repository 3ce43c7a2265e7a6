#pragma once
// One store (company): identity, address, document numbering, tax
// regime, replication settings and the dates of its routine checks. The
// logged-in store is shared under property "5".

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPDatasAtualizacoes;

class cDPEmpresas : public rt::Object, public std::enable_shared_from_this<cDPEmpresas> {
public:
    // Out of line: inline, the construction and destruction of its many
    // members were compiled again in every unit that makes or drops one.
    cDPEmpresas();
    ~cDPEmpresas() override;

    uint8_t EnviaCadastros = 0;
    int32_t NumeracaoRps = 0;
    int16_t regimeEspecialTributacao = 0;

    // Kept with at most 2 decimals, halves away from zero (the value goes
    // through "##,###,##0.00" and back), so the get returns what the let kept.
    rt::Currency PercComissaoVenda() const { return percComissaoVenda_; }
    void PercComissaoVenda(rt::Currency valor);

    prop::CriadoNaLeitura<rt::Collection> colDatasAtualizacoes;  // cDPDatasAtualizacoes by the text of their tipo
    int32_t Codigo = 0;
    int32_t Loja = 0;
    std::string Nome;
    std::string Fantasia;
    std::string Bairro;
    std::string Logradouro;
    std::string Numero;
    std::string Complemento;
    std::string Estado;
    std::string CEP;
    std::string Cgc;
    std::string InscricaoEstadual;
    std::string InscricaoMunicipal;
    std::string InscricaoJunta;
    std::string PedidoIndustria;
    int32_t NotaFiscal = 0;
    int32_t Modelo = 0;
    std::string Contato;
    std::string Telefone;
    std::string Fax;
    int32_t Serie = 0;
    int32_t Orcamento = 0;
    rt::Currency Dolar;
    std::string NumeroIp;
    int32_t ConsumidorFinal = 0;
    std::string Figura;
    std::string Versao;
    int16_t SequenciaCentral = 0;
    int16_t Central = 0;
    uint8_t TipoRegTributario = 0;
    int32_t Porta = 0;
    int16_t Download = 0;
    std::string Observacao;
    std::string VerificaBd;
    int32_t NotaServico = 0;
    int32_t UltimoContrato = 0;
    rt::Currency PercSimples;
    rt::Date VerificaEstoque;
    rt::Date Backup;
    std::string NotaFiscalEletronica;
    uint8_t NotaServicoEletronica = 0;
    int32_t CodCidade = 0;
    std::string NomeCidade;
    std::string TipoNFe;
    int32_t SerieNfe = 0;
    int32_t NumeroContingencia = 0;
    int32_t PedidoConsignacao = 0;
    rt::Currency PercISSSimples;
    std::string OptanteTare;
    std::string ObservacaoTare;
    std::string ObservacaoClienteTare;
    std::string ModeloNfServico;
    std::string SerieNfServico;
    int32_t CodigoCNAE = 0;
    std::string CodigoIest;
    std::string CodIncidenciaTributaria;
    std::string CodApropriacaoCredito;
    int32_t ChaveColecao = 0;
    std::string Site;
    std::string Email;
    int16_t Opt_SN = 0;
    int16_t IncCult = 0;
    std::string CMC;
    std::string CodigoTributacaoMunicipio;
    std::string AtividadeEmpresa;

    // Files the item under the decimal text of its tipo, after pointing it
    // back at this company. A second item of the same tipo raises 457 to the
    // caller (the collection keeps the first; the item keeps its back-reference).
    void AdicioneDatasAtualizacoes(const std::shared_ptr<cDPDatasAtualizacoes>& DPDataAtualizacoes);

private:
    rt::Currency percComissaoVenda_;
};
